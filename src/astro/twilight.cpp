/*
 * Finds the Sun's altitude crossings over one day from a single altitude track, taking evening
 * moments from the falling crossings and morning ones from the rising, and samples the same track
 * for its extremes. darkInterval works on that result, choosing the limit by the lowest altitude
 * and the ends by the crossings, so it must be given the same startUt.
 */
#include "astro/twilight.h"

#include <vector>

#include "astro/accurate_rise_set.h"
#include "astro/altitude_track.h"
#include "core/body_id.h"

namespace {

constexpr double kNightDays = 1.0;
// Ten minutes, the step between altitude samples.
constexpr double kSampleDays = 1.0 / 144.0;

// Without a crossing, found stays false and ut stays 0, so test found before using ut.
NightMoment firstOf(const std::vector<DayNumber>& moments) {
    return moments.empty() ? NightMoment{} : NightMoment{true, moments.front()};
}

NightMoment lastOf(const std::vector<DayNumber>& moments) {
    return moments.empty() ? NightMoment{} : NightMoment{true, moments.back()};
}

}  // namespace

NightTwilight nightTwilight(DayNumber startUt, const GeoPlace& place) {
    const AltitudeTrack sun = bodyTrack(Sun, startUt, kNightDays, place);
    const DayNumber endUt = startUt + kNightDays;
    auto evening = [&](double degrees) {
        return firstOf(altitudeCrossings(sun, degrees, Crossing::Falling, startUt, endUt));
    };
    auto morning = [&](double degrees) {
        return lastOf(altitudeCrossings(sun, degrees, Crossing::Rising, startUt, endUt));
    };
    NightTwilight night;
    const double horizon = standardAltitudeDegrees(Sun, 1.0);
    night.sunset = evening(horizon);
    night.civilEnd = evening(kCivilTwilightDegrees);
    night.nauticalEnd = evening(kNauticalTwilightDegrees);
    night.astronomicalEnd = evening(kAstronomicalTwilightDegrees);
    night.astronomicalStart = morning(kAstronomicalTwilightDegrees);
    night.nauticalStart = morning(kNauticalTwilightDegrees);
    night.civilStart = morning(kCivilTwilightDegrees);
    night.sunrise = morning(horizon);
    // Starting at the opposite ends of the altitude range lets the first sample replace both.
    night.lowestSunDegrees = 90, night.highestSunDegrees = -90;
    for (DayNumber t = startUt; t <= endUt; t += kSampleDays) {
        const double altitude = trackAltitude(sun, t);
        night.lowestSunDegrees = std::min(night.lowestSunDegrees, altitude);
        night.highestSunDegrees = std::max(night.highestSunDegrees, altitude);
    }
    return night;
}

bool darkInterval(const NightTwilight& night, DayNumber startUt, DayNumber& fromUt, DayNumber& toUt,
                  double& sunLimitDegrees) {
    // Ordered deepest first, so the first limit the Sun passes is the darkest one. The references
    // point into night, which avoids copying the moments.
    const struct {
        const NightMoment &end, &start;
        double degrees;
    } limits[] = {{night.astronomicalEnd, night.astronomicalStart, kAstronomicalTwilightDegrees},
                  {night.nauticalEnd, night.nauticalStart, kNauticalTwilightDegrees},
                  {night.civilEnd, night.civilStart, kCivilTwilightDegrees}};
    for (const auto& limit : limits) {
        // A lowest altitude of -15 fails the -18 limit and passes -12, giving the nautical
        // interval; exactly -12 does not count as below and falls through to civil.
        if (night.lowestSunDegrees >= limit.degrees) continue;
        // A polar night: the Sun stays below the limit the whole span.
        fromUt = limit.end.found ? limit.end.ut : startUt;
        toUt = limit.start.found ? limit.start.ut : startUt + kNightDays;
        sunLimitDegrees = limit.degrees;
        return true;
    }
    // The three outputs are left as the caller set them.
    return false;
}
