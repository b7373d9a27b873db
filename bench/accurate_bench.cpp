// The accurate model's costs beside the classic model's in the same run: a
// display pass's ten body places, a second a pass as a live display moves,
// and a day of rise/set rows. Compare as ratios within one run.
#include <benchmark/benchmark.h>

#include "astro/accurate_ephemeris.h"
#include "astro/accurate_memo.h"
#include "astro/accurate_rise_set.h"
#include "astro/body_places.h"
#include "astro/calendar.h"
#include "astro/rise_set.h"
#include "core/body_id.h"

namespace {

constexpr double kSecondDays = 1.0 / 86400.0;
constexpr GeoPlace kMinneapolis{.latitudeDegrees = 45.05, .longitudeWestDegrees = 93.21};

template <typename Place>
void tenPlaces(benchmark::State& state, Place place, double stepDays = kSecondDays) {
    DayNumber d = dayNumber(3, 11, 2026, 3, 0, 0);
    for (auto _ : state) {
        d += stepDays;
        for (int body = Sun; body <= Moon; ++body)
            if (body != Earth) benchmark::DoNotOptimize(place(body, d));
    }
    state.SetItemsProcessed(state.iterations());
}

// The baseline: the classic model's ten places.
void BM_ClassicPassPlaces(benchmark::State& state) {
    tenPlaces(state, [](int body, DayNumber d) {
        return bodySkyPlace(EphemerisModel::Classic, body, d, kMinneapolis);
    });
}
BENCHMARK(BM_ClassicPassPlaces);

// The accurate places as they were first made: the sky set-up and the
// series afresh for every body.
void BM_AccuratePassPlacesAfresh(benchmark::State& state) {
    tenPlaces(state, [](int body, DayNumber d) { return accuratePlace(accurateSky(d, kMinneapolis), body); });
}
BENCHMARK(BM_AccuratePassPlacesAfresh);

// The pass's accurate places: one set-up a moment, places kept while they
// move less than a second of arc.
void BM_AccuratePassPlaces(benchmark::State& state) {
    tenPlaces(state, [](int body, DayNumber d) {
        return passBodySkyPlace(EphemerisModel::Accurate, body, d, kMinneapolis);
    });
}
BENCHMARK(BM_AccuratePassPlaces);

// The dates of the rise/set benchmarks: argument 0 walks day after day from
// 2026 January 1, as a year's table asks them; 1 jumps about a month each
// time (1/1, 2/2, ... 12/12, 1/13, ...), so that nothing of one date serves the next.
struct DateWalk {
    bool consecutive = true;
    int count = 0;
    DateTime date{1, 1, 2026, 18, 0, 0};

    void advance() {
        ++count;
        if (!consecutive) {
            date.month = int16_t(1 + count % 12);
            date.day = int16_t(1 + count % 28);
            return;
        }
        if (++date.day > monthLength(date.month, date.year)) {
            date.day = 1;
            if (++date.month > 12) {
                date.month = 1;
                ++date.year;
            }
        }
    }
};

// A clock stepped by the argument's seconds a pass (a minute, an hour, a
// day), each place made afresh: the baseline takes the series at every pass
// (memoPlace, what a pass did for such steps before the paths), the pass
// the planets' interpolated paths.
void BM_AccurateSteppingPlacesSeries(benchmark::State& state) {
    tenPlaces(
        state, [](int body, DayNumber d) { return memoPlace(body, d, kMinneapolis); },
        state.range(0) * kSecondDays);
}
BENCHMARK(BM_AccurateSteppingPlacesSeries)->Arg(60)->Arg(3600)->Arg(86400);

void BM_AccurateSteppingPlaces(benchmark::State& state) {
    tenPlaces(
        state,
        [](int body, DayNumber d) {
            return passBodySkyPlace(EphemerisModel::Accurate, body, d, kMinneapolis);
        },
        state.range(0) * kSecondDays);
}
BENCHMARK(BM_AccurateSteppingPlaces)->Arg(60)->Arg(3600)->Arg(86400);

// A day of the rise/set table (ten rows), a new date each iteration; the
// counter `yearSeconds` is the time of 365 of them.
template <typename Row>
void riseSetDays(benchmark::State& state, Row row) {
    DateWalk walk{state.range(0) == 0};
    for (auto _ : state) {
        for (int body = Sun; body <= Moon; ++body)
            if (body != Earth) benchmark::DoNotOptimize(row(body, walk.date));
        walk.advance();
    }
    state.counters["yearSeconds"] = benchmark::Counter(
        state.iterations() / 365.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ClassicRiseSetDay(benchmark::State& state) {
    riseSetDays(state, [](int body, const DateTime& m) { return dailyRiseSet(body, m, 6, kMinneapolis); });
}
BENCHMARK(BM_ClassicRiseSetDay)->Arg(0)->Arg(1);

// The baseline: the accurate rows with the planets' series evaluated at
// every knot of every track, as they were first made.
void BM_AccurateRiseSetDaySeries(benchmark::State& state) {
    riseSetDays(state, [](int body, const DateTime& m) {
        return accurateDailyRiseSet(body, m, 6, kMinneapolis, planetHeliocentric);
    });
}
BENCHMARK(BM_AccurateRiseSetDaySeries)->Arg(0)->Arg(1);

void BM_AccurateRiseSetDay(benchmark::State& state) {
    riseSetDays(state,
                [](int body, const DateTime& m) { return accurateDailyRiseSet(body, m, 6, kMinneapolis); });
}
BENCHMARK(BM_AccurateRiseSetDay)->Arg(0)->Arg(1);

}  // namespace
