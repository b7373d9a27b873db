// What the terminal display writes: the text screen by difference, the
// graphics screen reduced to cells with its stars and texts kept, and sixel
// images (read back by a small sixel reader).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/backends/terminal/terminal_picture.h"
#include "platform/backends/terminal/terminal_text_painter.h"
#include "platform/fonts/font8x8.h"
#include "platform/text_palette.h"

namespace {

using plat::text::Cell;
using namespace plat::term;

std::vector<Cell> blankScreen() {
    return std::vector<Cell>(static_cast<size_t>(plat::text::kColumns) * plat::text::kRows, Cell{});
}

TEST(TerminalTextPaintTest, PaintsOnlyWhatChanged) {
    TextPainter painter;
    std::vector<Cell> cells = blankScreen();
    cells[0] = Cell{0xC9, 0x1F};  // '╔' white on blue
    TextCursorLook cursor;
    std::string first;
    paintText(painter, cells.data(), cursor, first);
    EXPECT_NE(first.find("\xe2\x95\x94"), std::string::npos);
    EXPECT_GT(first.size(), 2000u);  // every cell the first time

    std::string unchanged;
    paintText(painter, cells.data(), cursor, unchanged);
    EXPECT_EQ(unchanged, "");

    cells[2 * plat::text::kColumns + 9] = Cell{'X', 0x8C};  // row 3, column 10, blinking light red
    std::string one;
    paintText(painter, cells.data(), cursor, one);
    EXPECT_EQ(one, "\x1b[3;10H\x1b[0;5;91;40mX");

    // The screen's place on a larger terminal moves what is written.
    invalidateText(painter);
    painter.originColumn = 11;
    painter.originRow = 3;
    std::string moved;
    paintText(painter, cells.data(), cursor, moved);
    EXPECT_NE(moved.find("\x1b[3;11H"), std::string::npos);
    EXPECT_NE(moved.find("\x1b[27;11H"), std::string::npos);  // the last row
}

TEST(TerminalTextPaintTest, AttributesAndCharacters) {
    struct Case {
        const char* label;
        int attribute;
        const char* sgr;
    } const cases[] = {
        {"light grey on black", 0x07, "\x1b[0;37;40m"},
        {"yellow on blue", 0x1E, "\x1b[0;93;44m"},
        {"brown on cyan", 0x36, "\x1b[0;33;46m"},
        {"blinking white on red", 0xCF, "\x1b[0;5;97;41m"},
    };
    for (const Case& c : cases) {
        std::string out;
        appendAttributeSgr(out, c.attribute);
        EXPECT_EQ(out, c.sgr) << c.label;
    }
    TextPainter painter;
    std::vector<Cell> cells = blankScreen();
    cells[0] = Cell{0, 0x07};     // code 0 shows as a blank, never as a control byte
    cells[1] = Cell{0xF8, 0x07};  // degree sign
    cells[2] = Cell{0x1B, 0x07};  // the screen symbol of code 27, not an Escape
    std::string out;
    paintText(painter, cells.data(), TextCursorLook{}, out);
    EXPECT_EQ(out.find("\x1b[0;37;40m \xc2\xb0\xe2\x86\x90"), out.find("\x1b[0;37;40m"));
    // A symbol may be drawn two cells wide: the next cell is reached by a move.
    EXPECT_NE(out.find("\xe2\x86\x90\x1b[1;4H "), std::string::npos);
}

TEST(TerminalTextPaintTest, CursorShownWhereTheScreenHasIt) {
    TextPainter painter;
    std::vector<Cell> cells = blankScreen();
    TextCursorLook cursor{true, 5, 7, false};
    std::string out;
    paintText(painter, cells.data(), cursor, out);
    const std::string tail = "\x1b[7;5H\x1b[3 q\x1b[?25h";
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
    cursor.visible = false;
    std::string hidden;
    paintText(painter, cells.data(), cursor, hidden);
    EXPECT_EQ(hidden, "\x1b[?25l");
}

// A screen of 25 rows on a terminal of 24: the row left out is one that
// holds nothing of its own, so that everything written stays in view.
TEST(TerminalTextPaintTest, RowLeftOutOnA24RowTerminalLosesLeast) {
    const auto line = [](std::vector<Cell>& cells, int row, const char* text, uint8_t attribute) {
        for (int column = 0; column < plat::text::kColumns; ++column) {
            const char c = column < int(std::strlen(text)) ? text[column] : ' ';
            cells[size_t(row) * plat::text::kColumns + column] = Cell{uint8_t(c), attribute};
        }
    };
    const auto full = [&](std::vector<Cell>& cells) {
        for (int row = 0; row < plat::text::kRows; ++row)
            line(cells, row, ("row " + std::to_string(row)).c_str(), 0x07);
    };
    std::vector<Cell> cells = blankScreen();
    full(cells);
    EXPECT_EQ(rowToLeaveOut(cells.data(), -1, -1), plat::text::kRows - 1) << "every row its own: the last";
    EXPECT_EQ(rowToLeaveOut(cells.data(), -1, plat::text::kRows - 1), 0)
        << "the cursor on the last: the first";
    line(cells, 10, "", 0x17);  // a blank row, blue
    EXPECT_EQ(rowToLeaveOut(cells.data(), -1, -1), 10) << "a blank row";
    EXPECT_EQ(rowToLeaveOut(cells.data(), -1, 10), plat::text::kRows - 1) << "not the cursor's row";
    line(cells, 5, "| inside a frame |", 0x1F);
    line(cells, 6, "| inside a frame |", 0x1F);
    line(cells, 20, "| inside a frame |", 0x1F);
    line(cells, 21, "| inside a frame |", 0x1F);
    EXPECT_EQ(rowToLeaveOut(cells.data(), -1, -1), 21) << "the lowest row like the one above";
    EXPECT_EQ(rowToLeaveOut(cells.data(), 6, -1), 6) << "the row left out before, while it still can be";
    line(cells, 6, "| now with text |", 0x1F);
    EXPECT_EQ(rowToLeaveOut(cells.data(), 6, -1), 21) << "the row left out before, now with text";

    // Painted, the rows below the left-out one move up one.
    TextPainter painter;
    painter.leftOutRow = 21;
    std::string out;
    paintText(painter, cells.data(), TextCursorLook{true, 1, 25, false}, out);
    EXPECT_NE(out.find("\x1b[23;1Hrow 23"), std::string::npos);
    EXPECT_EQ(out.find("\x1b[25;1H"), std::string::npos) << "nothing below the terminal's last row";
    EXPECT_NE(out.find("\x1b[24;1H\x1b[3 q"), std::string::npos) << "the cursor on the last row shown";
}

// Regression: the request was cut at the terminal's width ("...at least
// 80x24 (it"), losing the sizes. It wraps at blanks instead.
TEST(TerminalTextPaintTest, EnlargeRequestWasCutAtTheTerminalsWidth) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(enlargeRequest(79, 20, 80, 24),
              Lines{"Celovine: please enlarge the terminal to at least 80x24 (it is 79x20)."});
    EXPECT_EQ(enlargeRequest(30, 40, 80, 24),
              (Lines{"Celovine: please enlarge the", "terminal to at least 80x24 (it", "is 30x40)."}));
    for (const std::string& line : enlargeRequest(4, 40, 80, 24)) EXPECT_LE(line.size(), 4u) << line;
}

TEST(TerminalCellsTest, LayoutKeepsTheShapeAndRoomForText) {
    struct Case {
        const char* label;
        int columns, rows, width, height;
        CellLayout expected;
    } const cases[] = {
        {"100x30: as high as the terminal", 100, 30, 640, 480, {10, 0, 80, 30}},
        {"200x50: a 4:3 picture", 200, 50, 640, 480, {33, 0, 133, 50}},
        {"80x25: widened to a cell for each character", 80, 25, 640, 480, {0, 0, 80, 25}},
        {"wide and low terminal", 300, 30, 320, 200, {110, 0, 80, 30}},
    };
    for (const Case& c : cases) {
        const CellLayout got = layoutCells(c.columns, c.rows, c.width, c.height);
        EXPECT_EQ(got.originColumn, c.expected.originColumn) << c.label;
        EXPECT_EQ(got.originRow, c.expected.originRow) << c.label;
        EXPECT_EQ(got.columns, c.expected.columns) << c.label;
        EXPECT_EQ(got.rows, c.expected.rows) << c.label;
    }
}

// A black framebuffer with the given pixels set.
struct Fixture {
    int width = 640, height = 480;
    std::vector<uint8_t> pixels = std::vector<uint8_t>(640 * 480, 0);
    uint8_t palette[256 * 3] = {};
    Fixture() { std::memcpy(palette, plat::text::kTextPaletteRgb, sizeof plat::text::kTextPaletteRgb); }
    void set(int x, int y, uint8_t colour) { pixels[static_cast<size_t>(y) * width + x] = colour; }
    void text(int x, int y, const char* s, uint8_t colour) {
        for (; *s; ++s, x += 8)
            for (int row = 0; row < 8; ++row)
                for (int column = 0; column < 8; ++column)
                    if (plat::fonts::kFont8x8[static_cast<unsigned char>(*s)][row] & (0x80 >> column))
                        set(x + column, y + row, colour);
    }
    Picture picture() const { return Picture{width, height, pixels.data(), palette}; }
};

TEST(TerminalCellsTest, ReductionKeepsSinglePixels) {
    Fixture f;
    f.set(333, 222, 15);  // one white star
    for (int x = 96; x < 104; ++x)
        for (int y = 96; y < 104; ++y) f.set(x, y, x < 103 ? 2 : 14);  // mostly green, a yellow edge
    std::vector<uint8_t> scaled;
    scalePicture(f.picture(), 80, 60, scaled);
    int lit = 0;
    for (uint8_t v : scaled) lit += v != 0;
    EXPECT_EQ(scaled[size_t(222 / 8) * 80 + 333 / 8], 15);
    EXPECT_EQ(scaled[size_t(12) * 80 + 12], 2) << "the most frequent colour of the square wins";
    EXPECT_EQ(lit, 2);  // the star and the square, nothing smeared
}

TEST(TerminalCellsTest, TextIsFoundAsLinesAndLinesOfDashesAreNot) {
    Fixture f;
    f.text(213, 3, "Real Time 14:37", 8);
    for (int x = 0; x < 640; ++x) f.set(x, 40, 7);  // a horizontal line: '_' squares above it
    f.set(500, 300, 15);                            // a star
    f.text(600, 400, ".", 15);                      // a lone dot is a star, not text
    f.set(213 + 8 + 7, 3, 15);                      // a star in the corner of the 'e' square
    f.set(213 + 4 * 8 + 3, 3 + 1, 15);              // and one in the space between the words
    std::vector<FoundGlyph> glyphs;
    findBitmapText(f.picture(), glyphs);
    std::vector<TextRun> runs;
    textRuns(f.picture(), glyphs, runs);
    ASSERT_EQ(runs.size(), 1u);
    std::string line;
    for (const FoundGlyph& g : runs[0].glyphs) line += char(g.code);
    EXPECT_EQ(line, "Real Time 14:37");
    EXPECT_EQ(runs[0].x, 213);
    EXPECT_EQ(runs[0].glyphs[0].colour, 8);

    // In cells the line reads as characters in its own colour, whole even
    // where the cells are narrower than the font's characters.
    for (const int columns : {100, 200}) {
        CellPainter painter;
        const CellLayout layout = layoutCells(columns, columns / 4 + 5, 640, 480);
        std::vector<TermCell> cells;
        pictureCells(painter, f.picture(), layout, cells);
        std::u32string row;
        for (int column = 0; column < layout.columns; ++column) row += cells[size_t(column)].glyph;
        const size_t at = row.find(U"Real Time 14:37");
        ASSERT_NE(at, std::u32string::npos) << columns << " columns";
        EXPECT_EQ(cells[at].foreground, 0x555555u);
    }
}

TEST(TerminalCellsTest, BrailleDotsKeepSinglePixels) {
    Fixture f;
    f.set(333, 222, 14);  // one yellow star: dot (83, 55) of 160 x 120
    CellPainter painter;
    painter.braille = true;
    const CellLayout layout = layoutCells(100, 30, 640, 480);
    std::vector<TermCell> cells;
    pictureCells(painter, f.picture(), layout, cells);
    int lit = 0;
    for (const TermCell& c : cells) lit += c.glyph != U' ';
    EXPECT_EQ(lit, 1);
    const TermCell& star = cells[size_t(13) * layout.columns + 41];
    EXPECT_EQ(star.glyph, U'\u2880');  // the right dot of the bottom row
    EXPECT_EQ(star.foreground, 0xFFFF55u);
}

// Scaled, a line of text is wider than the cells its characters take; its
// pixels must not stand as dots on either side of it (the time line and the
// status line in braille).
TEST(TerminalCellsTest, TextLinesLeaveNoStrayDotsBesideThem) {
    Fixture f;
    f.text(224, 0, "6/15/1994  21:30:00 DST", 14);
    f.text(240, 472, "Updating: Real Time", 11);
    for (const bool braille : {true, false}) {
        CellPainter painter;
        painter.braille = braille;
        const CellLayout layout = layoutCells(120, 40, 640, 480);
        std::vector<TermCell> cells;
        pictureCells(painter, f.picture(), layout, cells);
        for (const int row : {0, layout.rows - 1}) {
            std::u32string line;
            for (int column = 0; column < layout.columns; ++column)
                line += cells[size_t(row) * layout.columns + column].glyph;
            const size_t first = line.find_first_not_of(U' '), last = line.find_last_not_of(U' ');
            ASSERT_NE(first, std::u32string::npos);
            const std::u32string shown = line.substr(first, last - first + 1);
            EXPECT_TRUE(shown == U"6/15/1994  21:30:00 DST" || shown == U"Updating: Real Time")
                << (braille ? "braille" : "cells") << ", row " << row;
        }
    }
}

TEST(TerminalCellsTest, PaintsChangedCellsOnly) {
    Fixture f;
    CellPainter painter;
    const CellLayout layout = layoutCells(100, 30, 640, 480);
    std::vector<TermCell> cells;
    pictureCells(painter, f.picture(), layout, cells);
    std::string first;
    paintCells(painter, cells, layout, first);
    f.set(8 * 5, 16 * 2, 12);  // upper half of the cell at column 6, row 3 (of the picture)
    pictureCells(painter, f.picture(), layout, cells);
    std::string second;
    paintCells(painter, cells, layout, second);
    EXPECT_EQ(second, "\x1b[3;16H\x1b[91m\xe2\x96\x80");  // '▀' light red over black
}

TEST(TerminalSixelTest, ImageStaysWithinWhatTheTerminalDraws) {
    struct Case {
        const char* label;
        int areaWidth, areaHeight, limitWidth, limitHeight, width, height;
    } const cases[] = {
        {"120x40 xterm, no limit told: under 1000x1000", 1080, 780, 999, 999, 999, 744},
        {"xterm's own answer", 1080, 780, 1000, 1000, 1000, 750},
        {"a small limit", 1080, 780, 640, 480, 640, 480},
        {"a wide area: the height rules", 2000, 600, 4096, 4096, 800, 600},
        {"within the limit", 800, 700, 999, 999, 800, 600},
        {"no room", 0, 0, 999, 999, 0, 0},
    };
    for (const Case& c : cases) {
        int width = -1, height = -1;
        sixelImageSize(c.areaWidth, c.areaHeight, c.limitWidth, c.limitHeight, width, height);
        EXPECT_EQ(width, c.width) << c.label;
        EXPECT_EQ(height, c.height) << c.label;
        EXPECT_EQ(height % 6, 0) << c.label;
    }
}

// Reads a sixel image back into palette indices (the raster size given).
std::vector<int> readSixel(const std::string& data, int& width, int& height) {
    std::vector<int> pixels;
    size_t i = data.find('q');
    int x = 0, band = 0, colour = 0;
    width = height = 0;
    auto number = [&](size_t& at) {
        int v = 0;
        while (at < data.size() && data[at] >= '0' && data[at] <= '9') v = v * 10 + (data[at++] - '0');
        return v;
    };
    for (++i; i < data.size() && data[i] != '\x1b';) {
        const char c = data[i];
        if (c == '"') {
            ++i;
            number(i), ++i, number(i), ++i;
            width = number(i), ++i;
            height = number(i);
            pixels.assign(static_cast<size_t>(width) * height, -1);
        } else if (c == '#') {
            ++i;
            colour = number(i);
            while (i < data.size() && data[i] == ';') ++i, number(i);
        } else if (c == '$' || c == '-') {
            x = 0;
            band += c == '-';
            ++i;
        } else {
            int repeat = 1;
            if (c == '!') ++i, repeat = number(i);
            const int bits = data[i++] - 63;
            for (int r = 0; r < repeat; ++r, ++x)
                for (int b = 0; b < 6; ++b)
                    if ((bits >> b) & 1 && x < width && band * 6 + b < height)
                        pixels[static_cast<size_t>(band * 6 + b) * width + x] = colour;
        }
    }
    return pixels;
}

TEST(TerminalSixelTest, ImageReadsBackPixelForPixel) {
    const int width = 23, height = 14;  // a partial last band and runs of every length
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels[size_t(y) * width + x] = uint8_t(x < 9 ? 0 : (x * y) % 5 + 3);
    uint8_t palette[256 * 3] = {};
    palette[7 * 3] = 255;
    std::string out;
    encodeSixel(pixels.data(), width, height, palette, out);
    EXPECT_EQ(out.rfind("\x1bP", 0), 0u);
    EXPECT_EQ(out.substr(out.size() - 2), "\x1b\\");
    EXPECT_NE(out.find("#7;2;100;0;0"), std::string::npos);
    int readWidth = 0, readHeight = 0;
    const std::vector<int> back = readSixel(out, readWidth, readHeight);
    ASSERT_EQ(readWidth, width);
    ASSERT_EQ(readHeight, height);
    for (size_t i = 0; i < pixels.size(); ++i) ASSERT_EQ(back[i], pixels[i]) << "pixel " << i;
}

}  // namespace
