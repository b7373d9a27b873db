#include "astro/eclipses.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "astro/accurate_ephemeris.h"
#include "astro/almanac_places.h"
#include "astro/event_search.h"
#include "astro/moon_phases.h"
#include "core/body_id.h"

namespace {

constexpr double kKmPerAu = ERFA_DAU / 1000.0;
constexpr double kSunRadiusKm = 695700.0;
constexpr double kEarthMeanRadiusKm = 6371.0;
constexpr double kEarthEclipseRadiusKm = kEarthMeanRadiusKm + 88.0;  // the atmosphere's effective depth
constexpr double kEarthEquatorialRadiusKm = 6378.1366;
constexpr double kEarthFlattening = 0.996647180302104;  // polar over equatorial radius
constexpr double kMoonMeanRadiusKm = 1737.4;
constexpr double kMoonPolarRadiusKm = 1736.0;
constexpr double kNoEclipseLatitudeDegrees = 1.8;  // the Moon farther from the ecliptic misses
constexpr double kPeakWindowDays = 0.3;
constexpr double kContactWindowDays = 0.35;
constexpr double kToleranceDays = 0.5 / 86400.0;
constexpr double kVisibilityStepDays = 5.0 / 1440.0;
constexpr double kApproachStepDays = 10.0 / 1440.0;
constexpr double kPathSpanDays = 0.15;  // the axis meets the Earth for at most about three and a half hours
constexpr double kPathStepDays = 2.0 / 1440.0;
constexpr double kPathEndToleranceDays = 0.05 / 86400.0;
constexpr double kRisenSunDegrees = -34.0 / 60.0;  // the centre at the horizon, refraction lifting it
// The umbra a few metres wide at the ground still counts as total: the
// margin the published canons' classification needs.
constexpr double kTotalUmbraMarginKm = 0.014;

struct Vector3 {
    double x = 0, y = 0, z = 0;
};
Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vector3 operator*(double s, const Vector3& a) {
    return {s * a.x, s * a.y, s * a.z};
}
double dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
double norm(const Vector3& a) {
    return std::sqrt(dot(a, a));
}

// A shadow cone at a point: the point's distance from the axis, and the
// umbra's and the penumbra's radii there (km). The cone's axis runs along
// dir from the Sun's centre through the body's; target is the point seen
// from the body's centre.
struct Shadow {
    double axisKm = 0, umbraKm = 0, penumbraKm = 0;
    Vector3 target, dir;
};

Shadow shadowAt(double bodyRadiusKm, const Vector3& target, const Vector3& dir) {
    const double u = dot(dir, target) / dot(dir, dir);
    Shadow s;
    s.axisKm = norm(u * dir - target);
    s.umbraKm = kSunRadiusKm - (1.0 + u) * (kSunRadiusKm - bodyRadiusKm);
    s.penumbraKm = -kSunRadiusKm + (1.0 + u) * (kSunRadiusKm + bodyRadiusKm);
    s.target = target;
    s.dir = dir;
    return s;
}

// The Sun (with light time and aberration) and the Moon from the Earth's
// centre, in km on the true equator of date.
void sunAndMoon(const AccurateSky& sky, Vector3& sun, Vector3& moon) {
    const ApparentDirection s = geocentricApparent(sky, Sun), m = geocentricApparent(sky, Moon);
    sun = (s.distanceAu * kKmPerAu) * Vector3{s.unit[0], s.unit[1], s.unit[2]};
    moon = (m.distanceAu * kKmPerAu) * Vector3{m.unit[0], m.unit[1], m.unit[2]};
}

Shadow earthShadow(DayNumber t) {
    Vector3 sun, moon;
    sunAndMoon(geocentricSky(t), sun, moon);
    return shadowAt(kEarthEclipseRadiusKm, moon, -1.0 * sun);
}

Shadow moonShadow(DayNumber t) {
    Vector3 sun, moon;
    sunAndMoon(geocentricSky(t), sun, moon);
    return shadowAt(kMoonMeanRadiusKm, -1.0 * moon, moon - sun);
}

// The Moon's shadow at an observer on the ground.
Shadow localMoonShadow(DayNumber t, const GeoPlace& place) {
    AccurateSky sky = accurateSky(t, place);
    const Vector3 observer = kKmPerAu * Vector3{sky.observerAu[0], sky.observerAu[1], sky.observerAu[2]};
    for (double& c : sky.observerAu) c = 0.0;  // the Sun and the Moon from the Earth's centre
    Vector3 sun, moon;
    sunAndMoon(sky, sun, moon);
    return shadowAt(kMoonMeanRadiusKm, observer - moon, moon - sun);
}

using ShadowFunction = std::function<Shadow(DayNumber)>;

// The moment the point comes nearest the axis: the nearest of samples ten
// minutes apart, refined between its neighbours.
DayNumber closestApproach(const ShadowFunction& shadow, DayNumber aroundUt, double windowDays) {
    const TimeFunction nearness = [&](DayNumber t) { return -shadow(t).axisKm; };
    DayNumber best = aroundUt;
    double bestValue = nearness(aroundUt);
    for (DayNumber t = aroundUt - windowDays; t <= aroundUt + windowDays; t += kApproachStepDays) {
        const double value = nearness(t);
        if (value > bestValue) best = t, bestValue = value;
    }
    return refineMaximum(nearness, best - kApproachStepDays, best + kApproachStepDays, kToleranceDays);
}

double sunAltitude(DayNumber t, const GeoPlace& place) {
    const AccurateSky sky = accurateSky(t, place);
    return accurateAltitude(sky, accuratePlace(sky, Sun));
}

// An observer's nearest approach to the axis on the side of the Earth that
// faces the Sun: the distance from the axis has a second minimum half a day
// later, when the Earth has turned the observer behind itself, and of the
// minima in the window the one with the Sun highest is taken.
DayNumber localClosestApproach(const ShadowFunction& shadow, DayNumber aroundUt, double windowDays,
                               const GeoPlace& place) {
    const TimeFunction nearness = [&](DayNumber t) { return -shadow(t).axisKm; };
    DayNumber best = aroundUt;
    double bestAltitude = -1e9;
    double before = nearness(aroundUt - windowDays - kApproachStepDays), at = nearness(aroundUt - windowDays);
    for (DayNumber t = aroundUt - windowDays; t <= aroundUt + windowDays; t += kApproachStepDays) {
        const double after = nearness(t + kApproachStepDays);
        if (at >= before && at > after) {
            const DayNumber peak =
                refineMaximum(nearness, t - kApproachStepDays, t + kApproachStepDays, kToleranceDays);
            const double altitude = sunAltitude(peak, place);
            if (altitude > bestAltitude) best = peak, bestAltitude = altitude;
        }
        before = at, at = after;
    }
    return bestAltitude > -1e9 ? best : closestApproach(shadow, aroundUt, windowDays);
}

// The moments before and after the peak when the distance from the axis
// equals a radius that the shadow gives (the radius function less the axis
// distance changes sign there).
void contacts(const std::function<double(const Shadow&)>& inside, const ShadowFunction& shadow,
              DayNumber peakUt, double windowDays, DayNumber& beginUt, DayNumber& endUt) {
    const TimeFunction f = [&](DayNumber t) { return inside(shadow(t)); };
    const double atPeak = f(peakUt), before = f(peakUt - windowDays), after = f(peakUt + windowDays);
    beginUt = refineZero(f, peakUt - windowDays, before, peakUt, atPeak, kToleranceDays);
    endUt = refineZero(f, peakUt, atPeak, peakUt + windowDays, after, kToleranceDays);
}

bool moonUpDuring(DayNumber fromUt, DayNumber toUt, const GeoPlace& place) {
    for (DayNumber t = fromUt; t <= toUt + kVisibilityStepDays / 2; t += kVisibilityStepDays) {
        const AccurateSky sky = accurateSky(std::min(t, toUt), place);
        if (accurateAltitude(sky, accuratePlace(sky, Moon)) > 0) return true;
    }
    return false;
}

LunarEclipse lunarEclipseAt(DayNumber peakUt, const Shadow& peak) {
    LunarEclipse e;
    e.peakUt = peakUt;
    e.umbralMagnitude = (peak.umbraKm + kMoonMeanRadiusKm - peak.axisKm) / (2 * kMoonMeanRadiusKm);
    e.penumbralMagnitude = (peak.penumbraKm + kMoonMeanRadiusKm - peak.axisKm) / (2 * kMoonMeanRadiusKm);
    contacts([](const Shadow& s) { return s.penumbraKm + kMoonMeanRadiusKm - s.axisKm; }, earthShadow, peakUt,
             kContactWindowDays, e.penumbralBeginUt, e.penumbralEndUt);
    e.hasPartial = peak.axisKm < peak.umbraKm + kMoonMeanRadiusKm;
    if (e.hasPartial) {
        e.kind = EclipseKind::Partial;
        contacts([](const Shadow& s) { return s.umbraKm + kMoonMeanRadiusKm - s.axisKm; }, earthShadow,
                 peakUt, kContactWindowDays / 2, e.partialBeginUt, e.partialEndUt);
    }
    e.hasTotal = peak.axisKm + kMoonMeanRadiusKm < peak.umbraKm;
    if (e.hasTotal) {
        e.kind = EclipseKind::Total;
        contacts([](const Shadow& s) { return s.umbraKm - kMoonMeanRadiusKm - s.axisKm; }, earthShadow,
                 peakUt, kContactWindowDays / 4, e.totalBeginUt, e.totalEndUt);
    }
    return e;
}

// Where the shadow's axis meets the Earth's ellipsoid, as a geocentric
// point (km, equator of date); false when it passes the Earth by.
bool axisOnGround(const Shadow& s, Vector3& ground) {
    // Stretch the polar axis so that the ellipsoid becomes a sphere.
    const Vector3 v{s.dir.x, s.dir.y, s.dir.z / kEarthFlattening};
    const Vector3 e{s.target.x, s.target.y, s.target.z / kEarthFlattening};  // the Earth from the Moon
    const double a = dot(v, v), b = -2.0 * dot(v, e);
    const double c = dot(e, e) - kEarthEquatorialRadiusKm * kEarthEquatorialRadiusKm;
    const double discriminant = b * b - 4 * a * c;
    if (discriminant <= 0) return false;
    const double u = (-b - std::sqrt(discriminant)) / (2 * a);  // the day side
    ground = {u * v.x - e.x, u * v.y - e.y, (u * v.z - e.z) * kEarthFlattening};
    return true;
}

// Whether the shadow's axis meets the ground at t, and if so whether the
// shadow there is total.
bool centralAt(DayNumber t, bool& total) {
    const Shadow s = moonShadow(t);
    Vector3 ground;
    if (!axisOnGround(s, ground)) return false;
    total = shadowAt(kMoonPolarRadiusKm, ground + s.target, s.dir).umbraKm > kTotalUmbraMarginKm;
    return true;
}

// The moment between an instant off the path and one on it where the axis
// first (or last) meets the ground, found by halving.
DayNumber pathEnd(DayNumber off, DayNumber on) {
    bool total = false;
    while (std::abs(on - off) > kPathEndToleranceDays) {
        const DayNumber middle = (off + on) / 2;
        (centralAt(middle, total) ? on : off) = middle;
    }
    return on;
}

// Whether the shadow's kind on the ground changes along the central path
// (annular at its ends, total in the middle, or the reverse): the umbra at
// the ground on samples across the time the axis meets the Earth and at the
// path's two ends, where a hybrid's other kind lasts only seconds.
bool changesAlongPath(DayNumber peakUt, EclipseKind atPeak) {
    const bool totalAtPeak = atPeak == EclipseKind::Total;
    bool total = false, wasOn = false;
    DayNumber previous = peakUt - kPathSpanDays;
    for (DayNumber t = peakUt - kPathSpanDays; t <= peakUt + kPathSpanDays; t += kPathStepDays) {
        const bool on = centralAt(t, total);
        if (on && total != totalAtPeak) return true;
        if (on != wasOn && t > peakUt - kPathSpanDays) {
            const DayNumber end = on ? pathEnd(previous, t) : pathEnd(t, previous);
            if (centralAt(end, total) && total != totalAtPeak) return true;
        }
        wasOn = on, previous = t;
    }
    return false;
}

bool nearNode(const DirectionSource& source, const AlmanacEvent& phase) {
    return std::abs(source(Moon, phase.ut).betaDegrees) < kNoEclipseLatitudeDegrees;
}

}  // namespace

const char* eclipseKindName(EclipseKind kind) {
    constexpr const char* kNames[] = {"penumbral", "partial", "annular", "total"};
    return kNames[static_cast<int>(kind)];
}

std::vector<LunarEclipse> findLunarEclipses(DayNumber fromUt, DayNumber toUt, const GeoPlace& place,
                                            const DirectionSource& source) {
    std::vector<LunarEclipse> eclipses;
    for (const AlmanacEvent& phase : findMoonPhases(fromUt - 1, toUt + 1, source)) {
        if (phase.kind != AlmanacKind::FullMoon || !nearNode(source, phase)) continue;
        const DayNumber peakUt = closestApproach(earthShadow, phase.ut, kPeakWindowDays);
        const Shadow peak = earthShadow(peakUt);
        if (peak.axisKm >= peak.penumbraKm + kMoonMeanRadiusKm || peakUt < fromUt || peakUt >= toUt) continue;
        LunarEclipse e = lunarEclipseAt(peakUt, peak);
        e.visible = moonUpDuring(e.penumbralBeginUt, e.penumbralEndUt, place);
        eclipses.push_back(e);
    }
    return eclipses;
}

std::vector<SolarEclipse> findSolarEclipses(DayNumber fromUt, DayNumber toUt, const DirectionSource& source) {
    std::vector<SolarEclipse> eclipses;
    for (const AlmanacEvent& phase : findMoonPhases(fromUt - 1, toUt + 1, source)) {
        if (phase.kind != AlmanacKind::NewMoon || !nearNode(source, phase)) continue;
        const DayNumber peakUt = closestApproach(moonShadow, phase.ut, kPeakWindowDays);
        const Shadow peak = moonShadow(peakUt);
        if (peak.axisKm >= peak.penumbraKm + kEarthMeanRadiusKm || peakUt < fromUt || peakUt >= toUt)
            continue;
        SolarEclipse e;
        e.peakUt = peakUt;
        e.axisDistanceKm = peak.axisKm;
        Vector3 ground;
        if (axisOnGround(peak, ground)) {
            const Shadow there = shadowAt(kMoonPolarRadiusKm, ground + peak.target, peak.dir);
            e.kind = there.umbraKm > kTotalUmbraMarginKm ? EclipseKind::Total : EclipseKind::Annular;
            e.hybrid = changesAlongPath(peakUt, e.kind);
            e.hasCentre = true;
            const double sidereal = accurateSky(peakUt, GeoPlace{}).apparentSiderealHours;
            e.centreLatitudeDegrees =
                std::atan(ground.z / (std::hypot(ground.x, ground.y) * kEarthFlattening * kEarthFlattening)) *
                ERFA_DR2D;
            e.centreLongitudeDegrees =
                std::remainder(std::atan2(ground.y, ground.x) * ERFA_DR2D - 15 * sidereal, 360.0);
        }
        eclipses.push_back(e);
    }
    return eclipses;
}

LocalSolarEclipse localSolarEclipse(const SolarEclipse& eclipse, const GeoPlace& place) {
    const ShadowFunction shadow = [=](DayNumber t) { return localMoonShadow(t, place); };
    LocalSolarEclipse local;
    local.peakUt = localClosestApproach(shadow, eclipse.peakUt, kPeakWindowDays, place);
    const Shadow peak = shadow(local.peakUt);
    if (peak.axisKm >= peak.penumbraKm) return local;
    local.magnitude = (peak.penumbraKm - peak.axisKm) / (peak.penumbraKm + peak.umbraKm);
    contacts([](const Shadow& s) { return s.penumbraKm - s.axisKm; }, shadow, local.peakUt,
             kContactWindowDays / 1.5, local.partialBeginUt, local.partialEndUt);
    if (peak.axisKm < std::abs(peak.umbraKm)) {
        local.hasCentral = true;
        local.kind = peak.umbraKm > kTotalUmbraMarginKm ? EclipseKind::Total : EclipseKind::Annular;
        local.magnitude = std::max(local.magnitude, local.kind == EclipseKind::Total ? 1.0 : 0.0);
        contacts([](const Shadow& s) { return std::abs(s.umbraKm) - s.axisKm; }, shadow, local.peakUt, 0.01,
                 local.centralBeginUt, local.centralEndUt);
    }
    local.peakSunAltitudeDegrees = sunAltitude(local.peakUt, place);
    // Seen: the Sun above the horizon (refraction included) at some moment of it.
    for (DayNumber t = local.partialBeginUt; t < local.partialEndUt + kVisibilityStepDays && !local.seen;
         t += kVisibilityStepDays) {
        local.seen = sunAltitude(std::min(t, local.partialEndUt), place) > kRisenSunDegrees;
    }
    return local;
}
