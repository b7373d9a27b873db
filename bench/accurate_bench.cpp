// The accurate model's costs beside the classic model's in the same run: a
// display pass's ten body places, a second a pass as a live display moves,
// and a day of rise/set rows. Compare as ratios within one run.
#include <benchmark/benchmark.h>

#include "astro/accurate_ephemeris.h"
#include "astro/accurate_rise_set.h"
#include "astro/body_places.h"
#include "astro/calendar.h"
#include "astro/rise_set.h"
#include "core/body_id.h"

namespace {

constexpr double kSecondDays = 1.0 / 86400.0;
constexpr Observer kMinneapolis{45.05, 93.21};

template <typename Place>
void tenPlaces(benchmark::State& state, Place place) {
    DayNumber d = dayNumber(3, 11, 2026, 3, 0, 0);
    for (auto _ : state) {
        d += kSecondDays;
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
    tenPlaces(state, [](int body, DayNumber d) {
        return accuratePlace(accurateSky(d, kMinneapolis.latitudeDegrees, kMinneapolis.longitudeDegrees),
                             body);
    });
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

// A day of the rise/set table (ten rows), a new date each iteration; the
// counter `yearSeconds` is the time of 365 of them.
template <typename Row>
void riseSetDays(benchmark::State& state, Row row) {
    int date = 0;
    for (auto _ : state) {
        const DateTime noon{int16_t(1 + date % 12), int16_t(1 + date % 28), 2026, 18, 0, 0};
        ++date;
        for (int body = Sun; body <= Moon; ++body)
            if (body != Earth) benchmark::DoNotOptimize(row(body, noon));
    }
    state.counters["yearSeconds"] = benchmark::Counter(
        state.iterations() / 365.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ClassicRiseSetDay(benchmark::State& state) {
    riseSetDays(state, [](int body, const DateTime& m) {
        return dailyRiseSet(body, m, 6, kMinneapolis.latitudeDegrees, kMinneapolis.longitudeDegrees);
    });
}
BENCHMARK(BM_ClassicRiseSetDay);

void BM_AccurateRiseSetDay(benchmark::State& state) {
    riseSetDays(state, [](int body, const DateTime& m) {
        return accurateDailyRiseSet(body, m, 6, kMinneapolis.latitudeDegrees, kMinneapolis.longitudeDegrees);
    });
}
BENCHMARK(BM_AccurateRiseSetDay);

}  // namespace
