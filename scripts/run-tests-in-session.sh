#!/usr/bin/env bash
# Second half of scripts/test.sh, run inside `dbus-run-session`: starts the secret
# service, runs ctest offscreen and under Xvfb, then the sanitizer pass.
set -euo pipefail

build_dir=${TAVRIN_BUILD_DIR:?}
asan_dir=${TAVRIN_ASAN_DIR:?}
jobs=${TAVRIN_JOBS:-$(nproc)}

# A private keyring: never the user's own.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/private-keyring.sh"
start_private_keyring "$scratch"

status=0
ctest_args=(--output-on-failure --no-tests=error --parallel "$jobs")

printf '\n== ctest: offscreen and keychain\n'
ctest --test-dir "$build_dir" -LE display "${ctest_args[@]}" || status=1

printf '\n== ctest: under Xvfb\n'
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --test-dir "$build_dir" -L display "${ctest_args[@]}" || status=1

if [[ "${TAVRIN_SKIP_ASAN:-0}" != 1 ]]; then
    # The offscreen views too: their C++ items run under the sanitizers only there. The
    # display tests stay out: the system's GL and xkb libraries report before our code runs.
    printf '\n== AddressSanitizer + UBSan: unit and offscreen view tests (%s)\n' "$asan_dir"
    # In batches: GCC spends about two seconds loading the precompiled header into each
    # file, which a batch pays once. Line tables are all the reports need of debug info.
    cmake -S . -B "$asan_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRIN_SANITIZE=ON -DTAVRIN_BUILD_BENCH=OFF \
        -DCMAKE_CXX_COMPILER=g++ -DTAVRIN_UNITY_BUILD=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1
    cmake --build "$asan_dir" --parallel "$jobs" --target tavrin_unit_tests tavrin_qml_tests
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1" \
    LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
        ctest --test-dir "$asan_dir" -L '^(unit|qml)$' "${ctest_args[@]}" || status=1
fi

exit $status
