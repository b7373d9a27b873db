// Painting the text screen by difference.
#include "platform/backends/terminal/terminal_text_painter.h"

#include <algorithm>
#include <cstdio>

#include "platform/cp437_text.h"

namespace plat::term {

namespace {

// The ANSI colour number of each of the eight base colours of the PC (whose
// order is black, blue, green, cyan, red, magenta, brown, grey).
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The state is 0 hidden, 1 underline, 2 block; -1, set by invalidateText, equals none of them, so
// the next call writes the sequence whatever the cursor looks like. The shape goes out before the
// cursor is shown, so it does not appear in its old shape first.
void appendCursorState(TextPainter& painter, const TextCursorLook& cursor, std::string& out) {
    const int state = !cursor.visible ? 0 : cursor.block ? 2 : 1;
    if (state == painter.cursorState) return;
    if (state == 0) {
        out += "\x1b[?25l";
    } else {
        out += state == 2 ? "\x1b[1 q" : "\x1b[3 q";  // blinking block or underline
        out += "\x1b[?25h";
    }
    painter.cursorState = state;
}

const text::Cell* rowCells(const text::Cell* cells, int row) {
    return cells + static_cast<size_t>(row) * text::kColumns;
}

// A row of spaces on one background.
bool blankRow(const text::Cell* cells, int row) {
    const text::Cell* r = rowCells(cells, row);
    for (int column = 0; column < text::kColumns; ++column) {
        const uint8_t c = r[column].character;
        // Codes 0, 32 and 255 all draw as an empty cell in the PC's character set.
        if (c != 0 && c != ' ' && c != 0xFF) return false;
        // Only the background bits count, as a blank shows no foreground: 0x17 and 0x1E match
        // (both background 1), 0x17 and 0x27 do not.
        if (((r[column].attribute ^ r[0].attribute) & 0x70) != 0) return false;
    }
    return true;
}

bool sameAsAbove(const text::Cell* cells, int row) {
    if (row <= 0) return false;
    const text::Cell* above = rowCells(cells, row - 1);
    const text::Cell* r = rowCells(cells, row);
    for (int column = 0; column < text::kColumns; ++column)
        if (r[column].character != above[column].character || r[column].attribute != above[column].attribute)
            return false;
    return true;
}

// A row that can go unseen without losing anything; the cursor's row never qualifies, since the
// cursor must have a place on the terminal.
bool holdsNothingOfItsOwn(const text::Cell* cells, int row, int cursorRow) {
    return row != cursorRow && (blankRow(cells, row) || sameAsAbove(cells, row));
}

// The screen row of a row of the terminal's rows from the origin.
int shownOffset(const TextPainter& painter, int row) {
    // Rows below the one left out move up by one: with leftOutRow 10, row 9 stays at offset 9 and
    // row 11 goes to 10. A negative leftOutRow means that all rows are shown.
    return painter.leftOutRow >= 0 && row > painter.leftOutRow ? row - 1 : row;
}

}  // namespace

// The previous choice is kept while it still qualifies, so that the rows do not shift up and down
// from frame to frame; otherwise the search runs from the bottom up.
int rowToLeaveOut(const text::Cell* cells, int previous, int cursorRow) {
    if (previous >= 0 && previous < text::kRows && holdsNothingOfItsOwn(cells, previous, cursorRow))
        return previous;
    for (int row = text::kRows - 1; row >= 0; --row)
        if (holdsNothingOfItsOwn(cells, row, cursorRow)) return row;
    // Every row holds something, so one with content has to go: the last, or the first when the
    // cursor is on the last.
    return cursorRow == text::kRows - 1 ? 0 : text::kRows - 1;
}

// An empty shown makes paintText write every cell, and -1 matches no attribute, position or cursor
// state, so each is sent anew.
void invalidateText(TextPainter& painter) {
    painter.shown.clear();
    painter.shownAttribute = -1;
    painter.cursorColumn = painter.cursorRow = -1;
    painter.cursorState = -1;
}

// Takes the column first, though the sequence carries the row first; both count from 1.
void appendMoveTo(std::string& out, int column, int row) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "\x1b[%d;%dH", row, column);
    out += buffer;
}

// The leading 0 clears a blink left by the attribute before. For 0x1E, foreground 14 gives 90 + 3
// and background 1 gives 40 + 4, so "0;93;44"; bit 7 adds the blink as "5;".
void appendAttributeSgr(std::string& out, int attribute) {
    const int foreground = attribute & 0x0F, background = (attribute >> 4) & 0x07;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "\x1b[0;%s%d;%dm", (attribute & 0x80) != 0 ? "5;" : "",
                  (foreground < 8 ? 30 : 90) + kAnsiOfPc[foreground & 7], 40 + kAnsiOfPc[background]);
    out += buffer;
}

// Cells are compared by their screen row, not by where they land on the terminal, so a change of
// origin or leftOutRow goes unnoticed here: invalidateText has to come first.
void paintText(TextPainter& painter, const text::Cell* cells, const TextCursorLook& cursor,
               std::string& out) {
    constexpr size_t kCount = static_cast<size_t>(text::kColumns) * text::kRows;
    const bool full = painter.shown.size() != kCount;
    if (full) painter.shown.assign(kCount, text::Cell{});
    bool wroteAny = false;
    for (int row = 0; row < text::kRows; ++row) {
        if (row == painter.leftOutRow) continue;
        for (int column = 0; column < text::kColumns; ++column) {
            const size_t i = static_cast<size_t>(row) * text::kColumns + column;
            const text::Cell& cell = cells[i];
            text::Cell& shown = painter.shown[i];
            if (!full && cell.character == shown.character && cell.attribute == shown.attribute) continue;
            if (!wroteAny && painter.cursorState != 0) {
                out += "\x1b[?25l";  // no cursor flying over the screen while it is painted
                painter.cursorState = 0;
            }
            wroteAny = true;
            const int termColumn = painter.originColumn + column;
            const int termRow = painter.originRow + shownOffset(painter, row);
            // Writing a character moves the terminal's cursor on by itself, so a run of changed
            // neighbours needs only one move.
            if (termColumn != painter.cursorColumn || termRow != painter.cursorRow)
                appendMoveTo(out, termColumn, termRow);
            if (cell.attribute != painter.shownAttribute) appendAttributeSgr(out, cell.attribute);
            painter.shownAttribute = cell.attribute;
            cp437::appendCharacter(out, cell.character);
            shown = cell;
            // The terminal's cursor stays in the last column after writing there;
            // after a symbol of codes 1..31 or 127 (some terminals draw a few of
            // them two cells wide) the next cell is reached by an explicit move.
            const bool symbol = (cell.character != 0 && cell.character < 0x20) || cell.character == 0x7F;
            painter.cursorColumn = column + 1 < text::kColumns && !symbol ? termColumn + 1 : -1;
            painter.cursorRow = termRow;
        }
    }
    if (cursor.visible) {
        // The cursor's column and row count from 1, the cells' from 0, hence the - 1 on both.
        const int termColumn = painter.originColumn + cursor.column - 1;
        const int termRow = painter.originRow + shownOffset(painter, cursor.row - 1);
        if (termColumn != painter.cursorColumn || termRow != painter.cursorRow) {
            appendMoveTo(out, termColumn, termRow);
            painter.cursorColumn = termColumn;
            painter.cursorRow = termRow;
        }
    }
    // Comes last, so the cursor hidden during painting reappears only at its final place.
    appendCursorState(painter, cursor, out);
}

std::vector<std::string> enlargeRequest(int columns, int rows, int neededColumns, int neededRows) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer,
                  "Celovine: please enlarge the terminal to at least %dx%d (it is %dx%d).", neededColumns,
                  neededRows, columns, rows);
    // Wrapped at blanks to the terminal's width (a word wider than it is
    // split), so that the sizes at its end are never cut off.
    const size_t width = static_cast<size_t>(std::max(columns, 1));
    std::vector<std::string> lines;
    std::string rest = buffer;
    while (rest.size() > width) {
        size_t cut = rest.rfind(' ', width);
        if (cut == std::string::npos || cut == 0) cut = width;
        lines.push_back(rest.substr(0, cut));
        rest = rest.substr(cut + (rest[cut] == ' ' ? 1 : 0));
    }
    lines.push_back(rest);
    return lines;
}

}  // namespace plat::term
