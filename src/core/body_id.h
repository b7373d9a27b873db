// The eleven solar-system bodies in the program's fixed numbering.
#pragma once

#include <cstdint>

enum BodyId : int16_t {
    Sun = 0,
    Mercury = 1,
    Venus = 2,
    Earth = 3,
    Mars = 4,
    Jupiter = 5,
    Saturn = 6,
    Uranus = 7,
    Neptune = 8,
    Pluto = 9,
    Moon = 10,
};

constexpr int kBodyCount = 11;

#include "core/body_names.h"  // shortBodyName, fullBodyName
