// The Sun, the Moon and the planets from Mercury to Pluto by the low-precision
// model of mean elements of the epoch 1980 January 0.0: geocentric ecliptic
// longitude and latitude (degrees), distances (AU) and apparent magnitudes.
// Results come back through out-references in the order listed.
#pragma once

#include "core/body_id.h"
#include "core/date_time.h"

constexpr double kSunDailyMotion = 0.9856473320990837;  // degrees per day, 360/365.2422
constexpr double kSunPerigeeLongitude = 282.596403;
constexpr double kSunEpochMinusPerigee = -3.7628629999999816;
constexpr double kSunCentreFactor = 1.9157416837994206;          // (360/pi) * 0.016718
constexpr double kCentreFactor = 114.59155902616465;             // 360/pi
constexpr double kMoonInclinationRadians = 0.08980410151894615;  // 5.145396 degrees
constexpr double kEarthCacheStartKey = -987.123456789;
constexpr double kNoMagnitude = 999.0;  // the Earth's magnitude

// The Sun's geocentric ecliptic longitude (degrees, not reduced) and latitude (0).
void sunPosition(DayNumber d, double& lambdaDegrees, double& betaDegrees);

// Heliocentric longitude in the orbit (degrees, 0..360) and radius vector (AU)
// of body 1..9 (the Earth included). Other bodies give 0, 0.
void planetOrbitPosition(DayNumber d, int body, double& lDegrees, double& rAu);

// Geocentric ecliptic longitude (degrees, not reduced) and latitude of
// planet 1, 2 or 4..9, its phase angle lambda - l (degrees, 0..360) and its
// height above the ecliptic (AU). Mercury and Venus take the inner-planet
// form of the longitude, the others the outer form, whatever the distances.
// The Earth's orbit comes from a one-entry cache keyed by the day number.
// Other bodies give zeros.
void planetPosition(DayNumber d, int body, double& lambdaDegrees, double& betaDegrees,
                    double& phaseAngleDegrees, double& heightAu);

// The Moon's geocentric ecliptic longitude (degrees, not reduced) and latitude,
// and its elongation from the Sun, lambdaSun - lambda in 0..360 (180 is full).
void moonPosition(DayNumber d, double& lambdaDegrees, double& betaDegrees, double& elongationDegrees);

// Distance from the Sun and, in the ecliptic plane, from the Earth (AU) of
// body 0..9. Other bodies give 0, 0.
void bodyDistances(int body, DayNumber d, double& fromSunAu, double& fromEarthAu);

// Apparent magnitude of body 0..10: -26.74 for the Sun, 999 for the Earth.
// A planet at a phase angle of 180, unlit, gets a finite faint value.
double bodyMagnitude(int body, DayNumber d);

// The brightness formulas behind bodyMagnitude, for any model's geometry:
// distances from the Sun and the Earth (AU) and the symbol argument (the
// Moon's elongation, a planet's phase angle, degrees).
double magnitudeFromGeometry(int body, double fromSunAu, double fromEarthAu, double phaseDegrees);

// The ecliptic position of any body other than the Earth, with the symbol
// argument of the displays: the Moon's elongation, a planet's phase angle,
// 0 for the Sun.
void bodyEclipticPosition(int body, DayNumber d, double& lambdaDegrees, double& betaDegrees,
                          double& phaseDegrees);
