/*
 * Turns a body's computed place into its phase, lit fraction, apparent diameter and visual
 * magnitude. physicalData turns away bodies it has no data for, takes the geometry from the place,
 * then picks a brightness formula for the Sun, the Moon or a planet. planetMagnitude adds a
 * distance term to the phase curve that atUnitDistance chooses; only Saturn's curve reads the ring
 * tilt and only Neptune's the date. Nothing here keeps state, so calls may come in any order.
 */
#include "astro/physical_data.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "core/body_id.h"

namespace {

constexpr double kSunMagnitude = -26.74;
// An ordinary number standing for "no magnitude": test for it before comparing or plotting
// magnitudes.
constexpr double kNoMagnitude = 999.0;
constexpr double kKmPerAu = ERFA_DAU / 1000.0;
constexpr double kMoonMeanDistanceKm = 384400.0;
constexpr double kJ2000Julian = 2451545.0;
constexpr double kDaysPerJulianYear = 365.25;

// Equatorial radii (km) by BodyId, IAU 2015 (the Moon's mean radius).
constexpr double kRadiusKm[] = {696000.0, 2440.53, 6051.8,  6378.137, 3396.19, 71492.0,
                                60268.0,  25559.0, 24764.0, 1188.3,   1737.4};

// Saturn's north pole (ICRS, IAU): right ascension and declination, degrees.
constexpr double kSaturnPoleRaDegrees = 40.589, kSaturnPoleDecDegrees = 83.537;

// Horner's scheme from the highest power down. c[0] is the constant term, and n must not exceed
// the array's length. With c = {1, 2, 3} and x = 2 the sum runs 3, 8, 17.
double polynomial(const double* c, int n, double x) {
    double sum = 0;
    for (int k = n - 1; k >= 0; --k) sum = sum * x + c[k];
    return sum;
}

// Mallama and Hilton's phase curves: the magnitude at 1 AU from the Sun and
// the Earth, by planet and phase angle i (degrees).
double mercuryAtUnitDistance(double i) {
    constexpr double c[] = {-0.613,      6.3280e-02, -1.6336e-03, 3.3644e-05,
                            -3.4265e-07, 1.6893e-09, -3.0334e-12};
    return polynomial(c, 7, i);
}
double venusAtUnitDistance(double i) {
    constexpr double before[] = {-4.384, -1.044e-03, 3.687e-04, -2.814e-06, 8.938e-09};
    constexpr double after[] = {236.05828, -2.81914, 8.39034e-03};
    // The two fits nearly meet at the switch, about -0.60 and -0.59, so the magnitude makes no
    // visible step there. Neither serves on the other's side: the second would give 236 at i = 0.
    return i < 163.7 ? polynomial(before, 5, i) : polynomial(after, 3, i);
}
double marsAtUnitDistance(double i) {
    constexpr double before[] = {-1.601, 2.267e-02, -1.302e-04};
    constexpr double after[] = {-0.367, -0.02573, 3.445e-04};
    return i <= 50.0 ? polynomial(before, 3, i) : polynomial(after, 3, i);
}
double jupiterAtUnitDistance(double i) {
    if (i <= 12.0) return -9.395 - 3.7e-04 * i + 6.16e-04 * i * i;
    constexpr double c[] = {1.0, -1.507, -0.363, -0.062, 2.809, -1.876};
    // Here the polynomial is a ratio of light, hence the logarithm, and its argument is i as a
    // fraction of 180 degrees. At i = 12 both branches give about -9.31.
    return -9.428 - 2.5 * std::log10(polynomial(c, 6, i / 180.0));
}
// The globe and the rings together while the rings show their usual face
// (small phase angles, tilt up to 27 degrees); the globe alone otherwise.
double saturnAtUnitDistance(double i, double tiltDegrees) {
    // The absolute value makes both faces of the rings count alike. At i = 0 the magnitude goes
    // from -8.91 with the rings edge-on to about -9.91 at a tilt of 27 degrees.
    const double sinTilt = std::sin(std::fabs(tiltDegrees) * ERFA_DD2R);
    if (i <= 6.5 && std::fabs(tiltDegrees) <= 27.0)
        return -8.914 - 1.825 * sinTilt + 0.026 * i - 0.378 * sinTilt * std::exp(-2.25 * i);
    constexpr double c[] = {-8.94, 2.446e-4, 2.672e-4, -1.505e-6, 4.767e-9};
    return i <= 6.0 ? -8.95 - 3.7e-04 * i + 6.16e-04 * i * i : polynomial(c, 5, i);
}
double neptuneAtUnitDistance(double i, double yearsFromJ2000) {
    const double faded = -6.89, brightened = -7.00;  // before 1980, after 2000
    // Linear between the two levels: 1990 is -10 years, halfway, which gives -6.945.
    const double base = yearsFromJ2000 >= 0     ? brightened
                        : yearsFromJ2000 <= -20 ? faded
                                                : faded + (brightened - faded) * (yearsFromJ2000 + 20) / 20;
    return base + 7.944e-3 * i + 9.617e-5 * i * i;
}

double atUnitDistance(int body, double i, double tiltDegrees, double yearsFromJ2000) {
    switch (body) {
        case Mercury:
            return mercuryAtUnitDistance(i);
        case Venus:
            return venusAtUnitDistance(i);
        case Mars:
            return marsAtUnitDistance(i);
        case Jupiter:
            return jupiterAtUnitDistance(i);
        case Saturn:
            return saturnAtUnitDistance(i, tiltDegrees);
        case Uranus:
            return -7.110 + 6.587e-3 * i + 1.045e-4 * i * i;
        case Neptune:
            return neptuneAtUnitDistance(i, yearsFromJ2000);
        case Pluto:
            return -1.01;
        default:
            return kNoMagnitude;
    }
}

// The Earth's latitude over Saturn's ring plane (degrees), from the planet's
// geocentric direction (J2000 axes).
double saturnRingTilt(const double geocentric[3]) {
    double pole[3], towardEarth[3], distance;
    // The dot product of the pole and the unit vector from Saturn to the Earth is the sine of the
    // Earth's height over the ring plane, so the arcsine gives a signed tilt, positive on the
    // north side. The cast only satisfies ERFA's signature; eraSxp does not write to its input.
    eraS2c(kSaturnPoleRaDegrees * ERFA_DD2R, kSaturnPoleDecDegrees * ERFA_DD2R, pole);
    eraSxp(-1.0, const_cast<double*>(geocentric), towardEarth);
    eraPn(towardEarth, &distance, towardEarth);
    return std::asin(eraPdp(pole, towardEarth)) * ERFA_DR2D;
}

}  // namespace

double planetMagnitude(int body, double rAu, double deltaAu, double phaseAngleDegrees,
                       double saturnRingTiltDegrees, double yearsFromJ2000) {
    // The negated comparisons turn away NaN distances too. Returning here keeps the 999 exact, as
    // the distance term below would otherwise be added to it.
    if (body < Mercury || body > Pluto || body == Earth || !(rAu > 0) || !(deltaAu > 0)) return kNoMagnitude;
    // Jupiter at r = 5.2 and delta = 4.2 with i = 0: 5 log10(21.84) = 6.70, plus -9.395, gives
    // about -2.70.
    return 5.0 * std::log10(rAu * deltaAu) +
           atUnitDistance(body, phaseAngleDegrees, saturnRingTiltDegrees, yearsFromJ2000);
}

double moonMagnitude(double rAu, double deltaKm, double phaseAngleDegrees) {
    // The sign of the angle is dropped, so waxing and waning count alike. At mean distance and r =
    // 1 the full Moon gives -12.73 and a quarter (i = 90) about -10.13.
    const double i = std::fabs(phaseAngleDegrees);
    return -12.73 + 0.026 * i + 4e-9 * i * i * i * i + 5.0 * std::log10(rAu * deltaKm / kMoonMeanDistanceKm);
}

PhysicalData physicalData(const AccurateSky& sky, int body, const AccuratePlace& place) {
    PhysicalData data;
    // This check also bounds the index into kRadiusKm below. The other fields keep their defaults:
    // fraction 1, diameter 0.
    if (body < Sun || body > Moon || body == Earth) {
        data.magnitude = kNoMagnitude;
        return data;
    }
    data.phaseAngleDegrees = place.phaseAngleDegrees;
    data.illuminatedFraction = (1.0 + std::cos(place.phaseAngleDegrees * ERFA_DD2R)) / 2.0;
    data.diameterArcsec =
        2.0 * std::asin(kRadiusKm[body] / (place.distanceAu * kKmPerAu)) * ERFA_DR2D * 3600.0;
    const double years = (sky.tt1 - kJ2000Julian + sky.tt2) / kDaysPerJulianYear;
    if (body == Sun)
        data.magnitude = kSunMagnitude + 5.0 * std::log10(place.distanceAu);
    else if (body == Moon)
        data.magnitude =
            moonMagnitude(place.sunDistanceAu, place.distanceAu * kKmPerAu, place.phaseAngleDegrees);
    else
        data.magnitude = planetMagnitude(body, place.sunDistanceAu, place.distanceAu, place.phaseAngleDegrees,
                                         saturnRingTilt(place.geocentricJ2000), years);
    return data;
}
