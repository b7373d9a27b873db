#!/usr/bin/env bash
# The end-to-end runner's own checks, on copies of the title_screen case:
# - the same pixels packed into other bytes (another compression) pass;
# - one pixel changed fails and leaves the run's picture and a difference
#   picture beside it;
# - a case with no expected file fails.
# Arguments: the program, the PNG comparer.
set -uo pipefail
program=$(realpath "$1")
compare=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Rewrites a PNG's image data: recompressed at another level, and with the
# first pixel's red changed when asked.
repack() {  # repack FILE change|keep
    python3 - "$1" "$2" <<'PY'
import struct, sys, zlib
path, change = sys.argv[1], sys.argv[2] == "change"
data = open(path, "rb").read()
chunks, pos = [], 8
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    chunks.append((kind, data[pos + 8:pos + 8 + length]))
    pos += 12 + length
original = b"".join(body for kind, body in chunks if kind == b"IDAT")
raw = bytearray(zlib.decompress(original))
if change:
    raw[1] ^= 0x01  # the first pixel of row 0, after its filter type: another colour
packed = zlib.compress(bytes(raw), 1)
if packed == original:
    packed = zlib.compress(bytes(raw), 9)
out = bytearray(data[:8])
for kind, body in chunks:
    if kind == b"IDAT":
        if packed is None:
            continue
        body, packed = packed, None
    out += struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
open(path, "wb").write(bytes(out))
PY
}

run() {  # run LABEL WANT(pass|fail) CASE-DIR [WORDS-OF-THE-REPORT]
    local out
    if out=$(cd "$work" && E2E_DIFFS="$work/diffs" bash "$here/run_case.sh" "$program" "$3" "$compare" 2>&1); then
        got=pass
    else
        got=fail
    fi
    if [[ "$got" != "$2" || "$out" != *"${4:-}"* ]]; then
        echo "FAIL $1: wanted $2 ${4:+saying '$4'}, got $got: $out"
        failures=$((failures + 1))
    fi
}

cp -r "$here/title_screen" "$work/repacked"
repack "$work/repacked/expected/title.png" keep
cmp -s "$here/title_screen/expected/title.png" "$work/repacked/expected/title.png" &&
    { echo "FAIL: the repacked picture has the same bytes"; failures=$((failures + 1)); }
run repacked pass "$work/repacked"

cp -r "$here/title_screen" "$work/changed"
repack "$work/changed/expected/title.png" change
run changed fail "$work/changed" "1 of 307200 pixels differ"
for f in title.png title.diff.png; do
    [[ -s "$work/diffs/changed/$f" ]] || { echo "FAIL changed: no $f left"; failures=$((failures + 1)); }
done

mkdir -p "$work/unchecked/expected"
cp "$here/title_screen/script.txt" "$work/unchecked/"
run no_expected_file fail "$work/unchecked" "checks nothing"

if [[ $failures -eq 0 ]]; then echo "e2e runner test: ok"; fi
exit $((failures > 0))
