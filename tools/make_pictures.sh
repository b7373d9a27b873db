#!/usr/bin/env bash
# Makes the README's pictures: the title screen, the three sky views, the
# solar orbits (from above and edge on), Jupiter's moons, the size comparison,
# the tour's screens (the main menu, a setup form, the three reports, a help
# page and the program information), and celovine-sky's charts in the chart
# style (made by the celovine-sky beside PROGRAM). Each is snapped by the program itself,
# run headless with a fixed clock in the default place (45.05 N, 93.21 W), so
# that the pictures follow the program.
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
run displays.txt -w

# The tour: the main menu, and the Location form of the setup grid.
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
run tour.txt -w

# The chart style of celovine-sky, at the same moment and place: the
# commands are the README's.
sky=$(dirname "$program")/celovine-sky
chart() {
    local name=$1
    shift
    (cd "$work" && CELOVINE="$repo/data" timeout 120 "$sky" "$@" --at '1994-06-15 21:30' -o "$name.png")
}
chart chart_horizon horizon --size 960x640
chart chart_print zenith --theme print --size 640x640
chart chart_finder map --center M13 --fov 8 --size 640x480
chart chart_orbits orbits --size 640x480
chart chart_jupiter jupiter --size 640x480

mkdir -p "$out"
for picture in title horizon zenith sky_map orbit_top orbit_edge jupiter_moons object_sizes \
    menu location_form distances rise_set positions help program_info \
    chart_horizon chart_print chart_finder chart_orbits chart_jupiter; do
    cp "$work/$picture.png" "$out/$picture.png"
done
echo "pictures written to $out"
