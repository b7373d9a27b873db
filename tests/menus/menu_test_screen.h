// Helpers of the menu tests: keys queued before a screen runs, and the text
// of the screen's rows afterwards.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace menutest {

// Queues key codes (a chord code 1..3 reads like the mouse chord, since no
// mouse is present in the tests).
inline void typeKeys(std::initializer_list<int> codes) {
    for (int code : codes) plat::keys::pushKey(code);
}

inline void typeText(const char* text) {
    for (; *text != 0; ++text) plat::keys::pushKey(static_cast<unsigned char>(*text));
}

// The characters of a whole-screen row, 80 of them.
inline std::string screenRow(int row) {
    std::string text;
    const plat::text::Cell* cells = plat::text::cells() + (row - 1) * plat::text::kColumns;
    for (int column = 0; column < plat::text::kColumns; ++column)
        text += static_cast<char>(cells[column].character);
    return text;
}

inline int cellAttribute(int column, int row) {
    return plat::text::cells()[(row - 1) * plat::text::kColumns + column - 1].attribute;
}

// A fresh whole screen with the cursor at the top left and no keys waiting.
inline void freshScreen() {
    plat::keys::clearKeys();
    plat::text::setWindow(1, 1, plat::text::kColumns, plat::text::kRows);
    plat::text::setTextAttribute(0x07);
    plat::text::clearWindow();
}

}  // namespace menutest
