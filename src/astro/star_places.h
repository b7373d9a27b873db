// Apparent places of date of the catalogue's stars and deep-sky objects for
// the accurate model, so that they share one frame with its Sun, Moon and
// planets: from the catalogue's J2000 (ICRS) place, moved by the star's
// proper motion, turned by annual aberration (ERFA's eraAb, with the Sun's
// light deflection) and by precession-nutation to the true equator and
// equinox of date (IAU 2000B, the matrix of the body places). Annual
// parallax (under a second of arc) and diurnal aberration are left out.
#pragma once

#include "astro/accurate_ephemeris.h"

// A star's proper motion, milliarcseconds a year (ICRS): in right ascension
// times cos(declination), and in declination. Zero for an object at rest.
struct StarMotion {
    double raCosDecMasPerYear = 0;
    double decMasPerYear = 0;
};

// What one moment shares for every star.
struct StarFrame {
    double toDate[3][3] = {};       // ICRS to true equator and equinox of date
    double earthVelocityC[3] = {};  // barycentric velocity of the Earth, units of c
    double sunDistanceAu = 1;       // of the Earth
    double yearsFromJ2000 = 0;      // Julian years of TT since J2000.0
};

// The frame of the sky's moment.
StarFrame starFrame(const AccurateSky& sky);

// The apparent place of date (right ascension hours 0..24, declination
// degrees) of a catalogue place (J2000 right ascension hours, declination
// degrees) with its motion.
void apparentStarPlace(const StarFrame& frame, double raHours, double decDegrees, const StarMotion& motion,
                       double& apparentRaHours, double& apparentDecDegrees);

// The inverse for an object at rest: the J2000 place (hours, degrees) whose
// apparent place of date is the one given, to well under a milliarcsecond.
void catalogueStarPlace(const StarFrame& frame, double apparentRaHours, double apparentDecDegrees,
                        double& raHours, double& decDegrees);
