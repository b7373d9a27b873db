#!/usr/bin/env bash
# Runs the README's examples as written. Every fenced block of README.md is
# preceded by a marker that says what it is:
#   <!-- readme-test: shell -->            run with bash -e in a fresh folder
#   <!-- readme-test: script -->           a script of input commands, run headless
#   <!-- readme-test: no REASON -->        not run here (installs packages, needs sudo, ...)
# A block without a marker fails the test, so that a new example is run or
# says why not. Each run has a fresh folder as its working folder and HOME,
# the build's programs first on PATH (celovine, celovine-sky) and the build
# folder linked as build/, a copy of the shipped data as data/, no CELOVINE (the programs find the repository's
# data from the build tree), a print of two pages (celovine.prn) in the
# per-user data folder where the program's prints land, and a fixed clock
# unless the block sets one.
# A block passes when it ends with status 0 and writes nothing on standard
# error.
#
#   tests/readme_examples_test.sh BUILD_DIR [REPOSITORY]
set -u
build=$(cd "$1" && pwd)
repo=$(cd "${2:-$(dirname "$0")/..}" && pwd)
readme=$repo/README.md
work=$(mktemp -d)
trap '[[ -n ${KEEP_WORK:-} ]] || rm -rf "$work"' EXIT

failures=0
blocks=0
ran=0

# Runs one block (its text in $work/block) of the given kind; 0 when it passed.
run_block() {  # run_block KIND LINE
    local kind=$1 line=$2 folder="$work/run-$2"
    mkdir -p "$folder"
    mkdir -p "$folder/.local/share/celovine"
    cp "$work/prints.prn" "$folder/.local/share/celovine/celovine.prn"
    ln -s "$build" "$folder/build"
    cp -r "$repo/data" "$folder/data"
    local command settings=(HOME="$folder" XDG_DATA_HOME= PATH="$build:$PATH" CELOVINE_DISPLAY=headless
                            CELOVINE_CLOCK="1994-06-15 21:30:00")
    if [[ $kind == script ]]; then
        cp "$work/block" "$folder/script.txt"
        settings+=(CELOVINE_SCRIPT=script.txt)
        command=(celovine -w)
    else
        command=(bash -e "$work/block")
    fi
    (cd "$folder" && env -u CELOVINE -u CELOVINE_SCRIPT -u CELOVINE_TRACE -u CELOVINE_PRINTER -u DISPLAY \
        -u WAYLAND_DISPLAY "${settings[@]}" timeout 300 "${command[@]}" \
        > "$folder/stdout.txt" 2> "$folder/stderr.txt" < /dev/null)
    local status=$?
    if [[ $status != 0 || -s $folder/stderr.txt ]]; then
        echo "FAIL: README.md line $line ($kind block): status $status"
        sed 's/^/    /' "$work/block"
        echo "  standard error:"
        head -20 "$folder/stderr.txt" | sed 's/^/    /'
        return 1
    fi
    return 0
}

# Two prints of the horizon view, for the examples that look at a print.
mkdir -p "$work/print-run"
printf 'type 1\nwait 300\ntype l\nwait 300\ntype l\nwait 300\nquit\n' > "$work/print-run/script.txt"
(cd "$work/print-run" && env -u CELOVINE -u CELOVINE_PRINTER HOME="$work/print-run" CELOVINE_DISPLAY=headless \
    CELOVINE_SCRIPT=script.txt CELOVINE_PRINTER="$work/prints.prn" CELOVINE_CLOCK="1994-06-15 21:30:00" \
    timeout 120 "$build/celovine" -w > /dev/null 2>&1 < /dev/null)
[[ -s $work/prints.prn ]] || { echo "FAIL: no print made for the examples"; exit 1; }

marker=""
in_block=false
line_number=0
block_line=0
while IFS= read -r text || [[ -n $text ]]; do
    line_number=$((line_number + 1))
    if $in_block; then
        if [[ $text == '```' ]]; then
            in_block=false
            blocks=$((blocks + 1))
            case "$marker" in
                shell | script)
                    ran=$((ran + 1))
                    run_block "$marker" "$block_line" || failures=$((failures + 1))
                    ;;
                no\ *) ;;
                *)
                    echo "FAIL: README.md line $block_line: a block with no readme-test marker before it"
                    failures=$((failures + 1))
                    ;;
            esac
            marker=""
        else
            printf '%s\n' "$text" >> "$work/block"
        fi
        continue
    fi
    if [[ $text =~ ^\<\!--\ readme-test:\ (.*)\ --\>$ ]]; then
        marker=${BASH_REMATCH[1]}
    elif [[ $text == '```'* ]]; then
        in_block=true
        block_line=$line_number
        : > "$work/block"
    elif [[ -n $text ]]; then
        marker=""  # a marker stands directly before its block (blank lines between are fine)
    fi
done < "$readme"

echo "README blocks: $blocks, run: $ran, failed: $failures"
[[ $failures == 0 ]]
