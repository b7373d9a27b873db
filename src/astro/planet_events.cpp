/*
 * Finds the moments of planetary and lunar events by turning each kind into a zero or a maximum of
 * some function of time. Each search wraps the given source of directions or longitudes in such a
 * function, hands it to findZeros or findMaxima with a sampling step and a tolerance, and turns
 * the moments found into events. Closest approaches share addClosest, which searches for maxima of
 * the negated separation. Events are gathered body by body, so each search ends by sorting them in
 * time. The source is called many times over the same span, so its cost governs the running time.
 */
#include "astro/planet_events.h"

#include <algorithm>
#include <cmath>

#include "astro/almanac_places.h"
#include "astro/event_search.h"
#include "core/body_id.h"

namespace {

constexpr int kPlanets[] = {Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune};
constexpr double kAlignmentStepDays = 4.0;  // Mercury gains about 3 degrees a day on the Earth
constexpr double kElongationStepDays = 2.0;
constexpr double kStationStepDays = 2.0;
constexpr double kRateHalfStepDays = 0.05;
constexpr double kPairStepDays = 1.0;
constexpr double kMoonStepDays = 0.25;
constexpr double kStarChunkDays = 30.0;
constexpr double kToleranceDays = 1.0 / 86400.0;
constexpr double kHalfTurn = 180.0;

bool isInner(int body) {
    return body == Mercury || body == Venus;
}

// The sort is not stable: events at exactly the same moment may come out in either order.
void byTime(std::vector<AlmanacEvent>& events) {
    std::sort(events.begin(), events.end(),
              [](const AlmanacEvent& a, const AlmanacEvent& b) { return a.ut < b.ut; });
}

// The minima of a separation below a limit, found on samples and refined:
// each an event like the given one (its kind, body and other) at the moment
// of the minimum with the separation as its value.
void addClosest(const TimeFunction& separation, const SearchSpan& span, double limitDegrees,
                const AlmanacEvent& like, std::vector<AlmanacEvent>& events) {
    // A minimum of the separation is a maximum of its negative; the sign is turned back when the
    // event is stored. A closest approach of 4.2 degrees is found as -4.2 and reported as 4.2. The
    // limit is tested on the value at the minimum and is inclusive.
    const TimeFunction closeness = [&](DayNumber t) { return -separation(t); };
    for (const Extremum& e : findMaxima(closeness, span))
        if (-e.value <= limitDegrees) events.push_back({e.ut, like.kind, like.body, like.other, -e.value});
}

// Central difference over 0.1 day, in degrees a day; the source is read 0.05 day to either side of
// t, so it must answer a little beyond the searched span. The remainder takes out the wrap at 360:
// from 359.98 to 0.02 is 0.04 degrees, a rate of 0.4 and not about -3600.
double longitudeRate(const DirectionSource& source, int body, DayNumber t) {
    const double before = source(body, t - kRateHalfStepDays).lambdaDegrees;
    const double after = source(body, t + kRateHalfStepDays).lambdaDegrees;
    return std::remainder(after - before, 360.0) / (2 * kRateHalfStepDays);
}

}  // namespace

std::vector<AlmanacEvent> findSolarAlignments(DayNumber fromUt, DayNumber toUt,
                                              const LongitudeSource& source) {
    std::vector<AlmanacEvent> events;
    for (int body : kPlanets) {
        for (double target : {0.0, kHalfTurn}) {
            // Folded into -180..180, so it is zero at the target angle and jumps by 360 on the
            // opposite side; that jump is no alignment. With the Earth at 10, the planet at 350
            // and target 0, it is 20.
            const TimeFunction offset = [&source, body, target](DayNumber t) {
                return std::remainder(source(Earth, t) - source(body, t) - target, 360.0);
            };
            // Equal heliocentric longitudes put the Earth and the planet on the same side of the
            // Sun: an inner planet then lies between the Earth and the Sun, an outer one opposite
            // the Sun in the sky. At 180 degrees both kinds stand beyond the Sun.
            const AlmanacKind kind =
                isInner(body)
                    ? (target == 0 ? AlmanacKind::InferiorConjunction : AlmanacKind::SuperiorConjunction)
                    : (target == 0 ? AlmanacKind::Opposition : AlmanacKind::SolarConjunction);
            for (DayNumber ut : findZeros(offset, {fromUt, toUt, kAlignmentStepDays, kToleranceDays},
                                          Crossing::Either, kHalfTurn))
                events.push_back({ut, kind, body, -1, 0});
        }
    }
    byTime(events);
    return events;
}

std::vector<AlmanacEvent> findGreatestElongations(DayNumber fromUt, DayNumber toUt,
                                                  const DirectionSource& source) {
    std::vector<AlmanacEvent> events;
    for (int body : {Mercury, Venus}) {
        const TimeFunction elongation = [&source, body](DayNumber t) {
            return separationDegrees(source(body, t), source(Sun, t));
        };
        for (const Extremum& e :
             findMaxima(elongation, {fromUt, toUt, kElongationStepDays, kToleranceDays})) {
            // Only the sign of this matters, since the separation has none; the event's value
            // remains the full angle. A planet at 5 and the Sun at 350 give 15, so east, where the
            // plain difference of -345 would say west.
            const double east =
                std::remainder(source(body, e.ut).lambdaDegrees - source(Sun, e.ut).lambdaDegrees, 360.0);
            events.push_back(
                {e.ut, east > 0 ? AlmanacKind::GreatestEastElongation : AlmanacKind::GreatestWestElongation,
                 body, -1, e.value});
        }
    }
    byTime(events);
    return events;
}

std::vector<AlmanacEvent> findStations(DayNumber fromUt, DayNumber toUt, const DirectionSource& source) {
    std::vector<AlmanacEvent> events;
    for (int body : kPlanets) {
        const TimeFunction rate = [&source, body](DayNumber t) { return longitudeRate(source, body, t); };
        const SearchSpan span{fromUt, toUt, kStationStepDays, 60.0 / 86400.0};
        // The rate falling through zero means eastward motion turns westward, so retrograde
        // begins; rising through zero ends it. Swapping the two crossings would swap the event
        // kinds.
        for (DayNumber ut : findZeros(rate, span, Crossing::Falling))
            events.push_back({ut, AlmanacKind::StationRetrograde, body, -1, 0});
        for (DayNumber ut : findZeros(rate, span, Crossing::Rising))
            events.push_back({ut, AlmanacKind::StationDirect, body, -1, 0});
    }
    byTime(events);
    return events;
}

std::vector<AlmanacEvent> findPlanetConjunctions(DayNumber fromUt, DayNumber toUt, double withinDegrees,
                                                 const DirectionSource& source) {
    std::vector<AlmanacEvent> events;
    // Starting b after a takes each pair once, 21 in all, and makes body the one earlier in
    // kPlanets.
    for (std::size_t a = 0; a < std::size(kPlanets); ++a)
        for (std::size_t b = a + 1; b < std::size(kPlanets); ++b) {
            const int first = kPlanets[a], second = kPlanets[b];
            const TimeFunction separation = [&source, first, second](DayNumber t) {
                return separationDegrees(source(first, t), source(second, t));
            };
            // The event is the least angle between the two, not the moment their longitudes agree.
            addClosest(separation, {fromUt, toUt, kPairStepDays, kToleranceDays}, withinDegrees,
                       {.kind = AlmanacKind::Conjunction, .body = first, .other = second}, events);
        }
    byTime(events);
    return events;
}

std::vector<AlmanacEvent> findMoonPasses(DayNumber fromUt, DayNumber toUt,
                                         const std::vector<BrightStar>& stars,
                                         const DirectionSource& source) {
    std::vector<AlmanacEvent> events;
    const SearchSpan span{fromUt, toUt, kMoonStepDays, kToleranceDays};
    for (int body : kPlanets) {
        const TimeFunction separation = [&source, body](DayNumber t) {
            return separationDegrees(source(Moon, t), source(body, t));
        };
        addClosest(separation, span, kMoonPassDegrees,
                   {.kind = AlmanacKind::MoonNearPlanet, .body = Moon, .other = body}, events);
    }
    // The stars' places of date (precession, aberration) change by seconds
    // of arc in a month: each month's search takes them at its middle.
    for (DayNumber chunk = fromUt; chunk < toUt; chunk += kStarChunkDays) {
        // The last chunk may be shorter: a span of 45 days is searched as 30 and 15 days, with
        // star places taken at days 15 and 37.5.
        const DayNumber chunkEnd = std::min(toUt, chunk + kStarChunkDays);
        const AccurateSky middle = geocentricSky((chunk + chunkEnd) / 2);
        for (std::size_t k = 0; k < stars.size(); ++k) {
            const ApparentDirection star =
                fixedApparent(middle, stars[k].raJ2000Hours, stars[k].decJ2000Degrees);
            // The star's direction is copied and stays fixed for the chunk; only the Moon moves in
            // this search.
            const TimeFunction separation = [&source, star](DayNumber t) {
                return separationDegrees(source(Moon, t), star);
            };
            // The star is recorded by its index, so whoever reads the events needs the same list
            // in the same order; findOccultations looks up stars[pass.other] this way.
            addClosest(separation, {chunk, chunkEnd, kMoonStepDays, kToleranceDays}, kMoonPassDegrees,
                       {.kind = AlmanacKind::MoonNearStar, .body = Moon, .other = static_cast<int>(k)},
                       events);
        }
    }
    byTime(events);
    return events;
}
