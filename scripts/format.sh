#!/usr/bin/env bash
# clang-format (the repository's .clang-format) over every C++ file in git.
#
# Usage: scripts/format.sh          rewrites the files in place
#        scripts/format.sh --check  changes nothing; lists the files that are not
#                                   formatted and exits non-zero when there are any
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
clang_format=${CLANG_FORMAT:-clang-format}

mapfile -t files < <(git ls-files '*.h' '*.cpp' '*.h.in')
if [[ "${1:-}" == --check ]]; then
    unformatted=()
    for file in "${files[@]}"; do
        if ! "$clang_format" --dry-run --Werror "$file" >/dev/null 2>&1; then
            unformatted+=("$file")
        fi
    done
    if ((${#unformatted[@]})); then
        echo "not clang-format clean (run scripts/format.sh):" >&2
        printf '  %s\n' "${unformatted[@]}" >&2
        exit 1
    fi
    echo "format: ${#files[@]} files clean"
else
    "$clang_format" -i "${files[@]}"
fi
