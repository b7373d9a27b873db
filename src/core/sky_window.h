// The sky map's edges and the sky views' numbering.
#pragma once

#include <cstdint>

// Right ascensions at the left and right edges (hours) and declinations at
// the top and bottom edges (degrees). Normally raLeft > raRight; a window
// that straddles 0h stores the smaller value in raLeft (raLeft 1, raRight 23).
// Equal edges are a window 24 hours wide (a map width of 24h 0m), which
// spans the whole circle from its right edge round to it again.
struct SkyWindow {
    double raLeft = 0;
    double raRight = 0;
    double decTop = 0;
    double decBottom = 0;
};

// Whether the window's right ascensions run past 0h, so that its left edge
// is taken 24 hours on: a straddling window, and a whole-circle one.
inline bool crossesZeroHours(double raLeftHours, double raRightHours) {
    return raLeftHours <= raRightHours;
}

// The views of the sky display (pick mode also takes 3, the orbit display
// seen from above).
enum SkyView : int16_t {
    HorizonView = 0,
    ZenithView = 1,
    SkyMapView = 2,
    OrbitTopView = 3,
};
