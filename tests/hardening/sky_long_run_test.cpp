// Long runs of the sky displays over the shipped catalogue, every body and
// the comets shown: thousands of passes with the clock stepped. With trails
// off, each pass erases every object by exclusive-or before drawing it again,
// so the screen after the run must be exactly the screen that one pass at
// the last moment draws on a fresh screen: a stray pixel left anywhere shows.
// With trails on, nothing is erased, and the run must still hold up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../sky/sky_test_screen.h"
#include "astro/calendar.h"
#include "astro/clock_stepping.h"
#include "catalogue/catalogue_files.h"
#include "catalogue/catalogue_preparation.h"
#include "sky/sky_loop.h"
#include "test_catalogue.h"
#include "test_settings.h"

namespace {

struct SkyRun {
    const char* label;
    int16_t view;
    int16_t mode, rate;
    int passes;
};

void PrintTo(const SkyRun& r, std::ostream* os) {
    *os << r.label;
}

class SkyLongRunTest : public testing::TestWithParam<SkyRun> {
  protected:
    void SetUp() override {
        startTestScreen();
        const std::string data = std::string(CELOVINE_SOURCE_DIR) + "/data/";
        loadCatalogue(testCatalogue(), data + "cometfil", data + "starfile", true, kNoMagnitudeLimit, 32767);
        for (int16_t& b : showBody) b = 1;
        request.view = GetParam().view;
        request.catalogue = &testCatalogue();
        request.showBody = showBody;
        request.place = GeoPlace{.latitudeDegrees = 45.05, .longitudeWestDegrees = 93.21};
        request.viewDirection = &viewDirection;
        request.timeZone = 6;
        request.moment = kStart;
        request.updateMode = GetParam().mode;
        request.updateRate = GetParam().rate;
        request.window = &window;
    }
    void TearDown() override {
        clearCatalogue(testCatalogue());
        stopGraphics();
    }
    // Runs passes of a fresh loop from the request's moment.
    void runLoop(int passes) {
        prepareCatalogue(testCatalogue().list, settings.magnitudeCutoffs[0], settings.magnitudeCutoffs[1],
                         settings.magnitudeCutoffs[2], settings.displayStars);
        SkyLoop loop(request);
        startSkyLoop(loop);
        for (int i = 0; i < passes && !loop.leaving; ++i) runSkyPass(loop);
    }

    static constexpr DateTime kStart{6, 16, 1994, 3, 30, 0};
    int16_t showBody[kBodyCount] = {};
    double viewDirection = 180;
    SkyWindow window{8, 2, 30, -30};
    SkyDisplayRequest request;
};

TEST_P(SkyLongRunTest, ErasingLeavesNoStrayPixels) {
    const SkyRun run = GetParam();
    runLoop(run.passes);
    const std::vector<uint8_t> afterRun = screenPixels();
    // One pass at the moment of the run's last pass, on a fresh screen.
    DateTime last = kStart;
    for (int i = 0; i < run.passes - 1; ++i) stepClock(last, run.mode, run.rate);
    DateTime afterLast = last;
    stepClock(afterLast, run.mode, run.rate);
    EXPECT_EQ(request.moment, afterLast) << "every pass ran and stepped the clock";
    startTestScreen();
    request.moment = last;
    runLoop(1);
    const std::vector<uint8_t> fresh = screenPixels();
    ASSERT_EQ(afterRun.size(), fresh.size());
    const plat::gfx::Surface s = plat::gfx::surface();
    int stray = 0;
    std::string first;
    for (size_t i = 0; i < fresh.size(); ++i) {
        if (afterRun[i] == fresh[i]) continue;
        if (stray++ == 0)
            first = "first at " + std::to_string(i % s.width) + "," + std::to_string(i / s.width) + ": " +
                    std::to_string(afterRun[i]) + " instead of " + std::to_string(fresh[i]);
    }
    EXPECT_EQ(stray, 0) << first;
    EXPECT_GT(litCount(), 500) << "the catalogue's stars are drawn";
}

TEST_P(SkyLongRunTest, TrailsHoldUpOverTheRun) {
    const SkyRun run = GetParam();
    request.trails = 1;
    runLoop(run.passes);
    // Everything drawn stays: at least as much is lit as one pass draws.
    const int lit = litCount();
    startTestScreen();
    request.trails = 0;
    runLoop(1);
    EXPECT_GE(lit, litCount());
    EXPECT_GE(request.moment.year, kFirstCalendarYear);
    EXPECT_LE(request.moment.year, kLastCalendarYear);
}

INSTANTIATE_TEST_SUITE_P(Views, SkyLongRunTest,
                         testing::Values(SkyRun{"HorizonHours", HorizonView, 3, 1, 10000},
                                         SkyRun{"HorizonDaysBack", HorizonView, 4, -60, 10000},
                                         SkyRun{"ZenithMinutes", ZenithView, 2, 60, 10000},
                                         SkyRun{"ZenithLunarDays", ZenithView, 8, 1, 10000},
                                         SkyRun{"SkyMapDays", SkyMapView, 4, 1, 10000},
                                         SkyRun{"SkyMapYears", SkyMapView, 6, 60, 10000}),
                         [](const testing::TestParamInfo<SkyRun>& info) {
                             return std::string(info.param.label);
                         });

}  // namespace
