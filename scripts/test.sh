#!/usr/bin/env bash
# The one test command: installs dependencies, builds, lints the QML module and runs
# every test. Runs as root or a normal user, with no display and no D-Bus session.
# Exits non-zero on any failure.
#
# Environment: BUILD_DIR (default build), ASAN_BUILD_DIR (default build-asan),
# FUZZ_BUILD_DIR (default build-fuzz), TAVRIN_CXX (compiler of the main build, default
# clang++), TAVRIN_SKIP_ASAN=1 to leave out the sanitizer
# pass, TAVRIN_SKIP_FUZZ=1 to leave out the fuzz run, FUZZ_SECONDS (default 30),
# JOBS for build parallelism.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
build_dir=${BUILD_DIR:-build}
asan_dir=${ASAN_BUILD_DIR:-build-asan}
fuzz_dir=${FUZZ_BUILD_DIR:-build-fuzz}
jobs=${JOBS:-$(nproc)}

step() { printf '\n== %s\n' "$*"; }

# ccache keys on paths relative to the checkout and on the compiler's contents, so a
# fresh clone in another folder (CI keeps the cache, not the tree) hits what an earlier
# build of the same sources left.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true CCACHE_COMPILERCHECK=content

step "dependencies"
bash scripts/install-deps.sh

step "layers and formatting"
bash scripts/check-layers.sh --self-test
bash scripts/check-layers.sh
bash scripts/format.sh --check

# GCC 12 destroys some temporaries of a statement with co_await twice (a double free);
# the check names the shapes it miscompiles, see its header.
step "co_await statement shapes"
python3 scripts/check-coawait-temporaries.py src tests bench fuzz runner

step "configure and build ($build_dir)"
# clang builds the suite in about three quarters of GCC's time and passes it; the
# sanitizer pass stays on GCC, so both compilers build every change. The App library
# compiles in batches (with its compiled QML, about a third of the time file by file),
# and debug information is line tables only: enough for a backtrace, far less to emit.
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRIN_WARNINGS_AS_ERRORS=ON -DCMAKE_CXX_COMPILER="${TAVRIN_CXX:-clang++}" \
    -DTAVRIN_UNITY_BUILD=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
cmake --build "$build_dir" --parallel "$jobs"

step "qmllint"
# Qt 6.4's qmllint crashes now and then (a segmentation fault on a file it reads well on
# another try). After a crash of the whole-module run, each file is linted on its own and
# a crash is run again there; a finding fails at once.
qmllint_log="$build_dir/qmllint.log"
if cmake --build "$build_dir" --target all_qmllint >"$qmllint_log" 2>&1; then
    cat "$qmllint_log"
elif grep -q 'Segmentation fault' "$qmllint_log"; then
    echo "qmllint crashed; linting file by file"
    bash scripts/qmllint-by-file.sh "$build_dir"
else
    cat "$qmllint_log"
    exit 1
fi

# Everything below runs inside a private D-Bus session with an unlocked keyring.
step "tests"
export TAVRIN_BUILD_DIR="$build_dir" TAVRIN_ASAN_DIR="$asan_dir" TAVRIN_JOBS="$jobs"
status=0
dbus-run-session -- bash scripts/run-tests-in-session.sh || status=1

# The run command as a newcomer uses it: the local cloud, the app under Xvfb, a sign-in
# typed into the sign-in page, profile selection, and nothing left running afterwards.
# It reuses the build above and skips the package step's work (done already).
step "run command smoke check"
BUILD_DIR="$build_dir" xvfb-run -a -s "-screen 0 1920x1080x24" bash scripts/run-app.sh --smoke || status=1

# Arbitrary bytes into the JSON readers, the catalogue decoders and every other reader
# of cloud answers, for a bounded time each, starting from the seed corpus; a crash or
# sanitizer report fails the run. Inputs may be as large as a real catalogue page
# (a page of 100 movies is about 76 KB), not only libFuzzer's default 4 KB; length
# control is off, as it would hold every input at the largest seed's size.
if [[ "${TAVRIN_SKIP_FUZZ:-0}" != 1 ]]; then
    cmake -S . -B "$fuzz_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DTAVRIN_BUILD_FUZZ=ON -DTAVRIN_BUILD_TESTS=OFF -DTAVRIN_BUILD_BENCH=OFF >/dev/null
    cmake --build "$fuzz_dir" --parallel "$jobs" --target fuzz_catalog_json fuzz_cloud_replies
    mkdir -p "$fuzz_dir/findings"
    for target in catalog_json cloud_replies; do
        step "fuzz: $target (${FUZZ_SECONDS:-30} s, $fuzz_dir)"
        mkdir -p "$fuzz_dir/corpus/$target"
        "$fuzz_dir/fuzz/fuzz_$target" -max_total_time="${FUZZ_SECONDS:-30}" -max_len=131072 -len_control=0 -timeout=10 \
            -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$fuzz_dir/findings/$target-" \
            "$fuzz_dir/corpus/$target" "fuzz/corpus/$target" 2>&1 | tail -n 40 || status=1
    done
fi

exit $status
