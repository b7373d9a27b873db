// The constellation figures pick mode draws: breaks lift the pen, no line
// crosses the seam of a map past 0h, and erasing gives the screen back.
#include <gtest/gtest.h>

#include <cstdlib>

#include "sky/constellation_outlines.h"
#include "sky/projections.h"
#include "sky/sky_style.h"
#include "sky_test_screen.h"

namespace {

// The tests look for this colour but do not pass it on, so it must stay equal to the one
// drawOutline uses. Pixels of other colours, such as stars, do not count as a line.
constexpr int kOutlineColour = 10;

// Uses the same default style as drawOnMap, so a figure's points and the points worked out here
// fall on the same pixels.
ScreenPoint mapPoint(double ra, double dec, const SkyWindow& w) {
    return projectSkyMap(SkyStyle{}, SkyPoint{.raHours = ra, .decDegrees = dec}, w, PlotSymbol{.trails = 1});
}

// Whether a pixel of the outline colour lies near the middle of a segment.
bool lineNearMiddle(ScreenPoint a, ScreenPoint b) {
    const int mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (pixelAt(mx + dx, my + dy) == kOutlineColour) return true;
    return false;
}

// A draw value of 1 puts the figure on the screen and 0 takes it off again.
void drawOnMap(const char* figure, int16_t draw, const SkyWindow& w) {
    drawOutline(SkyStyle{}, ViewSetup{.view = SkyMapView, .place = GeoPlace{}, .window = w}, figure, draw, 0);
}

TEST(PickOutlineTest, CruxBreakLiftsThePen) {
    startTestScreen();
    const SkyWindow w{13.2, 11.8, -55, -66};
    drawOnMap("Crux", 1, w);
    // These coordinates have to match the figure's own points. A line joining p2 to p3 would have
    // its middle near 12.35h and -60.9 degrees, well away from both bars, so neither can light the
    // pixels checked there.
    const ScreenPoint p1 = mapPoint(12.796, -59.7, w), p2 = mapPoint(12.252, -58.75, w);
    const ScreenPoint p3 = mapPoint(12.443, -63.1, w), p4 = mapPoint(12.519, -57.117, w);
    EXPECT_TRUE(lineNearMiddle(p1, p2)) << "first bar";
    EXPECT_TRUE(lineNearMiddle(p3, p4)) << "second bar";
    EXPECT_FALSE(lineNearMiddle(p2, p3)) << "no line across the break";
}

TEST(PickOutlineTest, NoLineAcrossTheSeamOfTheFullMap) {
    startTestScreen();
    const SkyWindow full{23.99, 0, 180, -180};
    drawOnMap("Pegasus", 1, full);
    const ScreenPoint nearZero = mapPoint(0.14, 29.083, full), pastZero = mapPoint(23.063, 28.083, full);
    // The left edge is the larger right ascension, so 23.063h lies far left and 0.14h far right.
    // If they were closer than half the screen, the missing line would say nothing about the seam.
    ASSERT_GE(std::abs(nearZero.x - pastZero.x), graphicsState().maxX / 2);
    EXPECT_FALSE(lineNearMiddle(nearZero, pastZero)) << "the square's top edge would cross the seam";
    // Both ends are near 23h, on one side of the seam. This shows the figure was drawn and only
    // the crossing line left out.
    EXPECT_TRUE(lineNearMiddle(pastZero, mapPoint(23.079, 15.2, full))) << "lines on one side are drawn";
}

TEST(PickOutlineTest, ErasingGivesBackTheScreenAndTheStarsAtTheEnds) {
    startTestScreen();
    const SkyWindow w{8, 3, 40, -40};
    const ScreenPoint betelgeuse = mapPoint(5.919, 7.4, w);
    plotPixel(betelgeuse.x, betelgeuse.y, 14);
    const std::vector<uint8_t> before = screenPixels();
    drawOnMap("Orion", 1, w);
    EXPECT_EQ(pixelAt(betelgeuse.x, betelgeuse.y), 14) << "an end pixel keeps its colour";
    // Without proof that something was drawn, the comparison after erasing would also pass if
    // neither call did anything.
    EXPECT_GT(litCount(), 20);
    drawOnMap("Orion", 0, w);
    EXPECT_TRUE(screenPixels() == before);
    // A name that matches no figure must leave the screen alone.
    drawOnMap("No Such Figure", 1, w);
    EXPECT_TRUE(screenPixels() == before);
}

TEST(PickOutlineTest, FiguresBelowTheHorizonDrawOnlyBetweenVisiblePoints) {
    startTestScreen();
    const std::vector<uint8_t> empty = screenPixels();
    // Latitude 80 north: the southern figures never rise.
    const ViewSetup north{.view = HorizonView,
                          .place = GeoPlace{.latitudeDegrees = 80, .longitudeWestDegrees = 0},
                          .dayNumber = 5280.5};
    // At latitude 80 a point rises only if its declination is above -10. The northernmost point of
    // Crux used above, at -57.1, gets no higher than 10 - 57.1 = -47.1 degrees.
    drawOutline(SkyStyle{}, north, "Crux", 1, 0);
    drawOutline(SkyStyle{}, north, "Triangulum Austr", 1, 0);
    EXPECT_TRUE(screenPixels() == empty);
    const ViewSetup zenith{.view = ZenithView,
                           .place = GeoPlace{.latitudeDegrees = 45, .longitudeWestDegrees = 0},
                           .dayNumber = 5280.5};
    drawAllOutlines(SkyStyle{}, zenith, 1, 0);
    // Some figures must show from latitude 45, or the erasing below would have nothing to undo.
    EXPECT_GT(litCount(), 0);
    drawAllOutlines(SkyStyle{}, zenith, 0, 0);
    EXPECT_TRUE(screenPixels() == empty);
}

}  // namespace
