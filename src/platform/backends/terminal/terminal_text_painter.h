// The 80x25 text screen on the terminal, painted by difference: the painter
// remembers what the terminal shows and writes only the cells that changed,
// with the 16-colour attributes as SGR colours (blink as SGR 5) and the code
// page 437 characters as their Unicode characters.
#pragma once

#include <string>
#include <vector>

#include "platform/text_screen.h"

namespace plat::term {

struct TextCursorLook {
    bool visible = false;
    int column = 1, row = 1;  // screen cell, 1-based
    bool block = false;       // a tall shape (start line near the top) rather than an underline
};

struct TextPainter {
    std::vector<text::Cell> shown;          // what the terminal shows; empty: unknown
    int originColumn = 1, originRow = 1;    // terminal cell of the screen's top left
    int shownAttribute = -1;                // the SGR state the terminal is in; -1 unknown
    int cursorColumn = -1, cursorRow = -1;  // the terminal's cursor; -1 unknown
    int cursorState = -1;                   // 0 hidden, 1 underline, 2 block; -1 unknown
    int leftOutRow = -1;                    // screen row (0-based) not shown; -1 all are
};

// Forgets what the terminal shows (after a clear, a resize or a shell): the
// next paint writes every cell.
void invalidateText(TextPainter& painter);
// Appends the output that brings the terminal from what it shows to cells.
void paintText(TextPainter& painter, const text::Cell* cells, const TextCursorLook& cursor, std::string& out);
// The row (0-based) that a terminal one row shorter than the screen leaves
// out, losing least: the one left out before while it still holds nothing of
// its own, else the lowest row that is blank or the same as the row above it
// (a blank line inside a frame), else the last row, or the first when the
// cursor (cursorRow 0-based, -1 hidden) is on the last.
int rowToLeaveOut(const text::Cell* cells, int previous, int cursorRow);
// The SGR sequence of a text attribute.
void appendAttributeSgr(std::string& out, int attribute);
// The request to enlarge a terminal smaller than the screen, in lines that
// fit its width.
std::vector<std::string> enlargeRequest(int columns, int rows, int neededColumns, int neededRows);
// Cursor to a terminal cell (1-based).
void appendMoveTo(std::string& out, int column, int row);

}  // namespace plat::term
