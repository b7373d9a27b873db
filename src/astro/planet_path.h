// The planets' heliocentric places between a few evaluations of their
// series: each planet's series is evaluated on a fixed grid of TT moments
// (a step of its own, from half a day for Mercury to weeks for the outer
// planets) and a moment between is placed by the cubic through the four
// grid points around it. The evaluations are kept, so that places asked
// over days (a rise/set table's dates, a clock stepping by hours) share
// them. Single-threaded, as the program is.
#pragma once

// The grid step (days) of planet 1..9 (0 for the other bodies).
double planetPathStepDays(int body);

// Heliocentric position (AU, J2000 equator) of planet 1..9 at the TT Julian
// date ttJulian, interpolated on the planet's grid; a PlanetSource
// (accurate_ephemeris.h). It stays within planetPathErrorAu of the series.
void planetPathHeliocentric(int body, double ttJulian, double position[3]);

// The bound on the interpolation's error (AU), 1900..2100, by BodyId.
double planetPathErrorAu(int body);
