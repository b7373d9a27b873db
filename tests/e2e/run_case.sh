#!/usr/bin/env bash
# Runs one end-to-end case: the program, headless, driven by the case's script
# in a fresh working folder; then every file under the case's expected/ must
# equal the file of the same name that the run left in the working folder:
# byte for byte, a PNG by its decoded pixels. A case with no expected file
# fails, since it would check nothing. UPDATE_EXPECTED=1 copies the run's
# files over the expected ones instead (for a new case: its standard output,
# standard error and trace).
# Arguments: the program, the case's folder and, optionally, the PNG
# comparer (by default e2e_png_compare beside the program).
set -u
program=$(realpath -m "$1")
case_dir=$2
compare=$(realpath -m "${3:-$(dirname "$program")/e2e_png_compare}")
repo=$(cd "$(dirname "$0")/../.." && pwd)
# A PNG that differs is left, with a picture of where it differs, in
# E2E_DIFFS/CASE (by default e2e_diffs under the folder the case runs from).
diffs="${E2E_DIFFS:-$PWD/e2e_diffs}/$(basename "$case_dir")"
# E2E_WORK names the working folder to use (made when missing) and keep; by
# default a fresh one is made and removed afterwards.
if [[ -n "${E2E_WORK:-}" ]]; then
    work=$E2E_WORK
    mkdir -p "$work"
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi

export CELOVINE_DISPLAY=headless
# The data folder is a private copy of the shipped one (links to its files), so
# that what a run writes there (save files, prints) never lands in the repository.
mkdir -p "$work/shipped-data"
for f in "$repo"/data/*; do ln -s "$f" "$work/shipped-data/"; done
export CELOVINE="$work/shipped-data"
export CELOVINE_TRACE=trace.txt
export CELOVINE_CLOCK="1994-06-15 21:30:00"
export HOME="$work"
unset CELOVINE_PRINTER CELOVINE_PACE
# A sanitized build's statistics of leak suppressions used (inside system
# libraries such as D-Bus) are no part of what the program writes.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
# Set before the case's env file, so that a case can run with no script
# (CELOVINE_SCRIPT=) or another one.
export CELOVINE_SCRIPT="$case_dir/script.txt"
if [[ -f "$case_dir/env" ]]; then
    while IFS= read -r line || [[ -n "$line" ]]; do
        [[ -z "$line" || "$line" == \#* ]] && continue
        line=${line//@REPO@/$repo}
        line=${line//@WORK@/$work}
        export "${line?}"
    done < "$case_dir/env"
fi

args=()
if [[ -f "$case_dir/args" ]]; then
    read -r -a args < "$case_dir/args"
fi

cd "$work" || exit 1
if [[ -f "$case_dir/setup.sh" ]]; then
    # shellcheck disable=SC1091
    source "$case_dir/setup.sh"
fi
timeout 120 "$program" "${args[@]}" > stdout.txt 2> stderr.txt < /dev/null
status=$?
expected_status=0
[[ -f "$case_dir/status" ]] && expected_status=$(tr -d '[:space:]' < "$case_dir/status")
failed=0
if [[ "$status" != "$expected_status" ]]; then
    echo "exit status $status, expected $expected_status"
    failed=1
fi
# True when the run's file equals the expected one; a PNG that differs is
# kept in $diffs with its difference picture.
same_file() {  # same_file WANT GOT REL
    case "$3" in
        *.png) ;;
        *) cmp -s "$1" "$2"; return ;;
    esac
    cmp -s "$1" "$2" && return 0
    mkdir -p "$(dirname "$diffs/$3")"
    cp "$2" "$diffs/$3"
    "$compare" "$1" "$2" "$diffs/${3%.png}.diff.png"
    case $? in
        0) rm -f "$diffs/$3"; return 0 ;;
        1) echo "the run's picture and where it differs: $diffs/$3, $diffs/${3%.png}.diff.png" ;;
        *) echo "cannot compare $3 (is $compare built?)" ;;
    esac
    return 1
}

if [[ -z "$(find "$case_dir/expected" -type f -print -quit 2> /dev/null)" ]]; then
    if [[ "${UPDATE_EXPECTED:-0}" == 1 ]]; then
        mkdir -p "$case_dir/expected"
        for f in stdout.txt stderr.txt trace.txt; do
            [[ -f "$work/$f" ]] && cp "$work/$f" "$case_dir/expected/"
        done
    else
        echo "no expected files in $case_dir/expected: the case checks nothing (UPDATE_EXPECTED=1 writes them)"
        failed=1
    fi
fi
if [[ -d "$case_dir/expected" ]]; then
    while IFS= read -r -d '' want; do
        rel=${want#"$case_dir/expected/"}
        got="$work/$rel"
        if [[ "${UPDATE_EXPECTED:-0}" == 1 ]]; then
            [[ -f "$got" ]] && ! same_file "$want" "$got" "$rel" > /dev/null && cp "$got" "$want"
            continue
        fi
        if [[ ! -f "$got" ]]; then
            echo "missing output: $rel"
            failed=1
        elif ! same_file "$want" "$got" "$rel"; then
            echo "differs: $rel"
            case "$rel" in
                *.png) ;;
                *) diff -u "$want" "$got" | head -60 ;;
            esac
            failed=1
        fi
    done < <(find "$case_dir/expected" -type f -print0 | sort -z)
fi
if [[ $failed != 0 ]]; then
    echo "--- stderr ---"
    head -40 stderr.txt
fi
exit $failed
