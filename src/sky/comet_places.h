// Where a shown comet falls in a view at a pass's moment. A comet's place is
// computed afresh only when the comet may have moved far enough since it was
// last computed to change its pixel: its direction cannot turn faster than
// its speed relative to the Earth over its distance allows, so until that
// bound reaches the nearest pixel edge (or the edge of the view) the last
// place gives the same point as a fresh one.
#pragma once

#include "astro/comets.h"
#include "core/screen_point.h"
#include "sky/shown_objects.h"
#include "sky/view_frame.h"

// The Earth's place, computed once a pass and only if a comet needs it.
struct CometPassEarth {
    bool known = false;
    EarthPlace place;
};

// The comet's point in the frame's view at day number d (the point that
// placeEcliptic gives for its place from cometPosition); updates the
// comet's remembered place and Kepler's memory when it computes afresh.
ScreenPoint placeShownComet(const ViewFrame& frame, DayNumber d, ShownComet& comet, CometPassEarth& earth);
