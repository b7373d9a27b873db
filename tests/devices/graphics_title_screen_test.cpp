// The title screen's star field and name.
#include <gtest/gtest.h>

#include <set>

#include "../sky/sky_test_screen.h"
#include "shell/title_screen.h"

namespace {

// Draws the title screen on a test screen and judges it by its pixels. Each test starts a screen,
// draws the star field or the name, and then looks at the set of distinct nonzero colours gathered
// here; black counts as background and is left out.
std::set<int> coloursOnScreen() {
    std::set<int> colours;
    for (uint8_t p : screenPixels())
        if (p) colours.insert(p);
    return colours;
}

TEST(TitleScreenTest, StarFieldInWhiteAndGreys) {
    setenv("CELOVINE_CLOCK", "1994-06-15 21:30:00", 1);
    startTestScreen();
    drawStarField(500);
    EXPECT_EQ(coloursOnScreen(), (std::set<int>{7, 8, 15}));
    const int lit = litCount();
    EXPECT_GT(lit, 450) << "few points fall on the same pixel";
    EXPECT_LE(lit, 500);
    const std::vector<uint8_t> first = screenPixels();
    startTestScreen();
    drawStarField(500);
    EXPECT_TRUE(screenPixels() == first) << "a frozen clock gives the same field";
    // No point on the last row or column: x and y are taken modulo maxX and maxY.
    for (int x = 0; x <= 639; ++x) EXPECT_EQ(pixelAt(x, 479), 0);
    for (int y = 0; y <= 479; ++y) EXPECT_EQ(pixelAt(639, y), 0);
    unsetenv("CELOVINE_CLOCK");  // the later tests read the running clock
}

TEST(TitleScreenTest, StarFieldUsesTheGreyRampIn256Colours) {
    startTestScreen(ForcedGraphicsMode::SuperVga256, 2);
    drawStarField(500);
    const std::set<int> colours = coloursOnScreen();
    // The set must hold something before its smallest and largest members are read.
    ASSERT_FALSE(colours.empty());
    EXPECT_GE(*colours.begin(), 16);
    EXPECT_LE(*colours.rbegin(), 70);
}

TEST(TitleScreenTest, NameVersionAndLinesWithoutPauses) {
    startTestScreen();
    Settings title;
    title.skipPauses = 1;
    showTitle(title);
    const std::set<int> colours = coloursOnScreen();
    for (int c : {1, 9, 3, 11, 12}) EXPECT_EQ(colours.count(c), 1u) << "colour " << c;
}

}  // namespace
