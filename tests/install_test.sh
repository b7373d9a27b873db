#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed program as
# a new user would: headless, from an empty home and an empty folder, with no
# CELOVINE set. It must find its shipped data through the per-user data
# directory it makes, save the menu there and print there.
#
#   tests/install_test.sh BUILD_DIR [CMAKE]
set -u
build=$1
cmake=${2:-cmake}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*"; [[ -f $work/run/stderr.txt ]] && head -20 "$work/run/stderr.txt"; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1 || { cat "$work/install.log"; fail "install"; }

for file in bin/celovine bin/celovine-sky share/man/man1/celovine-sky.1 share/celovine/starfile share/celovine/cometfil share/celovine/celovine.voc \
            share/man/man1/celovine.1 share/applications/celovine.desktop \
            share/icons/hicolor/128x128/apps/celovine.png share/doc/celovine/SOURCES.md; do
    [[ -f $prefix/$file ]] || fail "not installed: $file"
done
[[ -x $prefix/bin/celovine ]] || fail "bin/celovine is not executable"
# Regression: the installed README linked pictures that were not installed.
readme=$prefix/share/doc/celovine/README.md
[[ -f $readme ]] || fail "not installed: share/doc/celovine/README.md"
pictures=$(grep -o '([^()]*\.png)' "$readme" | tr -d '()' | sort -u)
[[ -n $pictures ]] || fail "the installed README links no pictures"
for picture in $pictures; do
    [[ -f $prefix/share/doc/celovine/$picture ]] || fail "the installed README links $picture, not installed"
done
# Only the shipped files: no save file or print that a builder's run left in data/.
shipped="celovine.voc cometfil failure.voc question.voc starfile starmotn success.voc"
installed=$(cd "$prefix/share/celovine" && ls | sort | tr '\n' ' ')
[[ $installed == "$shipped " ]] || fail "share/celovine holds: $installed"
grep -q '^Exec=celovine' "$prefix/share/applications/celovine.desktop" || fail "desktop entry Exec"
if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$prefix/share/applications/celovine.desktop" || fail "desktop entry invalid"
fi
if command -v groff > /dev/null; then
    warnings=$(groff -man -ww -z "$prefix/share/man/man1/celovine.1" "$prefix/share/man/man1/celovine-sky.1" 2>&1)
    [[ -z $warnings ]] || fail "manual page: $warnings"
fi

mkdir -p "$work/home" "$work/run"
# Save the menu under the default name, print the horizon view, leave.
cat > "$work/script.txt" <<'SCRIPT'
dump menu.txt
key Tab 9
key Enter
key Enter
type installed run
key Enter
key Space
type 1
wait 300
type l
wait 300
key Esc
key Esc
type y
SCRIPT
(cd "$work/run" && env -i PATH="$PATH" HOME="$work/home" CELOVINE_DISPLAY=headless \
    CELOVINE_SCRIPT="$work/script.txt" CELOVINE_CLOCK="1994-06-15 21:30:00" CELOVINE_TRACE=trace.txt \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
    timeout 120 "$prefix/bin/celovine" -w > stdout.txt 2> stderr.txt < /dev/null)
status=$?
[[ $status == 0 ]] || fail "exit status $status"

user=$work/home/.local/share/celovine
for file in starfile cometfil success.voc; do
    cmp -s "$prefix/share/celovine/$file" "$user/$file" || fail "not seeded: $file"
done
grep -q "installed run" "$user/celovine.mnu" 2>/dev/null || fail "the menu was not saved in $user"
[[ -s $user/celovine.prn ]] || fail "nothing printed to $user/celovine.prn"
grep -q "^print" "$work/run/trace.txt" || fail "no print in the trace"
grep -q "Horizon" "$work/run/menu.txt" || fail "no main menu: $(cat "$work/run/menu.txt")"
[[ -z $(ls -A "$work/run" | grep -v -e '^stdout.txt$' -e '^stderr.txt$' -e '^trace.txt$' -e '^menu.txt$') ]] ||
    fail "files left in the start folder: $(ls "$work/run")"
echo "installed program ran from an empty home"

# The chart tool, installed, from an empty folder: it finds the shipped data
# beside itself and writes only the files it was asked for.
mkdir -p "$work/sky"
(cd "$work/sky" && env -i PATH="$PATH" HOME="$work/home" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
    "$prefix/bin/celovine-sky" horizon --at '1994-06-15 21:30' -o horizon.png > sky.out 2> sky.err &&
    env -i PATH="$PATH" "$prefix/bin/celovine-sky" positions --format csv -o positions.csv 2>> sky.err)
status=$?
[[ $status == 0 ]] || fail "celovine-sky: exit status $status: $(cat "$work/sky/sky.err")"
[[ ! -s $work/sky/sky.err ]] || fail "celovine-sky: $(cat "$work/sky/sky.err")"
[[ $(head -c 4 "$work/sky/horizon.png" | od -An -c | tr -d ' ') == '211PNG' ]] || fail "celovine-sky: no PNG"
grep -q '^Jupiter,' "$work/sky/positions.csv" || fail "celovine-sky: no positions"
echo "installed celovine-sky ran from an empty folder"
