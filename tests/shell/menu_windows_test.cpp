// Menu windows: the frame, shadow and title they draw, the window they make
// current, and the exact screen they give back; centred text.
#include "menus/menu_windows.h"

#include <gtest/gtest.h>

#include <vector>

#include "shell_test_support.h"
#include "test_settings.h"

namespace {

using shell_test::resetShellState;
using shell_test::screenCell;
using shell_test::screenRow;

std::vector<plat::text::Cell> wholeScreen() {
    const plat::text::Cell* cells = plat::text::cells();
    return {cells, cells + plat::text::kColumns * plat::text::kRows};
}

void fillScreen() {
    plat::text::setTextAttribute(0x1E);
    for (int row = 1; row <= 25; ++row) {
        plat::text::gotoXY(1, row);
        for (int column = 1; column <= (row == 25 ? 79 : 80); ++column)
            plat::text::putChar('a' + (column + row) % 26);
    }
}

TEST(MenuWindowTest, OpenDrawsAndCloseGivesTheScreenBack) {
    resetShellState();
    settings.menuBackground = 1;
    fillScreen();
    const std::vector<plat::text::Cell> before = wholeScreen();
    MenuWindow window = openMenuWindow(settings, 10, 10, 37, 16, "Title");

    EXPECT_EQ(screenCell(10, 10).character, 218);
    EXPECT_EQ(screenCell(36, 10).character, 191);
    EXPECT_EQ(screenCell(36, 16).character, 217);
    EXPECT_EQ(screenCell(10, 10).attribute, 0x71);  // reversed: the menu colour on white (light grey)
    // The shadow: dark grey, characters kept, left of and below the frame.
    for (auto [column, row] : {std::pair{8, 11}, {9, 17}, {35, 17}, {8, 17}}) {
        SCOPED_TRACE(column * 100 + row);
        EXPECT_EQ(screenCell(column, row).attribute, 8);
        EXPECT_EQ(screenCell(column, row).character, before[(row - 1) * 80 + column - 1].character);
    }
    EXPECT_EQ(screenCell(8, 10).attribute, 0x1E);   // the top row has no shadow
    EXPECT_EQ(screenCell(37, 12).attribute, 0x1E);  // nor the right side
    EXPECT_EQ(screenRow(16).substr(20, 7), "\xC4Title\xC4");
    // The inside is the current window, cleared, with its own coordinates.
    plat::text::gotoXY(1, 1);
    plat::text::putChar('X');
    EXPECT_EQ(screenCell(11, 11).character, 'X');
    EXPECT_EQ(screenCell(12, 12).character, ' ');

    closeMenuWindow(window);
    const std::vector<plat::text::Cell> after = wholeScreen();
    for (size_t i = 0; i < before.size(); ++i) {
        ASSERT_EQ(after[i].character, before[i].character) << i;
        ASSERT_EQ(after[i].attribute, before[i].attribute) << i;
    }
    plat::text::gotoXY(80, 25);
    EXPECT_EQ(plat::text::whereX(), 80);  // the whole screen is the window again
}

TEST(MenuWindowTest, PlainColoursWithoutReverse) {
    resetShellState();
    settings.reverseSubmenus = 0;
    settings.menuBackground = 2;
    MenuWindow window = openMenuWindow(settings, 9, 5, 59, 22, "");
    EXPECT_EQ(screenCell(9, 5).attribute, 0x2F);
    closeMenuWindow(window);
}

TEST(MenuWindowTest, CentreTextColumns) {
    struct Case {
        int left, right;
        const char* text;
        size_t column;  // 0-based
    };
    const Case cases[] = {
        {1, 80, "Ctrl-Break Terminated Program at Your Request.", 18},
        {2, 79, "OR", 40},
        {2, 79, "C E L O V I N E", 33},
        {2, 17, "Time", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        resetShellState();
        centreText(c.left, c.right, c.text, 5);
        EXPECT_EQ(screenRow(5).find(c.text), c.column);
    }
}

}  // namespace
