#!/usr/bin/env bash
# Makes the README's pictures: the title screen and the three sky views, each
# snapped by the program itself, run headless with a fixed clock in the
# default place (45.05 N, 93.21 W), so that the pictures follow the program.
#
#   tools/make_pictures.sh [PROGRAM]     (default: build/celovine)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$repo/build/celovine}
out=$repo/docs/pictures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {
    local script=$1
    shift
    (cd "$work" && CELOVINE_DISPLAY=headless CELOVINE="$repo/data" HOME="$work" \
        CELOVINE_CLOCK="1994-06-15 21:30:00" CELOVINE_SCRIPT="$work/$script" \
        timeout 120 "$program" "$@" > /dev/null)
}

# The title screen, during its closing pause.
cat > "$work/title.txt" <<'SCRIPT'
wait 2400
snap title.png
wait 3500
quit
SCRIPT
run title.txt

# The three sky views from the main menu.
cat > "$work/views.txt" <<'SCRIPT'
type 1
wait 400
snap horizon.png
key Esc
wait 200
type 2
wait 400
snap zenith.png
key Esc
wait 200
type 3
wait 400
snap sky_map.png
key Esc
wait 200
quit
SCRIPT
run views.txt -w

mkdir -p "$out"
for picture in title horizon zenith sky_map; do
    cp "$work/$picture.png" "$out/$picture.png"
done
echo "pictures written to $out"
