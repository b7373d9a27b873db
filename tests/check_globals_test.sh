#!/usr/bin/env bash
# The globals check against a library made here: an exported variable fails
# unless listed; a constant, a file-local variable, a function's static and a
# constant table of pointers do not count.
# Argument: the C++ compiler.
set -uo pipefail
compiler=${1:-c++}
check="$(cd "$(dirname "$0")" && pwd)/check_globals.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

cat > "$work/module.cpp" << 'CPP'
int strayCounter = 3;
double strayBuffer[4];
const int kFixed = 1;
const char* const kNames[] = {"a", "b"};
static int hidden = 2;
int counted() {
    static int calls = 0;
    return ++calls + hidden;
}
CPP
"$compiler" -c -O1 -fPIC "$work/module.cpp" -o "$work/module.o" && ar rcs "$work/libcelovine_sky.a" "$work/module.o" ||
    { echo "FAIL: cannot build the library"; exit 1; }

: > "$work/empty.txt"
out=$(bash "$check" "$work" "$work/empty.txt" 2>&1) && { echo "FAIL: unlisted globals passed"; failures=1; }
for want in "sky strayCounter" "sky strayBuffer" "outside the platform: 2"; do
    [[ "$out" == *"$want"* ]] || { echo "FAIL: no '$want' in: $out"; failures=1; }
done
for unwanted in kFixed kNames hidden calls; do
    [[ "$out" != *"$unwanted"* ]] || { echo "FAIL: '$unwanted' counted: $out"; failures=1; }
done

printf '# listed\nsky strayBuffer\nsky strayCounter\n' > "$work/listed.txt"
bash "$check" "$work" "$work/listed.txt" > /dev/null || { echo "FAIL: listed globals refused"; failures=1; }
printf 'sky strayBuffer\nsky strayCounter\nsky goneLong\n' > "$work/stale.txt"
bash "$check" "$work" "$work/stale.txt" > /dev/null && { echo "FAIL: a stale line passed"; failures=1; }

[[ $failures -eq 0 ]] && echo "globals check test: ok"
exit $failures
