#include "astro/occultations.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "astro/accurate_ephemeris.h"
#include "astro/almanac_places.h"
#include "astro/altitude_track.h"
#include "astro/event_search.h"
#include "core/body_id.h"

namespace {

constexpr double kKmPerAu = ERFA_DAU / 1000.0;
constexpr double kMoonRadiusKm = 1737.4;
// The Moon's parallax is at most 1.03 degrees and its radius 0.28: a pass
// farther than this from the Earth's centre covers the object nowhere.
constexpr double kCandidateDegrees = 1.4;
constexpr double kWindowDays = 0.15;
constexpr double kSampleDays = 10.0 / 1440.0;  // an occultation lasts longer unless it grazes the limb
constexpr double kToleranceDays = 0.5 / 86400.0;

// The object's place seen from the observer: a star of date, a planet
// topocentric from its track (its place an hour apart, interpolated: a
// planet's path curves by far less than a second of arc in an hour).
ApparentDirection objectSeen(const AccurateSky& sky, DayNumber t, const AlmanacEvent& pass,
                             const std::vector<BrightStar>& stars, const AltitudeTrack& planet) {
    if (pass.kind == AlmanacKind::MoonNearStar)
        return fixedApparent(sky, stars[pass.other].raJ2000Hours, stars[pass.other].decJ2000Degrees);
    const TrackPlace p = trackPlace(planet, t);
    ApparentDirection d;
    eraS2c(p.raHours * 15.0 * ERFA_DD2R, p.decDegrees * ERFA_DD2R, d.unit);
    return d;
}

// How far inside the Moon's limb the object stands (degrees; negative outside).
double insideLimb(DayNumber t, const AlmanacEvent& pass, const std::vector<BrightStar>& stars,
                  const AltitudeTrack& planet, const GeoPlace& place) {
    const AccurateSky sky = accurateSky(t, place);
    const AccuratePlace moon = accuratePlace(sky, Moon);
    ApparentDirection m;
    eraS2c(moon.raHours * 15.0 * ERFA_DD2R, moon.decDegrees * ERFA_DD2R, m.unit);
    const double semiDiameter = std::asin(kMoonRadiusKm / (moon.distanceAu * kKmPerAu)) * ERFA_DR2D;
    return semiDiameter - separationDegrees(m, objectSeen(sky, t, pass, stars, planet));
}

double altitudeOf(int body, DayNumber t, const GeoPlace& place) {
    const AccurateSky sky = accurateSky(t, place);
    return accurateAltitude(sky, accuratePlace(sky, body));
}

}  // namespace

std::vector<Occultation> findOccultations(const std::vector<AlmanacEvent>& passes,
                                          const std::vector<BrightStar>& stars, const GeoPlace& place) {
    std::vector<Occultation> found;
    for (const AlmanacEvent& pass : passes) {
        if (pass.value > kCandidateDegrees) continue;
        const DayNumber trackStart = pass.ut - 2 * kWindowDays;
        const AltitudeTrack planet = pass.kind == AlmanacKind::MoonNearPlanet
                                         ? bodyTrack(pass.other, trackStart, 4 * kWindowDays, place)
                                         : AltitudeTrack{};
        const TimeFunction inside = [&](DayNumber t) { return insideLimb(t, pass, stars, planet, place); };
        // The deepest moment: the best of samples, refined; none inside the limb, no occultation.
        DayNumber deepest = pass.ut;
        double depth = inside(deepest);
        for (DayNumber t = pass.ut - kWindowDays; t <= pass.ut + kWindowDays; t += kSampleDays) {
            const double d = inside(t);
            if (d > depth) deepest = t, depth = d;
        }
        deepest = refineMaximum(inside, deepest - kSampleDays, deepest + kSampleDays, kToleranceDays);
        depth = inside(deepest);
        if (depth <= 0) continue;
        const DayNumber before = deepest - kWindowDays, after = deepest + kWindowDays;
        Occultation o{pass, refineZero(inside, before, inside(before), deepest, depth, kToleranceDays),
                      refineZero(inside, deepest, depth, after, inside(after), kToleranceDays), 0, 0};
        o.moonAltitudeDegrees = altitudeOf(Moon, deepest, place);
        o.sunAltitudeDegrees = altitudeOf(Sun, deepest, place);
        if (o.moonAltitudeDegrees > 0) found.push_back(o);
    }
    return found;
}
