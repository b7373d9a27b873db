#!/usr/bin/env bash
# A run headless (and one that asks for a window where none can open) must
# not load SDL before the window is chosen: the dynamic loader's own log
# names every library the process opens.
# Arguments: the program, the repository.
set -euo pipefail
program=$1
repo=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'key Space\nkey Esc\nkey y\n' > "$work/script.txt"
export CELOVINE="$repo/data" CELOVINE_SCRIPT="$work/script.txt" HOME="$work"
export CELOVINE_CLOCK="1994-06-15 21:30:00"
status=0
CELOVINE_DISPLAY=headless LD_DEBUG=files LD_DEBUG_OUTPUT="$work/loader" "$program" -w > /dev/null 2>&1 || status=$?
if [[ $status -ne 0 ]]; then
    echo "the headless run ended with status $status"
    exit 1
fi
if grep -l 'libSDL2' "$work"/loader.* > /dev/null 2>&1; then
    echo "a headless run loaded SDL:"
    grep -h 'file=libSDL2' "$work"/loader.* | head -3
    exit 1
fi
echo "headless: SDL not loaded"
