// Comet positions: time since perihelion, the two anomaly solvers, the
// heliocentric and geocentric places, distances and magnitude.
#include "astro/comets.h"

#include <cmath>
#include <numbers>

#include "astro/calendar.h"
#include "astro/coordinates.h"
#include "astro/solar_system.h"
#include "core/catalogue_records.h"

namespace {

constexpr double kTropicalYearDays = 365.2422;
constexpr double kParabolicMotion = 0.0364911624;
constexpr double kConvergence = 1e-10;
// Newton's method settles in a handful of steps; the cap only stops a loop
// whose residual can no longer reach the limit in double precision.
constexpr int kMaxIterations = 100;

// The Earth's orbit.
constexpr double kEarthPeriodDays = 365.25680968800003;
constexpr double kEarthEpsilon = 98.83354;
constexpr double kEarthPerihelion = 102.596403;
constexpr double kEarthEccentricity = 0.016718;
constexpr double kEarthSemiLatus = 0.999720508476;
constexpr double kEarthCentreFactor = 1.9157416837994206;

// Newton's steps on E - e sin E = M from the given E, to a residual of
// 1e-10; false when they have not settled within kMaxIterations.
bool refineKepler(double e, double m, double& anomaly) {
    for (int i = 0; i < kMaxIterations; ++i) {
        const double delta = anomaly - e * std::sin(anomaly) - m;
        if (std::fabs(delta) <= kConvergence) return true;
        anomaly -= delta / (1.0 - e * std::cos(anomaly));
    }
    return false;
}

// The steps of the bracketed iteration: halving alone narrows the bracket
// of width 2e to one unit in the last place within about 60.
constexpr int kMaxBracketSteps = 200;

// The root of E - e sin E = M by Newton's steps kept inside a bracket, a
// halving of the bracket taking the place of a step that would leave it.
// The left side grows with E (its slope 1 - e cos E is positive below
// e = 1) and |E - M| = e |sin E| <= e, so [M - e, M + e] holds the one root.
// Settles for every e in 0..1 and every M, to a residual of 1e-10 or to the
// narrowest bracket double precision holds.
double bracketedKepler(double e, double m) {
    double low = m - e, high = m + e, anomaly = m;
    for (int i = 0; i < kMaxBracketSteps; ++i) {
        const double delta = anomaly - e * std::sin(anomaly) - m;
        if (std::fabs(delta) <= kConvergence) break;
        (delta < 0 ? low : high) = anomaly;
        double next = anomaly - delta / (1.0 - e * std::cos(anomaly));
        if (!(next > low && next < high)) next = 0.5 * (low + high);
        if (next == anomaly) break;
        anomaly = next;
    }
    return anomaly;
}

// How far the mean anomaly may have moved since the remembered pass for the
// remembered answer to serve as the start: within it Newton's method settles
// in a step or two; beyond it the cold start is as good.
constexpr double kWarmStartRad = 0.25;

// The eccentric anomaly for M, started from the remembered pass's answer
// (moved on by the first-order change dM / (1 - e cos E)) when M has moved
// little since, else cold; the answer is remembered for the next pass.
double keplerFromMemory(double e, double m, KeplerMemory& memory) {
    constexpr double kTurn = 2.0 * std::numbers::pi;
    double step = m - memory.meanAnomalyRad;
    if (step > kTurn / 2) step -= kTurn;
    if (step < -kTurn / 2) step += kTurn;
    double anomaly = 0;
    bool settled = false;
    if (memory.known && std::fabs(step) < kWarmStartRad) {
        anomaly = memory.eccentricAnomalyRad + step / (1.0 - e * std::cos(memory.eccentricAnomalyRad));
        settled = refineKepler(e, m, anomaly);
    }
    if (!settled) anomaly = solveKepler(e, m);
    memory = KeplerMemory{true, m, anomaly};
    return anomaly;
}

// True anomaly (degrees) and radius vector (AU) of a periodic comet t days
// after perihelion.
void periodicAnomaly(double t, const CometOrbit& c, KeplerMemory* memory, double& nuDeg, double& r) {
    const double e = c.eccentricity;
    const double m = reduceRange(t * 360.0 / c.periodDays + 720.0, 360.0) * kRadiansPerDegree;
    const double anomaly = memory ? keplerFromMemory(e, m, *memory) : solveKepler(e, m);
    nuDeg = 2.0 * atanDegrees(c.anomalyFactor * std::tan(anomaly / 2.0));
    r = c.semiLatusRectum / (1.0 + e * cosDegrees(nuDeg));
}

// The same for a parabolic comet, by the closed form of Barker's equation.
void parabolicAnomaly(double t, const CometOrbit& c, double& nuDeg, double& r) {
    double w = kParabolicMotion * t / c.perihelionDistanceToThreeHalves;
    if (!std::isfinite(w)) w = 0;
    const double s = solveBarkerClosedForm(w);
    nuDeg = 2.0 * atanDegrees(s);
    r = c.perihelionDistance * (1.0 + s * s);
}

}  // namespace

// Newton's iteration on E - e sin E = M from E = M + e sin M + e^2/4 sin 2M,
// to a residual of 1e-10. e in 0..1 (exclusive), M and E in radians. For e
// near 1 and M near perihelion (about one M in a thousand above e = 0.996)
// that start sends Newton's steps round a cycle that never settles; the
// bracketed iteration then finds the root (where the steps settle, their
// answer is kept exactly).
double solveKepler(double e, double meanAnomalyRad) {
    const double m = meanAnomalyRad;
    double anomaly = m + e * std::sin(m) + 0.25 * e * e * std::sin(2.0 * m);
    if (refineKepler(e, m, anomaly)) return anomaly;
    return bracketedKepler(e, m);
}

// Newton's iteration on s^3 + 3s = W from s = W/3, to a residual of 1e-10.
// For a large W the residual cannot reach 1e-10 in double precision; the
// iteration then stops once s no longer changes. Beyond |W| = 1e6 the start
// is the cube root of W instead: from W/3 the iteration would need more
// steps than the cap allows, and W/3 cubed overflows once W passes 1e103.
// Both starts lead to the same root.
double solveBarker(double w) {
    constexpr double kCubeRootStart = 1e6;
    double s = std::fabs(w) > kCubeRootStart ? std::cbrt(w) : w / 3.0;
    for (int i = 0; i < kMaxIterations; ++i) {
        const double f = s * s * s + 3.0 * s - w;
        if (std::fabs(f) <= kConvergence) break;
        const double next = (2.0 * s * s * s + w) / (3.0 * s * s + 3.0);
        if (next == s) break;
        s = next;
    }
    return s;
}

// The real root of s^3 + 3s = W by Cardano's formula: with
// y = cbrt(|W|/2 + sqrt(W^2/4 + 1)) the root is y - 1/y, signed as W (the
// two cube roots of the formula multiply to -1, so the second is -1/y; the
// odd symmetry keeps the subtraction away from cancelling y against a
// tiny second root). hypot keeps W^2 from overflowing.
double solveBarkerClosedForm(double w) {
    const double y = std::cbrt(std::fabs(w) / 2.0 + std::hypot(w / 2.0, 1.0));
    return std::copysign(y - 1.0 / y, w);
}

// The Earth's heliocentric longitude (degrees, 0..360) and radius vector
// (AU) at D, as the comet longitude formula takes them.
EarthPlace earthPlace(DayNumber d) {
    const double n = reduceRange(360.0 * d / kEarthPeriodDays + 720.0, 360.0);
    const double m = n + kEarthEpsilon - kEarthPerihelion;
    const double l = reduceRange(n + kEarthEpsilon + kEarthCentreFactor * sinDegrees(m) + 360.0, 360.0);
    const double r = kEarthSemiLatus / (1.0 + kEarthEccentricity * cosDegrees(l - kEarthPerihelion));
    return {l, r};
}

// The perihelion's day number from T, a decimal year whose fraction counts
// the days of that year (365 or 366 as the leap rule gives for the whole
// part as written, so a two-digit year is taken as written). The loader
// keeps |T| within 10000.
double perihelionDayNumber(double perihelionDate) {
    const double whole = std::floor(perihelionDate);
    const double fraction = perihelionDate - whole;
    const int year = int(whole);
    return dayNumber(1, 1, year, 0, 0, 0) + fraction * (isLeapYear(year) ? 366.0 : 365.0);
}

// Days from the comet's perihelion to D; negative before perihelion.
double daysSincePerihelion(DayNumber d, const CometRecord& comet) {
    return d - perihelionDayNumber(comet.perihelionDate);
}

// The constants of the orbit that the place at any moment is computed from,
// each in the form (and the order of operations) the formulas use.
CometOrbit cometOrbit(const CometRecord& comet) {
    CometOrbit c;
    c.periodic = comet.kind == kKindPeriodicComet;
    c.perihelionDay = perihelionDayNumber(comet.perihelionDate);
    c.perihelionYear = comet.perihelionDate;
    c.perihelionLongitudeDeg = comet.perihelionLongitude;
    c.nodeLongitudeDeg = comet.nodeLongitude;
    c.sinInclination = sinDegrees(comet.inclination);
    c.cosInclination = cosDegrees(comet.inclination);
    const double e = comet.eccentricity;
    c.eccentricity = e;
    c.periodDays = comet.period * kTropicalYearDays;
    c.anomalyFactor = std::sqrt((1.0 + e) / (1.0 - e));
    c.semiLatusRectum = comet.semiMajorAxis * (1.0 - e * e);
    c.perihelionDistance = comet.perihelionDistance;
    c.perihelionDistanceToThreeHalves = comet.perihelionDistance * std::sqrt(comet.perihelionDistance);
    return c;
}

// Heliocentric place at D: l' in 0..360 degrees, r' and z in AU, psi in degrees.
CometHeliocentric cometHeliocentric(DayNumber d, const CometRecord& comet) {
    return cometHeliocentric(d, cometOrbit(comet), nullptr);
}

void cometAnomaly(double t, const CometOrbit& c, KeplerMemory* memory, double& nuDeg, double& rAu) {
    if (c.periodic) {
        periodicAnomaly(t, c, memory, nuDeg, rAu);
    } else {
        parabolicAnomaly(t, c, nuDeg, rAu);
    }
}

CometHeliocentric cometHeliocentric(DayNumber d, const CometOrbit& c, KeplerMemory* memory) {
    double nuDeg = 0;
    double r = 0;
    cometAnomaly(d - c.perihelionDay, c, memory, nuDeg, r);
    const double l = c.perihelionLongitudeDeg + nuDeg;
    const double fromNode = l - c.nodeLongitudeDeg;
    const double sinFromNode = sinDegrees(fromNode);
    CometHeliocentric h;
    h.latitudeDeg = asinDegrees(sinFromNode * c.sinInclination);
    h.radiusAu = r * cosDegrees(h.latitudeDeg);
    h.heightAu = r * sinDegrees(h.latitudeDeg);
    const double inOrbit = atan2Degrees(sinFromNode * c.cosInclination, cosDegrees(fromNode));
    h.longitudeDeg = reduceRange(reduceRange(inOrbit + 360.0, 360.0) + c.nodeLongitudeDeg, 360.0);
    return h;
}

// Geocentric ecliptic longitude and latitude (degrees) at D, and the angle
// lambda - l'. The longitude formula is chosen by the distances: the inner
// form when the comet is inside the Earth's orbit. A comet in line with the
// Sun and the Earth gets latitude 0 where the quotient is undefined.
CometGeocentric cometPosition(DayNumber d, const CometRecord& comet) {
    return cometPosition(d, cometOrbit(comet), earthPlace(d), nullptr);
}

CometGeocentric cometPosition(DayNumber d, const CometOrbit& orbit, const EarthPlace& earth,
                              KeplerMemory* memory) {
    const CometHeliocentric h = cometHeliocentric(d, orbit, memory);
    const double lp = h.longitudeDeg;
    const double rp = h.radiusAu;
    const double bigL = earth.longitudeDeg;
    const double bigR = earth.radiusAu;
    // sin(l' - L) = -sin(L - l') and cos(l' - L) = cos(L - l'), exactly.
    const double sinEarthFromComet = sinDegrees(bigL - lp);
    const double cosEarthFromComet = cosDegrees(bigL - lp);
    double lambda = 0;
    if (rp < bigR) {
        lambda = atanDegrees(rp * sinEarthFromComet / (bigR - rp * cosEarthFromComet)) + 180.0 + bigL;
    } else {
        lambda = atanDegrees(bigR * -sinEarthFromComet / (rp - bigR * cosEarthFromComet)) + lp;
    }
    if (std::isnan(lambda)) lambda = lp;
    if (lambda < 0) lambda = reduceRange(lambda + 720.0, 360.0);
    const double quotient =
        rp * tanDegrees(h.latitudeDeg) * sinDegrees(lambda - lp) / (bigR * -sinEarthFromComet);
    CometGeocentric g;
    g.longitudeDeg = lambda;
    g.latitudeDeg = std::isnan(quotient) ? 0.0 : atanDegrees(quotient);
    const double plane = rp * rp + bigR * bigR - 2.0 * rp * bigR * cosEarthFromComet;
    g.earthDistanceAu = std::sqrt(std::fmax(plane, 0.0) + h.heightAu * h.heightAu);
    double phase = lambda - lp;
    while (phase < 0) phase += 360.0;
    g.phaseAngleDeg = reduceRange(phase, 360.0);
    return g;
}

// r' and the distance from the Earth in the ecliptic plane (AU), the Earth
// placed by the planets' orbit model.
CometDistances cometDistances(DayNumber d, const CometRecord& comet) {
    const CometHeliocentric h = cometHeliocentric(d, comet);
    double earthLongitudeDeg = 0;
    double earthRadiusAu = 0;
    planetOrbitPosition(d, Earth, earthLongitudeDeg, earthRadiusAu);
    double ex = 0, ey = 0, cx = 0, cy = 0;
    polarToRect(earthLongitudeDeg, earthRadiusAu, ex, ey);
    polarToRect(h.longitudeDeg, h.radiusAu, cx, cy);
    return {h.radiusAu, std::hypot(cx - ex, cy - ey)};
}

// 5 + 5 log10(distance from Earth) + 10.55 log10(r'); no per-comet term.
// Distances below 1e-6 AU count as 1e-6 so the logarithms stay finite.
double cometMagnitude(DayNumber d, const CometRecord& comet) {
    return cometMagnitudeOfDistances(cometDistances(d, comet));
}

double cometMagnitudeOfDistances(const CometDistances& dist) {
    const double delta = std::fmax(dist.earthAu, 1e-6);
    const double r = std::fmax(dist.sunAu, 1e-6);
    return 5.0 + 5.0 * std::log10(delta) + 10.55 * std::log10(r);
}
