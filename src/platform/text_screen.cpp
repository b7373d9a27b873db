// The 80x25 text screen: a cell array with a text window, a cursor and the
// console output rules of the DOS console (window-relative positions, output
// that wraps and scrolls inside the window, teletype output over the whole
// screen).
#include "platform/text_screen.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace plat::text {

namespace {

// Colour 7 on background 0 with the blink bit 0x80 clear.
constexpr uint8_t kDefaultAttribute = 0x07;
constexpr int kDefaultCursorStart = 6;
constexpr int kDefaultCursorEnd = 7;

// The window always lies within the screen, and the cursor does too, but the cursor can stand
// outside the window after teletype output or clearForModeChange.
struct Screen {
    Cell cells[kRows * kColumns];
    int left = 1, top = 1, right = kColumns, bottom = kRows;  // the window, whole-screen coordinates
    int column = 1, row = 1;                                  // the cursor, whole-screen coordinates
    uint8_t attribute = kDefaultAttribute;
    int cursorStart = kDefaultCursorStart, cursorEnd = kDefaultCursorEnd;
    // Starts at 1, so a reader that remembers 0 sees the first screen as new.
    uint64_t generation = 1;
};

Screen screen;

// Coordinates count from 1 and are not checked: column 1, row 1 is index 0, and column 80, row 25
// is 24 * 80 + 79 = 1999.
Cell& cellAt(int column, int row) {
    return screen.cells[(row - 1) * kColumns + (column - 1)];
}

// Called after changes to cells, window or cursor, so that readers can tell by generation() that a
// redraw is due. The colour setters skip it because they affect later output only.
void changed() {
    ++screen.generation;
}

// Moves the rows top+1..bottom of the columns left..right up by one and
// blanks the last row with the given attribute.
void scrollUp(int left, int top, int right, int bottom, uint8_t attribute) {
    // Goes from the top down so that each row is copied before it is overwritten. With a single
    // row nothing is copied and the row is just blanked.
    for (int row = top; row < bottom; ++row) {
        std::copy(&cellAt(left, row + 1), &cellAt(right, row + 1) + 1, &cellAt(left, row));
    }
    std::fill(&cellAt(left, bottom), &cellAt(right, bottom) + 1, Cell{' ', attribute});
}

void fillRow(int row, int fromColumn, int toColumn, Cell cell) {
    // The cursor can be right of the window after teletype output; clearToLineEnd then has nothing
    // to fill.
    if (fromColumn > toColumn) return;
    std::fill(&cellAt(fromColumn, row), &cellAt(toColumn, row) + 1, cell);
}

// One line down inside the window, scrolling the window at its bottom.
void windowLineFeed() {
    if (screen.row < screen.bottom) {
        ++screen.row;
    } else {
        // The cursor row stays as it is; the text moves up instead, and the new row takes the
        // current attribute.
        scrollUp(screen.left, screen.top, screen.right, screen.bottom, screen.attribute);
    }
}

bool validRectangle(int left, int top, int right, int bottom) {
    return left >= 1 && top >= 1 && right <= kColumns && bottom <= kRows && left <= right && top <= bottom;
}

}  // namespace

void setTextMode(int /*mode*/) {
    // Only the 80-column colour mode exists; every mode number selects it.
    screen.left = 1, screen.top = 1, screen.right = kColumns, screen.bottom = kRows;
    screen.attribute = kDefaultAttribute;
    // Cells return to the defaults of Cell, whatever colours were in use.
    std::fill(std::begin(screen.cells), std::end(screen.cells), Cell{});
    screen.column = 1, screen.row = 1;
    screen.cursorStart = kDefaultCursorStart, screen.cursorEnd = kDefaultCursorEnd;
    changed();
}

// Unlike setTextMode, keeps the window, the attribute and the cursor shape. The cursor goes to the
// corner of the whole screen, even if the window starts elsewhere.
void clearForModeChange() {
    std::fill(std::begin(screen.cells), std::end(screen.cells), Cell{});
    screen.column = 1, screen.row = 1;
    changed();
}

void setWindow(int left, int top, int right, int bottom) {
    // A bad rectangle is ignored whole: the old window and cursor stay.
    if (!validRectangle(left, top, right, bottom)) return;
    screen.left = left, screen.top = top, screen.right = right, screen.bottom = bottom;
    screen.column = left, screen.row = top;
    changed();
}

void clearWindow() {
    for (int row = screen.top; row <= screen.bottom; ++row) {
        fillRow(row, screen.left, screen.right, Cell{' ', screen.attribute});
    }
    screen.column = screen.left, screen.row = screen.top;
    changed();
}

// Clears from the cursor's own cell to the right edge of the window, without moving the cursor.
void clearToLineEnd() {
    fillRow(screen.row, screen.column, screen.right, Cell{' ', screen.attribute});
    changed();
}

void gotoXY(int column, int row) {
    // With a window starting at column 10, row 5, position 3, 2 becomes column 12, row 6 of the
    // screen. A position outside the window is ignored, not clamped.
    int x = screen.left + column - 1, y = screen.top + row - 1;
    if (column < 1 || row < 1 || x > screen.right || y > screen.bottom) return;
    screen.column = x, screen.row = y;
    changed();
}

int whereX() {
    return screen.column - screen.left + 1;
}
int windowColumns() {
    return screen.right - screen.left + 1;
}
int whereY() {
    return screen.row - screen.top + 1;
}

void setTextColour(int colour) {
    // The mask 0x8F takes the blink bit along with the colour: 0x17 with colour 0x8E gives 0x10 |
    // 0x8E = 0x9E. A colour without 0x80 therefore turns blinking off.
    screen.attribute = uint8_t((screen.attribute & 0x70) | (colour & 0x8F));
}
void setTextBackground(int colour) {
    // Only three bits of background fit; blink and foreground stay. 0x9E with background 4 gives
    // 0x8E | 0x40 = 0xCE.
    screen.attribute = uint8_t((screen.attribute & 0x8F) | ((colour & 0x07) << 4));
}
void setTextAttribute(int attribute) {
    screen.attribute = uint8_t(attribute);
}
int textAttribute() {
    return screen.attribute;
}

void putChar(int character) {
    switch (character) {
        case '\r':
            screen.column = screen.left;
            break;
        case '\n':
            // Moves down only; the column is kept, so a new line from the left edge needs '\r' as
            // well.
            windowLineFeed();
            break;
        case '\b':
            // Steps back without erasing, and stops at the window's left edge.
            if (screen.column > screen.left) --screen.column;
            break;
        case '\a':
            return;
        default:
            cellAt(screen.column, screen.row) = Cell{uint8_t(character), screen.attribute};
            // Wraps as soon as the last column is filled, so a character in the window's bottom
            // right cell scrolls the window at once.
            if (++screen.column > screen.right) {
                screen.column = screen.left;
                windowLineFeed();
            }
    }
    changed();
}

void writeText(const char* text) {
    if (!text) return;
    for (const char* p = text; *p; ++p) putChar(static_cast<unsigned char>(*p));
}

int printFormattedV(const char* format, va_list args) {
    if (!format) return 0;
    char small[256];
    va_list copy;
    va_copy(copy, args);
    // Formats from a copy because vsnprintf uses up its argument list, and args may be needed for
    // a second pass.
    int length = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (length < 0) return length;
    // The length leaves out the terminator: 255 characters still fit, while 256 need the second
    // pass with 257 bytes.
    if (length < int(sizeof small)) {
        writeText(small);
        return length;
    }
    std::vector<char> large(size_t(length) + 1);
    std::vsnprintf(large.data(), large.size(), format, args);
    writeText(large.data());
    return length;
}

int printFormatted(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int length = printFormattedV(format, args);
    va_end(args);
    return length;
}

// Ignores the window: it wraps at column 80, scrolls the whole screen and may leave the cursor
// outside the window.
void writeTeletype(const char* text) {
    if (!text) return;
    for (const char* p = text; *p; ++p) {
        unsigned char character = static_cast<unsigned char>(*p);
        bool lineFeed = false;
        switch (character) {
            case '\r':
                screen.column = 1;
                break;
            case '\n':
                lineFeed = true;
                break;
            case '\b':
                if (screen.column > 1) --screen.column;
                break;
            case '\a':
                break;
            default:
                // Replaces the character only, so the cell keeps the colours it had.
                cellAt(screen.column, screen.row).character = character;
                if (++screen.column > kColumns) {
                    screen.column = 1;
                    lineFeed = true;
                }
        }
        if (lineFeed) {
            if (screen.row < kRows) {
                ++screen.row;
            } else {
                // The new bottom row gets the default attribute, not the current one.
                scrollUp(1, 1, kColumns, kRows, kDefaultAttribute);
            }
        }
    }
    changed();
}

// Takes whole-screen coordinates, whatever the window is. The buffer receives the rows without
// gaps and must hold width times height cells: columns 10 to 12 of rows 5 and 6 need 6.
bool saveCells(int left, int top, int right, int bottom, Cell* buffer) {
    if (!buffer || !validRectangle(left, top, right, bottom)) return false;
    for (int row = top; row <= bottom; ++row) {
        buffer = std::copy(&cellAt(left, row), &cellAt(right, row) + 1, buffer);
    }
    return true;
}

// Reads the layout saveCells writes, so the rectangle must have the same width and height, though
// it may lie elsewhere. The cursor and attribute are not restored.
bool restoreCells(int left, int top, int right, int bottom, const Cell* buffer) {
    if (!buffer || !validRectangle(left, top, right, bottom)) return false;
    int width = right - left + 1;
    for (int row = top; row <= bottom; ++row, buffer += width) {
        std::copy(buffer, buffer + width, &cellAt(left, row));
    }
    changed();
    return true;
}

void setCursorShape(int startLine, int endLine) {
    // Six bits are kept so that 0x20, the bit that hides the cursor, survives: a start of 0x26
    // hides it, 6 shows it.
    screen.cursorStart = startLine & 0x3F;
    screen.cursorEnd = endLine & 0x1F;
    changed();
}

void cursorShape(int& startLine, int& endLine) {
    startLine = screen.cursorStart;
    endLine = screen.cursorEnd;
}

bool cursorVisible() {
    return (screen.cursorStart & 0x20) == 0;
}

// Whole-screen coordinates, unlike whereX and whereY, which count from the window's corner.
void cursorPosition(int& column, int& row) {
    column = screen.column;
    row = screen.row;
}

// The live array, row after row, not a copy: later output shows through the pointer.
const Cell* cells() {
    return screen.cells;
}
uint64_t generation() {
    return screen.generation;
}

}  // namespace plat::text
