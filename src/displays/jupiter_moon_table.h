// Jupiter's four large moons as the moons display models them: a circular
// orbit of fixed radius (the mean distance from Jupiter's centre, km), the
// synodic period, the phase at the epoch 1984 January 0.0 and the colour each
// is drawn in. Diameters come from the size objects. The radii are the
// moons' true ones, so that the picture agrees with its field width in km
// (Io's orbit is some 2.9 Jupiter diameters, not the 5.5 Jupiter radii once
// read as diameters).
#pragma once

#include <cstdint>

struct JupiterMoon {
    const char* name;
    double orbitRadiusKm;
    double periodDays;
    double epochPhaseRad;
    int16_t colour;
    int16_t sizeObject;  // index into sizeObjects, for the diameter
};

constexpr int kJupiterMoonCount = 4;
constexpr int16_t kJupiterSizeObject = 5;

constexpr JupiterMoon jupiterMoons[kJupiterMoonCount] = {
    {"Io", 421700, 1.76986049, 0.8533, 13, 13},
    {"Europa", 671034, 3.55409417, -1.4482, 10, 14},
    {"Ganymede", 1070412, 7.16638722, 5.2447, 3, 15},
    {"Callisto", 1882709, 16.75355227, 1.3642, 12, 16},
};
