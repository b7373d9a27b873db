/*
 * Reduces the ephemeris to directions, angles and distances for the Earth's centre. One sky holds
 * the terms of a moment and can serve several bodies, which saves work and keeps their directions
 * in the same frame of date. Phase angle and lit fraction use only the distances stored in a
 * direction, while the Earth-Sun and Moon distances come straight from ERFA's series without a
 * sky.
 */
#include "astro/almanac_places.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>

#include "astro/accurate_ephemeris.h"
#include "astro/delta_t.h"
#include "core/body_id.h"

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kKmPerAu = ERFA_DAU / 1000.0;

// Delta T is looked up by the UT Julian date and added in days, since ERFA's series run on uniform
// time, not on the Earth's rotation.
double julianTt(DayNumber dUt) {
    const double julianUt = kDayNumberEpochJulian + dUt;
    return julianUt + deltaTSeconds(julianUt) / kSecondsPerDay;
}

// The true obliquity of date (radians) for the sky's TT.
double trueObliquity(const AccurateSky& sky) {
    double nutationLongitude = 0, nutationObliquity = 0;
    eraNut00b(sky.tt1, sky.tt2, &nutationLongitude, &nutationObliquity);
    return eraObl06(sky.tt1, sky.tt2) + nutationObliquity;
}

}  // namespace

AccurateSky geocentricSky(DayNumber dUt) {
    AccurateSky sky = accurateSky(dUt, GeoPlace{});
    // Without the observer's offset from the centre, no parallax of the default place enters.
    for (double& c : sky.observerAu) c = 0.0;
    return sky;
}

ApparentDirection geocentricApparent(int body, DayNumber dUt) {
    return geocentricApparent(geocentricSky(dUt), body);
}

ApparentDirection geocentricApparent(const AccurateSky& sky, int body) {
    const AccuratePlace place = accuratePlace(sky, body);

    ApparentDirection d;
    d.raHours = place.raHours;
    d.decDegrees = place.decDegrees;
    d.distanceAu = place.earthDistanceAu;
    d.sunDistanceAu = place.sunDistanceAu;
    d.earthSunAu = eraPm(const_cast<double*>(sky.earthHelioAu));
    eraS2c(place.raHours * 15.0 * ERFA_DD2R, place.decDegrees * ERFA_DD2R, d.unit);

    const double epsilon = trueObliquity(sky);
    // Turns the vector about the equinox axis by the obliquity: a point at 6h with declination
    // epsilon gives y = 1, z = 0, hence longitude 90, latitude 0.
    const double y = d.unit[1] * std::cos(epsilon) + d.unit[2] * std::sin(epsilon);
    const double z = d.unit[2] * std::cos(epsilon) - d.unit[1] * std::sin(epsilon);
    d.lambdaDegrees = eraAnp(std::atan2(y, d.unit[0])) * ERFA_DR2D;
    d.betaDegrees = std::asin(std::max(-1.0, std::min(1.0, z))) * ERFA_DR2D;
    return d;
}

ApparentDirection fixedApparent(const AccurateSky& sky, double raJ2000Hours, double decJ2000Degrees) {
    double j2000[3], aberrated[3], velocity[3];
    eraS2c(raJ2000Hours * 15.0 * ERFA_DD2R, decJ2000Degrees * ERFA_DD2R, j2000);
    eraCp(const_cast<double*>(sky.earthVelocityC), velocity);
    const double bm1 = std::sqrt(1.0 - eraPm(velocity) * eraPm(velocity));
    // Aberration comes before the rotation to date, because the velocity is in the J2000 axes. The
    // ecliptic angles of the result stay 0.
    eraAb(j2000, velocity, eraPm(const_cast<double*>(sky.earthHelioAu)), bm1, aberrated);
    ApparentDirection d;
    eraRxp(const_cast<double(*)[3]>(sky.toDate), aberrated, d.unit);
    double ra = 0, dec = 0;
    eraC2s(d.unit, &ra, &dec);
    d.raHours = eraAnp(ra) * ERFA_DR2D / 15.0;
    d.decDegrees = dec * ERFA_DR2D;
    return d;
}

double separationDegrees(const ApparentDirection& a, const ApparentDirection& b) {
    return eraSepp(const_cast<double*>(a.unit), const_cast<double*>(b.unit)) * ERFA_DR2D;
}

double phaseAngleDegrees(const ApparentDirection& body) {
    const double r = body.sunDistanceAu, delta = body.distanceAu, earth = body.earthSunAu;
    // The Sun and fixed objects have a zero distance here; angle 0 makes them fully lit and avoids
    // dividing by zero.
    if (r <= 0 || delta <= 0) return 0.0;
    // Law of cosines: three sides of 1 give cosine 0.5, angle 60 degrees and lit fraction 0.75.
    const double cosine = (r * r + delta * delta - earth * earth) / (2 * r * delta);
    return std::acos(std::max(-1.0, std::min(1.0, cosine))) * ERFA_DR2D;
}

double litFraction(const ApparentDirection& body) {
    return (1.0 + std::cos(phaseAngleDegrees(body) * ERFA_DD2R)) / 2.0;
}

double heliocentricLongitudeDegrees(int body, DayNumber dUt) {
    double longitude = 0, radius = 0, height = 0;
    accurateOrbitPlace(body, dUt, longitude, radius, height);
    return longitude;
}

double earthSunDistanceAu(DayNumber dUt) {
    double helio[2][3], bary[2][3];
    eraEpv00(kDayNumberEpochJulian, julianTt(dUt) - kDayNumberEpochJulian, helio, bary);
    return eraPm(helio[0]);
}

double moonDistanceKm(DayNumber dUt) {
    double pv[2][3];
    eraMoon98(kDayNumberEpochJulian, julianTt(dUt) - kDayNumberEpochJulian, pv);
    return eraPm(pv[0]) * kKmPerAu;
}

double moonPhaseLongitudeDegrees(DayNumber dUt) {
    const AccurateSky sky = geocentricSky(dUt);
    const double moon = geocentricApparent(sky, Moon).lambdaDegrees;
    const double sun = geocentricApparent(sky, Sun).lambdaDegrees;
    // fmod keeps the sign of its argument, so 720 is added first: Moon at 10 and Sun at 350 give
    // 380, hence 20.
    return std::fmod(moon - sun + 720.0, 360.0);
}
