#!/usr/bin/env bash
# Lints the QML module file by file, with the options the build's all_qmllint target
# uses. Qt 6.4's qmllint crashes now and then on a file it reads well on another try
# (one file of ours in about two runs out of five): a crash is run again, up to eight
# times; a finding fails at once.
#
# Usage: scripts/qmllint-by-file.sh BUILD_DIR
set -euo pipefail

build_dir=${1:?build folder}
command_line=$(ninja -C "$build_dir" -t commands App_qmllint | tail -n 1)
[[ "$command_line" == cd\ *\ \&\&\ * ]] || { echo "qmllint-by-file: unexpected command: $command_line" >&2; exit 1; }
workdir=${command_line#cd }
workdir=${workdir%% && *}
read -ra words <<<"${command_line#* && }"

options=()
files=()
for word in "${words[@]}"; do
    if [[ "$word" == *.qml ]]; then
        files+=("$word")
    else
        options+=("$word")
    fi
done

cd "$workdir"
failed=0
for file in "${files[@]}"; do
    for attempt in 1 2 3 4 5 6 7 8; do
        status=0
        output=$("${options[@]}" "$file" 2>&1) || status=$?
        ((status == 139)) || break
        echo "qmllint crashed on $file (attempt $attempt)"
    done
    if ((status != 0)); then
        echo "$output"
        failed=1
    fi
done
echo "qmllint: ${#files[@]} files linted one by one"
exit $failed
