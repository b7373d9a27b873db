// Comets in the accurate model: the comet file's elements, taken as referred
// to the mean ecliptic and equinox of J2000 (as modern element sets are),
// give the heliocentric orbit; the accurate model's Earth, light time,
// annual aberration, precession-nutation of date and the observer's
// parallax give the apparent place, in the frame the planets have.
#pragma once

#include "astro/accurate_ephemeris.h"
#include "astro/comets.h"

// TT Julian date of the perihelion T (a decimal year whose fraction counts
// the days of that year, by the true Gregorian calendar).
double perihelionJulianTt(double perihelionYear);

// Heliocentric position (AU, J2000 equator) of the comet at the TT Julian
// date ttJulian; memory, which may be null, starts Kepler's equation.
void cometHeliocentricJ2000(const CometOrbit& orbit, double ttJulian, KeplerMemory* memory,
                            double position[3]);

// The comet's topocentric apparent place for the sky's moment and observer
// (accuratePlace's fields; phaseDegrees is lambda - l', as the classic
// model's third result). memory may be null.
AccuratePlace accurateCometPlace(const AccurateSky& sky, const CometOrbit& orbit, KeplerMemory* memory);
