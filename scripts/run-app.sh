#!/usr/bin/env bash
# Builds Tavrin (Release) and starts it; arguments are passed to the app unchanged.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
build_dir=${BUILD_DIR:-build-release}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRIN_BUILD_TESTS=OFF -DTAVRIN_BUILD_BENCH=OFF
cmake --build "$build_dir" --target tavrin_iptv
exec "$build_dir/bin/tavrin_iptv" "$@"
