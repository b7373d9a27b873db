/*
 * Works out four moon offsets from a single moment by evaluating periodic series, with no state
 * kept between calls. The positions of the Earth and Jupiter come first, because their distance
 * sets the light time and their angles set the direction from which the moons' orbits are seen.
 * The orbital angles and radii follow, and are finally projected onto the line of sight.
 */
#include "astro/galilean_moons.h"

#include <cmath>

#include "astro/accurate_ephemeris.h"
#include "astro/delta_t.h"

namespace {

constexpr double kJ2000Julian = 2451545.0;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kDaysLightPerAu =
    1.0 / 173.0;  // light's travel time in days for one AU, as the theory takes it
// Including astro/coordinates.h here would make this name ambiguous in galileanMoonOffsets, which
// uses it from outside the namespace.
constexpr double kRadiansPerDegree = M_PI / 180.0;

double sinDeg(double degrees) {
    return std::sin(degrees * kRadiansPerDegree);
}
double cosDeg(double degrees) {
    return std::cos(degrees * kRadiansPerDegree);
}

}  // namespace

GalileanOffsets galileanMoonOffsets(DayNumber dUt) {
    const double julianUt = kDayNumberEpochJulian + dUt;
    // The series run on TT days from J2000, so delta T is added to the UT date first.
    const double d = julianUt + deltaTSeconds(julianUt) / kSecondsPerDay - kJ2000Julian;

    // The Earth's and Jupiter's places: Jupiter's distance and the phase angle psi.
    const double v = 172.74 + 0.00111588 * d;
    const double m = 357.529 + 0.9856003 * d;
    const double n = 20.020 + 0.0830853 * d + 0.329 * sinDeg(v);
    const double j = 66.115 + 0.9025179 * d - 0.329 * sinDeg(v);
    const double a = 1.915 * sinDeg(m) + 0.020 * sinDeg(2 * m);
    const double b = 5.555 * sinDeg(n) + 0.168 * sinDeg(2 * n);
    const double k = j + a - b;
    const double earthRadius = 1.00014 - 0.01671 * cosDeg(m) - 0.00014 * cosDeg(2 * m);
    const double jupiterRadius = 5.20872 - 0.25208 * cosDeg(n) - 0.00611 * cosDeg(2 * n);
    const double distance = std::sqrt(jupiterRadius * jupiterRadius + earthRadius * earthRadius -
                                      2 * jupiterRadius * earthRadius * cosDeg(k));
    const double psi = std::asin(earthRadius / distance * sinDeg(k)) / kRadiansPerDegree;

    // Each moon's angle from the point of its orbit nearest the Earth, and its radius, at the time the
    // light left.
    const double t = d - distance * kDaysLightPerAu;
    // At a distance of 4.2 AU, t lies 4.2 / 173 = 0.0243 days before d, in which time the first
    // moon moves about 4.9 degrees. Adding psi - b measures the angles from the line to the Earth.
    double u[kGalileanMoonCount] = {163.8069 + 203.4058646 * t + psi - b,
                                    358.4140 + 101.2916335 * t + psi - b, 5.7176 + 50.2345180 * t + psi - b,
                                    224.8092 + 21.4879800 * t + psi - b};
    const double g = 331.18 + 50.310482 * t;
    const double h = 87.45 + 21.569231 * t;
    const double r[kGalileanMoonCount] = {5.9057 - 0.0244 * cosDeg(2 * (u[0] - u[1])),
                                          9.3966 - 0.0882 * cosDeg(2 * (u[1] - u[2])),
                                          14.9883 - 0.0216 * cosDeg(g), 26.3627 - 0.1939 * cosDeg(h)};
    // Like the radii, these use the uncorrected angles, so the corrections must not be added to u
    // before both arrays are filled.
    const double corrections[kGalileanMoonCount] = {0.473 * sinDeg(2 * (u[0] - u[1])),
                                                    1.065 * sinDeg(2 * (u[1] - u[2])), 0.165 * sinDeg(g),
                                                    0.843 * sinDeg(h)};

    // The Earth's jovicentric declination: how far the orbits are seen opened.
    const double lambda = 34.35 + 0.083091 * d + 0.329 * sinDeg(v) + b;
    const double ds = 3.12 * sinDeg(lambda + 42.8);
    const double de = ds - 2.22 * sinDeg(psi) * cosDeg(lambda + 22) -
                      1.30 * (jupiterRadius - distance) / distance * sinDeg(lambda - 100.5);

    GalileanOffsets offsets;
    for (int i = 0; i < kGalileanMoonCount; ++i) {
        const double longitude = u[i] + corrections[i];
        // At longitude 0 the moon is in front of the planet (x = 0, z = r), at 90 it is farthest
        // west (x = r), and at 180 it is behind (z = -r).
        offsets.moon[i] = {r[i] * sinDeg(longitude), -r[i] * cosDeg(longitude) * sinDeg(de),
                           r[i] * cosDeg(longitude)};
    }
    return offsets;
}
