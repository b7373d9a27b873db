// Mean orbital elements of the epoch 1980 January 0.0, one row per BodyId
// 0..9 (row 0, the Sun, is unused), and the brightness factors of the
// magnitude formula.
#pragma once

#include "core/body_id.h"

struct PlanetElements {
    double periodYears;          // Tp, tropical years
    double epochLongitude;       // epsilon, mean longitude at the epoch (degrees)
    double perihelionLongitude;  // varpi (degrees)
    double eccentricity;         // e
    double semiMajorAxisAu;      // a
    double inclination;          // i (degrees)
    double nodeLongitude;        // Omega, longitude of the ascending node (degrees)
};

constexpr PlanetElements planetElements[10] = {
    {0, 0, 0, 0, 0, 0, 0},
    {0.24085, 231.2973, 77.1442128, 0.2056306, 0.3870986, 7.0043579, 48.0941733},
    {0.61521, 355.73352, 131.2895792, 0.0067826, 0.7233316, 3.394435, 76.4997524},
    {1.00004, 98.83354, 102.596403, 0.016718, 1.0, 0, 0},
    {1.88089, 126.30783, 335.6908166, 0.0933865, 1.5236883, 1.8498011, 49.4032001},
    {11.86224, 146.966365, 14.0095493, 0.0484658, 5.202561, 1.3041819, 100.2520175},
    {29.45771, 165.322242, 92.6653974, 0.0556155, 9.554747, 2.4893741, 113.4888341},
    {84.01247, 228.0708551, 172.7363288, 0.0463232, 19.21814, 0.7729895, 73.8768642},
    {164.79558, 260.3578998, 47.8672148, 0.0090021, 30.10957, 1.7716017, 131.5606494},
    {250.9, 209.439, 222.972, 0.25387, 39.78459, 17.137, 109.941},
};

// A of the magnitude formula by BodyId (0 for the Sun and the Earth, unused).
constexpr double brightnessFactors[10] = {
    0, 1.918e-06, 1.721e-05, 0, 4.539e-06, 0.0001994, 0.000174, 7.768e-05, 7.597e-05, 4.073e-06,
};
