// What the catalogue draws on a test screen: the constellation figures and the loader's progress lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../sky/sky_test_screen.h"
#include "catalogue/catalogue_files.h"
#include "catalogue/loader_screen.h"
#include "core/sky_window.h"
#include "devices/graphics.h"
#include "platform/graphics_device.h"
#include "shell/loader_display.h"
#include "sky/constellation_outlines.h"
#include "sky/projections.h"
#include "sky/sky_style.h"
#include "test_catalogue.h"

namespace {

// The colour that an outline's lines must have when drawn with draw = 1.
constexpr int16_t kGreen = 10;

void drawOnMap(const char* figure, int16_t draw, const SkyWindow& w) {
    drawOutline(SkyStyle{}, ViewSetup{.view = SkyMapView, .place = GeoPlace{}, .window = w}, figure, draw, 0);
}

ScreenPoint onMap(double ra, double dec, const SkyWindow& w) {
    return projectSkyMap(SkyStyle{}, SkyPoint{.raHours = ra, .decDegrees = dec}, w, PlotSymbol{.trails = 1});
}

// Samples the middle of a stroke, away from its ends, because end pixels keep the colour they had
// before and would say nothing about the line.
int pixelBetween(ScreenPoint a, ScreenPoint b) {
    return pixelAt((a.x + b.x) / 2, (a.y + b.y) / 2);
}

// The four points are two strokes of a cross, p0 to p1 and p2 to p3, with a break between p1 and
// p2. Without the break a third line would join the strokes.
TEST(ConstellationOutlineTest, BreakLiftsThePenAndEndPixelsKeepTheirColours) {
    startTestScreen();
    const SkyWindow w{14, 11, -50, -70};
    const ScreenPoint p0 = onMap(12.796, -59.7, w), p1 = onMap(12.252, -58.75, w);
    const ScreenPoint p2 = onMap(12.443, -63.1, w), p3 = onMap(12.519, -57.117, w);
    plat::gfx::putPixel(p0.x, p0.y, 14);  // a star at one end
    drawOnMap("Crux", 1, w);
    EXPECT_EQ(pixelBetween(p0, p1), kGreen);
    EXPECT_EQ(pixelBetween(p2, p3), kGreen);
    EXPECT_EQ(pixelBetween(p1, p2), 0);  // the break
    EXPECT_EQ(pixelAt(p0.x, p0.y), 14);
    // The end without a star was black before the line came, so it must still be black.
    EXPECT_EQ(pixelAt(p1.x, p1.y), 0);

    // Erasing must spare the star at p0 just as drawing did, which leaves one lit pixel in all.
    drawOnMap("Crux", 0, w);
    EXPECT_EQ(pixelAt(p0.x, p0.y), 14);
    EXPECT_EQ(litCount(), 1);  // only the star is left
}

TEST(ConstellationOutlineTest, PointsOutsideTheViewJoinNothing) {
    startTestScreen();
    // The top edge at -58 leaves out the point at -57.117, so the second stroke loses one end and
    // must not be drawn at all, while the first stroke stays.
    const SkyWindow w{14, 11, -58, -70};  // cuts off Crux's last point (dec -57.117)
    drawOnMap("Crux", 1, w);
    const ScreenPoint p0 = onMap(12.796, -59.7, w), p1 = onMap(12.252, -58.75, w);
    EXPECT_EQ(pixelBetween(p0, p1), kGreen);
    const int lineOnly = litCount();
    // A fresh screen keeps the two counts apart. The taller window shows both strokes, so it must
    // light more pixels than the one stroke counted above.
    startTestScreen();
    drawOnMap("Crux", 1, SkyWindow{14, 11, -50, -70});
    EXPECT_GT(litCount(), lineOnly);

    startTestScreen();
    drawOnMap("No Such Figure", 1, w);
    // The figure's name is matched with its case, so the lower-case spelling draws nothing, just
    // as an unknown name does.
    drawOnMap("crux", 1, w);
    EXPECT_EQ(litCount(), 0);
}

TEST(ConstellationOutlineTest, NoLineAcrossTheSeamAtZeroHours) {
    startTestScreen();
    const SkyWindow w{23.999, 0.001, 60, -10};
    const ScreenPoint east = onMap(0.221, 15.183, w), west = onMap(23.079, 15.2, w);
    ASSERT_GE(std::abs(east.x - west.x), graphicsState().maxX / 2);
    drawOnMap("Pegasus", 1, w);
    for (int x = 200; x <= 440; ++x) EXPECT_EQ(pixelAt(x, (east.y + west.y) / 2), 0) << x;
    EXPECT_EQ(pixelBetween(onMap(0.14, 29.083, w), east), kGreen);  // a line on one side is drawn
}

TEST(ConstellationOutlineTest, AllFiguresDrawAndEraseInEveryView) {
    startTestScreen();
    for (int16_t view : {HorizonView, ZenithView, SkyMapView}) {
        SCOPED_TRACE(view);
        // Evening of 1990 January 1 at 45 degrees north: some figures are up.
        const ViewSetup evening{.view = view,
                                .place = GeoPlace{.latitudeDegrees = 45.0, .longitudeWestDegrees = 93.0},
                                .dayNumber = 3654.1,
                                .greenwichHours = 2.4,
                                .window = SkyWindow{8, 2, 40, -40}};
        drawAllOutlines(SkyStyle{}, evening, 1, 0);
        EXPECT_GT(litCount(), 100);
        drawAllOutlines(SkyStyle{}, evening, 0, 0);
        EXPECT_EQ(litCount(), 0);
    }
    stopGraphics();
}

}  // namespace

namespace {

// Rows of the screen that hold a pixel of the colour.
std::vector<int> rowsWithColour(int colour) {
    // The rows come out in ascending order and once each, because the scan leaves a row at its
    // first match. Callers can therefore take front as the top row and back as the bottom one,
    // after checking that the list is not empty.
    std::vector<int> rows;
    const plat::gfx::Surface s = plat::gfx::surface();
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            if (s.pixels[size_t(y) * s.width + x] == colour) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

TEST(CatalogueLoaderScreenTest, ProgressLinesSitAboveAndBelowTheBase) {
    installLoaderScreen();
    startTestScreen();
    const std::string data = std::string(CELOVINE_SOURCE_DIR) + "/data/";
    loadCatalogue(testCatalogue(), data + "cometfil", data + "starfile", true, kNoMagnitudeLimit, 32767);
    const int base = 2 * (graphicsState().maxY / 3);
    const std::vector<int> heading = rowsWithColour(11);  // "Reading STARFILE. (Rev 5.3)", top at base - 5
    ASSERT_FALSE(heading.empty());
    EXPECT_GE(heading.front(), base - 5);
    EXPECT_LT(heading.back(), base + 20);
    const std::vector<int> counts = rowsWithColour(10);  // comets above the base, objects lower down
    ASSERT_FALSE(counts.empty());
    EXPECT_LE(counts.front(), base - 10);
    EXPECT_GE(counts.back(), 3 * (graphicsState().maxY / 4) - 15);

    startTestScreen();
    loadCatalogue(testCatalogue(), data + "cometfil", data + "no_such_starfile", true, kNoMagnitudeLimit,
                  32767);
    const std::vector<int> missing = rowsWithColour(12);  // "STARFILE. not found"
    ASSERT_FALSE(missing.empty());
    EXPECT_GE(missing.front(), base);
    EXPECT_TRUE(rowsWithColour(11).empty());
    stopGraphics();
    clearCatalogue(testCatalogue());
    setLoaderScreen({});
}

// Regression: a HOME that names no folder gave an empty sky with one line on
// standard error. The note the program sets when its data folder could not
// be made shows below "STARFILE. not found"; without one that line is alone.
TEST(CatalogueLoaderScreenTest, HomeNamingNoFolderWasSaidOnlyOnStandardError) {
    installLoaderScreen();
    const std::string data = std::string(CELOVINE_SOURCE_DIR) + "/data/";
    const int base = 2 * (graphicsState().maxY / 3);
    for (const bool noted : {false, true}) {
        SCOPED_TRACE(noted ? "note" : "no note");
        setMissingCatalogueNote(noted ? "Data folder not made: check HOME" : "");
        startTestScreen();
        loadCatalogue(testCatalogue(), data + "cometfil", data + "no_such_starfile", true, kNoMagnitudeLimit,
                      32767);
        const std::vector<int> red = rowsWithColour(12);
        ASSERT_FALSE(red.empty());
        if (noted)
            EXPECT_GE(red.back(), base + 28);
        else
            EXPECT_LT(red.back(), base + 28);
        stopGraphics();
    }
    setMissingCatalogueNote("");
    clearCatalogue(testCatalogue());
    setLoaderScreen({});
}

// Without the program's screen the loader reads the same and draws nothing.
TEST(CatalogueLoaderScreenTest, WithoutTheProgramsScreenNothingIsDrawn) {
    setLoaderScreen({});
    startTestScreen();
    const std::string data = std::string(CELOVINE_SOURCE_DIR) + "/data/";
    loadCatalogue(testCatalogue(), data + "cometfil", data + "starfile", true, kNoMagnitudeLimit, 32767);
    EXPECT_GT(testCatalogue().count, 0);
    EXPECT_TRUE(rowsWithColour(10).empty());
    EXPECT_TRUE(rowsWithColour(11).empty());
    stopGraphics();
    clearCatalogue(testCatalogue());
}

}  // namespace
