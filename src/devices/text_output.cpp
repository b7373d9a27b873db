// Standard output and standard error on the text screen (and the real stderr).
#include "devices/text_output.h"

#include <cstdio>
#include <string>

#include "platform/text_screen.h"

namespace {

std::string formatV(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<size_t>(length));
    return text;
}

constexpr int kTabStop = 8;

// The blanks from the cursor to the next tab stop (columns 9, 17, ...).
std::string blanksToTabStop() {
    int column = 1, row = 1;
    plat::text::cursorPosition(column, row);
    return std::string(static_cast<size_t>(kTabStop - (column - 1) % kTabStop), ' ');
}

// The streams are text streams, as the console shows them: a line feed ends
// the line, so it reaches the screen as a carriage return and a line feed,
// and a tab moves on to the next tab stop in blanks.
void writeTextStream(const char* text) {
    std::string screenText;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == '\t') {
            plat::text::writeTeletype(screenText.c_str());
            screenText = blanksToTabStop();
            continue;
        }
        if (*p == '\n') screenText += '\r';
        screenText += *p;
    }
    plat::text::writeTeletype(screenText.c_str());
}

}  // namespace

void writeStandardOutput(const char* text) {
    writeTextStream(text);
}

void writeStandardError(const char* text) {
    writeTextStream(text);
    std::fputs(text, stderr);
    std::fflush(stderr);
}

void printStandardOutput(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = formatV(format, args);
    va_end(args);
    writeStandardOutput(text.c_str());
}

void printStandardError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = formatV(format, args);
    va_end(args);
    writeStandardError(text.c_str());
}
