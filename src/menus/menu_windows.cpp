// Framed windows on the text screen that keep the cells under them (and under
// their shadow) and give them back on closing, and text centred between two
// columns.
#include "menus/menu_windows.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "core/settings.h"
#include "devices/console.h"
#include "devices/program_end.h"
#include "devices/text_output.h"

namespace {

constexpr int kShadowAttribute = 8;  // dark grey on black
constexpr uint8_t kBoxTopLeft = 218, kBoxHorizontal = 196, kBoxTopRight = 191;
constexpr uint8_t kBoxBottomLeft = 192, kBoxBottomRight = 217, kBoxVertical = 179;

void putCharAt(int column, int row, uint8_t character) {
    plat::text::gotoXY(column, row);
    plat::text::putChar(character);
}

// Darkens the cells of a rectangle; their characters stay.
void shadeCells(int left, int top, int right, int bottom) {
    if (left > right || top > bottom) return;
    std::vector<plat::text::Cell> cells(static_cast<size_t>((right - left + 1) * (bottom - top + 1)));
    if (!plat::text::saveCells(left, top, right, bottom, cells.data())) return;
    for (plat::text::Cell& cell : cells) cell.attribute = kShadowAttribute;
    plat::text::restoreCells(left, top, right, bottom, cells.data());
}

void menuWindowFailure(const char* message) {
    writeStandardError(message);
    setTextCursor(1);
    exitProgram(-1);
}

}  // namespace

void drawSingleBox(int left, int top, int right, int bottom) {
    putCharAt(left, top, kBoxTopLeft);
    for (int column = left + 1; column < right; ++column) putCharAt(column, top, kBoxHorizontal);
    putCharAt(right, top, kBoxTopRight);
    for (int row = top + 1; row < bottom; ++row) {
        putCharAt(left, row, kBoxVertical);
        putCharAt(right, row, kBoxVertical);
    }
    putCharAt(left, bottom, kBoxBottomLeft);
    for (int column = left + 1; column < right; ++column) putCharAt(column, bottom, kBoxHorizontal);
    putCharAt(right, bottom, kBoxBottomRight);
}

MenuWindow openMenuWindow(const Settings& s, int left, int top, int right, int bottom, const char* title) {
    MenuWindow window;
    window.settings = &s;
    // The saved block covers the window and its shadow (two columns to the
    // left, one row below).
    window.left = left - 2;
    window.top = top;
    window.right = right;
    window.bottom = bottom + 1;
    const int width = window.right - window.left + 1;
    const int height = window.bottom - window.top + 1;
    if (width <= 0 || height <= 0) menuWindowFailure("\nInternal Error on memory request for menu window\n");
    window.saved.assign(static_cast<size_t>(width * height), plat::text::Cell{});
    if (!plat::text::saveCells(window.left, window.top, window.right, window.bottom, window.saved.data()))
        menuWindowFailure("\nError saving screen memory for menu window \n");

    shadeCells(left - 2, top + 1, left - 1, bottom + 1);
    shadeCells(left - 1, bottom, right - 2, bottom + 1);

    if (s.reverseSubmenus == 1) {
        // White as a background: backgrounds have eight colours, so it shows
        // as light grey.
        plat::text::setTextBackground(7);
        plat::text::setTextColour(s.menuBackground);
    } else {
        plat::text::setTextBackground(s.menuBackground);
        plat::text::setTextColour(15);
    }
    plat::text::setWindow(1, 1, plat::text::kColumns, plat::text::kRows);
    drawSingleBox(left, top, right - 1, bottom);
    centreText(left + 1, right - 2, title, bottom);

    plat::text::setWindow(left + 1, top + 1, right - 2, bottom - 1);
    plat::text::clearWindow();
    return window;
}

void closeMenuWindow(MenuWindow& window) {
    if (window.saved.empty() ||
        !plat::text::restoreCells(window.left, window.top, window.right, window.bottom, window.saved.data()))
        menuWindowFailure("\nInternal error restoring menu window\n");
    plat::text::setTextBackground(window.settings ? window.settings->menuBackground : 0);
    plat::text::setTextColour(15);
    plat::text::setWindow(1, 1, plat::text::kColumns, plat::text::kRows);
    window.saved.clear();
    window.saved.shrink_to_fit();
}

void centreText(int left, int right, const char* text, int row) {
    const double length = static_cast<double>(std::strlen(text));
    const double column = std::trunc((left + right) / 2.0 - (length / 2.0 - 0.5) + 1);
    // A text wider than the screen starts at the first column.
    plat::text::gotoXY(column < 1 ? 1 : static_cast<int>(column), row);
    plat::text::writeText(text);
}
