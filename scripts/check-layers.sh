#!/usr/bin/env bash
# The layers of src/: core is shared by every feature and the app, so nothing under
# src/core may include a header of src/features or src/app, and no QML file under
# src/core may name a QML type that src/features or src/app registers. A feature reaches
# another feature's presentation (its state holders, controllers) only through the
# graph, never by including its presentation/ headers. Prints each offence and exits
# non-zero when there is one.
#
# Usage: scripts/check-layers.sh [src-folder]   (default: the repository's src/)
#        scripts/check-layers.sh --self-test    (shows the check fails on broken samples)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The QML type names registered under the given folders: each QML file's name, each C++
# class or namespace marked QML_ELEMENT/QML_SINGLETON, and each QML_NAMED_ELEMENT.
registered_types() {
    find "$@" -name '*.qml' -printf '%f\n' | sed 's/\.qml$//'
    find "$@" -name '*.h' -exec awk '
        /^[[:space:]]*(class|struct|namespace)[[:space:]]+[A-Za-z_][A-Za-z0-9_]*[^;]*$/ {
            for (i = 1; i <= NF; ++i) {
                if ($i == "class" || $i == "struct" || $i == "namespace") { name = $(i + 1); break }
            }
        }
        /QML_NAMED_ELEMENT\(/ { sub(/.*QML_NAMED_ELEMENT\(/, ""); sub(/\).*/, ""); print; next }
        /QML_(ELEMENT|SINGLETON)([^A-Z_]|$)/ && name != "" { print name }
    ' {} +
}

# Core QML lines naming one of the given types, with comments and string texts left out.
qml_uses() {
    local src=$1 names=$2
    [[ -z "$names" ]] && return 0
    find "$src/core" -name '*.qml' -exec awk -v names="$names" '
        {
            line = $0
            gsub(/"([^"\\]|\\.)*"/, "\"\"", line)
            gsub(/'"'"'([^'"'"'\\]|\\.)*'"'"'/, "\"\"", line)
            sub(/(^|[[:space:]])\/\/.*/, "", line)
            if (line ~ ("(^|[^A-Za-z0-9_.])(" names ")([^A-Za-z0-9_]|$)")) print FILENAME ":" FNR ":" $0
        }
    ' {} +
}

# Includes of another feature's presentation/ inside a feature.
cross_feature_includes() {
    local src=$1 feature
    [[ -d "$src/features" ]] || return 0
    for feature in "$src"/features/*/; do
        feature=$(basename "$feature")
        grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]features/[a-z_]+/presentation/' \
            "$src/features/$feature" --include='*.h' --include='*.cpp' \
            | grep -vE "[<\"]features/$feature/presentation/" || true
    done
}

check() {
    local src=$1 found names uses crossing failed=0
    found=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](features|app)/' "$src/core" \
        --include='*.h' --include='*.cpp' --include='*.inc' || true)
    if [[ -n "$found" ]]; then
        echo "src/core must not include src/features or src/app:" >&2
        echo "$found" >&2
        failed=1
    fi
    local upper=()
    for folder in features app; do
        [[ -d "$src/$folder" ]] && upper+=("$src/$folder")
    done
    if ((${#upper[@]})); then
        names=$(registered_types "${upper[@]}" | sort -u | paste -sd'|')
        uses=$(qml_uses "$src" "$names")
        if [[ -n "$uses" ]]; then
            echo "QML under src/core must not name types of src/features or src/app:" >&2
            echo "$uses" >&2
            failed=1
        fi
    fi
    crossing=$(cross_feature_includes "$src")
    if [[ -n "$crossing" ]]; then
        echo "a feature must not include another feature's presentation/ (reach it through the graph):" >&2
        echo "$crossing" >&2
        failed=1
    fi
    return $failed
}

refused() {
    local sample=$1 what=$2
    if check "$sample" 2>/dev/null; then
        echo "layer check self-test: $what was not found" >&2
        exit 1
    fi
}

if [[ "${1:-}" == --self-test ]]; then
    sample=$(mktemp -d)
    trap 'rm -rf "$sample"' EXIT
    mkdir -p "$sample/core/router" "$sample/features/auth/presentation" "$sample/features/profiles/presentation"
    echo '#include "core/router/route_table.h"' >"$sample/core/router/clean.cpp"
    printf 'class AuthCubit : public QObject {\n    Q_OBJECT\n    QML_ELEMENT\n    QML_SINGLETON\n};\n' \
        >"$sample/features/auth/presentation/auth_cubit.h"
    echo 'Item {}' >"$sample/features/auth/presentation/LoginScreen.qml"
    printf '// Not AuthCubit.state: the router decides.\nText { text: "LoginScreen" }\n' \
        >"$sample/core/router/Clean.qml"
    echo '#include "features/auth/presentation/auth_cubit.h"' >"$sample/features/auth/presentation/own.cpp"
    check "$sample" || { echo "layer check self-test: a clean sample was refused" >&2; exit 1; }

    echo '#  include "features/auth/presentation/cubit/auth_cubit.h"' >"$sample/core/router/broken.cpp"
    refused "$sample" "a core file including src/features"
    rm "$sample/core/router/broken.cpp"

    printf 'Item {\n    visible: AuthCubit.signedIn\n}\n' >"$sample/core/router/Broken.qml"
    refused "$sample" "a core QML file naming a feature's singleton"
    printf 'Item {\n    LoginScreen { }\n}\n' >"$sample/core/router/Broken.qml"
    refused "$sample" "a core QML file naming a feature's QML component"
    rm "$sample/core/router/Broken.qml"

    echo '#include "features/auth/presentation/auth_cubit.h"' >"$sample/features/profiles/presentation/broken.cpp"
    refused "$sample" "a feature including another feature's presentation/"
    echo "layer check self-test: the broken samples are refused"
    exit 0
fi

check "${1:-$root/src}"
echo "layers: src/core names nothing of src/features or src/app; no feature includes another's presentation"
