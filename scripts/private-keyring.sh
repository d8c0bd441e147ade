# shellcheck shell=bash
# Sourced by the test and run commands: starts a private, unlocked keyring that serves
# the Secret Service on the current D-Bus session bus. Never the user's own keyring:
# its files live under the folder given, which the caller removes.
#
#   start_private_keyring <folder>   exports XDG_DATA_HOME, XDG_RUNTIME_DIR, XDG_CONFIG_HOME
#                                    below <folder> and waits until the service answers
start_private_keyring() {
    local folder=$1
    export XDG_DATA_HOME="$folder/data" XDG_RUNTIME_DIR="$folder/runtime" XDG_CONFIG_HOME="$folder/config"
    mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    # An empty line as the password creates and unlocks the login keyring; no input at all creates none.
    echo | gnome-keyring-daemon --unlock --components=secrets >/dev/null
    for _ in $(seq 1 50); do
        if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'; then
            return 0
        fi
        sleep 0.1
    done
    echo "private keyring: the Secret Service did not start" >&2
    return 1
}

# The process id of whatever owns the Secret Service name on the session bus; empty when none.
secret_service_pid() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.secrets 2>/dev/null |
        awk '/uint32/ {print $2}'
}
