// The help pages: paging, leaving early, and the layout of the key lines.
#include "displays/help_pages.h"

#include <gtest/gtest.h>

#include <string>

#include "../menus/menu_test_screen.h"

namespace {

using namespace menutest;

int rowOf(const std::string& text) {
    for (int row = 1; row <= plat::text::kRows; ++row)
        if (screenRow(row).find(text) != std::string::npos) return row;
    return 0;
}

TEST(HelpPagesTest, LeavingEarly) {
    const struct {
        const char* label;
        int key;
    } cases[] = {{"Escape", 27}, {"left and right buttons", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        freshScreen();
        typeKeys({c.key, 'x'});
        EXPECT_EQ(showHelp(), c.key);
        EXPECT_NE(rowOf("Mouse Button Notation"), 0) << "page 1 stays on the screen";
        EXPECT_TRUE(plat::keys::keyWaiting()) << "page 2 was not waited on";
        plat::keys::clearKeys();
    }
}

TEST(HelpPagesTest, AnyKeyTurnsThePageAndTheLastPageEndsOnAnyKey) {
    freshScreen();
    // A left click, an arrow key (two codes, one page) and ordinary keys.
    typeKeys({1, 0, 72, 'a', 13, ' ', '9', 'q', 27});
    EXPECT_EQ(showHelp(), 27);
    EXPECT_FALSE(plat::keys::keyWaiting());
    EXPECT_NE(rowOf("Size Display"), 0);
    EXPECT_NE(rowOf("NOTE: A Size Ratio written in Red indicates that the screen"), 0);
}

// The page with the most lines must fit the screen without scrolling.
TEST(HelpPagesTest, KeyLinesOfTheSkyMapPage) {
    freshScreen();
    typeKeys({'a', 'a', 'a', 27});
    showHelp();
    EXPECT_EQ(rowOf("Sky Map Display"), 1);
    const int keysRow = rowOf("CONTROL KEYS for this display are:");
    ASSERT_NE(keysRow, 0);
    EXPECT_EQ(screenRow(keysRow + 1),
              std::string("Left / Right Arrows: Pan Display Window Left / Right  ( L-C ) ( C-R )") +
                  std::string(11, ' '));
    const int pauseRow = rowOf("  p: Pause the Updating of the Display  ( L )");
    ASSERT_NE(pauseRow, 0);
    EXPECT_EQ(screenRow(pauseRow).substr(0, 21), std::string(18, ' ') + "p: ");
    EXPECT_EQ(screenRow(pauseRow + 1).substr(0, 42), std::string(22, ' ') + "and Enter Pick mode.");
    EXPECT_NE(rowOf(" ( L-C-R ): Changes ( L-C ) ( C-R ) buttons between left/right and up/down"), 0);
    EXPECT_NE(rowOf("   Any key ( L ) Continues or ESC ( L-R ) to Exit ..."), 0);
    // Key names light red, meanings cyan, buttons light green.
    EXPECT_EQ(cellAttribute(19, pauseRow) & 0x0f, 12);
    EXPECT_EQ(cellAttribute(22, pauseRow) & 0x0f, 3);
    EXPECT_EQ(cellAttribute(58, pauseRow) & 0x0f, 10);
}

}  // namespace
