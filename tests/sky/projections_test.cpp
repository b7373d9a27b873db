// Sky and orbit projections on a 640x480 screen, the lit-pixel test and the
// magnitude shades.
#include "sky/projections.h"

#include <gtest/gtest.h>

#include <limits>

#include "catalogue/catalogue_files.h"
#include "sky/sky_style.h"
#include "sky_test_screen.h"
#include "test_catalogue.h"
#include "test_settings.h"

namespace {

// The altitude and azimuth of a point, the azimuth the view faces (vd), and the pixel it should
// land on.
struct HorizonCase {
    const char* label;
    double alt, az, vd;
    int x, y;  // (-1, -1): not shown
};

// A view shows azimuths up to and including 90 degrees either side of vd, counted round the
// circle: view 300 runs from 210 through 0 to 30, so 209 and 31 are hidden. Columns follow the
// sine of the offset: azimuth 359 in a north view is about 309.5 * sin 1 = 5.4 pixels left of
// column 319, which gives 313. An altitude that is not a number must be refused, not turned into a
// pixel.
constexpr HorizonCase kHorizonCases[] = {
    {"horizon straight ahead", 0, 180, 180, 319, 449},
    {"just below the horizon", -0.01, 180, 180, -1, -1},
    {"left edge", 0, 90, 180, 9, 449},
    {"right edge", 0, 270, 180, 628, 449},
    {"behind the observer", 10, 0, 180, -1, -1},
    {"zenith", 90, 180, 180, 319, 10},
    {"north view, az 270 shown", 0, 270, 0, 9, 449},
    {"north view, az 90 shown", 0, 90, 0, 628, 449},
    {"north view, az 359 shown", 0, 359, 0, 313, 449},
    {"north view, az 180 hidden", 0, 180, 0, -1, -1},
    {"view 300, az 210 shown", 0, 210, 300, 9, 449},
    {"view 300, az 30 shown", 0, 30, 300, 628, 449},
    {"view 300, az 31 hidden", 0, 31, 300, -1, -1},
    {"view 300, az 209 hidden", 0, 209, 300, -1, -1},
    {"view 270, az 360 shown", 0, 360, 270, 628, 449},
    {"altitude not a number", std::numeric_limits<double>::quiet_NaN(), 180, 180, -1, -1},
};

TEST(SkyProjectionTest, HorizonView) {
    startTestScreen();
    for (const HorizonCase& c : kHorizonCases) {
        // Leaving the kind out draws nothing and trails set to 1 skips the lit-pixel test, so no
        // case can affect the next one on the shared screen.
        const ScreenPoint p = projectHorizon(skyStyleOf(settings),
                                             HorizonPoint{.altitudeDegrees = c.alt, .azimuthDegrees = c.az},
                                             c.vd, PlotSymbol{.trails = 1});
        EXPECT_EQ(p.x, c.x) << c.label;
        EXPECT_EQ(p.y, c.y) << c.label;
    }
}

// The rim is 219.5 pixels from (319.5, 239.5) and stands for the view angle itself. It counts as
// inside: altitude 45 lands on row 20, 44.999 is refused. With the angle at 0 the rim is the
// horizon, and West falls at 319.5 + 219.5 = 539.
TEST(SkyProjectionTest, ZenithView) {
    startTestScreen();
    settings.zenithViewAngle = 45;
    const ScreenPoint zenith =
        projectZenith(skyStyleOf(settings), HorizonPoint{.altitudeDegrees = 90, .azimuthDegrees = 0},
                      PlotSymbol{.trails = 1});
    EXPECT_EQ(zenith.x, 319);
    EXPECT_EQ(zenith.y, 239);
    const ScreenPoint east =
        projectZenith(skyStyleOf(settings), HorizonPoint{.altitudeDegrees = 60, .azimuthDegrees = 90},
                      PlotSymbol{.trails = 1});
    EXPECT_LT(east.x, 319) << "East is on the left";
    EXPECT_EQ(east.y, 239);
    const ScreenPoint north =
        projectZenith(skyStyleOf(settings), HorizonPoint{.altitudeDegrees = 45, .azimuthDegrees = 0},
                      PlotSymbol{.trails = 1});
    EXPECT_EQ(north.x, 319);
    EXPECT_EQ(north.y, 20) << "altitude exactly A lies on the rim";
    EXPECT_EQ(
        projectZenith(skyStyleOf(settings), HorizonPoint{.altitudeDegrees = 44.999, .azimuthDegrees = 0},
                      PlotSymbol{.trails = 1})
            .x,
        -1);
    settings.zenithViewAngle = 0;
    EXPECT_EQ(projectZenith(skyStyleOf(settings), HorizonPoint{.altitudeDegrees = 0, .azimuthDegrees = 270},
                            PlotSymbol{.trails = 1})
                  .x,
              539)
        << "West on the rim, right of the centre";
}

struct MapCase {
    const char* label;
    SkyWindow window;
    double ra, dec;
    int x, y;
};

// The edges themselves are outside the map. For the window from 8h to 2h and 30 to -30, 5h and 0
// degrees are half way along both spans: 76.68 + 485.64 / 2 = 319.5 and 10 + 439 / 2 = 229.5, cut
// to (319, 229). Equal declination edges leave an empty map, unlike equal right ascension edges.
constexpr MapCase kMapCases[] = {
    {"centre", {8, 2, 30, -30}, 5, 0, 319, 229},
    {"ra exactly raLeft", {8, 2, 30, -30}, 8, 0, -1, -1},
    {"dec exactly decTop", {8, 2, 30, -30}, 5, 30, -1, -1},
    {"just inside the left edge", {8, 2, 30, -30}, 7.999999, 0, 76, 229},
    {"straddling 0h, ra 0.5 inside", {1, 23, 10, -10}, 0.5, 0, 197, 229},
    {"straddling 0h, ra 12 outside", {1, 23, 10, -10}, 12, 0, -1, -1},
    {"equal RA edges: the edge itself is not inside", {5, 5, 10, -10}, 5, 0, -1, -1},
    {"equal Dec edges", {8, 2, 10, 10}, 5, 10, -1, -1},
};

// Regression: a map 24 hours wide (Map Bounds width 24h 0m) gives equal RA
// edges, and the map drew an empty sky; it spans the whole circle, from the
// right edge round to it again.
constexpr MapCase kWholeCircleMapDrewNothingCases[] = {
    {"half way round from the edge", {5, 5, 10, -10}, 17, 0, 319, 229},
    {"just past 0h, near the left end", {5, 5, 10, -10}, 4, 0, 96, 229},
    {"just past the right edge", {5, 5, 10, -10}, 5.5, 0, 552, 229},
    {"edges at 24h", {24, 24, 10, -10}, 12, 0, 319, 229},
};

// Taking the table by reference keeps its length N in the type, so the loop covers the whole table
// however many rows are added.
template <size_t N>
void expectMapPixels(const MapCase (&cases)[N]) {
    startTestScreen();
    for (const MapCase& c : cases) {
        const ScreenPoint p =
            projectSkyMap(skyStyleOf(settings), SkyPoint{.raHours = c.ra, .decDegrees = c.dec}, c.window,
                          PlotSymbol{.trails = 1});
        EXPECT_EQ(p.x, c.x) << c.label;
        EXPECT_EQ(p.y, c.y) << c.label;
    }
}

TEST(SkyProjectionTest, SkyMap) {
    expectMapPixels(kMapCases);
}

// Equal edges count as 24 hours here. With both at 5h, 4h is one hour in from the left: 485.64 /
// 24 = 20.2 pixels past 76.68, column 96. 5.5h is 23.5 hours in, column 552.
TEST(SkyProjectionTest, WholeCircleMapDrewNothing) {
    expectMapPixels(kWholeCircleMapDrewNothingCases);
}

// Pixel (319, 449) is where altitude 0 straight ahead lands, so the lit pixel sits exactly under
// the star. Without trails the star is given up and the caller gets (-1, -1), as for a point out
// of view. The steps share one screen and their order matters: the body is plotted last, on a
// pixel the trailed star has left lit.
TEST(SkyProjectionTest, LitPixelStopsAStarOnlyWithoutTrails) {
    startTestScreen();
    plat::gfx::putPixel(319, 449, 5);
    const ScreenPoint blocked =
        projectHorizon(skyStyleOf(settings), HorizonPoint{.altitudeDegrees = 0, .azimuthDegrees = 180}, 180,
                       PlotSymbol{.kind = 12, .magnitude = 3});
    EXPECT_EQ(blocked.x, -1);
    EXPECT_EQ(blocked.y, -1);
    EXPECT_EQ(pixelAt(319, 449), 5) << "nothing drawn over it";
    const ScreenPoint drawn =
        projectHorizon(skyStyleOf(settings), HorizonPoint{.altitudeDegrees = 0, .azimuthDegrees = 180}, 180,
                       PlotSymbol{.kind = 12, .trails = 1, .magnitude = 3});
    EXPECT_EQ(drawn.x, 319);
    EXPECT_EQ(pixelAt(319, 449), 7) << "trails plot plainly";
    // A body is not tested against lit pixels.
    const ScreenPoint body =
        projectHorizon(skyStyleOf(settings), HorizonPoint{.altitudeDegrees = 0, .azimuthDegrees = 180}, 180,
                       PlotSymbol{.kind = 4});
    EXPECT_EQ(body.x, 319);
}

// The symbols name no kind, so they carry the negative default. Plotting with and without trails,
// through the projections and through replotAt, must leave the screen black; other tests rely on
// this to ask for coordinates alone.
TEST(SkyProjectionTest, NegativeKindNeverDraws) {
    startTestScreen();
    const SkyWindow w{8, 2, 30, -30};
    for (int16_t trails = 0; trails < 2; ++trails) {
        projectHorizon(skyStyleOf(settings), HorizonPoint{.altitudeDegrees = 30, .azimuthDegrees = 180}, 180,
                       PlotSymbol{.trails = trails});
        projectZenith(skyStyleOf(settings), HorizonPoint{.altitudeDegrees = 80, .azimuthDegrees = 10},
                      PlotSymbol{.trails = trails});
        projectSkyMap(skyStyleOf(settings), SkyPoint{.raHours = 5, .decDegrees = 0}, w,
                      PlotSymbol{.trails = trails});
        projectOrbitTop(skyStyleOf(settings), 30, 2, 21, PlotSymbol{.trails = trails});
        replotAt(skyStyleOf(settings), {100, 100}, PlotSymbol{.trails = trails});
    }
    EXPECT_EQ(litCount(), 0);
}

// Without trails a symbol is drawn by exclusive-or, so plotting the same one again at the same
// point removes it. That works only if kind, size switch and magnitude are the same both times;
// otherwise different pixels would be flipped and some left lit.
TEST(SkyProjectionTest, DrawnAndErasedByReplotWithoutTrails) {
    startTestScreen();
    const ScreenPoint p =
        projectHorizon(skyStyleOf(settings), HorizonPoint{.altitudeDegrees = 20, .azimuthDegrees = 200}, 180,
                       PlotSymbol{.kind = 11, .enlargedStars = 1, .magnitude = 1.0});
    ASSERT_NE(p.x, -1);
    EXPECT_EQ(litAround(p.x, p.y).size(), 13u);
    // Left on, the mode would make later plain drawing flip pixels instead of setting them.
    EXPECT_FALSE(xorPlottingOn()) << "exclusive-or is switched off again";
    replotAt(skyStyleOf(settings), p, PlotSymbol{.kind = 11, .enlargedStars = 1, .magnitude = 1.0});
    EXPECT_EQ(litCount(), 0);
}

// Distance 10.5 at scale 21 is half of the 479 pixel height, 239.5, which reaches row 0 from the
// centre.
TEST(SkyProjectionTest, OrbitViews) {
    startTestScreen();
    const ScreenPoint top = projectOrbitTop(skyStyleOf(settings), 90, 10.5, 21, PlotSymbol{.trails = 1});
    EXPECT_EQ(top.x, 319);
    EXPECT_EQ(top.y, 0) << "half the scale reaches from the centre to the top";
    const ScreenPoint edge = projectOrbitEdge(skyStyleOf(settings), 0, 0, 1, 10, PlotSymbol{.trails = 1});
    EXPECT_EQ(edge.x, 319);
    EXPECT_EQ(edge.y, 175);
    EXPECT_EQ(projectOrbitTop(skyStyleOf(settings), 0, 1, 0, PlotSymbol{.trails = 1}).x, -1)
        << "scale 0 never divides";
    // 32767 is the largest 16-bit coordinate. The huge distance has to be limited before the
    // conversion, since converting a double out of an integer's range is undefined in C++.
    EXPECT_EQ(projectOrbitTop(skyStyleOf(settings), 0, 1e300, 1, PlotSymbol{.trails = 1}).x, 32767)
        << "far distances stay in range";
}

// Shades run from 16 for the brightest to 55 at the third cut-off: 16 plus 40 times the fraction
// of the span, held to 0 to 39. For 1.4 between -1.5 and 4.2 that is 40 * 2.9 / 5.7 = 20.35, cut
// to 20, so 36.
TEST(SkyProjectionTest, MagnitudeShade) {
    startTestScreen();
    settings.magnitudeCutoffs[2] = 4.2;
    setShadeBrightest(-1.5);
    // The last result is remembered between calls, so it is cleared here to keep one from an
    // earlier test, worked out with other limits, from being returned.
    resetMagnitudeShade();
    EXPECT_EQ(magnitudeShade(skyStyleOf(settings), 5.0), 55) << "fainter than the third cut-off";
    EXPECT_EQ(magnitudeShade(skyStyleOf(settings), -1.5), 16) << "the brightest loaded magnitude";
    EXPECT_EQ(magnitudeShade(skyStyleOf(settings), -3.0), 16) << "brighter than any loaded object";
    EXPECT_EQ(magnitudeShade(skyStyleOf(settings), 4.2), 55) << "at the cut-off: 40 clamped to 39";
    const int16_t first = magnitudeShade(skyStyleOf(settings), 1.4);
    EXPECT_EQ(first, 16 + 20);
    EXPECT_EQ(magnitudeShade(skyStyleOf(settings), 1.404), first) << "within 0.005: the remembered result";
    EXPECT_EQ(magnitudeShade(skyStyleOf(settings), std::numeric_limits<double>::quiet_NaN()), 16);
    // Brightest and cut-off now coincide, which makes the span zero; the result must be the
    // brightest shade and not come from a division by it.
    setShadeBrightest(4.0);
    settings.magnitudeCutoffs[2] = 4.0;
    EXPECT_EQ(magnitudeShade(skyStyleOf(settings), 4.0), 16) << "no span between brightest and cut-off";
    // The brightest magnitude outlives the test, so the 4.0 set above is replaced before other
    // tests run.
    setShadeBrightest(99);
}

}  // namespace
