/*
 * Turns each question about the Sun, Earth or Moon into a function of time whose zeros or maxima
 * the event search can find. Longitudes are folded so that the wanted value becomes zero, and
 * distances are searched twice, once negated, for the farthest and the nearest points. The moments
 * found then become events or are returned as they are.
 */
#include "astro/seasons_apsides.h"

#include <algorithm>
#include <cmath>

#include "astro/almanac_places.h"
#include "astro/event_search.h"
#include "core/body_id.h"

namespace {

constexpr double kSeasonStepDays = 5.0;     // the Sun moves about a degree a day
// Day numbers count from 1980 January 0.0: 20 years with 5 leap days make 7305, plus 1.5.
constexpr double kJ2000DayNumber = 7306.5;  // 2000 January 1.5
constexpr double kDaysPerCentury = 36525.0;
constexpr double kPrecessionDegreesPerCentury = 1.397;
constexpr double kEarthApsisStepDays = 10.0;
constexpr double kMoonApsisStepDays = 0.5;
// A search stops a step beyond each end so that an extremum at the edge is found.
constexpr AlmanacKind kSeasonKinds[] = {AlmanacKind::MarchEquinox, AlmanacKind::JuneSolstice,
                                        AlmanacKind::SeptemberEquinox, AlmanacKind::DecemberSolstice};

// The final filter and sort act on the whole vector, so events must come in empty or hold only
// events that may be filtered by this span.
void addExtrema(const TimeFunction& distance, const SearchSpan& span, AlmanacKind nearest,
                AlmanacKind farthest, int body, std::vector<AlmanacEvent>& events) {
    const TimeFunction negated = [&](DayNumber t) { return -distance(t); };
    SearchSpan wide = span;
    wide.fromUt -= span.stepDays;
    wide.toUt += span.stepDays;
    for (const Extremum& e : findMaxima(distance, wide))
        events.push_back({e.ut, farthest, body, -1, e.value});
    for (const Extremum& e : findMaxima(negated, wide)) events.push_back({e.ut, nearest, body, -1, -e.value});
    // Drops what the widened search found outside the request. Both ends are inclusive, so two
    // adjoining spans can both report an event on their common edge.
    std::erase_if(events, [&](const AlmanacEvent& e) { return e.ut < span.fromUt || e.ut > span.toUt; });
    std::sort(events.begin(), events.end(),
              [](const AlmanacEvent& a, const AlmanacEvent& b) { return a.ut < b.ut; });
}

}  // namespace

std::vector<AlmanacEvent> findSeasons(DayNumber fromUt, DayNumber toUt, const DirectionSource& source) {
    const TimeFunction pastSeason = [&](DayNumber t) {
        // Folds the longitude into -45..45, with a zero at each season. The Sun's longitude grows,
        // so seasons cross upward, while the fold itself jumps down from 45 to -45 midway between
        // them.
        return std::remainder(source(Sun, t).lambdaDegrees, 90.0);
    };
    std::vector<AlmanacEvent> events;
    for (DayNumber ut : findZeros(pastSeason, {fromUt, toUt, kSeasonStepDays}, Crossing::Rising, 45.0)) {
        const double lambda = source(Sun, ut).lambdaDegrees;
        // Rounds to the nearest quarter, since the zero may land on either side: 359.9999 rounds
        // to 4, and % 4 makes it the March equinox, as 0.0001 does.
        events.push_back(
            {ut, kSeasonKinds[static_cast<int>(std::floor(lambda / 90.0 + 0.5)) % 4], Sun, -1, 0});
    }
    return events;
}

std::vector<DayNumber> findSunLongitudeJ2000(DayNumber fromUt, DayNumber toUt, double lambdaDegrees,
                                             const DirectionSource& source) {
    const TimeFunction offset = [&](DayNumber t) {
        const double centuries = (t - kJ2000DayNumber) / kDaysPerCentury;
        // A quarter of a century after J2000 this takes off about 0.349 degrees, so a wanted 140
        // is met when the longitude of date is about 140.349.
        const double j2000 = source(Sun, t).lambdaDegrees - kPrecessionDegreesPerCentury * centuries;
        return std::remainder(j2000 - lambdaDegrees, 360.0);
    };
    return findZeros(offset, {fromUt, toUt, kSeasonStepDays, 60.0 / 86400.0}, Crossing::Rising, 180.0);
}

std::vector<AlmanacEvent> findEarthApsides(DayNumber fromUt, DayNumber toUt) {
    std::vector<AlmanacEvent> events;
    addExtrema(earthSunDistanceAu, {fromUt, toUt, kEarthApsisStepDays, 1e-5}, AlmanacKind::Perihelion,
               AlmanacKind::Aphelion, Earth, events);
    return events;
}

std::vector<AlmanacEvent> findMoonApsides(DayNumber fromUt, DayNumber toUt) {
    std::vector<AlmanacEvent> events;
    addExtrema(moonDistanceKm, {fromUt, toUt, kMoonApsisStepDays, 1e-5}, AlmanacKind::Perigee,
               AlmanacKind::Apogee, Moon, events);
    return events;
}
