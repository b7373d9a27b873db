// The sky map's edges and the sky views' numbering.
#pragma once

#include <cstdint>

// Right ascensions at the left and right edges (hours) and declinations at
// the top and bottom edges (degrees). Normally raLeft > raRight; a window
// that straddles 0h stores the smaller value in raLeft (raLeft 1, raRight 23).
struct SkyWindow {
    double raLeft = 0;
    double raRight = 0;
    double decTop = 0;
    double decBottom = 0;
};

// The views of the sky display (pick mode also takes 3, the orbit display
// seen from above).
enum SkyView : int16_t {
    HorizonView = 0,
    ZenithView = 1,
    SkyMapView = 2,
    OrbitTopView = 3,
};
