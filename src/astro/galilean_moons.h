// Where Jupiter's four large moons stand beside the planet as seen from the
// Earth, by the published theory of lower accuracy in Meeus, Astronomical
// Algorithms (2nd ed., chapter 44): light time, the Sun's and Jupiter's
// perturbations of each moon's longitude and radius, and the tilt of the
// orbits toward the Earth. Neither ERFA nor libnova offers the moons.
#pragma once

#include "core/date_time.h"

constexpr int kGalileanMoonCount = 4;

// One moon's offset from Jupiter's centre in Jupiter's equatorial radii: x
// along Jupiter's equator, positive to the west (to the right in a telescope
// that shows north up); y toward Jupiter's north; z along the line of sight,
// positive when the moon is nearer to the Earth than Jupiter.
struct GalileanOffset {
    double xRadii = 0;
    double yRadii = 0;
    double zRadii = 0;
};

struct GalileanOffsets {
    GalileanOffset moon[kGalileanMoonCount];  // Io, Europa, Ganymede, Callisto
};

// The four offsets at the Greenwich moment dUt (DayNumber, taken as UT).
GalileanOffsets galileanMoonOffsets(DayNumber dUt);
