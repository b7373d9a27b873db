/*
 * Drives the graphics device through its free functions and checks the pixels, result codes,
 * palettes and text record that come out. The device is one shared state: a test opens a mode,
 * sets colour, fill, viewport or text style, draws, reads back and closes. Tests on the fixture
 * get 640x480 in 16 colours opened and closed for them, while the others open the modes they
 * compare. Drawing is mostly judged by the box around one colour, so the tests pick colours that
 * nothing else on the screen uses, or clear the screen in between.
 */
#include "platform/graphics_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace gfx = plat::gfx;

namespace {

// open takes both arguments by reference and replaces the driver with an error code on failure, so
// it gets copies and the driver is compared afterwards. A failed assertion here returns from this
// helper only, so a plain test that calls it carries on.
void openMode(int16_t driver, int16_t mode) {
    int16_t d = driver, m = mode;
    gfx::open(d, m, "");
    ASSERT_EQ(d, driver);
    ASSERT_EQ(gfx::result(), gfx::kOk);
}

// One byte per pixel, rows joined without gaps. The tests compare a screen with an earlier one, so
// they need a copy: the surface's own pixels change with the next drawing.
std::vector<uint8_t> screenCopy() {
    gfx::Surface s = gfx::surface();
    return std::vector<uint8_t>(s.pixels, s.pixels + size_t(s.width) * size_t(s.height));
}

// A background of colours 0..7, so that exclusive-or and fills show and the
// light colours are free for borders.
void paintStripes() {
    // The colour changes every three columns and moves on by one in each row: the pixel (7, 2)
    // gets 2 + 2 = 4, and (0, 8) is back at 0.
    for (int y = 0; y <= gfx::maxY(); ++y) {
        for (int x = 0; x <= gfx::maxX(); ++x)
            gfx::putPixel(int16_t(x), int16_t(y), int16_t((x / 3 + y) % 8));
    }
}

// Extent of the pixels of one colour: columns and rows spanned.
struct Extent {
    // The start values lie beyond any screen, so the first pixel found sets all four sides. If
    // none is found, right stays -1, which the tests use to say that a colour is absent.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    // Both edges belong to the extent, hence the 1 added: columns 3 to 20 are 18 wide.
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};
// Scans the whole surface in screen coordinates, whatever the viewport is. A single stray pixel of
// the colour widens the result, which is how drawing outside the expected area is noticed.
Extent extentOf(int colour) {
    Extent e;
    gfx::Surface s = gfx::surface();
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            if (s.pixels[y * s.width + x] != colour) continue;
            e.left = std::min(e.left, x), e.right = std::max(e.right, x);
            e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
        }
    }
    return e;
}

class GraphicsDeviceTest : public ::testing::Test {
  protected:
    // A fatal failure during SetUp makes the test framework skip the test body, so no fixture test
    // draws on a device that did not open.
    void SetUp() override { openMode(gfx::kVga, 2); }
    void TearDown() override { gfx::close(); }
};

TEST(GraphicsModesTest, EveryProgramModeOpensWithItsSizeAndColours) {
    struct Case {
        const char* label;
        int16_t driver, mode;
        int width, height, colours;
    };
    const Case cases[] = {
        {"CGA palette 1", gfx::kCga, 1, 320, 200, 4},    {"CGA 2-colour", gfx::kCga, 4, 640, 200, 2},
        {"EGA low", gfx::kEga, 0, 640, 200, 16},         {"EGA high", gfx::kEga, 1, 640, 350, 16},
        {"EGA mono", gfx::kEgaMono, 0, 640, 350, 2},     {"Hercules", gfx::kHercules, 0, 720, 348, 2},
        {"VGA low", gfx::kVga, 0, 640, 200, 16},         {"VGA medium", gfx::kVga, 1, 640, 350, 16},
        {"VGA high", gfx::kVga, 2, 640, 480, 16},        {"8514 low", gfx::kIbm8514, 0, 640, 480, 256},
        {"8514 high", gfx::kIbm8514, 1, 1024, 768, 256},
    };
    for (const Case& c : cases) {
        int16_t d = c.driver, m = c.mode;
        gfx::open(d, m, "");
        EXPECT_EQ(gfx::result(), gfx::kOk) << c.label;
        EXPECT_EQ(gfx::maxX() + 1, c.width) << c.label;
        EXPECT_EQ(gfx::maxY() + 1, c.height) << c.label;
        EXPECT_EQ(gfx::paletteSize(), c.colours) << c.label;
        EXPECT_EQ(gfx::maxColour(), c.colours - 1) << c.label;
        // The name is asked for by mode number alone, and the same numbers recur under several
        // drivers, so the question has to come while this driver is open.
        EXPECT_LT(std::strlen(gfx::modeName(c.mode)), 40u) << c.label;
        gfx::close();
    }
}

TEST(GraphicsModesTest, BadDriversAndModesFailWithTheirCodes) {
    // The VGA modes in the table above are 0 to 2, so 3 is the first one past them.
    int16_t d = gfx::kVga, m = 3;
    gfx::open(d, m, "");
    EXPECT_EQ(d, gfx::kInvalidMode);
    EXPECT_EQ(gfx::result(), gfx::kInvalidMode);
    EXPECT_EQ(gfx::result(), gfx::kOk);  // reading the code resets it
    EXPECT_FALSE(gfx::isOpen());
    // The driver has to be set again, because the failed open left its error code in d.
    d = 55, m = 0;
    gfx::open(d, m, "");
    EXPECT_EQ(d, gfx::kInvalidDriver);
    EXPECT_STRNE(gfx::errorText(gfx::kInvalidMode), gfx::errorText(gfx::kInvalidDriver));
}

TEST(GraphicsModesTest, AspectFiguresFillAFourByThreeScreen) {
    struct Case {
        const char* label;
        int16_t driver, mode;
        double pixelAspect;
    };
    // A pixel's height over its width on a 4:3 screen is 3 * columns / (4 * rows). For 320x200
    // that is 960 / 800 = 1.2, and for 720x348 it is 2160 / 1392, about 1.552.
    const Case cases[] = {{"640x480", gfx::kVga, 2, 1.0},
                          {"640x350", gfx::kEga, 1, 1.371},
                          {"320x200", gfx::kCga, 1, 1.2},
                          {"640x200", gfx::kCga, 4, 2.4},
                          {"720x348", gfx::kHercules, 0, 1.552}};
    for (const Case& c : cases) {
        openMode(c.driver, c.mode);
        int16_t xAspect, yAspect;
        gfx::aspectRatio(xAspect, yAspect);
        // The cast comes before the division; two integers would give 1 for every ratio from 1 up
        // to 2.
        EXPECT_NEAR(double(yAspect) / xAspect, c.pixelAspect, 0.005) << c.label;
        gfx::close();
    }
}

TEST(GraphicsModesTest, UserDriversAnswerDetection) {
    int16_t driver, mode;
    // A lambda without captures converts to a plain function pointer and can still read a static
    // variable, so the test changes the routine's answer by assigning to this one.
    static int16_t wanted = 3;
    int16_t number = gfx::installUserDriver("SVGA256", [] { return wanted; });
    ASSERT_GE(number, gfx::kFirstUserDriver);
    // The same name in other letter case finds the existing entry and returns its number, so a
    // repeated registration does not add a second driver.
    EXPECT_EQ(gfx::installUserDriver("svga256", [] { return wanted; }), number);
    gfx::detect(driver, mode);
    EXPECT_EQ(driver, number);
    EXPECT_EQ(mode, 3);
    // With kDetect, open asks the detection routine itself and writes the driver and mode it
    // settled on into the arguments. It has to be assigned again before each such open.
    driver = gfx::kDetect;
    gfx::open(driver, mode, "");
    EXPECT_EQ(gfx::maxX(), 799);
    EXPECT_EQ(gfx::paletteSize(), 256);
    gfx::close();
    wanted = 7;  // beyond the driver's modes
    driver = gfx::kDetect;
    gfx::open(driver, mode, "");
    EXPECT_EQ(driver, gfx::kInvalidMode);
    wanted = -1;  // the routine declines: detection goes on to other drivers and the hardware
    gfx::detect(driver, mode);
    EXPECT_NE(driver, number);
}

TEST(GraphicsModesTest, PalettesOfTheModes) {
    openMode(gfx::kIbm8514, 0);
    // Three bytes per colour in the order red, green, blue, so the blue of colour 14 is at 14 * 3
    // + 2. Components are set in the range 0 to 63 and shown as 0 to 255: 21 becomes 21 * 255 / 63
    // = 85.
    const uint8_t* p = gfx::surface().paletteRgb;
    EXPECT_EQ(p[14 * 3 + 2], 85);   // yellow: 63, 63, 21
    EXPECT_EQ(p[16 * 3], 0);        // the grey ramp runs from black
    EXPECT_EQ(p[31 * 3], 255);      // to white
    EXPECT_EQ(p[32 * 3 + 2], 255);  // the hue wheel starts at blue
    EXPECT_EQ(p[32 * 3], 0);
    // A palette change alters no pixel, yet it has to raise the generation, since the picture
    // looks different. The pointer p is read again after the change, so the table has to be
    // updated in place.
    uint64_t before = gfx::surface().generation;
    gfx::setRgbPalette(80, 0, 0, 63);
    EXPECT_EQ(p[80 * 3 + 2], 255);
    EXPECT_GT(gfx::surface().generation, before);
    gfx::close();
    openMode(gfx::kCga, 1);  // palette 1: black, light cyan, light magenta, white
    // Fetched again, since the device was closed and opened in another mode in between.
    p = gfx::surface().paletteRgb;
    const uint8_t expected[4][3] = {{0, 0, 0}, {85, 255, 255}, {255, 85, 255}, {255, 255, 255}};
    EXPECT_EQ(std::memcmp(p, expected, sizeof expected), 0);
    gfx::close();
}

TEST(GraphicsModesTest, FewColourModesStoreMaskedValues) {
    struct Case {
        const char* label;
        int16_t driver, mode;
        int16_t drawn, stored;
    };
    // The stored value is the drawn one masked by the highest colour of the mode: 14 & 3 = 2 with
    // four colours, 8 & 1 = 0 with two, 200 & 15 = 8 with sixteen. With 256 colours 200 stays as
    // it is.
    const Case cases[] = {
        {"CGA 15", gfx::kCga, 1, 15, 3},           {"CGA 14", gfx::kCga, 1, 14, 2},
        {"Hercules 15", gfx::kHercules, 0, 15, 1}, {"EGA mono 8", gfx::kEgaMono, 0, 8, 0},
        {"VGA 200", gfx::kVga, 2, 200, 8},         {"8514 200", gfx::kIbm8514, 0, 200, 200}};
    for (const Case& c : cases) {
        openMode(c.driver, c.mode);
        gfx::putPixel(5, 5, c.drawn);
        EXPECT_EQ(gfx::getPixel(5, 5), c.stored) << c.label;
        // The fill colour reaches the pixels by way of the fill style and not as an argument of
        // the drawing call, so the masking is checked on this path too.
        gfx::setFillStyle(gfx::kSolidFill, c.drawn);
        gfx::bar(10, 10, 12, 12);
        EXPECT_EQ(gfx::getPixel(11, 11), c.stored) << c.label;
        gfx::close();
    }
}

TEST_F(GraphicsDeviceTest, ExclusiveOrDrawingTwiceRestoresTheScreen) {
    paintStripes();
    std::vector<uint8_t> before = screenCopy();
    gfx::setWriteMode(gfx::kXorWrite);
    gfx::setColour(13);
    // Both passes touch the same pixels, so the second undoes the first: a 5 becomes 5 ^ 13 = 8
    // and then 8 ^ 13 = 5. The shapes include a single point and rectangles one column wide or two
    // rows high, whose sides fall together or touch.
    for (int pass = 0; pass < 2; ++pass) {
        gfx::line(10, 10, 300, 97);
        gfx::line(50, 400, 50, 20);
        gfx::line(5, 5, 5, 5);
        gfx::rectangle(100, 100, 200, 150);
        gfx::rectangle(300, 300, 300, 340);  // one column
        gfx::rectangle(400, 300, 420, 301);  // two rows
        // Without this check the test would also pass if nothing were drawn at all.
        if (pass == 0) {
            EXPECT_NE(screenCopy(), before);
        }
    }
    EXPECT_EQ(screenCopy(), before);
}

TEST_F(GraphicsDeviceTest, LinesReachBothEnds) {
    gfx::setColour(9);
    // Runs leftwards and upwards, with both end points included: columns 3 to 20 make 18 and rows
    // 25 to 30 make 6.
    gfx::line(20, 30, 3, 25);
    EXPECT_EQ(gfx::getPixel(20, 30), 9);
    EXPECT_EQ(gfx::getPixel(3, 25), 9);
    Extent e = extentOf(9);
    EXPECT_EQ(e.width(), 18);
    EXPECT_EQ(e.height(), 6);
}

TEST_F(GraphicsDeviceTest, ViewportClipsAndOffsets) {
    // The viewport is 100 by 100 pixels. The line overshoots it on the left and right, the circle
    // around its corner reaches the top row, and the bar runs past its lower right corner, so
    // colour 4 has to touch all four edges and cross none.
    gfx::setViewport(100, 50, 199, 149, true);
    gfx::setColour(4);
    gfx::line(-50, 10, 300, 10);
    gfx::circle(0, 0, 30);
    gfx::setFillStyle(gfx::kSolidFill, 4);
    gfx::bar(90, 90, 150, 150);
    Extent e = extentOf(4);
    EXPECT_EQ(e.left, 100);
    EXPECT_EQ(e.right, 199);
    EXPECT_EQ(e.top, 50);
    EXPECT_EQ(e.bottom, 149);
    // Column 0 and row 10 of the viewport are the screen's (100, 60), which is on the line.
    EXPECT_EQ(gfx::getPixel(0, 10), 4);  // viewport coordinates
    gfx::setViewport(100, 50, 199, 149, false);
    // Without clipping, the offset still applies but the pixel may lie outside: it lands at (90,
    // 40) on the screen.
    gfx::putPixel(-10, -10, 6);
    EXPECT_EQ(extentOf(6).left, 90);
    gfx::setViewport(10, 10, 5, 20, true);  // refused: left beyond right
    EXPECT_EQ(gfx::result(), gfx::kGeneralError);
    // A refused viewport leaves the one before it in force, so the clearing that follows still
    // works on columns 100 to 199.
    EXPECT_EQ(gfx::viewport().left, 100);
    gfx::clearViewport();
    EXPECT_EQ(gfx::getPixel(0, 10), 0);
    gfx::clearDevice();
    // clearDevice also sets the viewport back to the whole screen. The 6 at (90, 40) lies outside
    // the old viewport, so its absence afterwards shows that the entire screen was cleared.
    EXPECT_EQ(gfx::viewport().right, gfx::maxX());
    EXPECT_EQ(extentOf(6).right, -1);
}

TEST(GraphicsShapesTest, CirclesLookRoundOnTheFourByThreeScreen) {
    struct Case {
        const char* label;
        int16_t driver, mode;
        double pixelAspect;
    };
    const Case cases[] = {
        {"640x480", gfx::kVga, 2, 1.0}, {"640x350", gfx::kEga, 1, 1.371}, {"640x200", gfx::kCga, 4, 2.4}};
    for (const Case& c : cases) {
        openMode(c.driver, c.mode);
        // Colour 1 is the only one besides the background that the two-colour mode has.
        gfx::setColour(1);
        gfx::circle(300, 100, 60);
        Extent e = extentOf(1);
        // The radius counts in columns, 2 * 60 + 1 = 121 in each mode, and the rows shrink by the
        // pixel aspect: 121 / 2.4 is about 50 rows in 640x200. The tolerance of 2 leaves room for
        // rounding.
        EXPECT_EQ(e.width(), 121) << c.label;
        EXPECT_NEAR(e.height(), 121 / c.pixelAspect, 2.0) << c.label;
        EXPECT_EQ((e.left + e.right) / 2, 300) << c.label;
        EXPECT_EQ((e.top + e.bottom) / 2, 100) << c.label;
        gfx::close();
    }
}

TEST_F(GraphicsDeviceTest, ArcsAndEllipsesCoverTheirAngles) {
    gfx::setColour(2);
    gfx::arc(200, 200, 0, 90, 50);  // counter-clockwise from three o'clock: the upper right quarter
    Extent e = extentOf(2);
    EXPECT_EQ(e.left, 200);
    EXPECT_EQ(e.right, 250);
    EXPECT_EQ(e.top, 150);
    EXPECT_EQ(e.bottom, 200);
    // Each shape is drawn in the same colour, so the last one has to go first or the extent would
    // span both.
    gfx::clearDevice();
    gfx::ellipse(200, 200, 180, 360, 40, 10);  // the lower half
    e = extentOf(2);
    EXPECT_EQ(e.width(), 81);
    EXPECT_EQ(e.top, 200);
    EXPECT_EQ(e.bottom, 210);
    gfx::clearDevice();
    // A start angle larger than the end angle means that the arc passes through 0. The height is 2
    // * 10 + 1 = 21 rows, centre row included.
    gfx::ellipse(200, 200, 270, 90, 40, 10);  // through zero: the right half
    e = extentOf(2);
    EXPECT_EQ(e.left, 200);
    EXPECT_EQ(e.height(), 21);
}

TEST_F(GraphicsDeviceTest, FillEllipseAndEmptyPattern) {
    paintStripes();
    gfx::setColour(15);
    gfx::setFillStyle(gfx::kSolidFill, 5);
    gfx::fillEllipse(100, 100, 20, 10);
    EXPECT_EQ(gfx::getPixel(100, 100), 5);
    EXPECT_EQ(gfx::getPixel(120, 100), 15);  // outline in the drawing colour
    EXPECT_EQ(gfx::getPixel(100, 90), 15);
    // The empty pattern paints the background colour 0 and ignores the 5 given here.
    gfx::setFillStyle(gfx::kEmptyFill, 5);
    gfx::bar(0, 0, 9, 9);
    for (int16_t y = 0; y < 11; ++y) {
        for (int16_t x = 0; x < 11; ++x) {
            // A pixel is 0 exactly if it is inside the bar or its stripe was 0 already. Row and
            // column 10 are looked at as well, to show that the bar ends at 9: (10, 0) keeps its
            // 3.
            EXPECT_EQ(gfx::getPixel(x, y) == 0, (x < 10 && y < 10) || (x / 3 + y) % 8 == 0) << x << "," << y;
        }
    }
}

TEST_F(GraphicsDeviceTest, FloodFillStaysInsideItsBorder) {
    paintStripes();
    gfx::setColour(12);
    gfx::rectangle(50, 50, 150, 120);
    gfx::line(50, 50, 150, 120);  // a diagonal wall splits the box in two
    gfx::circle(400, 300, 60);
    // Taken after the borders are drawn, so that every later difference comes from the two fills.
    // The fill colour 9 is neither a stripe nor the border, so each filled pixel counts as
    // changed.
    std::vector<uint8_t> before = screenCopy();
    gfx::setFillStyle(gfx::kSolidFill, 9);
    gfx::floodFill(140, 60, 12);  // above the diagonal
    gfx::floodFill(400, 300, 12);
    gfx::Surface s = gfx::surface();
    int changedAbove = 0;
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            size_t i = size_t(y) * s.width + x;
            if (s.pixels[i] == before[i]) continue;
            ASSERT_EQ(s.pixels[i], 9);
            // The diagonal falls 70 rows over 100 columns; multiplying crosswise keeps the
            // comparison in whole numbers. The seed (140, 60) gives 10 * 100 < 90 * 70 and lies
            // above, while (60, 110) gives 60 * 100 > 10 * 70 and lies below.
            bool inBoxAbove = x > 50 && x < 150 && y > 50 && y < 120 && (y - 50) * 100 < (x - 50) * 70;
            bool inCircle = (x - 400) * (x - 400) + (y - 300) * (y - 300) < 60 * 60;
            ASSERT_TRUE(inBoxAbove || inCircle) << x << "," << y;
            changedAbove += inBoxAbove;
        }
    }
    // The triangle holds about 100 * 70 / 2 = 3500 pixels less its borders, so a fill that stops
    // near its seed fails here.
    EXPECT_GT(changedAbove, 2000);
    EXPECT_EQ(gfx::getPixel(60, 110), before[110 * 640 + 60]);  // below the diagonal: untouched
    EXPECT_EQ(gfx::getPixel(400, 300), 9);
}

TEST_F(GraphicsDeviceTest, FloodFillOfAWholeScreenAndFromABorderPixel) {
    gfx::setFillStyle(gfx::kSolidFill, 3);
    gfx::floodFill(320, 240, 12);  // no border at all: the whole screen, without recursion
    EXPECT_EQ(extentOf(3).width(), 640);
    EXPECT_EQ(extentOf(3).height(), 480);
    gfx::putPixel(5, 5, 12);
    gfx::setFillStyle(gfx::kSolidFill, 9);
    gfx::floodFill(5, 5, 12);  // seed on the border: nothing
    EXPECT_EQ(extentOf(9).right, -1);
    // The screen holds 3 everywhere but for the one border pixel, so only the viewport's edge can
    // stop this fill at column 99.
    gfx::setViewport(0, 0, 99, 99, true);
    gfx::floodFill(10, 10, 12);  // stops at the viewport
    EXPECT_EQ(extentOf(9).right, 99);
}

TEST_F(GraphicsDeviceTest, SavedImagesComeBackWithEachOperation) {
    paintStripes();
    const int16_t l = 30, t = 40, r = 45, b = 49;
    std::vector<uint8_t> image(gfx::imageSize(l, t, r, b));
    // A header of 4 bytes and then one byte per pixel. Both corners are included, which gives 45 -
    // 30 + 1 = 16 columns and 49 - 40 + 1 = 10 rows.
    ASSERT_EQ(image.size(), 4u + 16u * 10u);
    gfx::getImage(l, t, r, b, image.data());
    struct Case {
        const char* label;
        int16_t op;
        int (*expected)(int screen, int image);
    };
    const Case cases[] = {
        {"copy", gfx::kPutCopy, [](int, int i) { return i; }},
        {"xor", gfx::kPutXor, [](int s, int i) { return s ^ i; }},
        {"or", gfx::kPutOr, [](int s, int i) { return s | i; }},
        {"and", gfx::kPutAnd, [](int s, int i) { return s & i; }},
        {"not", gfx::kPutNot, [](int, int i) { return ~i & 15; }},
    };
    for (const Case& c : cases) {
        // The target is painted with 10 again for each operation, because the put before it
        // changed it. Where the image holds 6, exclusive-or gives 12, or 14, and 2, and not 9.
        gfx::setFillStyle(gfx::kSolidFill, 10);
        gfx::bar(200, 200, 215, 209);
        gfx::putImage(200, 200, image.data(), c.op);
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 16; ++x) {
                int saved = image[4 + y * 16 + x];
                ASSERT_EQ(gfx::getPixel(int16_t(200 + x), int16_t(200 + y)), c.expected(10, saved))
                    << c.label << " at " << x << "," << y;
            }
        }
    }
    // Corners in the wrong order give a size of 0.
    EXPECT_EQ(gfx::imageSize(10, 10, 5, 5), 0u);
}

TEST_F(GraphicsDeviceTest, PutImageIsClippedAtTheScreenEdge) {
    std::vector<uint8_t> image(gfx::imageSize(0, 0, 19, 19), 0);
    gfx::setFillStyle(gfx::kSolidFill, 14);
    gfx::bar(0, 0, 19, 19);
    gfx::getImage(0, 0, 19, 19, image.data());
    gfx::clearDevice();
    // The image is 20 pixels square, so 10 columns and 10 rows of this one stay on the screen. The
    // next one keeps columns 0 to 9 and rows 0 to 4, so (9, 4) is its last pixel and (10, 4) stays
    // empty.
    gfx::putImage(630, 470, image.data(), gfx::kPutCopy);
    gfx::putImage(-10, -15, image.data(), gfx::kPutCopy);
    Extent e = extentOf(14);
    EXPECT_EQ(e.left, 0);
    EXPECT_EQ(e.top, 0);
    EXPECT_EQ(e.right, 639);
    EXPECT_EQ(e.bottom, 479);
    EXPECT_EQ(gfx::getPixel(9, 4), 14);
    EXPECT_EQ(gfx::getPixel(10, 4), 0);
}

TEST_F(GraphicsDeviceTest, BitmapTextSizesAndJustification) {
    gfx::setTextStyle(gfx::kBitmapFont, gfx::kHorizontal, 1);
    EXPECT_EQ(gfx::textWidth("ABC"), 24);
    EXPECT_EQ(gfx::textHeight("ABC"), 8);
    gfx::setTextStyle(gfx::kBitmapFont, gfx::kHorizontal, 2);
    EXPECT_EQ(gfx::textWidth("ABC"), 48);
    EXPECT_EQ(gfx::textHeight("ABC"), 16);
    gfx::setTextStyle(gfx::kBitmapFont, gfx::kHorizontal, gfx::kUserCharSize);  // counts as size 1
    EXPECT_EQ(gfx::textWidth("AB"), 16);
    // A full block (0xDB) shows the cell exactly.
    struct Case {
        const char* label;
        int16_t horizontal, vertical;
        int left, top;
    };
    // Two cells are 16 by 8 pixels. Centring subtracts half of that, giving 92 and 96; right and
    // bottom put the last column and row on 100 itself, so the box starts at 100 - 15 = 85 and 100
    // - 7 = 93.
    const Case cases[] = {{"left top", gfx::kLeftText, gfx::kTopText, 100, 100},
                          {"centre centre", gfx::kCentreText, 1, 92, 96},
                          {"right bottom", gfx::kRightText, gfx::kBottomText, 85, 93}};
    for (const Case& c : cases) {
        gfx::clearDevice();
        gfx::setColour(11);
        gfx::setTextJustify(c.horizontal, c.vertical);
        gfx::outTextXY(100, 100, "\xDB\xDB");
        Extent e = extentOf(11);
        EXPECT_EQ(e.left, c.left) << c.label;
        EXPECT_EQ(e.top, c.top) << c.label;
        EXPECT_EQ(e.width(), 16) << c.label;
    }
}

// The text record's entries from number `from` on.
std::vector<gfx::TextRecordEntry> recordSince(uint64_t from) {
    std::vector<gfx::TextRecordEntry> entries;
    gfx::TextRecordEntry e;
    // Entries are numbered without gaps, and the walk ends at the first number that has no entry.
    for (uint64_t n = from; gfx::textRecordEntry(n, e); ++n) entries.push_back(e);
    return entries;
}
bool sameRecord(const std::vector<gfx::TextRecordEntry>& a, const std::vector<gfx::TextRecordEntry>& b) {
    auto same = [](const gfx::TextRecordEntry& p, const gfx::TextRecordEntry& q) {
        return p.kind == q.kind && p.code == q.code && p.colour == q.colour && p.left == q.left &&
               p.top == q.top && p.right == q.right && p.bottom == q.bottom;
    };
    // The sizes are compared first, because std::equal with three iterators would read past the
    // end of a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
}

// Redrawing a text over the last one leaves the screen and the text record
// as erasing the last one and drawing the new one does, whether letters
// change, the lengths differ, something was drawn over a letter that stays,
// the text runs off the viewport or the font is the stroked one.
TEST_F(GraphicsDeviceTest, RedrawnTextLeavesWhatEraseAndDrawLeave) {
    struct Case {
        const char* label;
        const char* before;
        const char* after;
        int16_t font, x;
        bool overdraw, clipped;
    };
    const Case cases[] = {
        {"the same text", " 6/15/1994  21:30:00 DST", " 6/15/1994  21:30:00 DST", gfx::kBitmapFont, 320,
         false, false},
        {"one letter", " 6/15/1994  21:30:00 DST", " 6/15/1994  21:30:01 DST", gfx::kBitmapFont, 320, false,
         false},
        {"every letter", "ABCDEFGH", "HGFEDCBA", gfx::kBitmapFont, 320, false, false},
        {"a longer text", " 6/15/1994  21:30:00", " 6/15/1994  21:30:00 DST", gfx::kBitmapFont, 320, false,
         false},
        {"drawn over a letter that stays", "12:00:00", "12:00:01", gfx::kBitmapFont, 320, true, false},
        {"off the viewport", "12:00:00", "12:00:01", gfx::kBitmapFont, 4, false, true},
        {"stroked", "12:00:00", "12:00:01", gfx::kTriplexFont, 320, false, false},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> screens[2];
        std::vector<gfx::TextRecordEntry> records[2];
        // Pass 0 erases and draws by hand as the reference and pass 1 uses redrawTextXY.
        // Everything up to the start of the record has to be the same in both passes.
        for (int redrawn = 0; redrawn < 2; ++redrawn) {
            gfx::clearDevice();
            paintStripes();
            gfx::setViewport(0, 0, gfx::maxX(), gfx::maxY(), true);
            gfx::setTextStyle(c.font, gfx::kHorizontal, gfx::kUserCharSize);
            gfx::setUserCharSize(1, 2, 1, 2);
            gfx::setTextJustify(gfx::kCentreText, gfx::kTopText);
            gfx::setColour(8);
            gfx::outTextXY(c.x, 10, c.before);
            if (c.overdraw) gfx::bar(316, 10, 330, 13);  // over the second letter and the first colon
            // The text is centred on column 4 and 64 pixels wide, so it starts at -28 and its left
            // part falls outside the viewport. Moving the origin to 20 also shifts the redraw
            // against the text drawn before.
            if (c.clipped) gfx::setViewport(20, 0, gfx::maxX(), gfx::maxY(), true);
            // Read after the first text, so that only the entries of the replacement are compared.
            const uint64_t from = gfx::textRecordEnd();
            if (redrawn) {
                gfx::redrawTextXY(c.x, 10, c.before, 0, c.after, 8);
            } else {
                gfx::setColour(0);
                gfx::outTextXY(c.x, 10, c.before);
                gfx::setColour(8);
                gfx::outTextXY(c.x, 10, c.after);
            }
            screens[redrawn] = screenCopy();
            records[redrawn] = recordSince(from);
            EXPECT_EQ(gfx::colour(), 8) << c.label;
        }
        EXPECT_TRUE(screens[0] == screens[1]) << c.label;
        EXPECT_TRUE(sameRecord(records[0], records[1])) << c.label;
    }
}

TEST_F(GraphicsDeviceTest, StrokedTextFitsTheProgramsLayouts) {
    gfx::setTextStyle(gfx::kTriplexFont, gfx::kHorizontal, gfx::kUserCharSize);
    gfx::setUserCharSize(7, 2, 7, 2);
    int16_t titleWidth = gfx::textWidth("Celovine");
    EXPECT_GT(titleWidth, 280);
    EXPECT_LT(titleWidth, 340);
    gfx::setUserCharSize(2, 3, 2, 3);
    int16_t legendHeight = gfx::textHeight("Jupiter");
    // At 1/1 the height is 20, as checked further down, so 2/3 gives about 13.
    EXPECT_GE(legendHeight, 12);
    EXPECT_LE(legendHeight, 14);
    gfx::setColour(14);
    gfx::setTextJustify(gfx::kCentreText, gfx::kBottomText);
    gfx::outTextXY(320, 200, "Jupiter");
    Extent e = extentOf(14);
    EXPECT_NEAR((e.left + e.right) / 2.0, 320, 3);
    EXPECT_LE(e.bottom, 200);
    // Bottom justification places the text above row 200, within its own height.
    EXPECT_GE(e.top, 200 - legendHeight);
    EXPECT_LE(e.width(), gfx::textWidth("Jupiter"));
    gfx::setUserCharSize(0, 0, -3, 0);  // nonsense sizes draw at 1/1
    EXPECT_EQ(gfx::textHeight("x"), 20);
    gfx::outTextXY(10, 10, "\xF8");  // the degree sign has a glyph
    EXPECT_GT(gfx::textWidth("\xF8"), 0);
}

// The stroked texts of the record since entry `from`, by their numbers.
std::vector<uint64_t> strokeTextsSince(uint64_t from) {
    // Numbers are returned and not entries, since strokeTextEntry looks a text up by its number.
    std::vector<uint64_t> numbers;
    gfx::TextRecordEntry e;
    for (uint64_t n = from; gfx::textRecordEntry(n, e); ++n)
        if (e.kind == gfx::TextRecordKind::StrokeText) numbers.push_back(n);
    return numbers;
}

// The screen's pixels of a colour, as y * width + x.
std::vector<uint32_t> pixelsOf(int colour) {
    // The positions come in ascending order, and the test compares the lists element by element,
    // so the recorded pixels have to be in that order too.
    std::vector<uint32_t> at;
    const gfx::Surface s = gfx::surface();
    for (uint32_t i = 0; i < uint32_t(s.width * s.height); ++i)
        if (s.pixels[i] == colour) at.push_back(i);
    return at;
}

// A stroked text drawn whole is recorded with its text, the box of its
// pixels and exactly the pixels it set, so that a backend can write it as
// characters and leave its pixels out; one cut by the viewport or the
// screen's edge, or that sets no pixel, is not.
TEST_F(GraphicsDeviceTest, StrokedTextsAreRecordedWithThePixelsTheySet) {
    struct Case {
        const char* label;
        gfx::Viewport view;
        int16_t x, y, multiplier, divisor;
        const char* text;
        bool recorded;
    } const cases[] = {
        {"a legend name", {0, 0, 639, 479, true}, 20, 10, 2, 3, "Moon", true},
        {"a compass word at the corner", {0, 0, 639, 479, true}, 0, 479, 1, 1, "N-West", true},
        {"in a viewport away from the corner", {100, 50, 400, 300, true}, 150, 100, 1, 2, "Io 12", true},
        {"cut by the viewport", {100, 50, 400, 300, true}, 290, 100, 1, 1, "Europa", false},
        {"off the screen, no clipping", {600, 0, 639, 479, false}, 20, 100, 1, 1, "Callisto", false},
        {"blank", {0, 0, 639, 479, true}, 320, 200, 1, 1, "  ", false},
    };
    for (const Case& c : cases) {
        // Only this case's text may have colour 8 on the screen, because the expected pixels and
        // box are gathered by that colour.
        gfx::clearDevice();
        gfx::setViewport(c.view.left, c.view.top, c.view.right, c.view.bottom, c.view.clip);
        gfx::setTextStyle(gfx::kTriplexFont, gfx::kHorizontal, gfx::kUserCharSize);
        gfx::setUserCharSize(c.multiplier, c.divisor, c.multiplier, c.divisor);
        // The text on the last row is placed above its point; hung below it, it would be cut by
        // the screen's edge and go unrecorded.
        gfx::setTextJustify(gfx::kLeftText, c.y == 479 ? gfx::kBottomText : gfx::kTopText);
        gfx::setColour(8);
        const uint64_t from = gfx::textRecordEnd();
        gfx::outTextXY(c.x, c.y, c.text);
        const std::vector<uint64_t> numbers = strokeTextsSince(from);
        ASSERT_EQ(numbers.size(), c.recorded ? 1u : 0u) << c.label;
        if (!c.recorded) continue;
        std::string text;
        std::vector<uint32_t> pixels;
        ASSERT_TRUE(gfx::strokeTextEntry(numbers[0], text, pixels)) << c.label;
        EXPECT_EQ(text, c.text) << c.label;
        EXPECT_EQ(pixels, pixelsOf(8)) << c.label;
        gfx::TextRecordEntry e;
        gfx::textRecordEntry(numbers[0], e);
        const Extent lit = extentOf(8);
        EXPECT_EQ(e.colour, 8) << c.label;
        // Both boxes are in screen coordinates, also where the viewport starts at (100, 50).
        EXPECT_EQ(std::vector<int>({e.left, e.top, e.right, e.bottom}),
                  std::vector<int>({lit.left, lit.top, lit.right, lit.bottom}))
            << c.label;
    }
    gfx::setViewport(0, 0, 639, 479, true);
    std::string text;
    std::vector<uint32_t> pixels;
    EXPECT_FALSE(gfx::strokeTextEntry(gfx::textRecordEnd() - 1, text, pixels)) << "a Reset entry";
    const uint64_t first = gfx::textRecordEnd();
    // Runs once more than the number of texts kept, so the first one has been pushed out while the
    // newest can still be read.
    for (uint32_t i = 0; i <= gfx::kStrokeTextsKept; ++i) gfx::outTextXY(10, 10, "x");
    EXPECT_FALSE(gfx::strokeTextEntry(first, text, pixels)) << "more stroked texts than are kept";
    EXPECT_TRUE(gfx::strokeTextEntry(gfx::textRecordEnd() - 1, text, pixels));
}

TEST_F(GraphicsDeviceTest, SurfaceGenerationGrowsWithChanges) {
    uint64_t g = gfx::surface().generation;
    gfx::putPixel(1, 1, 3);
    EXPECT_GT(gfx::surface().generation, g);
    // One row of 640 pixels and one column further: the pixel (1, 1).
    EXPECT_EQ(gfx::surface().pixels[640 + 1], 3);
    EXPECT_EQ(gfx::getPixel(-1, 0), 0);  // off the screen
    EXPECT_EQ(gfx::getPixel(640, 0), 0);
}

}  // namespace

namespace {

// Shapes far larger than the screen are cut to it before they are filled, so
// they cost no more than a full screen.
TEST_F(GraphicsDeviceTest, HugeFillsAreCutToTheScreen) {
    gfx::setFillStyle(gfx::kSolidFill, 6);
    // These are the limits of a 16-bit coordinate. Each fill here has a colour of its own, so its
    // extent is not mixed with the one before.
    gfx::bar(-32768, -32768, 32767, 32767);
    EXPECT_EQ(extentOf(6).width(), 640);
    gfx::setFillStyle(gfx::kSolidFill, 2);
    gfx::setColour(2);
    // The right edge would be at 320 + 32767 = 33087, which no longer fits 16 bits.
    gfx::fillEllipse(320, 240, 32767, 32767);
    EXPECT_EQ(extentOf(2).height(), 480);
    gfx::setViewport(10, 10, 19, 19, true);
    gfx::setFillStyle(gfx::kSolidFill, 5);
    gfx::bar(-30000, -30000, 30000, 30000);
    EXPECT_EQ(extentOf(5).width(), 10);
}

}  // namespace
