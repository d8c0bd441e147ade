#!/usr/bin/env bash
# The run command: installs what is missing, builds, starts a local stand-in of the
# cloud (tools/local-cloud) and the app signed in to nothing, pointed at it, and prints
# the e-mail and password to sign in with. When the app closes, everything the run
# started stops.
#
#   scripts/run-app.sh [--api URL] [--smoke] [-- app arguments]
#
#   --api URL   use the cloud at URL (its API base, e.g. https://host/api/v1/) instead
#               of starting the local one
#   --smoke     the CI check: signs in through the sign-in page by typing the printed
#               credentials, waits until the profiles are asked for, closes the app and
#               exits 0 when nothing of the run is left running
#
# Environment: BUILD_DIR (default build-release). A folder configured before is built
# as it is, never configured again.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

api=""
smoke=0
app_args=()
while (($#)); do
    case $1 in
    --api)
        api=${2:?--api needs the cloud\'s API base}
        shift 2
        ;;
    --smoke)
        smoke=1
        shift
        ;;
    --)
        shift
        app_args+=("$@")
        break
        ;;
    *)
        app_args+=("$1")
        shift
        ;;
    esac
done

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "run-app: no graphical desktop (DISPLAY and WAYLAND_DISPLAY are unset); without one run: scripts/install-deps.sh && xvfb-run -a -s '-screen 0 1920x1080x24' scripts/run-app.sh" >&2
    exit 1
fi

bash scripts/install-deps.sh

export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true CCACHE_COMPILERCHECK=content
build_dir=${BUILD_DIR:-build-release}
if [[ ! -f "$build_dir/CMakeCache.txt" ]] || grep -q '^TAVRIN_BUILD_TOOLS:BOOL=OFF' "$build_dir/CMakeCache.txt"; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRIN_BUILD_TESTS=OFF \
        -DTAVRIN_BUILD_BENCH=OFF -DTAVRIN_BUILD_TOOLS=ON
fi
cmake --build "$build_dir" --target tavrin_iptv tavrin_local_cloud

# Every process of this run carries this mark in its environment; what still carries it
# after the app has closed is stopped, by its process id.
run_mark="TAVRIN_RUN=$$-$RANDOM$RANDOM"
export "${run_mark?}"
run_dir=$(mktemp -d -t tavrin-run.XXXXXX)
started_pids=()

processes_of_this_run() {
    local environ pid
    # One grep over every process's environment (entries end in NUL bytes); the grep
    # itself runs without the mark.
    while read -r environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [[ $pid != "$$" && $pid != "$BASHPID" ]] && echo "$pid"
    done < <(env -u "${run_mark%%=*}" grep -lzxF "$run_mark" /proc/[0-9]*/environ 2>/dev/null)
    return 0
}

stop_everything() {
    local pid
    for pid in "${started_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${started_pids[@]}"; do
        # Not children of this shell (daemons), so `wait` cannot be used for all of them.
        for _ in $(seq 1 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
    done
    started_pids=()
}

leftovers_stopped() {
    local left
    left=$(processes_of_this_run)
    if [[ -n "$left" ]]; then
        echo "run-app: still running after the app closed, now stopped: ${left//$'\n'/ }" >&2
        # shellcheck disable=SC2086
        kill $left 2>/dev/null || true
        return 1
    fi
}

cleanup() {
    stop_everything
    leftovers_stopped || true
    rm -rf "$run_dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The cloud.
cloud_log="$run_dir/local-cloud.log"
if [[ -z "$api" ]]; then
    "$build_dir/bin/tavrin_local_cloud" >"$cloud_log" 2>&1 &
    cloud_pid=$!
    started_pids+=("$cloud_pid")
    for _ in $(seq 1 100); do
        grep -q '^local-cloud: pin ' "$cloud_log" && break
        kill -0 "$cloud_pid" 2>/dev/null || break
        sleep 0.1
    done
    if ! grep -q '^local-cloud: pin ' "$cloud_log"; then
        cat "$cloud_log" >&2
        echo "run-app: the local cloud did not start" >&2
        exit 1
    fi
    cloud_value() { sed -n "s/^local-cloud: $1 //p" "$cloud_log" | head -n 1; }
    api=$(cloud_value api-base)
    email=$(cloud_value email)
    password=$(cloud_value password)
    pin=$(cloud_value pin)
    echo "run-app: local cloud at $api (its request log: $cloud_log, removed when the app closes)"
    echo "run-app: sign in with e-mail $email and password $password; the PIN is $pin"
elif ((smoke)); then
    echo "run-app: --smoke signs in to the local cloud only" >&2
    exit 2
fi

# Secrets. A desktop's own Secret Service keeps them in the user's keyring; otherwise
# (and always for the smoke check, which must start signed out) a private keyring on
# a private session bus holds them, and both go when the app closes.
secret_service_running() {
    [[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]] || return 1
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.ListActivatableNames 2>/dev/null | grep -q '"org.freedesktop.secrets"' && return 0
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'
}
if ((smoke)) || ! secret_service_running; then
    source scripts/private-keyring.sh
    bus_info=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1)
    export DBUS_SESSION_BUS_ADDRESS
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus_info")
    started_pids+=("$(sed -n 2p <<<"$bus_info")")
    start_private_keyring "$run_dir/keyring"
    keyring_pid=$(secret_service_pid)
    [[ -z "$keyring_pid" ]] || started_pids=("$keyring_pid" "${started_pids[@]}")
    echo "run-app: secrets live in a private keyring under $run_dir/keyring, removed when the app closes"
else
    echo "run-app: secrets live in your desktop's keyring (its Secret Service)"
fi

"$build_dir/bin/tavrin_iptv" --api-base "$api" "${app_args[@]}" &
app_pid=$!
started_pids=("$app_pid" "${started_pids[@]}")

if ((!smoke)); then
    app_status=0
    wait "$app_pid" || app_status=$?
    exit "$app_status"
fi

# The smoke check: keys typed into the real sign-in page, then profile selection.
logged() { grep -qE "^local-cloud: $1" "$cloud_log"; }
wait_for() { # <seconds> <command...>
    local tenths=$(($1 * 10))
    shift
    for _ in $(seq 1 "$tenths"); do
        "$@" && return 0
        kill -0 "$app_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
smoke_fail() {
    echo "run-app --smoke: $*" >&2
    sed 's/^/  /' "$cloud_log" >&2
    exit 1
}

timeout 60 xdotool search --sync --onlyvisible --pid "$app_pid" >/dev/null 2>&1 ||
    smoke_fail "the app opened no window"
signed_in=0
for attempt in 1 2 3 4 5; do
    # The sign-in page puts the cursor in the e-mail field once it is shown; keys sent
    # earlier are lost, so a try whose sign-in never arrives is typed again. The window
    # is looked up each time: the app may have replaced it meanwhile.
    window=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | tail -n 1)
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key --clearmodifiers ctrl+a BackSpace
    xdotool type --delay 20 "$email"
    xdotool key Return
    xdotool type --delay 20 "$password"
    xdotool key Return
    if wait_for 15 logged 'POST /api/v1/auth/login'; then
        signed_in=1
        break
    fi
    echo "run-app --smoke: no sign-in after try $attempt; typing again"
done
((signed_in)) || smoke_fail "the sign-in never reached the cloud"
logged 'POST /api/v1/auth/login 200' || smoke_fail "the cloud refused the typed credentials"
wait_for 60 logged 'GET /api/v1/profiles 200' || smoke_fail "the app did not ask for the profiles after signing in"
echo "run-app --smoke: signed in through the sign-in page and reached profile selection"

stop_everything
sleep 0.5
leftovers_stopped || smoke_fail "processes of the run were left behind"
echo "run-app --smoke: nothing of the run is left running"
