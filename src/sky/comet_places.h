// Where a shown comet falls in a view at a pass's moment. A comet's place is
// computed afresh only when the comet may have moved far enough since it was
// last computed to change its pixel: its direction cannot turn faster than
// its speed relative to the Earth over its distance allows, so until that
// bound reaches the nearest pixel edge (or the edge of the view) the last
// place gives the same point as a fresh one.
#pragma once

#include "astro/body_places.h"
#include "astro/comets.h"
#include "core/ephemeris_model.h"
#include "core/screen_point.h"
#include "sky/shown_objects.h"
#include "sky/view_frame.h"

// The pass's model and observer, and the classic model's Earth, computed
// once a pass and only if a comet needs it (the accurate model shares the
// moment's sky with the bodies).
struct CometPassEarth {
    EphemerisModel model = EphemerisModel::Classic;
    GeoPlace observer;
    bool known = false;
    EarthPlace place;
};

// The comet's point in the frame's view at day number d (the point that
// placeEcliptic gives for its place from cometPosition, or in the accurate
// model placeEquatorial for its apparent place); updates the comet's
// remembered place and Kepler's memory when it computes afresh.
ScreenPoint placeShownComet(const ViewFrame& frame, DayNumber d, ShownComet& comet, CometPassEarth& earth);
