#!/usr/bin/env bash
# Makes the README tour's pictures of the screens that the pictures of the
# displays leave out: the main menu, a setup form, the three reports, a help
# page and the program information.
# Each is snapped by the program itself, run headless at a fixed clock in
# the default place, so that the pictures follow the program.
#
#   tools/make_tour.sh [PROGRAM]     (default: build/celovine)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$repo/build/celovine}
out=$repo/docs/pictures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/tour.txt" <<'SCRIPT'
# The main menu, and the Location form of the setup grid.
snap menu.png
key Tab 4
key Enter
snap location_form.png
key Esc
# The three reports.
type 7
snap distances.png
key Esc
type 8
snap rise_set.png
key Esc
type 9
snap positions.png
key Esc
# The help page of the horizon view, and the program information.
type 0
key Space
snap help.png
key Esc
type i
snap program_info.png
key Esc
quit
SCRIPT

(cd "$work" && CELOVINE_DISPLAY=headless CELOVINE="$repo/data" HOME="$work" \
    CELOVINE_CLOCK="1994-06-15 21:30:00" CELOVINE_SCRIPT="$work/tour.txt" \
    timeout 120 "$program" -w > /dev/null)

mkdir -p "$out"
for picture in menu location_form distances rise_set positions help program_info; do
    cp "$work/$picture.png" "$out/$picture.png"
done
echo "pictures written to $out"
