#!/usr/bin/env bash
# celovine-sky links no cairo, and a screen-style PNG chart or a table does
# not load it (nor fontconfig): the dynamic loader's own log names every
# library the process opens. A vector chart, which needs cairo, does load it,
# so the check sees a load when there is one.
# Arguments: the program, the repository.
set -euo pipefail
program=$1
repo=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export CELOVINE="$repo/data" HOME="$work"
place=(--lat 45N --lon 93W --at "2026-06-15 21:00")

if readelf -d "$program" | grep -E 'NEEDED.*(cairo|fontconfig)'; then
    echo "celovine-sky links cairo or fontconfig"
    exit 1
fi

# Runs celovine-sky with the loader's log in $work/NAME.*; fails on a status other than 0.
run() {
    local name=$1
    shift
    rm -f "$work/$name".*
    if ! LD_DEBUG=files LD_DEBUG_OUTPUT="$work/$name" "$program" "$@" > /dev/null 2> "$work/$name.err"; then
        echo "celovine-sky $* failed:"
        cat "$work/$name.err"
        exit 1
    fi
}

loads_cairo() {
    grep -qE 'file=lib(cairo|fontconfig)' "$work/$1".[0-9]* 2> /dev/null
}

run png horizon --style screen "${place[@]}" -o "$work/chart.png"
run table positions "${place[@]}" -o "$work/table.txt"
run csv riseset "${place[@]}" -o "$work/table.csv"
for case in png table csv; do
    if loads_cairo $case; then
        echo "the $case run loaded cairo or fontconfig:"
        grep -hE 'file=lib(cairo|fontconfig)' "$work/$case".[0-9]* | head -3
        exit 1
    fi
done

run svg horizon --style screen "${place[@]}" -o "$work/chart.svg"
if ! loads_cairo svg; then
    echo "the vector chart did not load cairo: the loader's log shows no loads"
    exit 1
fi
echo "screen PNG and tables: cairo not loaded; the vector chart loads it"
