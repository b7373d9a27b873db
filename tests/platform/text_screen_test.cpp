/*
 * Writes to the emulated text screen and checks the characters and attributes that end up in its
 * cell array. The window, cursor, attribute and cells are shared by the whole program, so the
 * fixture sets the 80-column colour mode before each test to start from a known screen. Cursor
 * positions given to gotoXY count from the window's corner, while rowText, attributeAt and
 * cursorPosition use screen coordinates, and the expected values convert between the two.
 */
#include "platform/text_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/graphics_device.h"

namespace text = plat::text;

namespace {

class TextScreenTest : public ::testing::Test {
  protected:
    void SetUp() override { text::setTextMode(text::kColour80); }

    // The characters of one screen row between two columns (1-based, inclusive).
    static std::string rowText(int row, int fromColumn = 1, int toColumn = text::kColumns) {
        std::string out;
        for (int column = fromColumn; column <= toColumn; ++column) {
            // Cells lie row after row from index 0, so the 1-based column 13 of row 7 is 6 * 80 +
            // 12 = 492.
            out += char(text::cells()[(row - 1) * text::kColumns + column - 1].character);
        }
        return out;
    }
    static uint8_t attributeAt(int column, int row) {
        return text::cells()[(row - 1) * text::kColumns + column - 1].attribute;
    }
};

TEST_F(TextScreenTest, PositionsAreRelativeToTheWindowAndIgnoredOutsideIt) {
    // The window is 10 columns by 3 rows. Its position (3, 2) is screen column 11 + 2 = 13, row 6
    // + 1 = 7, and the character written there moves the cursor on to column 14.
    text::setWindow(11, 6, 20, 8);
    EXPECT_EQ(text::whereX(), 1);
    EXPECT_EQ(text::whereY(), 1);
    text::gotoXY(3, 2);
    text::putChar('A');
    EXPECT_EQ(rowText(7, 13, 13), "A");
    text::gotoXY(11, 1);  // beyond the window's width
    text::gotoXY(1, 4);   // below it
    text::gotoXY(0, 1);
    EXPECT_EQ(text::whereX(), 4);
    EXPECT_EQ(text::whereY(), 2);
    int column, row;
    text::cursorPosition(column, row);
    EXPECT_EQ(column, 14);
    EXPECT_EQ(row, 7);
}

TEST_F(TextScreenTest, InvalidWindowsAreIgnored) {
    text::setWindow(5, 5, 10, 10);
    text::setWindow(0, 1, 10, 10);
    text::setWindow(1, 1, 81, 10);
    text::setWindow(10, 5, 9, 10);
    text::setWindow(1, 5, 10, 26);
    // The four bad windows have a column 0, a column 81, a left edge beyond the right one and a
    // row 26. Position (6, 6) is the last cell of the 5..10 window, so reaching it shows that
    // window is still in force.
    text::gotoXY(6, 6);
    EXPECT_EQ(text::whereX(), 6);
    text::gotoXY(7, 1);
    EXPECT_EQ(text::whereX(), 6);  // 7 would leave the 5..10 window
}

TEST_F(TextScreenTest, OutputWrapsAtTheWindowEdgeAndScrollsOnlyTheWindow) {
    text::gotoXY(1, 1);
    text::writeText("outside");
    text::setWindow(1, 2, 4, 3);
    text::writeText("abcdefg");
    EXPECT_EQ(rowText(2, 1, 4), "abcd");
    EXPECT_EQ(rowText(3, 1, 4), "efg ");
    // The h fills the last cell and the i needs a new row, so "efgh" moves up and "ij" starts the
    // row below.
    text::writeText("hij");  // the wrap after the window's last cell scrolls it
    EXPECT_EQ(rowText(2, 1, 4), "efgh");
    EXPECT_EQ(rowText(3, 1, 4), "ij  ");
    EXPECT_EQ(rowText(1, 1, 7), "outside");
    EXPECT_EQ(rowText(2, 5, 6), "  ");
}

TEST_F(TextScreenTest, ControlCharacters) {
    text::setWindow(3, 1, 20, 2);
    text::writeText("abc\bX");
    EXPECT_EQ(rowText(1, 3, 5), "abX");
    text::writeText("\rY");
    EXPECT_EQ(rowText(1, 3, 5), "YbX");
    // The Y left the cursor on screen column 4, so Z lands there on row 2.
    text::writeText("\nZ");  // line feed only: the column stays
    EXPECT_EQ(rowText(2, 4, 4), "Z");
    text::writeText("\r\b\b\a!");  // backspace stops at the window's left edge
    EXPECT_EQ(rowText(2, 3, 3), "!");
    // The cursor stands on screen column 4 after the "!", and the line feed keeps it there: column
    // 3 of the new row stays blank.
    text::writeText("\nlast");  // scrolls: row 2 moves up
    EXPECT_EQ(rowText(1, 3, 4), "!Z");
    EXPECT_EQ(rowText(2, 3, 7), " last");
}

TEST_F(TextScreenTest, AttributesAndBlink) {
    text::setTextColour(12 + text::kBlink);
    text::setTextBackground(1);
    EXPECT_EQ(text::textAttribute(), 0x80 | 0x10 | 12);
    // A colour without the blink value clears the blink bit set before, and the background bits
    // stay.
    text::setTextColour(3);
    EXPECT_EQ(text::textAttribute(), 0x10 | 3);
    text::setTextBackground(9);  // only 0..7
    EXPECT_EQ(text::textAttribute(), 0x10 | 3);
    text::putChar('q');
    EXPECT_EQ(attributeAt(1, 1), 0x13);
}

TEST_F(TextScreenTest, ClearWindowAndClearToLineEndUseTheCurrentAttribute) {
    text::writeText("0123456789");
    text::setWindow(3, 1, 6, 2);
    text::setTextAttribute(0x4E);
    text::gotoXY(2, 1);
    // Window column 2 is screen column 4, so columns 4 to 6 are blanked. The digits from column 7
    // on lie outside the window and keep their text and attribute.
    text::clearToLineEnd();
    EXPECT_EQ(rowText(1, 1, 10), "012   6789");
    EXPECT_EQ(attributeAt(6, 1), 0x4E);
    EXPECT_EQ(attributeAt(7, 1), 0x07);
    EXPECT_EQ(text::whereX(), 2);
    text::clearWindow();
    EXPECT_EQ(rowText(1, 1, 3), "01 ");
    EXPECT_EQ(attributeAt(3, 2), 0x4E);
    EXPECT_EQ(text::whereX(), 1);
    EXPECT_EQ(text::whereY(), 1);
}

TEST_F(TextScreenTest, FormattedOutputLongerThanAnyLine) {
    std::string long_text(300, 'x');
    // The 301 characters fill three rows of 80 and leave 61 for row 4: 60 times x, then the 7 in
    // column 61.
    EXPECT_EQ(text::printFormatted("%s%d", long_text.c_str(), 7), 301);
    EXPECT_EQ(rowText(4, 59, 62), "xx7 ");
}

TEST_F(TextScreenTest, TeletypeKeepsAttributesAndScrollsTheWholeScreen) {
    text::setTextAttribute(0x1F);
    text::clearWindow();
    text::setWindow(10, 10, 20, 12);
    text::gotoXY(1, 1);
    text::writeTeletype("T");
    EXPECT_EQ(rowText(10, 10, 10), "T");
    EXPECT_EQ(attributeAt(10, 10), 0x1F);
    // The output starts in column 11 of row 10: 70 characters finish that row, 15 * 80 fill rows
    // 11 to 25, and the last 10 force one scroll. That moves the T from row 10 to row 9 although
    // the window covers only rows 10 to 12.
    text::writeTeletype(std::string(16 * 80, 'y').c_str());  // down to the last row and beyond
    EXPECT_EQ(attributeAt(1, 25), 0x07);                     // the new row after a scroll
    EXPECT_EQ(attributeAt(1, 24), 0x1F);
    EXPECT_EQ(rowText(9, 10, 10), "T");
}

TEST_F(TextScreenTest, SavedCellsComeBackAndBadRectanglesAreRefused) {
    text::writeText("hello");
    // Three columns by two rows, the size of the rectangle from (2, 1) to (4, 2); a smaller buffer
    // would be overrun.
    text::Cell saved[3 * 2];
    ASSERT_TRUE(text::saveCells(2, 1, 4, 2, saved));
    text::gotoXY(1, 1);
    text::writeText("#####");
    ASSERT_TRUE(text::restoreCells(2, 1, 4, 2, saved));
    EXPECT_EQ(rowText(1, 1, 5), "#ell#");
    struct Case {
        const char* label;
        int left, top, right, bottom;
    };
    for (Case c :
         {Case{"column 0", 0, 1, 3, 1}, Case{"column 81", 78, 1, 81, 1}, Case{"row 26", 1, 25, 2, 26},
          Case{"reversed", 5, 1, 4, 1}, Case{"upside down", 1, 3, 2, 2}}) {
        EXPECT_FALSE(text::saveCells(c.left, c.top, c.right, c.bottom, saved)) << c.label;
        EXPECT_FALSE(text::restoreCells(c.left, c.top, c.right, c.bottom, saved)) << c.label;
    }
    EXPECT_FALSE(text::saveCells(1, 1, 1, 1, nullptr));
}

TEST_F(TextScreenTest, LeavingGraphicsBlanksTheScreenButKeepsTheWindow) {
    text::setWindow(5, 5, 20, 10);
    text::setTextAttribute(0x1E);
    text::writeText("menu");
    int16_t driver = plat::gfx::kVga, mode = 2;
    plat::gfx::open(driver, mode, "");
    plat::gfx::close();
    // The blanked cells take attribute 0x07, while the current attribute stays 0x1E for later
    // output.
    EXPECT_EQ(rowText(5, 5, 8), "    ");
    EXPECT_EQ(attributeAt(5, 5), 0x07);
    int column, row;
    text::cursorPosition(column, row);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(text::textAttribute(), 0x1E);
    // The cursor was left at the screen's corner, outside the window; position (1, 1) still means
    // screen cell (5, 5), which shows that the window was kept.
    text::gotoXY(1, 1);
    text::putChar('w');
    EXPECT_EQ(rowText(5, 5, 5), "w");
}

TEST_F(TextScreenTest, CursorShapeHidesWithBitFiveAndModeResetsIt) {
    int start, end;
    text::cursorShape(start, end);
    EXPECT_EQ(start, 6);
    EXPECT_EQ(end, 7);
    EXPECT_TRUE(text::cursorVisible());
    text::setCursorShape(0x20, 0);
    EXPECT_FALSE(text::cursorVisible());
    text::setCursorShape(0, 13);
    EXPECT_TRUE(text::cursorVisible());
    text::cursorShape(start, end);
    EXPECT_EQ(end, 13);
    // The generation must grow on a mode change even when the mode is the same as before.
    uint64_t before = text::generation();
    text::setTextMode(text::kColour80);
    EXPECT_GT(text::generation(), before);
    text::cursorShape(start, end);
    EXPECT_EQ(start, 6);
}

}  // namespace
