// The astronomy engine's costs: the places of all eleven bodies for one
// moment (as a sky display pass asks for them), and one refresh of each text
// report drawn to the text screen.
#include <benchmark/benchmark.h>

#include "astro/calendar.h"
#include "astro/coordinates.h"
#include "astro/solar_system.h"
#include "core/body_id.h"
#include "core/settings.h"
#include "displays/reports.h"
#include "platform/text_screen.h"
#include "shell/display_requests.h"

namespace {

// Ecliptic, equatorial and horizontal places of the Sun, the Moon and the
// planets (the Earth included, through its distances), each pass a new moment
// so the Earth cache serves only the planets of the same moment.
void BM_AllBodyPositions(benchmark::State& state) {
    DayNumber d = dayNumber(1, 1, 1990, 12, 0, 0);
    for (auto _ : state) {
        d += 0.001;
        for (int body = Sun; body <= Moon; ++body) {
            double lambda, beta, phase, ra, dec;
            if (body == Earth) {
                double fromSun, fromEarth;
                bodyDistances(body, d, fromSun, fromEarth);
                benchmark::DoNotOptimize(fromEarth);
                continue;
            }
            bodyEclipticPosition(body, d, lambda, beta, phase);
            eclipticToEquatorial(lambda, beta, ra, dec);
            const HorizonPoint place = equatorialToHorizontal(
                SkyPoint{.raHours = ra, .decDegrees = dec},
                GeoPlace{.latitudeDegrees = 45.05, .longitudeWestDegrees = 93.21}, d, 12.0);
            benchmark::DoNotOptimize(place.azimuthDegrees);
        }
    }
    state.SetItemsProcessed(state.iterations() * kBodyCount);
}
BENCHMARK(BM_AllBodyPositions);

void BM_ReportRefresh(benchmark::State& state) {
    const ReportKind kind = static_cast<ReportKind>(state.range(0));
    plat::text::setTextMode(plat::text::kColour80);
    ReportRequest request = reportRequestFromSettings(Settings{});
    request.moment = {1, 1, 1990, 12, 0, 0};
    request.updateMode = 2;  // a minute per refresh: no clock read, no wrap of the year
    for (auto _ : state) refreshReport(kind, request);
}
BENCHMARK(BM_ReportRefresh)
    ->Arg(int(ReportKind::Distances))
    ->Arg(int(ReportKind::RiseSet))
    ->Arg(int(ReportKind::Positions));

}  // namespace
