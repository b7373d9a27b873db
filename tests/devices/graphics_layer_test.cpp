// The graphics layer: mode choice, colour reduction, exclusive-or plotting,
// text sizes and the framed text box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "../sky/sky_test_screen.h"

namespace {

// Drives the graphics layer through a real start for each screen and judges it by the state,
// palette and pixels it leaves. Every test begins with startTestScreen, which picks the mode;
// drawing calls then act on that screen, and pixelAt, litWidth or screenPixels read the result
// back. The mode, the write mode, the viewport and the open text box are state shared between
// calls, so the tests put back what they switch on. The text box tests depend on order: open,
// draw, close, with one box at a time.
struct ModeCase {
    const char* label;
    ForcedGraphicsMode mode;
    int16_t superVgaMode;
    // Highest coordinates, not sizes: 639 and 479 mean 640 by 480 pixels.
    int maxX, maxY;
};

const ModeCase kModeCases[] = {
    {"VGA", ForcedGraphicsMode::Vga, 0, 639, 479},
    {"EGA", ForcedGraphicsMode::Ega, 0, 639, 349},
    {"EGA monochrome", ForcedGraphicsMode::EgaMono, 0, 639, 349},
    {"CGA", ForcedGraphicsMode::Cga, 0, 319, 199},
    {"CGA monochrome", ForcedGraphicsMode::CgaMono, 0, 639, 199},
    {"Hercules", ForcedGraphicsMode::Hercules, 0, 719, 347},
    {"IBM 8514 low", ForcedGraphicsMode::Ibm8514Low, 0, 639, 479},
    {"IBM 8514 high", ForcedGraphicsMode::Ibm8514High, 0, 1023, 767},
    {"SuperVGA 256, mode 1", ForcedGraphicsMode::SuperVga256, 1, 639, 399},
    {"SuperVGA 256, mode 4", ForcedGraphicsMode::SuperVga256, 4, 1023, 767},
    {"SuperVGA 16", ForcedGraphicsMode::SuperVga16, 0, 1023, 767},
};

TEST(GraphicsLayerTest, EveryForcedModeStartsWithItsScreen) {
    for (const ModeCase& c : kModeCases) {
        startTestScreen(c.mode, c.superVgaMode);
        EXPECT_TRUE(plat::gfx::isOpen()) << c.label;
        EXPECT_EQ(graphicsState().maxX, c.maxX) << c.label;
        EXPECT_EQ(graphicsState().maxY, c.maxY) << c.label;
        EXPECT_GT(graphicsState().pixelAspect, 0.9) << c.label;
        EXPECT_NE(graphicsState().modeName[0], '\0') << c.label;
        stopGraphics();
    }
}

TEST(GraphicsLayerTest, DetectionTakesOnlyTheDriversItKnows) {
    struct Case {
        const char* label;
        const char* detected;
        int maxX, maxY;
        // Shows which reduction is in force: 14 is unchanged, 3 is the CGA colour, 15 is
        // monochrome white.
        int16_t yellow;  // colour 14 as drawn
    };
    // Only VGA, EGA and Hercules keep their own screens; the other answers, even "no graphics",
    // end on the 320 by 200 screen with CGA colours. The IBM 8514 gets 639 by 479 when forced, but
    // not when detected.
    const Case cases[] = {
        {"VGA", "9 2", 639, 479, 14},     {"EGA", "3 1", 639, 349, 14},   {"Hercules", "7 0", 719, 347, 15},
        {"MCGA", "2", 319, 199, 3},       {"AT&T 400", "8", 319, 199, 3}, {"EGA 64K", "4", 319, 199, 3},
        {"IBM 8514", "6 0", 319, 199, 3}, {"PC 3270", "10", 319, 199, 3}, {"no graphics", "-2", 319, 199, 3},
    };
    for (const Case& c : cases) {
        // Has to be set before the screen starts, since the start does the detecting.
        setenv("CELOVINE_DETECT", c.detected, 1);
        // A SuperVGA driver installed by another test stays out of detection.
        startTestScreen(ForcedGraphicsMode::None, -1);
        EXPECT_EQ(graphicsState().maxX, c.maxX) << c.label;
        EXPECT_EQ(graphicsState().maxY, c.maxY) << c.label;
        EXPECT_EQ(mapColour(14), c.yellow) << c.label;
        stopGraphics();
    }
    // The environment belongs to the whole process, so a value left here would steer detection in
    // later tests.
    unsetenv("CELOVINE_DETECT");
}

TEST(GraphicsLayerTest, ColourReduction) {
    struct Case {
        const char* label;
        ForcedGraphicsMode mode;
        int16_t colour, mapped;
    };
    // On CGA both greys become 15 instead of one of the colours 1 to 3. The monochrome modes turn
    // any colour tested here but black into 15.
    const Case cases[] = {
        {"CGA yellow", ForcedGraphicsMode::Cga, 14, 3},
        {"CGA light blue", ForcedGraphicsMode::Cga, 9, 1},
        {"CGA light grey", ForcedGraphicsMode::Cga, 7, 15},
        {"CGA dark grey", ForcedGraphicsMode::Cga, 8, 15},
        {"CGA black", ForcedGraphicsMode::Cga, 0, 0},
        {"CGA red", ForcedGraphicsMode::Cga, 4, 2},
        {"Hercules blue", ForcedGraphicsMode::Hercules, 1, 15},
        {"Hercules black", ForcedGraphicsMode::Hercules, 0, 0},
        {"CGA mono", ForcedGraphicsMode::CgaMono, 8, 15},
        {"EGA mono", ForcedGraphicsMode::EgaMono, 3, 15},
        {"VGA unchanged", ForcedGraphicsMode::Vga, 14, 14},
        {"EGA unchanged", ForcedGraphicsMode::Ega, 9, 9},
    };
    for (const Case& c : cases) {
        startTestScreen(c.mode);
        EXPECT_EQ(mapColour(c.colour), c.mapped) << c.label;
    }
    startTestScreen(ForcedGraphicsMode::Cga);
    plotPixel(5, 5, 14);
    EXPECT_EQ(pixelAt(5, 5), 3) << "the plot goes through the reduction";
}

TEST(GraphicsLayerTest, ExclusiveOrOnEgaMonochrome) {
    startTestScreen(ForcedGraphicsMode::EgaMono);
    plotPixel(10, 10, 15);
    setXorPlotting(true);
    plotPixel(10, 10, 15);
    EXPECT_EQ(pixelAt(10, 10), 0) << "white over a lit pixel clears it";
    // The colour need not be known: whatever 12 is reduced to, the second plot cancels the first.
    plotPixel(11, 10, 12);
    plotPixel(11, 10, 12);
    EXPECT_EQ(pixelAt(11, 10), 0);
    setXorPlotting(false);
}

TEST(GraphicsLayerTest, SuperVgaRampsOnlyInThe256ColourMode) {
    startTestScreen(ForcedGraphicsMode::SuperVga256, 2);
    const plat::gfx::Surface s = plat::gfx::surface();
    ASSERT_NE(s.paletteRgb, nullptr);
    // The palette holds three bytes per colour, red first and blue last, so entry(40, 2) reads
    // byte 122.
    auto entry = [&](int colour, int channel) { return s.paletteRgb[colour * 3 + channel]; };
    EXPECT_GT(entry(16, 0), 240) << "the grey ramp starts white";
    EXPECT_EQ(entry(79, 0), 0) << "and ends black";
    // Equal red and blue halfway down the ramp: still grey.
    EXPECT_EQ(entry(40, 0), entry(40, 2));
    EXPECT_EQ(entry(80, 0), 0);
    EXPECT_GT(entry(80, 2), 240) << "the blue ramp starts bright blue";
    EXPECT_TRUE(superVgaShading());
    startTestScreen(ForcedGraphicsMode::Ibm8514Low);
    EXPECT_FALSE(superVgaShading());
    EXPECT_EQ(superVgaDetect(), 2) << "the option's mode";
    // Registering is enough to change the answer; no screen is started. The option's 2 is not used
    // for the 16-colour driver.
    registerGraphics({ForcedGraphicsMode::SuperVga16, 2});
    EXPECT_EQ(superVgaDetect(), 4);
}

// The width of the lit columns of the screen.
int litWidth() {
    // Start values lie outside any screen, so the first lit pixel sets both. On a dark screen
    // right stays -1 and the width is 0; lit columns 10 to 12 give 3. The whole screen is scanned,
    // so the text must be the only thing on it.
    int left = 100000, right = -1;
    const plat::gfx::Surface s = plat::gfx::surface();
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if (s.pixels[y * s.width + x]) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < 0 ? 0 : right - left + 1;
}

TEST(GraphicsLayerTest, CgaDrawsTextAtHalfSize) {
    startTestScreen(ForcedGraphicsMode::Cga);
    // The last two style fields act as a ratio: 3/2 halved on CGA equals the 3/4 asked for on VGA,
    // so both words come out equally wide.
    drawText(10, 100, "Wide", TextStyle{0, 0, 1, 0, 3, 2}, 15);
    // Measured now, because the next start replaces this screen.
    const int cga = litWidth();
    startTestScreen(ForcedGraphicsMode::Vga);
    drawText(10, 100, "Wide", TextStyle{0, 0, 1, 0, 3, 4}, 15);
    EXPECT_EQ(cga, litWidth());
    int16_t h = 0, w = 0;
    // Height comes before width in the output arguments.
    measureText("Wide", TextStyle{0, 0, 1, 0, 3, 4}, h, w);
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
}

TEST(GraphicsLayerTest, NarrowTextBoxHasOnlyCornersAndSides) {
    startTestScreen();
    int16_t ch = 0, cw = 0;
    measureText("A", TextStyle{0, 0, 0, 0, 1, 2}, ch, cw);
    ASSERT_GT(cw, 0);
    // One pixel short of three characters, so less than a character is left between the corners.
    // With cw = 8, w is 23 and the loop below checks columns 8 to 15. Ten characters of height
    // leave room for the sides.
    const int16_t w = static_cast<int16_t>(3 * cw - 1), h = static_cast<int16_t>(10 * ch);
    ASSERT_EQ(openTextBox(ScreenPoint{100, 100}, w, h, 0, 0, 15), 0);
    // The box's viewport is in force: coordinates from its corner. Between the
    // two corners the top and bottom rows stay dark; the sides are drawn.
    bool corner = false, leftSide = false;
    for (int y = 0; y < ch; ++y) {
        for (int x = cw; x <= w - cw; ++x) {
            EXPECT_EQ(pixelAt(x, y), 0) << x << "," << y;
            // Mirrors the top rows from the bottom edge: y = 0 reads row h.
            EXPECT_EQ(pixelAt(x, h - y), 0) << x << "," << h - y;
        }
        for (int x = 0; x < cw; ++x) corner |= pixelAt(x, y) != 0;
    }
    // Skips the corner rows at both ends, so a lit pixel here can only come from the side.
    for (int y = ch; y < h - ch; ++y)
        for (int x = 0; x < cw; ++x) leftSide |= pixelAt(x, y) != 0;
    EXPECT_TRUE(corner);
    EXPECT_TRUE(leftSide);
    closeTextBox();
}

TEST(GraphicsLayerTest, TextBoxRestoresTheScreenUnderIt) {
    startTestScreen();
    // A sloping dotted line that passes under the box, from about (60, 30) to (219, 109). The
    // colours run from 1 to 13 and are never 0, so each dot is visible and a lost one shows.
    for (int16_t x = 0; x < 300; x += 3)
        plotPixel(x, static_cast<int16_t>(x / 2), static_cast<int16_t>(x % 15 + 1));
    const std::vector<uint8_t> before = screenPixels();
    ASSERT_EQ(openTextBox(ScreenPoint{40, 30}, 200, 80, 0, 0, 14), 0);
    EXPECT_TRUE(textBoxOpen());
    EXPECT_EQ(openTextBox(ScreenPoint{10, 10}, 50, 50, 0, 0, 14), -1)
        << "a second box would lose the first one's screen";
    drawText(20, 20, "inside", TextStyle{0, 2, 0, 0, 1, 2}, 15);
    // Without a visible change, the comparison after closing would prove nothing.
    EXPECT_NE(screenPixels(), before);
    // Switching to the screen's viewport and back must not upset what closing restores.
    useScreenViewport();
    useBoxViewport();
    closeTextBox();
    EXPECT_FALSE(textBoxOpen());
    EXPECT_TRUE(screenPixels() == before);
    closeTextBox();  // none open: nothing happens
    EXPECT_TRUE(screenPixels() == before);
    // A negative width is refused with the same -1 as a second box.
    EXPECT_EQ(openTextBox(ScreenPoint{10, 10}, -5, 20, 0, 0, 14), -1);
}

TEST(GraphicsLayerTest, BoxLeftOpenAtTheEndOfADisplayDoesNotBlockTheNext) {
    startTestScreen();
    ASSERT_EQ(openTextBox(ScreenPoint{40, 30}, 200, 80, 0, 0, 14), 0);
    // Stopping must also forget the open box, or the next openTextBox would be refused as a second
    // one.
    stopGraphics();
    startTestScreen();
    EXPECT_FALSE(textBoxOpen());
    EXPECT_EQ(openTextBox(ScreenPoint{40, 30}, 200, 80, 0, 0, 14), 0);
    closeTextBox();
}

TEST(GraphicsLayerTest, DiamondUnderExclusiveOrErasesItself) {
    startTestScreen();
    setDrawColour(12);
    drawDiamond(200, 200, 20, 1);
    // Halfway along the upper left edge, which runs from (180, 200) to (200, 180). Exclusive-or on
    // black leaves the colour itself, 12.
    EXPECT_EQ(pixelAt(190, 190), 12);
    EXPECT_EQ(pixelAt(210, 210), 12);
    drawDiamond(200, 200, 20, 1);
    // Counts the whole screen, so a single pixel missed by the second pass fails.
    EXPECT_EQ(litCount(), 0);
    // Ends exclusive-or line drawing, so that later lines are drawn plainly.
    setLineWriteMode(0);
}

}  // namespace
