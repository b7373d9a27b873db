// Frames and labels of the three sky views.
#include "sky/frames.h"

#include <gtest/gtest.h>

#include <cstring>

#include "sky/projections.h"
#include "sky/sky_style.h"
#include "sky_test_screen.h"
#include "test_settings.h"

namespace {

TEST(SkyFrameTest, HorizonLineAndArcEnds) {
    startTestScreen();
    drawHorizonFrame(skyStyleOf(settings), 180, 0, 1);
    // The line is drawn from column 10 to column 629, which is maxX - 10 on a 640 pixel wide
    // screen. Columns 9 and 630 must be lit too, and 8 and 631 dark, so exactly one extra pixel is
    // allowed at each end.
    const std::pair<int, int> lit[] = {{629, 449}, {10, 449}, {319, 449}, {9, 449}, {630, 449}};
    for (auto [x, y] : lit) EXPECT_NE(pixelAt(x, y), 0) << x << "," << y;
    EXPECT_EQ(pixelAt(8, 449), 0);
    EXPECT_EQ(pixelAt(631, 449), 0);
    // Both halves of the arc reach the top row next to the centre, and go no higher.
    bool topLeft = false, topRight = false;
    // One lit column in each half is enough, so the flags gather with |=. Row 9 is stricter: it
    // must be dark in all twenty columns.
    for (int x = 310; x <= 329; ++x) {
        topLeft |= x <= 319 && pixelAt(x, 10) != 0;
        topRight |= x >= 320 && pixelAt(x, 10) != 0;
        EXPECT_EQ(pixelAt(x, 9), 0) << x;
    }
    EXPECT_TRUE(topLeft);
    EXPECT_TRUE(topRight);
}

TEST(SkyFrameTest, ArcRunsThroughTheEdgeOfTheProjection) {
    // The arc is where objects at view direction +-90 land, for every altitude.
    startTestScreen();
    drawHorizonFrame(skyStyleOf(settings), 180, 0, 1);
    for (double alt : {5.0, 20.0, 45.0, 70.0}) {
        // View direction 180 and azimuth 90 put the object 90 degrees to one side. The check below
        // means something only if this call plots nothing itself, since its own mark at p would
        // pass for the arc.
        const ScreenPoint p =
            projectHorizon(skyStyleOf(settings), HorizonPoint{.altitudeDegrees = alt, .azimuthDegrees = 90},
                           180, PlotSymbol{.trails = 1});
        // One pixel of slack each way absorbs the separate rounding of the arc and of the
        // projected point.
        bool near = false;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) near |= pixelAt(p.x + dx, p.y + dy) != 0;
        EXPECT_TRUE(near) << "altitude " << alt;
    }
}

TEST(SkyFrameTest, CompassLabels) {
    struct Case {
        double vd;
        const char *left, *centre, *right;
    };
    // Left and right are the points 90 degrees either side of the centre, so 45 gives N-West,
    // N-East, S-East. Directions between the points, 180.7 and 100, take the labels of 180 and 90.
    // A negative direction wraps, -45 reading as 315, and a value far beyond any integer type must
    // still give a full set.
    const Case cases[] = {
        {0, "West", "North", "East"},        {45, "N-West", "N-East", "S-East"},
        {90, "North", "East", "South"},      {135, "N-East", "S-East", "S-West"},
        {180, "East", "South", "West"},      {225, "S-East", "S-West", "N-West"},
        {270, "South", "West", "North"},     {315, "S-West", "N-West", "N-East"},
        {180.7, "East", "South", "West"},    {100, "North", "East", "South"},
        {-45, "S-West", "N-West", "N-East"}, {1e300, "West", "North", "East"},
    };
    for (const Case& c : cases) {
        const CompassLabels l = compassLabels(c.vd);
        EXPECT_STREQ(l.left, c.left) << c.vd;
        EXPECT_STREQ(l.centre, c.centre) << c.vd;
        EXPECT_STREQ(l.right, c.right) << c.vd;
    }
}

TEST(SkyFrameTest, SkyMapLabelTexts) {
    struct Case {
        const char* label;
        double raLeft, raRight, decTop, decBottom;
        const char* texts[5];
    };
    // The texts are right ascension at the left edge, middle and right edge, then declination at
    // the middle and bottom. From 2h down to 22h is 4 hours across 0h, so the middle is 0h and not
    // the plain mean of 12h. A left edge of 24 prints as 0h. Minutes round: 8.4999h is 8h 29.99m
    // and prints as 8h 30m, and the middle of 10.5 and -20.26 is -4.88, printed as -04 and 53
    // minutes. The byte \370 is the degree sign of code page 437.
    const Case cases[] = {
        {"straddling 0h", 2, 22, 30, -30, {" 2h 00m", " 0h 00m", "22h 00m", "+00\370 00'", "-30\370 00'"}},
        {"raLeft exactly 24",
         24,
         18,
         45,
         15,
         {" 0h 00m", "21h 00m", "18h 00m", "+30\370 00'", "+15\370 00'"}},
        {"minutes round",
         8.4999,
         2.25,
         10.5,
         -20.26,
         {" 8h 30m", " 5h 22m", " 2h 15m", "-04\370 53'", "-20\370 16'"}},
    };
    for (const Case& c : cases) {
        const SkyMapLabels l = skyMapLabelTexts(c.raLeft, c.raRight, c.decTop, c.decBottom);
        for (int i = 0; i < 5; ++i) EXPECT_STREQ(l.text[i], c.texts[i]) << c.label << " label " << i;
    }
}

TEST(SkyFrameTest, SkyMapRedrawReplacesLabelsWithoutTraces) {
    // The first window, then a redraw for the second, must look exactly like
    // the second window drawn afresh.
    startTestScreen();
    resetSkyMapLabels();
    drawSkyMapFrame(skyStyleOf(settings), 1, 4, 2, SkyWindow{8, 2, 30, -30});
    // The fresh screen further down has no such object, so the comparison also demands that the
    // redraw clears the inside of the map and not just the labels.
    projectSkyMap(skyStyleOf(settings), SkyPoint{.raHours = 5, .decDegrees = 0}, SkyWindow{8, 2, 30, -30},
                  PlotSymbol{.kind = 11, .enlargedStars = 1, .magnitude = 1});  // an object inside the map
    drawSkyMapFrame(skyStyleOf(settings), 0, 4, 2, SkyWindow{13.5, 1, 65, 15});
    const std::vector<uint8_t> redrawn = screenPixels();
    // The reference picture starts from a blank screen and reset labels, so nothing of the first
    // run can leak into it and hide a difference.
    startTestScreen();
    resetSkyMapLabels();
    drawSkyMapFrame(skyStyleOf(settings), 1, 4, 2, SkyWindow{13.5, 1, 65, 15});
    EXPECT_TRUE(screenPixels() == redrawn);
    // The rectangle lies just outside the projected area.
    EXPECT_NE(pixelAt(76, 10), 0);
    // The side margin is 12% of maxX, cut to a whole number: 639 * 0.12 gives 76, so the right
    // edge is 639 - 1 - 76 = 562. The bottom edge is maxY - 31 = 448.
    EXPECT_NE(pixelAt(562, 448), 0);
}

TEST(SkyFrameTest, ZenithRimHoldsObjectsAtTheViewAngle) {
    startTestScreen();
    // This must come before skyStyleOf(settings) is evaluated, so that the frame and the
    // projections work with the same angle.
    settings.zenithViewAngle = 30;
    drawZenithFrame(skyStyleOf(settings), 0, 1);
    // The four main directions touch the rim where one offset from the centre is zero. 135 adds a
    // diagonal, where a wrong ratio between x and y would show.
    for (double az : {0.0, 90.0, 180.0, 270.0, 135.0}) {
        const ScreenPoint p =
            projectZenith(skyStyleOf(settings), HorizonPoint{.altitudeDegrees = 30, .azimuthDegrees = az},
                          PlotSymbol{.trails = 1});
        bool onCircle = false;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) onCircle |= pixelAt(p.x + dx, p.y + dy) != 0;
        EXPECT_TRUE(onCircle) << "azimuth " << az;
    }
}

TEST(SkyFrameTest, LegendSymbolsSitAtTheirRows) {
    startTestScreen();
    drawLegend(skyStyleOf(settings));
    // The legend has two columns, at x 10 and x 629, with rows 20 pixels apart starting at y 10. A
    // reach of 2 therefore never takes in a neighbouring symbol, and the count of lit pixels tells
    // the symbol sizes apart.
    EXPECT_EQ(litAround(10, 10, 2).size(), 21u) << "the Sun";
    EXPECT_EQ(litAround(10, 30, 2).size(), 21u) << "the full Moon";
    EXPECT_EQ(litAround(10, 50, 2).size(), 5u) << "Mercury";
    EXPECT_EQ(litAround(629, 10, 2).size(), 13u) << "Jupiter";
    EXPECT_EQ(pixelAt(629, 90), 8) << "Pluto in its colour";
}

}  // namespace

namespace {

TEST(SkyFrameTest, EveryModeFillsItsScreen) {
    const std::pair<ForcedGraphicsMode, const char*> modes[] = {
        {ForcedGraphicsMode::Vga, "VGA"},
        {ForcedGraphicsMode::Ega, "EGA"},
        {ForcedGraphicsMode::EgaMono, "EGA mono"},
        {ForcedGraphicsMode::Cga, "CGA"},
        {ForcedGraphicsMode::CgaMono, "CGA mono"},
        {ForcedGraphicsMode::Hercules, "Hercules"},
        {ForcedGraphicsMode::Ibm8514High, "IBM 8514 high"},
    };
    for (auto [mode, label] : modes) {
        startTestScreen(mode);
        // The limits belong to the mode just started, so they are read again on each pass; all the
        // positions below follow from them.
        const int maxX = graphicsState().maxX, maxY = graphicsState().maxY;
        drawHorizonFrame(skyStyleOf(settings), 180, 0, 1);
        EXPECT_NE(pixelAt(10, maxY - 30), 0) << label << ": horizon, left end";
        EXPECT_NE(pixelAt(maxX - 10, maxY - 30), 0) << label << ": horizon, right end";
        bool top = false;
        for (int x = maxX / 2 - 3; x <= maxX / 2 + 3; ++x) top |= pixelAt(x, 10) != 0;
        EXPECT_TRUE(top) << label << ": the arc reaches the top";
        // A blank screen for each view keeps pixels of the previous frame from satisfying the next
        // checks.
        startTestScreen(mode);
        // A view angle of 0 moves the rim down to the horizon, so objects at altitude 0 mark the
        // top and bottom of the circle.
        settings.zenithViewAngle = 0;
        drawZenithFrame(skyStyleOf(settings), 0, 1);
        const ScreenPoint north =
            projectZenith(skyStyleOf(settings), HorizonPoint{.altitudeDegrees = 0, .azimuthDegrees = 0},
                          PlotSymbol{.trails = 1});
        const ScreenPoint south =
            projectZenith(skyStyleOf(settings), HorizonPoint{.altitudeDegrees = 0, .azimuthDegrees = 180},
                          PlotSymbol{.trails = 1});
        EXPECT_GE(north.y, 10) << label;
        EXPECT_LE(south.y, maxY - 10) << label;
        startTestScreen(mode);
        drawSkyMapFrame(skyStyleOf(settings), 1, 0, 1, SkyWindow{8, 2, 30, -30});
        const int m = static_cast<int>(maxX * 0.12);
        EXPECT_NE(pixelAt(m, 10), 0) << label << ": map corner";
        EXPECT_NE(pixelAt(maxX - 1 - m, maxY - 31), 0) << label << ": map corner";
        stopGraphics();
    }
}

}  // namespace
