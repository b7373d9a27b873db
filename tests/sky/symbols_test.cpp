// Object symbols: exact pixel patterns, the Moon's phases, colours, and the
// exclusive-or redraw that erases every symbol.
#include "sky/symbols.h"

#include <gtest/gtest.h>

#include "platform/graphics_recording.h"
#include "sky/projections.h"
#include "sky/sky_style.h"
#include "sky_test_screen.h"
#include "test_settings.h"

namespace {

// Far enough from the screen's edges that no symbol, nor the window litAround reads, is cut off.
constexpr int kX = 100, kY = 100;

// Returns the lit offsets of one symbol on an otherwise empty screen. The parameters follow
// PatternCase's order, while drawSymbol takes the argument before enlarged and the set last; all
// are int16_t, so the compiler would not notice a swap.
Offsets drawnPattern(int16_t kind, int16_t symbolSet, int16_t enlarged, int16_t argument) {
    startTestScreen();
    // Must follow startTestScreen, which resets the settings to their defaults.
    settings.symbolSet = symbolSet;
    drawSymbol(kind, {kX, kY}, 15, argument, enlarged, settings.symbolSet);
    // The window reaches 4 pixels each way, wider than the 5 by 5 pictures, so stray pixels just
    // outside a symbol fail the comparison too.
    return litAround(kX, kY);
}

// One drawSymbol call and the picture it must leave, with the rows from top to bottom around the
// centre. For the Moon, kind 10, the argument is the elongation in degrees.
struct PatternCase {
    const char* label;
    int16_t kind, symbolSet, enlarged, argument;
    const char* rows[5];
};

// Enlarging differs by kind: class 1 and 2 stars grow when the switch is 1, and class 1 stays a
// point at 2, whereas a periodic comet grows at 2 as well. Moon values 21 and 22, 66 and 67, and
// 337 and 338 sit on either side of a change of picture; -5 checks that a negative elongation
// gives the ring.
constexpr PatternCase kPatternCases[] = {
    {"sun, set 0", 0, 0, 0, 0, {".###.", "#####", "#####", "#####", ".###."}},
    {"sun, set 2", 0, 2, 1, 0, {".###.", "#####", "#####", "#####", ".###."}},
    {"venus, set 2: large", 2, 2, 0, 0, {"..#..", ".###.", "#####", ".###.", "..#.."}},
    {"venus, set 0: plus", 2, 0, 0, 0, {".....", "..#..", ".###.", "..#..", "....."}},
    {"jupiter, set 1: large", 5, 1, 0, 0, {"..#..", ".###.", "#####", ".###.", "..#.."}},
    {"saturn, set 2: plus", 6, 2, 0, 0, {".....", "..#..", ".###.", "..#..", "....."}},
    {"mars ignores enlarged stars", 4, 0, 1, 0, {".....", "..#..", ".###.", "..#..", "....."}},
    {"class 1 star", 11, 0, 0, 0, {".....", ".....", "..#..", ".....", "....."}},
    {"class 1 star, enlarged", 11, 0, 1, 0, {"..#..", ".###.", "#####", ".###.", "..#.."}},
    {"class 2 star, enlarged", 12, 0, 1, 0, {".....", "..#..", ".###.", "..#..", "....."}},
    {"class 3 star, enlarged", 13, 0, 1, 0, {".....", ".....", "..#..", ".....", "....."}},
    {"class 1 star, enlarged 2 is not 1", 11, 0, 2, 0, {".....", ".....", "..#..", ".....", "....."}},
    {"periodic comet", 16, 0, 0, 0, {".....", ".....", "..#..", ".....", "....."}},
    {"other comet, enlarged", 17, 0, 1, 0, {"..#..", "..#..", "#####", "..#..", "..#.."}},
    {"periodic comet, any non-zero enlarges", 16, 0, 2, 0, {"..#..", "..#..", "#####", "..#..", "..#.."}},
    {"spare kind", 15, 0, 1, 0, {".....", ".....", "..#..", ".....", "....."}},
    {"moon 0: ring", 10, 0, 0, 0, {".#.#.", "#...#", "#...#", "#...#", ".#.#."}},
    {"moon 21: ring", 10, 0, 0, 21, {".#.#.", "#...#", "#...#", "#...#", ".#.#."}},
    {"moon 22: left crescent", 10, 0, 0, 22, {".##..", "##...", "##...", "##...", ".##.."}},
    {"moon 66", 10, 0, 0, 66, {".##..", "##...", "##...", "##...", ".##.."}},
    {"moon 67: left half", 10, 0, 0, 67, {".##..", "###..", "###..", "###..", ".##.."}},
    {"moon 112", 10, 0, 0, 112, {".##..", "####.", "####.", "####.", ".##.."}},
    {"moon 157: full", 10, 0, 0, 157, {".###.", "#####", "#####", "#####", ".###."}},
    {"moon 180: full", 10, 0, 0, 180, {".###.", "#####", "#####", "#####", ".###."}},
    {"moon 202", 10, 0, 0, 202, {"..##.", ".####", ".####", ".####", "..##."}},
    {"moon 247: right half", 10, 0, 0, 247, {"..##.", "..###", "..###", "..###", "..##."}},
    {"moon 292: right crescent", 10, 0, 0, 292, {"..##.", "...##", "...##", "...##", "..##."}},
    {"moon 337", 10, 0, 0, 337, {"..##.", "...##", "...##", "...##", "..##."}},
    {"moon 338: ring", 10, 0, 0, 338, {".#.#.", "#...#", "#...#", "#...#", ".#.#."}},
    {"moon 359: ring", 10, 0, 0, 359, {".#.#.", "#...#", "#...#", "#...#", ".#.#."}},
    {"moon -5: ring", 10, 0, 0, -5, {".#.#.", "#...#", "#...#", "#...#", ".#.#."}},
};

TEST(SkySymbolsTest, PatternsAreExact) {
    for (const PatternCase& c : kPatternCases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(drawnPattern(c.kind, c.symbolSet, c.enlarged, c.argument), pictureOffsets(c.rows));
    }
}

// What a vector chart redraws: one marker per symbol, naming the pattern
// drawn (by its pixel count), with the Moon's elongation; the screen's
// pixels are the same as when nothing records.
SymbolShape shapeOfPattern(int16_t kind, size_t pixels) {
    // The Moon must be settled before the count is looked at: its half has 13 pixels like the
    // large symbol, and its full disc 21 like the Sun.
    if (kind == 10) return SymbolShape::Moon;
    switch (pixels) {
        case 5:
            return SymbolShape::Plus;
        case 9:
            return SymbolShape::CometCross;
        case 13:
            return SymbolShape::Large;
        case 21:
            return SymbolShape::Sun;
        default:
            return SymbolShape::Point;
    }
}

TEST(SkySymbolsTest, EachSymbolIsRecordedAsOneMarkerOfItsPattern) {
    for (const PatternCase& c : kPatternCases) {
        SCOPED_TRACE(c.label);
        startTestScreen();
        settings.symbolSet = c.symbolSet;
        // Recording starts after the screen is set up, so that only the symbol can add shapes. A
        // marker left over from the previous case would break the count of one below.
        plat::gfx::startShapeRecording();
        drawSymbol(c.kind, {kX, kY}, 15, c.argument, c.enlarged, settings.symbolSet);
        plat::gfx::stopShapeRecording();
        EXPECT_EQ(litAround(kX, kY), pictureOffsets(c.rows));
        const auto& shapes = plat::gfx::recordedShapes();
        // Fatal on failure, because the checks below index shapes[0].
        ASSERT_EQ(shapes.size(), 1u);
        EXPECT_EQ(shapes[0].kind, plat::gfx::ShapeKind::Marker);
        EXPECT_EQ(static_cast<SymbolShape>(shapes[0].marker),
                  shapeOfPattern(c.kind, pictureOffsets(c.rows).size()));
        // The argument is recorded as passed, so -5 must come back as -5 and not as 355.
        EXPECT_EQ(shapes[0].markerArgument, c.argument);
        EXPECT_EQ(shapes[0].x1, kX);
        EXPECT_EQ(shapes[0].colour, 15);
    }
}

TEST(SkySymbolsTest, PixelCountsOfTheBodies) {
    // Sun 21 in every set; Moon at each band's count.
    for (int16_t set = 0; set < 3; ++set) EXPECT_EQ(drawnPattern(0, set, 0, 0).size(), 21u) << "set " << set;
    // Mostly values from inside the bands, where the pattern table tests their edges. The count
    // climbs from 10 at new Moon through 13 and 16 to 21 at full, then falls back the same way as
    // the lit side changes from left to right.
    const std::pair<int16_t, size_t> moon[] = {{0, 10},   {40, 10},  {90, 13},  {130, 16},
                                               {180, 21}, {220, 16}, {270, 13}, {300, 10}};
    for (auto [p, count] : moon) EXPECT_EQ(drawnPattern(10, 0, 0, p).size(), count) << "elongation " << p;
}

TEST(SkySymbolsTest, ColoursComeFromTheSymbolSet) {
    // The Sun through the projection's replot: white in set 0, yellow in 1 and 2.
    const std::pair<int16_t, int> sun[] = {{0, 15}, {1, 14}, {2, 14}};
    for (auto [set, colour] : sun) {
        startTestScreen();
        settings.symbolSet = set;
        // The style is built from the settings after the set is chosen, as startTestScreen has
        // just reset them. The Sun's picture covers its own centre, so one pixel is enough to read
        // its colour.
        replotAt(skyStyleOf(settings), {kX, kY}, PlotSymbol{.kind = 0, .trails = 1});
        EXPECT_EQ(pixelAt(kX, kY), colour) << "set " << set;
    }
}

// Exclusive-or with the same colour twice gives back the old value: 5 ^ 3 = 6, then 6 ^ 3 = 5.
// This holds over lit pixels as well as black ones.
TEST(SkySymbolsTest, DrawingTwiceUnderExclusiveOrRestoresTheScreen) {
    startTestScreen();
    // A busy background, so that erasing over lit pixels is exercised too.
    for (int y = 80; y < 120; ++y)
        for (int x = 80; x < 120; ++x)
            if ((x * 7 + y * 3) % 5 == 0)
                plat::gfx::putPixel(static_cast<int16_t>(x), static_cast<int16_t>(y),
                                    static_cast<int16_t>((x + y) % 16));
    const std::vector<uint8_t> before = screenPixels();
    // Turned on only after the background is plotted plainly and copied; startTestScreen turns it
    // off, so it could not come earlier.
    setXorPlotting(true);
    for (int16_t set = 0; set < 3; ++set) {
        settings.symbolSet = set;
        // The Moon runs through 24 elongations, 0 to 345 in steps of 15. For other kinds the step
        // is 360, so the inner loop runs once with p = 0.
        for (int16_t kind = 0; kind < 18; ++kind)
            for (int16_t enlarged = 0; enlarged < 2; ++enlarged)
                for (int16_t p = 0; p < 360; p += kind == 10 ? 15 : 360) {
                    // Stays within 1 to 15: kind 14 in set 1 gives 1 + 15 % 15 = 1. Colour 0 would
                    // change nothing under exclusive-or.
                    const int16_t colour = static_cast<int16_t>(1 + (kind + set) % 15);
                    drawSymbol(kind, {kX, kY}, colour, p, enlarged, settings.symbolSet);
                    // Guards the check after it, which a symbol that draws nothing would pass as
                    // well.
                    EXPECT_NE(screenPixels(), before) << "kind " << kind << " drew nothing";
                    drawSymbol(kind, {kX, kY}, colour, p, enlarged, settings.symbolSet);
                    // Fatal, since pixels left behind here would spoil the comparisons of all
                    // later symbols.
                    ASSERT_EQ(screenPixels(), before) << "kind " << kind << " set " << set << " p " << p;
                }
    }
    // The plotting mode outlasts this test, so plain plotting is put back for whatever draws next.
    setXorPlotting(false);
}

}  // namespace
