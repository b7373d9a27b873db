#!/usr/bin/env bash
# Runs end-to-end cases twice each, in the same working folder, and fails
# when the two runs leave any file different: the trace, snaps, dumps, save
# files and prints of a headless run must not depend on the machine's speed
# or load. Arguments: the program, then case names (default: every case).
set -u
program=$(realpath "$1")
shift
here=$(cd "$(dirname "$0")" && pwd)
cases=()
for name in "$@"; do
    cases+=("$here/$name")
done
if [[ ${#cases[@]} == 0 ]]; then
    for dir in "$here"/*/; do
        [[ -f "$dir/script.txt" ]] && cases+=("${dir%/}")
    done
fi
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
failed=0
for case_dir in "${cases[@]}"; do
    name=$(basename "$case_dir")
    for run in first second; do
        if ! E2E_WORK="$base/work" bash "$here/run_case.sh" "$program" "$case_dir" > "$base/$run.log" 2>&1; then
            echo "$name: the $run run failed:"
            head -20 "$base/$run.log"
            failed=1
        fi
        [[ $run == first ]] && mv "$base/work" "$base/first"
    done
    if ! diff -r "$base/first" "$base/work" > "$base/diff.txt" 2>&1; then
        echo "$name: two runs differ:"
        head -40 "$base/diff.txt"
        failed=1
    fi
    rm -rf "$base/first" "$base/work"
done
[[ $failed == 0 ]] && echo "repeat check: ${#cases[@]} cases ran twice with identical results"
exit $failed
