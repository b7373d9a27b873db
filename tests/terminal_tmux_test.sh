#!/usr/bin/env bash
# Celovine in a terminal, end to end: the program runs in a tmux pane with the
# terminal display; keys are sent and the pane is read. Four runs, each
# checking that the terminal's modes (stty -g) afterwards are those before:
#   1. the main menu, a report by key and one by mouse, the request of a too
#      small terminal (keys meanwhile dropped), the menu at 80x24, the horizon
#      display in cells with its labels as words, the command shell (run
#      with the terminal's own modes), the exit by the menu;
#   2. Ctrl-C: the break message, then the end, the message still there;
#   3. a crash (SIGSEGV sent to the program) while the menu waits;
#   4. a refused option (-lnan) at 80x24: its message readable after the end.
# Then, outside tmux, TERM=dumb and a terminal that answers no query: one
# line naming CELOVINE_DISPLAY, no control sequences sent, status 1.
# Usage: terminal_tmux_test.sh PROGRAM REPO. Exit 77 (skipped) without tmux.
set -uo pipefail
export LC_ALL=C.UTF-8
program=$1
repo=$2
if ! command -v tmux > /dev/null; then
    echo "tmux is not installed: skipped"
    exit 77
fi

work=$(mktemp -d)
socket="$work/tmux.socket"
failures=0
cleanup() {
    tmux -S "$socket" kill-server 2> /dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    echo "--- pane:"
    pane
    failures=$((failures + 1))
}

pane() {
    tmux -S "$socket" capture-pane -p -t celovine 2> /dev/null
}

keys() {
    tmux -S "$socket" send-keys -t celovine "$@"
}

# An SGR mouse report: button (0 left, 2 right), M press or m release, column, row.
mouse() {
    tmux -S "$socket" send-keys -t celovine -l $'\e'"[<$1;$3;$4$2"
}

# A left click on the first place where the pane shows a text.
click_on() {
    local row column
    row=$(pane | grep -nF -- "$1" | head -1 | cut -d: -f1)
    [[ -n "$row" ]] || { fail "no \"$1\" to click on"; return; }
    local line prefix
    line=$(pane | sed -n "${row}p")
    prefix=${line%%"$1"*}
    column=$((${#prefix} + 1))  # characters, not bytes: the frames are UTF-8
    mouse 0 M "$column" "$row"
    mouse 0 m "$column" "$row"
}

# Waits up to 40 seconds for the pane to show a text (a fixed string); a
# sanitized build under a full parallel test run is slow.
wait_for() {
    local text=$1
    for _ in $(seq 1 400); do
        pane | grep -qF -- "$text" && return 0
        sleep 0.1
    done
    fail "the pane never showed \"$text\""
    return 1
}

# The pane's shell: each run records the modes before and after and the status.
cat > "$work/run.sh" << SCRIPT
cd "$work"
export CELOVINE="$repo/data" CELOVINE_DISPLAY=terminal CELOVINE_CLOCK="1994-06-15 21:30:00" HOME="$work"
export CELOVINE_TERMINAL_GRAPHICS=cells TERM=xterm-256color SHELL=/bin/sh PS1='$ ' 
unset DISPLAY WAYLAND_DISPLAY
for run in 1 2 3 4; do
    while [ ! -e go.\$run ]; do sleep 0.1; done
    stty -g > before.\$run
    sh -c 'echo \$\$ > pid; exec "\$0" \$(cat args.'\$run' 2> /dev/null)' "$program"
    echo \$? > status.\$run
    stty -g > after.\$run
    echo "run \$run ended"
done
sleep 600
SCRIPT

tmux -S "$socket" -f /dev/null new-session -d -s celovine -x 100 -y 30 "bash --norc --noprofile $work/run.sh"

start_run() {
    touch "$work/go.$1"
}

check_modes() {
    local run=$1 status=$2
    for _ in $(seq 1 400); do
        [[ -s "$work/after.$run" ]] && break
        sleep 0.1
    done
    [[ -s "$work/after.$run" ]] || { fail "run $run did not end"; return; }
    cmp -s "$work/before.$run" "$work/after.$run" ||
        fail "run $run: terminal modes not restored: $(cat "$work/before.$run") / $(cat "$work/after.$run")"
    local got
    got=$(cat "$work/status.$run")
    # "crash": any failing status (139 from the signal, 1 where a sanitizer reports the fault).
    if [[ "$status" == crash ]]; then
        [[ "$got" != 0 ]] || fail "run $run: a crash ended with status 0"
    elif [[ "$got" != "$status" ]]; then
        fail "run $run: exit status $got, expected $status"
    fi
}

at_menu() {
    # The title screen gives way to the menu after a key.
    for _ in $(seq 1 300); do
        pane | grep -qF "Press one of these keys to select a display" && return 0
        pane | grep -qF "C E L O V I N E" || keys Space
        sleep 0.2
    done
    fail "the main menu never came"
    return 1
}

# Run 1: the title's and the loader's lines as text, the menu, a report, the exit.
start_run 1
wait_for "Math Coprocessor Active"
wait_for "Objects Loaded"
if at_menu; then
    keys 7
    wait_for "Distance (AU)"
    keys Escape
    wait_for "Press one of these keys to select a display"
    # The mouse: a left click on a menu entry picks it, the left-right chord is Escape.
    click_on "8 - Rise/Set Times"
    wait_for "Total Rise"
    mouse 0 M 1 1
    mouse 2 M 1 1
    mouse 0 m 1 1
    mouse 2 m 1 1
    wait_for "Press one of these keys to select a display"
    # Too small a terminal gets a one-line request; a key pressed meanwhile is
    # not acted on unseen; the screen comes back.
    tmux -S "$socket" resize-window -t celovine -x 70 -y 20
    wait_for "please enlarge the terminal to at least 80x24 (it is 70x20)"
    keys 7
    sleep 0.5
    tmux -S "$socket" resize-window -t celovine -x 100 -y 30
    wait_for "Press one of these keys to select a display"
    sleep 0.5
    pane | grep -qF "Distance (AU)" && fail "a key pressed under the enlarge request was acted on"
    # 80x24: the whole menu, its frame from top to bottom, one blank row fewer.
    tmux -S "$socket" resize-window -t celovine -x 80 -y 24
    wait_for "Use Arrow Keys to Select a Setup Menu Listed Below"
    [[ $(pane | head -1) == *"╔"* && $(pane | sed -n 24p) == *"╚"* ]] ||
        fail "the menu at 80x24 lost its frame's top or bottom"
    pane | grep -qF "C E L O V I N E" || fail "the menu at 80x24 lost its title"
    tmux -S "$socket" resize-window -t celovine -x 100 -y 30
    wait_for "Press one of these keys to select a display"
    keys 1
    wait_for "Updating"
    wait_for "▀"          # half-block cells
    wait_for "6/15/1994"  # the time line, readable
    # The stroked labels as words: the legend beside the time line, and the
    # compass words that say which way the view faces.
    pane | grep -qE "^ *Sun +6/15/1994 .* +Jup *$" || fail "the legend's first names are not words beside the time line"
    pane | grep -qE "^ *East +Updating: .* +West *$" || fail "East and West are not words under the horizon"
    pane | grep -qF "South" || fail "the view's direction, South, is not a word"
    keys Escape
    wait_for "Press one of these keys to select a display"
    # The command shell in the same terminal, with the terminal's modes for it.
    keys ^
    wait_for "Type EXIT to return to CELOVINE"
    keys "stty -g > $work/in_shell; echo shell-\$((6 * 7))" Enter
    wait_for "shell-42"
    keys "exit" Enter
    wait_for "Press one of these keys to select a display"
    cmp -s "$work/before.1" "$work/in_shell" || fail "the shell ran without the terminal's own modes"
    keys Escape
    wait_for "Exit Celovine? (Y/N)"
    keys y
fi
check_modes 1 0

# Run 2: Ctrl-C is the break: the message, a pause, the end.
start_run 2
if at_menu; then
    keys C-c
    wait_for "Ctrl-Break Terminated Program at Your Request."
fi
check_modes 2 0
wait_for "run 2 ended"
pane | grep -qF "Ctrl-Break Terminated Program at Your Request." ||
    fail "the break's message did not stay after the end"

# Run 3: a crash while the menu waits.
start_run 3
if at_menu; then
    kill -SEGV "$(cat "$work/pid")"
fi
check_modes 3 crash

# Run 4: a refusal at 80x24; its message stays readable after the end.
tmux -S "$socket" resize-window -t celovine -x 80 -y 24
echo "-lnan" > "$work/args.4"
start_run 4
check_modes 4 255
wait_for "run 4 ended"
pane | grep -qF "Invalid magnitude limit ( must be >= -1.0 )" ||
    fail "the refusal's message was not readable after the end"

# A terminal that cannot show the program: TERM=dumb, and (through script,
# whose terminal no one answers) one that answers no query.
if command -v script > /dev/null; then
    for case in dumb silent; do
        term=xterm-256color
        [[ $case == dumb ]] && term=dumb
        (cd "$work" && CELOVINE="$repo/data" CELOVINE_DISPLAY=terminal TERM=$term \
            script -qec "$program" /dev/null < /dev/null > "$work/out.$case" 2>&1)
        status=$?
        said=$(tr -d '\r' < "$work/out.$case")
        [[ $status == 1 ]] || fail "TERM=$term ($case): status $status, expected 1"
        [[ $(grep -c CELOVINE_DISPLAY <<< "$said") == 1 ]] ||
            fail "TERM=$term ($case): no one line naming CELOVINE_DISPLAY: $said"
        if [[ $case == dumb ]] && grep -q $'\e' "$work/out.$case"; then
            fail "TERM=dumb: control sequences were sent"
        fi
    done
fi

if ((failures > 0)); then
    echo "terminal end-to-end: $failures failed"
    exit 1
fi
echo "terminal end-to-end: all checks passed"
