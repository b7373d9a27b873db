// The 80x25 colour text screen: cells of a code page 437 character and an
// attribute (bits 0..3 foreground, 4..6 background, 7 blink), a text window
// with its own cursor, formatted output and cell-rectangle save and restore.
// Columns and rows are 1-based, as the program's screens count them.
#pragma once

#include <cstdarg>
#include <cstdint>

namespace plat::text {

constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr int kBlink = 128;  // added to a foreground colour: 140 is light red blinking

struct Cell {
    uint8_t character = ' ';
    uint8_t attribute = 0x07;
};

// The 80-column colour text mode: window reset to the whole screen, cleared,
// attribute light grey on black, cursor at (1, 1) and shown.
constexpr int kColour80 = 3;
void setTextMode(int mode);

void setWindow(int left, int top, int right, int bottom);  // ignored when invalid
void clearWindow();                // the window to blanks in the current attribute, cursor home
void clearToLineEnd();             // from the cursor to the window's right edge
void gotoXY(int column, int row);  // relative to the window; ignored outside it
int whereX();
int windowColumns();  // the width of the text window
int whereY();

void setTextColour(int colour);      // foreground 0..15, plus kBlink
void setTextBackground(int colour);  // 0..7
void setTextAttribute(int attribute);
int textAttribute();

// Console output inside the window with the current attribute: '\r' to the
// window's left edge, '\n' one row down (scrolling the window at its bottom),
// '\b' one column back, '\a' ignored; a character at the right edge wraps.
void putChar(int character);
void writeText(const char* text);
int printFormatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
int printFormattedV(const char* format, va_list args);

// Standard-output style output: whole screen, the cells keep their attributes
// (new cells after a scroll are light grey on black); '\n' is a line feed only.
void writeTeletype(const char* text);

// Cell rectangles (whole-screen coordinates, inclusive): buffer holds
// (right-left+1)*(bottom-top+1) cells, row by row. Return false when invalid.
bool saveCells(int left, int top, int right, int bottom, Cell* buffer);
bool restoreCells(int left, int top, int right, int bottom, const Cell* buffer);

// Cursor: visibility and shape (start and end scan lines, 0..15; a start line
// with bit 5 set (0x20) hides it). The default shape is 6, 7.
void setCursorShape(int startLine, int endLine);
void cursorShape(int& startLine, int& endLine);
bool cursorVisible();                        // false while the start line has bit 5 set
void cursorPosition(int& column, int& row);  // whole-screen, 1-based

// For the graphics device: the change of video mode when graphics close
// blanks every cell (light grey on black) and puts the cursor at the screen's
// top left; the window, attribute and cursor shape stay.
void clearForModeChange();

// For the backends and the dumps.
const Cell* cells();    // kColumns * kRows, row by row
uint64_t generation();  // grows with every change of cells or cursor

}  // namespace plat::text
