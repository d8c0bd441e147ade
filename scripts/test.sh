#!/usr/bin/env bash
# The one test command: installs dependencies, builds, lints the QML module and runs
# every test. Runs as root or a normal user, with no display and no D-Bus session.
# Exits non-zero on any failure.
#
# Environment: BUILD_DIR (default build), ASAN_BUILD_DIR (default build-asan),
# TAVRIN_SKIP_ASAN=1 to leave out the sanitizer pass, JOBS for build parallelism.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
build_dir=${BUILD_DIR:-build}
asan_dir=${ASAN_BUILD_DIR:-build-asan}
jobs=${JOBS:-$(nproc)}

step() { printf '\n== %s\n' "$*"; }

step "dependencies"
bash scripts/install-deps.sh

step "configure and build ($build_dir)"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" --parallel "$jobs"

step "qmllint"
cmake --build "$build_dir" --target all_qmllint

# Everything below runs inside a private D-Bus session with an unlocked keyring.
step "tests"
export TAVRIN_BUILD_DIR="$build_dir" TAVRIN_ASAN_DIR="$asan_dir" TAVRIN_JOBS="$jobs"
exec dbus-run-session -- bash scripts/run-tests-in-session.sh
