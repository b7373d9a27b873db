#!/usr/bin/env bash
# Makes the README's pictures of the solar orbits (from above and edge on),
# Jupiter's moons and the size comparison, each snapped by the program
# itself, run headless with a fixed clock, so that the pictures follow the
# program.
#
#   tools/make_display_pictures.sh [PROGRAM]     (default: build/celovine)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$repo/build/celovine}
out=$repo/docs/pictures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Menu choices 4 and 6 open their forms first: the orbit type form takes 1
# (from above) or 2 (edge on); the size form takes object A, Enter, object B.
cat > "$work/displays.txt" <<'SCRIPT'
type 4
type 1
key Esc
wait 300
type ++++++++++
wait 300
snap orbit_top.png
type r
key Esc
wait 200
type 4
type 2
key Esc
wait 300
type ----------------
wait 300
snap orbit_edge.png
key Esc
wait 200
type 5
wait 300
snap jupiter_moons.png
key Esc
wait 200
type 6
type 5
key Enter
type 3
key Esc
wait 300
snap object_sizes.png
key Esc
wait 200
quit
SCRIPT
(cd "$work" && CELOVINE_DISPLAY=headless CELOVINE="$repo/data" HOME="$work" \
    CELOVINE_CLOCK="1994-06-15 21:30:00" CELOVINE_SCRIPT="$work/displays.txt" \
    timeout 120 "$program" -w > /dev/null)

mkdir -p "$out"
for picture in orbit_top orbit_edge jupiter_moons object_sizes; do
    cp "$work/$picture.png" "$out/$picture.png"
done
echo "pictures written to $out"
