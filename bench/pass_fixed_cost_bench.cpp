// The parts of a sky pass that do not depend on the catalogue, each beside
// a copy of the routine as it was before, in the same run:
// - BM_TimeLineToday: the time line erased whole and drawn whole each
//   second (the baseline); BM_TimeLine: showTimeLine, which draws only the
//   letters that change.
// - BM_CometsToday: every comet computed afresh each pass (Kepler's
//   equation from the last pass's answer, the Earth's place once a pass)
//   and placed from its ecliptic place (the baseline); BM_Comets:
//   placeShownComet, which computes a comet afresh only when it may have
//   moved off its pixel.
// Each pass moves the clock by a second, as a live display moves; the
// shipped comets in the horizon view of a VGA screen.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "astro/calendar.h"
#include "catalogue/catalogue_files.h"
#include "devices/graphics.h"
#include "sky/comet_places.h"
#include "sky/status_lines.h"
#include "sky/view_frame.h"
#include "test_catalogue.h"
#include "test_settings.h"

namespace {

void startScreen() {
    static bool started = false;
    if (started) return;
    started = true;
    settings.forcedGraphicsMode = ForcedGraphicsMode::Vga;
    registerGraphics({ForcedGraphicsMode::Vga, 0});
    startGraphics();
    loadComets(testCatalogue(), std::string(CELOVINE_SOURCE_DIR) + "/data/cometfil");
}

// The time of day of pass n: a second a pass from 21:30:00.
double passHours(int64_t n) {
    return 21.5 + double(n % 7200) / 3600;
}

// The time line as it was drawn: the last one erased whole, the new one
// drawn whole.
struct TodaysTimeLine {
    char text[64] = {};
};
void showTodaysTimeLine(TodaysTimeLine& line, double hours) {
    const int16_t x = static_cast<int16_t>(graphicsState().maxX / 2);
    if (line.text[0] != '\0') drawText(x, 0, line.text, TextStyle{1, 2, 0, 0, 1, 2}, 0);
    formatTimeLine(line.text, sizeof line.text,
                   ShownTime{.month = 6, .day = 15, .year = 1994, .hours = hours});
    drawText(x, 0, line.text, TextStyle{1, 2, 0, 0, 1, 2}, 8);
}

void BM_TimeLineToday(benchmark::State& state) {
    startScreen();
    TodaysTimeLine line;
    int64_t n = 0;
    for (auto _ : state) showTodaysTimeLine(line, passHours(n++));
}

void BM_TimeLine(benchmark::State& state) {
    startScreen();
    resetTimeLine();
    int64_t n = 0;
    for (auto _ : state)
        showTimeLine(ShownTime{.month = 6, .day = 15, .year = 1994, .hours = passHours(n++)}, 2);
}

constexpr double kLatitude = 45.05, kLongitude = 93.21;
constexpr DayNumber kStartDay = 5279.0;  // 1994 June 15

ViewFrame passFrame(int64_t n, DayNumber& d) {
    const double hours = passHours(n);
    d = kStartDay + hours / 24;
    return viewFrame(
        ViewSetup{.view = HorizonView,
                  .place = GeoPlace{.latitudeDegrees = kLatitude, .longitudeWestDegrees = kLongitude},
                  .dayNumber = d,
                  .greenwichHours = hours,
                  .viewDirectionDeg = 180});
}

// Runs passes of the comets' placement: place(frame, d, comet, earth) for
// each comet, a second a pass.
template <typename PlaceAll>
void cometPasses(benchmark::State& state, PlaceAll placeAll) {
    startScreen();
    std::vector<ShownComet> comets;
    gatherShownComets(comets, testCatalogue().comets);
    int64_t n = 0;
    for (auto _ : state) {
        DayNumber d = 0;
        const ViewFrame f = passFrame(n++, d);
        benchmark::DoNotOptimize(placeAll(f, d, comets));
    }
}

void BM_CometsToday(benchmark::State& state) {
    cometPasses(state, [](const ViewFrame& f, DayNumber d, std::vector<ShownComet>& comets) {
        const EarthPlace earth = earthPlace(d);
        int sum = 0;
        for (ShownComet& c : comets) {
            const CometGeocentric g = cometPosition(d, c.orbit, earth, &c.kepler);
            sum += placeEcliptic(f, g.longitudeDeg, g.latitudeDeg).x;
        }
        return sum;
    });
}

void BM_Comets(benchmark::State& state) {
    cometPasses(state, [](const ViewFrame& f, DayNumber d, std::vector<ShownComet>& comets) {
        CometPassEarth earth;
        int sum = 0;
        for (ShownComet& c : comets) sum += placeShownComet(f, d, c, earth).x;
        return sum;
    });
}

BENCHMARK(BM_TimeLineToday);
BENCHMARK(BM_TimeLine);
BENCHMARK(BM_CometsToday);
BENCHMARK(BM_Comets);

}  // namespace
