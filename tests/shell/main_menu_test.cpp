// The main menu: the mouse's mapping onto the display lines, the walk of the
// setup grid, and the drawn screen's frame and labels.
#include "menus/main_menu.h"

#include <gtest/gtest.h>

#include "shell_test_support.h"
#include "test_settings.h"

namespace {

using shell_test::resetShellState;
using shell_test::screenCell;
using shell_test::screenRow;

// Exercises the main menu at three levels: a mouse chord and position to a key code, a key to the
// next cell of the setup grid, and settings to the characters and colours on the text screen. The
// two mapping tests are plain tables of calls that read no screen. The drawing tests reset the
// shell state first, because the settings, labels and screen cells outlive a single test, then
// draw and read cells, rows or label texts back.
TEST(MainMenuMouseTest, ChordsMapToKeys) {
    struct Case {
        const char* label;
        int16_t chord, x, y;
        int key;
    };
    // Positions count 8 to a text cell, so y 64 is row 64 / 8 + 1 = 9, and y 72 is row 10, which
    // holds no entry. x 232 begins the second column, since 231 still gives '1'. Chord bits are 1
    // left, 2 right, 4 centre.
    const Case cases[] = {
        {"right is Tab", 2, 0, 0, 9},
        {"left-right is Enter", 3, 0, 0, 13},
        {"centre is Enter", 4, 0, 0, 13},
        {"left-centre ignored", 5, 100, 64, 0},
        {"all three ignored", 7, 100, 64, 0},
        {"row 9 first third", 1, 40, 64, '1'},
        {"row 9 just below 232", 1, 231, 64, '1'},
        {"row 9 at 232", 1, 232, 64, '2'},
        {"row 9 at 408", 1, 408, 64, '3'},
        {"row 11 middle", 1, 300, 80, '5'},
        {"row 13 right", 1, 584, 96, '9'},
        {"row 15 left is help", 1, 40, 112, '0'},
        {"row 15 middle is info", 1, 300, 112, 'i'},
        {"row 15 right is Escape", 1, 500, 112, 27},
        {"between lines ignored", 1, 100, 72, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(mainMenuChordKey(c.chord, c.x, c.y), c.key);
    }
}

TEST(MainMenuGridTest, KeysWalkTheGrid) {
    struct Case {
        const char* label;
        int16_t from;
        int key;
        int16_t to;
    };
    // -1 means nothing is selected yet. Cells 0 to 9 form two rows of five, so down and up move
    // the index by 5: 4 + 5 = 9 and 6 - 5 = 1. Scan codes 75, 77, 72 and 80 are left, right, up
    // and down.
    const Case cases[] = {
        {"first Tab selects Time", -1, 9, 0},
        {"first right arrow selects Time", -1, 77, 0},
        {"first left arrow selects Restore", -1, 75, 9},
        {"first up selects Time", -1, 72, 0},
        {"first down selects Time", -1, 80, 0},
        {"Tab wraps after Restore", 9, 9, 0},
        {"left wraps before Time", 0, 75, 9},
        {"down from Trails", 4, 80, 9},
        {"up from View Angle", 6, 72, 1},
        {"other keys keep it", 3, 'x', 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(nextSetupSelection(c.from, c.key), c.to);
    }
}

TEST(MainMenuDrawTest, LabelsFollowTheSettings) {
    resetShellState();
    settings.viewDirection = 200;  // from a save file: shown as South
    settings.trails = 1;
    settings.zenithViewAngle = 5.25;
    MenuState menu;
    drawMainMenu(settings, menu);
    EXPECT_EQ(menu.viewDirectionIndex, 4);
    EXPECT_STREQ(setupLabel(4), "Trails On ");
    EXPECT_STREQ(setupLabel(5), "View Dir - S");
    // 5.25 is exact in binary, so the tie goes to the even digit and one decimal gives 5.2, padded
    // to four places.
    EXPECT_STREQ(setupLabel(6), "View Angle  5.2");
    settings.viewDirection = -50;  // outside a turn: the label keeps its text
    drawMainMenu(settings, menu);
    EXPECT_STREQ(setupLabel(5), "View Dir - S");
}

// Regression: an angle from a hand-edited save file wrote its whole value
// over the grid and the bottom frame.
TEST(MainMenuDrawTest, ViewAngleTooWideForTheLabelKeepsTheGrid) {
    struct Case {
        const char* label;
        double angle;
        const char* text;
    };
    // The number has four places after "View Angle ". 89.0 and -9.5 just fit, 100.0 needs five and
    // is replaced by four question marks, so the label keeps its length.
    const Case cases[] = {
        {"four places", 89.0, "View Angle 89.0"},
        {"negative in four places", -9.5, "View Angle -9.5"},
        {"five places", 100.0, "View Angle ????"},
        {"huge", 1e300, "View Angle ????"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        resetShellState();
        MenuState menu;
        settings.zenithViewAngle = c.angle;
        drawMainMenu(settings, menu);
        EXPECT_STREQ(setupLabel(6), c.text);
        EXPECT_EQ(screenCell(18, 24).character, 179);  // the cell's separators stay
        EXPECT_EQ(screenCell(34, 24).character, 179);
        EXPECT_EQ(screenCell(2, 25).character, 200);
    }
}

TEST(MainMenuDrawTest, FrameAndLinesStandInPlace) {
    resetShellState();
    MenuState menu;
    settings.menuBackground = 1;
    drawMainMenu(settings, menu);
    // Code page 437 line characters: 201 and 187 are the upper corners of the double frame, 209
    // and 207 join a single separator to a double line, 216 crosses the two, and 179 is the
    // separator itself.
    EXPECT_EQ(screenCell(2, 1).character, 201);
    EXPECT_EQ(screenCell(79, 1).character, 187);
    EXPECT_EQ(screenCell(18, 25).character, 207);
    EXPECT_EQ(screenCell(66, 21).character, 209);
    EXPECT_EQ(screenCell(34, 23).character, 216);
    EXPECT_EQ(screenCell(50, 22).character, 179);
    EXPECT_EQ(screenCell(1, 1).attribute, 0x1F);  // white on blue, also outside the frame
    // The search counts from 0, so 33 is screen column 34.
    EXPECT_EQ(screenRow(3).find("C E L O V I N E"), 33u);
    EXPECT_EQ(screenRow(9).find("1 - Horizon"), 10u);
}

TEST(MainMenuDrawTest, HighlightBlinksInLightRed) {
    resetShellState();
    MenuState menu;
    settings.menuBackground = 1;
    drawMainMenu(settings, menu);
    highlightSetup(7, 128);  // "Map Bounds", row 24, cell 3
    EXPECT_EQ(screenCell(37, 24).character, 'M');
    // Blink bit 0x80, blue background 0x10 and light red 12 add up to 0x9C.
    EXPECT_EQ(screenCell(37, 24).attribute, 0x80 | 0x10 | 12);
    highlightSetup(7, 0);
    EXPECT_EQ(screenCell(37, 24).attribute, 0x1F);
    showSetupDescription(7);
    EXPECT_EQ(screenRow(20).find("Press Retrn to Change Map Coordinates for Sky Map Display"),
              12u);  // column 13
}

}  // namespace
