/*
 * Turns a comet's orbital elements into an apparent place in the sky. The perihelion year becomes
 * a TT Julian date, the time since then gives the anomaly and radius, and these are rotated
 * through the ecliptic to the J2000 equator. The light-time loop repeats that chain at earlier
 * moments before apparentPlace applies the observer's effects.
 */
#include "astro/accurate_comets.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace {

constexpr double kLightDaysPerAu = ERFA_AULT / ERFA_DAYSEC;
constexpr double kJ2000Julian = 2451545.0;
constexpr int kLightTimePasses = 3;  // the anomaly is cheap: settle the light time to microseconds
constexpr double kJulianYearDays = 365.25;

}  // namespace

double perihelionJulianTt(double perihelionYear) {
    // Floor, not truncation, keeps the fraction in 0..1 for negative years too: -43.5 gives year
    // -44 and fraction 0.5.
    const double whole = std::floor(perihelionYear);
    const int year = static_cast<int>(whole);
    double startBase, start, nextBase, next;
    // A year eraCal2jd refuses falls back to uniform Julian years counted from J2000.
    if (eraCal2jd(year, 1, 1, &startBase, &start) != 0 || eraCal2jd(year + 1, 1, 1, &nextBase, &next) != 0)
        return kJ2000Julian + (perihelionYear - 2000.0) * kJulianYearDays;
    const double startJulian = startBase + start;
    // The fraction is scaled by that year's own length: 2000.5 gives 2451544.5 + 0.5 * 366 =
    // 2451727.5.
    return startJulian + (perihelionYear - whole) * (nextBase + next - startJulian);
}

void cometHeliocentricJ2000(const CometOrbit& orbit, double ttJulian, KeplerMemory* memory,
                            double position[3]) {
    double nuDeg = 0, rAu = 0;
    cometAnomaly(ttJulian - perihelionJulianTt(orbit.perihelionYear), orbit, memory, nuDeg, rAu);
    // The orbit turned into the ecliptic: the argument of latitude u from the node.
    const double node = orbit.nodeLongitudeDeg * ERFA_DD2R;
    const double u = (orbit.perihelionLongitudeDeg - orbit.nodeLongitudeDeg + nuDeg) * ERFA_DD2R;
    const double ecliptic[3] = {
        rAu * (std::cos(node) * std::cos(u) - std::sin(node) * std::sin(u) * orbit.cosInclination),
        rAu * (std::sin(node) * std::cos(u) + std::cos(node) * std::sin(u) * orbit.cosInclination),
        rAu * std::sin(u) * orbit.sinInclination};
    // The mean ecliptic of J2000 to the J2000 equator.
    const double obliquity = eraObl06(kJ2000Julian, 0.0);
    position[0] = ecliptic[0];
    position[1] = ecliptic[1] * std::cos(obliquity) - ecliptic[2] * std::sin(obliquity);
    position[2] = ecliptic[1] * std::sin(obliquity) + ecliptic[2] * std::cos(obliquity);
}

AccuratePlace accurateCometPlace(const AccurateSky& sky, const CometOrbit& orbit, KeplerMemory* memory) {
    double heliocentric[3], geocentric[3], lightDays = 0;
    for (int pass = 0; pass < kLightTimePasses; ++pass) {
        // The first pass uses no delay; each later one moves the comet back by the light time just
        // found, while the Earth stays at the sky's moment.
        cometHeliocentricJ2000(orbit, sky.tt1 + sky.tt2 - lightDays, memory, heliocentric);
        eraPmp(heliocentric, const_cast<double*>(sky.earthHelioAu), geocentric);
        lightDays = eraPm(geocentric) * kLightDaysPerAu;
    }
    return apparentPlace(sky, kCometBody, geocentric, heliocentric, lightDays);
}
