// Physical data of the accurate model, from published modern formulas: the
// phase angle, the illuminated fraction of the disc, the visual magnitude
// (planets by Mallama and Hilton 2018, "Computing apparent planetary
// magnitudes for The Astronomical Almanac", the Moon by the almanac's
// photometric formula of Allen) and the apparent equatorial diameter. The
// classic model keeps its own meanings (bodyMagnitude, the symbol argument).
#pragma once

#include "astro/accurate_ephemeris.h"

struct PhysicalData {
    double phaseAngleDegrees = 0;    // Sun - body - Earth, 0..180 (0 for the Sun)
    double illuminatedFraction = 1;  // of the disc, 0..1
    double magnitude = 0;            // visual; 999 for the Earth
    double diameterArcsec = 0;       // apparent equatorial diameter seen by the observer
};

// The data of body 0..10 (BodyId) at the sky's moment, from its place.
PhysicalData physicalData(const AccurateSky& sky, int body, const AccuratePlace& place);

// Visual magnitude of planet 1..9 (Mercury to Pluto, the Earth excepted) at
// distances r from the Sun and delta from the Earth (AU) and phase angle
// (degrees); saturnRingTiltDegrees is the Earth's latitude over Saturn's
// rings (used for Saturn alone), yearsFromJ2000 picks Neptune's brightness
// before its rise of 1980-2000.
double planetMagnitude(int body, double rAu, double deltaAu, double phaseAngleDegrees,
                       double saturnRingTiltDegrees, double yearsFromJ2000);

// Visual magnitude of the Moon at distances r from the Sun (AU) and delta from
// the observer (km) and phase angle (degrees).
double moonMagnitude(double rAu, double deltaKm, double phaseAngleDegrees);
