// The places the almanac's searches look at: geocentric apparent directions
// of date of the Sun, the Moon and the planets, their ecliptic longitudes,
// the lit fraction of a disc, and the geometric distances whose extremes are
// the apsides. Built on the accurate ephemeris.
#pragma once

#include "astro/accurate_ephemeris.h"
#include "core/date_time.h"

// A body as seen from the Earth's centre at one moment: light time,
// aberration (not for the Moon), precession and nutation of date.
struct ApparentDirection {
    double unit[3] = {1, 0, 0};  // towards the body, true equator and equinox of date
    double raHours = 0;          // 0..24
    double decDegrees = 0;       // -90..90
    double lambdaDegrees = 0;    // ecliptic longitude of date, 0..360
    double betaDegrees = 0;      // ecliptic latitude, -90..90
    double distanceAu = 0;       // from the Earth's centre
    double sunDistanceAu = 0;    // from the Sun (0 for the Sun)
    double earthSunAu = 0;       // the Earth's distance from the Sun
};

// The accurate ephemeris' shared terms for an observer at the Earth's centre
// at the Greenwich moment dUt (DayNumber, UT).
AccurateSky geocentricSky(DayNumber dUt);

// Body 0..10 (BodyId, not the Earth) at the sky's moment, or at dUt.
ApparentDirection geocentricApparent(const AccurateSky& sky, int body);
ApparentDirection geocentricApparent(int body, DayNumber dUt);

// A fixed object at right ascension (hours) and declination (degrees) of
// J2000 as seen at the sky's moment: annual aberration, precession and
// nutation of date. Distance 0.
ApparentDirection fixedApparent(const AccurateSky& sky, double raJ2000Hours, double decJ2000Degrees);

// The angle between two directions, degrees 0..180.
double separationDegrees(const ApparentDirection& a, const ApparentDirection& b);

// The fraction of the disc lit by the Sun as seen from the Earth, 0..1, and
// the phase angle Sun-body-Earth (degrees 0..180) it comes from.
double phaseAngleDegrees(const ApparentDirection& body);
double litFraction(const ApparentDirection& body);

// Heliocentric ecliptic longitude (degrees 0..360, mean ecliptic of J2000,
// geometric) of body 1..9, the Earth included, at the Greenwich moment dUt.
double heliocentricLongitudeDegrees(int body, DayNumber dUt);

// The Earth's geometric distance from the Sun (AU) and the Moon's from the
// Earth's centre (km) at the Greenwich moment dUt.
double earthSunDistanceAu(DayNumber dUt);
double moonDistanceKm(DayNumber dUt);

// The Moon's elongation in ecliptic longitude from the Sun, lambdaMoon -
// lambdaSun, degrees 0..360: 0 new, 90 first quarter, 180 full, 270 last quarter.
double moonPhaseLongitudeDegrees(DayNumber dUt);
