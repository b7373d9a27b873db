// Jupiter's four large moons as the moons display models them: a circular
// orbit of fixed radius (in Jupiter diameters), the synodic period, the phase
// at the epoch 1984 January 0.0 and the colour each is drawn in. Diameters
// come from the size objects.
#pragma once

#include <cstdint>

struct JupiterMoon {
    const char* name;
    double orbitRadiusDiameters;
    double periodDays;
    double epochPhaseRad;
    int16_t colour;
    int16_t sizeObject;  // index into sizeObjects, for the diameter
};

constexpr int kJupiterMoonCount = 4;
constexpr int16_t kJupiterSizeObject = 5;

constexpr JupiterMoon jupiterMoons[kJupiterMoonCount] = {
    {"Io", 5.5, 1.76986049, 0.8533, 13, 13},
    {"Europa", 9.0, 3.55409417, -1.4482, 10, 14},
    {"Ganymede", 14.25, 7.16638722, 5.2447, 3, 15},
    {"Callisto", 25.0, 16.75355227, 1.3642, 12, 16},
};
