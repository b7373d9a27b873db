// Helpers for the shell's tests: a fresh settings record and text screen, and
// the text screen read back as lines.
#pragma once

#include <string>

#include "platform/keyboard.h"
#include "platform/text_screen.h"
#include "shell/math_errors.h"
#include "test_settings.h"

namespace shell_test {

// The program's math-error handler, defaults, a valid moment, an empty key queue and a cleared whole screen.
inline void resetShellState() {
    installMathErrorHandler();
    settings = Settings{};
    settings.moment = DateTime{6, 15, 1994, 3, 30, 0};
    plat::keys::clearKeys();
    plat::text::setWindow(1, 1, plat::text::kColumns, plat::text::kRows);
    plat::text::setTextAttribute(0x07);
    plat::text::clearWindow();
}

// Row 1..25 of the text screen, trailing blanks removed.
inline std::string screenRow(int row) {
    const plat::text::Cell* cells = plat::text::cells() + (row - 1) * plat::text::kColumns;
    std::string text;
    for (int column = 0; column < plat::text::kColumns; ++column)
        text += static_cast<char>(cells[column].character);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

inline plat::text::Cell screenCell(int column, int row) {
    return plat::text::cells()[(row - 1) * plat::text::kColumns + (column - 1)];
}

// The non-blank rows of the screen, in order.
inline std::string screenText() {
    std::string text;
    for (int row = 1; row <= plat::text::kRows; ++row) {
        const std::string line = screenRow(row);
        if (!line.empty()) text += line + "\n";
    }
    return text;
}

}  // namespace shell_test
