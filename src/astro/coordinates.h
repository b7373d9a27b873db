// Angles, coordinate transforms and sidereal time: the numerical kernel that
// every position passes through. Angles in degrees; right ascension, hour
// angle and sidereal time in hours; longitude positive west, azimuth from
// North through East. Results come back through out-references.
#pragma once

#include "core/date_time.h"
#include "core/geo_place.h"
#include "core/sky_point.h"

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kObliquityRadians = 0.40913805867057845;  // 23.441884 degrees, fixed

// Sidereal time: hours per day, the epoch offset, the factor on the hours of
// the day, and sidereal to solar hours.
constexpr double kSiderealHoursPerDay = 0.0657098;
constexpr double kSiderealEpochHours = 17.3866;
constexpr double kSiderealHourFactor = 1.0;
constexpr double kSolarPerSiderealHour = 0.99727;

// value brought into [0, period] by adding period while below 0, then
// subtracting it while above period; period itself stays. A value that is not
// finite gives 0.
double reduceRange(double value, double period);

double sinDegrees(double degrees);
double cosDegrees(double degrees);
double tanDegrees(double degrees);
// The checked inverses, in degrees. An argument beyond +-1 by rounding alone
// is taken as +-1; only a true domain error reaches the math-error handler.
double asinDegrees(double x);
double acosDegrees(double x);
double atan2Degrees(double y, double x);
double atanDegrees(double x);

// x = radius cos(angle), y = radius sin(angle); angle in degrees.
void polarToRect(double angleDegrees, double radius, double& x, double& y);
// angle = arccos(x / radius) in 0..180 degrees (callers take 360 - angle when
// y < 0), radius = sqrt(x^2 + y^2). The origin gives angle 0, radius 0.
void rectToPolar(double x, double y, double& angleDegrees, double& radius);

// Ecliptic longitude and latitude (degrees) to right ascension (hours, 0..24)
// and declination (degrees), with the fixed obliquity.
void eclipticToEquatorial(double lambdaDegrees, double betaDegrees, double& raHours, double& decDegrees);

// Greenwich sidereal time (hours, 0..24) from the Greenwich decimal hours and
// the day number of that moment (time of day included).
double greenwichSiderealTime(double greenwichHours, DayNumber d);
// Local sidereal time (hours, 0..24) for a longitude in degrees, positive west.
double localSiderealTime(double greenwichSidereal, double longitudeDegrees);
// Hour angle (hours, 0..24) of a right ascension for the observer and moment.
double hourAngle(double raHours, double longitudeDegrees, double greenwichHours, DayNumber d);
// Right ascension (hours, 0 <= ra < 24) of an hour angle for the observer and moment.
double rightAscensionFromHourAngle(double hourAngleHours, double longitudeDegrees, double greenwichHours,
                                   DayNumber d);

// Right ascension and declination to altitude and azimuth (degrees). An
// object on the meridian to the north has azimuth 360; one in the zenith
// (where the azimuth is undefined) gets 180, the direction the horizon view
// faces by default.
HorizonPoint equatorialToHorizontal(const SkyPoint& sky, const GeoPlace& place, DayNumber d,
                                    double greenwichHours);
// The inverse: altitude and azimuth to right ascension (hours) and declination.
// At a celestial pole, where the hour angle is undefined, it is taken as 0.
SkyPoint horizontalToEquatorial(const HorizonPoint& horizon, const GeoPlace& place, DayNumber d,
                                double greenwichHours);

// Local sidereal time to Greenwich sidereal time (hours, 0..24).
double localToGreenwichSidereal(double localSidereal, double longitudeDegrees);
// Greenwich sidereal time to Greenwich decimal hours on the date whose 0h has
// the day number d0.
double siderealToUniversal(double greenwichSidereal, DayNumber d0);
