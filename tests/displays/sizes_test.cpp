// The size comparison: radii at one scale, the texts with grouped digits,
// the not-to-scale ratio colour, the colours of bodies and of the other
// objects, and the drawn discs.
#include <gtest/gtest.h>

#include <string>

#include "../sky/sky_test_screen.h"
#include "devices/object_colours.h"
#include "displays/object_sizes.h"
#include "platform/keyboard.h"

namespace {

// Keys are cleared on both sides of a test because a leftover one would end the next display at
// once.
class SizesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        startTestScreen();
        plat::keys::clearKeys();
    }
    void TearDown() override { plat::keys::clearKeys(); }
};

// The colours of the pixels in a rectangle.
std::set<int> coloursIn(int left, int top, int right, int bottom) {
    // Both corners are included. Pixels of colour 0 are left out as background, so an area with
    // nothing drawn gives an empty set.
    std::set<int> colours;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (pixelAt(x, y) != 0) colours.insert(pixelAt(x, y));
    return colours;
}

// One pair of objects by table index, with the expected radii in pixels and the texts for
// diameters and ratio. A radius of 0 means less than a pixel at the common scale.
struct SizeCase {
    const char* label;
    int16_t a, b;
    int16_t radiusA, radiusB;
    const char* milesA;
    const char* milesB;
    const char* ratio;
};

TEST_F(SizesTest, RadiiAndTextsOnAVgaScreen) {
    const SizeCase cases[] = {
        {"Sun against Earth", 0, 3, 149, 1, "863,040 Miles", "7,909 Miles", "109.1 : 1.0"},
        {"Sun against Auriga B", 0, 11, 0, 149, "863,040 Miles", "1,736,000,000 Miles", "1.0 : 2,011.5"},
        {"the same object twice", 5, 5, 149, 149, "89,156 Miles", "89,156 Miles", "1.0 : 1.0"},
        {"a tiny moon against the Moon", 24, 10, 1, 149, "19 Miles", "1,860 Miles", "1.0 : 100.0"},
        {"below 1000 no comma", 27, 19, 140, 149, "93 Miles", "99 Miles", "1.0 : 1.1"},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Starting at -1 shows up a radius that was not written, since 0 is a valid result. The
        // larger object gets 149 pixels and the other its share: 149 * 7,909 / 863,040 = 1.37, so
        // the Earth gets 1.
        int16_t ra = -1, rb = -1;
        sizeRadii(c.a, c.b, ra, rb);
        EXPECT_EQ(ra, c.radiusA);
        EXPECT_EQ(rb, c.radiusB);
        EXPECT_EQ(sizeMilesText(c.a), c.milesA);
        EXPECT_EQ(sizeMilesText(c.b), c.milesB);
        EXPECT_EQ(sizeRatioText(c.a, c.b), c.ratio);
    }
}

TEST_F(SizesTest, ColoursFollowTheSymbolSet) {
    for (int16_t set = 0; set < kSymbolSetCount; ++set) {
        // Indexes 0 to 10 have colours of their own and 11 to 28 share that of 11. The two
        // functions take index and set in opposite order.
        for (int16_t index = 0; index <= 10; ++index)
            EXPECT_EQ(sizeObjectColour(index, set), objectColour(set, index));
        for (int16_t index = 11; index <= 28; ++index)
            EXPECT_EQ(sizeObjectColour(index, set), objectColour(set, 11));
    }
}

TEST_F(SizesTest, IndexOutOfTheTableIsBroughtToItsEnds) {
    EXPECT_EQ(clampSizeObject(-4), 0);
    EXPECT_EQ(clampSizeObject(29), 28);
    // The text function clamps by itself, so callers may pass an unchecked index.
    EXPECT_EQ(sizeMilesText(400), sizeMilesText(28));
}

TEST_F(SizesTest, SunAgainstEarthDrawsTwoFilledDiscsAndAGreyRatio) {
    // Queued first because showSizes waits for a key and returns it.
    plat::keys::pushKey('x');
    EXPECT_EQ(showSizes(0, 3, 0), 'x');
    const int sun = objectColour(0, 0), earth = objectColour(0, 3);
    // Centres and inside points are filled; the Sun's edge lies 149 pixels out.
    EXPECT_EQ(pixelAt(159, 239), sun);
    // 140 pixels out is inside the radius of 149 and 155 is outside.
    EXPECT_EQ(pixelAt(159 + 140, 239), sun);
    EXPECT_EQ(pixelAt(159 + 155, 239), 0);
    EXPECT_EQ(pixelAt(479, 239), earth);
    EXPECT_EQ(coloursIn(470, 230, 488, 248), std::set<int>{earth});
    // The ratio below the discs, the diameters above them.
    EXPECT_EQ(coloursIn(250, 7 * 479 / 8, 390, 7 * 479 / 8 + 8), std::set<int>{8});
    // Colour 8, grey, means that both discs are true to scale; the next test expects 4, red, where
    // one is not.
    EXPECT_EQ(coloursIn(100, 5, 220, 13), std::set<int>{8});
}

TEST_F(SizesTest, AnObjectTooSmallToDrawIsOnePixelAndTheRatioTurnsRed) {
    plat::keys::pushKey(27);
    showSizes(0, 11, 0);
    // Radius 0 still lights the centre pixel, and nothing else within 3 pixels of it.
    EXPECT_EQ(litAround(159, 239, 3), (Offsets{{0, 0}}));
    EXPECT_EQ(coloursIn(250, 7 * 479 / 8, 390, 7 * 479 / 8 + 8), std::set<int>{4});
}

TEST_F(SizesTest, AnExtendedKeyEndsTheDisplayWithItsScanCodeRead) {
    plat::keys::pushExtendedKey(plat::keys::kScanUp);
    // An extended key returns 0, and its second code must be taken off the queue too, or the next
    // reader would see it as a key.
    EXPECT_EQ(showSizes(3, 10, 0), 0);
    EXPECT_FALSE(plat::keys::keyQueued());
}

}  // namespace
