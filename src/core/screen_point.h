// A pixel position on the graphics screen; (-1, -1) when the object is not drawn.
#pragma once

#include <cstdint>

struct ScreenPoint {
    int16_t x = -1;
    int16_t y = -1;
};
