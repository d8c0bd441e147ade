#!/usr/bin/env bash
# The layers of src/: core is shared by every feature and the app, so nothing under
# src/core may include a header of src/features or src/app. Prints each offending
# include and exits non-zero when there is one.
#
# Usage: scripts/check-layers.sh [src-folder]   (default: the repository's src/)
#        scripts/check-layers.sh --self-test    (shows the check fails on a broken sample)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

check() {
    local src=$1 found
    found=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](features|app)/' "$src/core" \
        --include='*.h' --include='*.cpp' --include='*.inc' || true)
    if [[ -n "$found" ]]; then
        echo "src/core must not include src/features or src/app:" >&2
        echo "$found" >&2
        return 1
    fi
}

if [[ "${1:-}" == --self-test ]]; then
    sample=$(mktemp -d)
    trap 'rm -rf "$sample"' EXIT
    mkdir -p "$sample/core/router"
    echo '#include "core/router/route_table.h"' >"$sample/core/router/clean.cpp"
    check "$sample" || { echo "layer check self-test: a clean sample was refused" >&2; exit 1; }
    echo '#  include "features/auth/presentation/cubit/auth_cubit.h"' >"$sample/core/router/broken.cpp"
    if check "$sample" 2>/dev/null; then
        echo "layer check self-test: a core file including src/features was not found" >&2
        exit 1
    fi
    echo "layer check self-test: the broken sample is refused"
    exit 0
fi

check "${1:-$root/src}"
echo "layers: src/core includes nothing of src/features or src/app"
