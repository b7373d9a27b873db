// Feeds key streams to the field editors. The first byte picks the editor
// and its width, the rest are key codes (1..3 read as the mouse chords); an
// Enter is added so every field ends. The editor must end with Enter, Tab or
// Escape, leave a text no longer than its field and of its own characters,
// write nothing past the field, and never give a real that is not finite.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "menus/field_editors.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace {

constexpr int kCanaryBytes = 16;
constexpr char kCanary = '\x5a';

bool endKey(int16_t key) {
    return key == plat::keys::kEnter || key == plat::keys::kTab || key == plat::keys::kEscape;
}

bool textFits(const char* text, int width, char low, char high) {
    const size_t length = std::strlen(text);
    if (length > static_cast<size_t>(width)) return false;
    for (size_t i = 0; i < length; ++i)
        if (text[i] < low || text[i] > high) return false;
    return true;
}

// A text editor on a buffer of exactly width + 1 characters, then a canary.
bool runTextEditor(bool fileName, int width) {
    char buffer[80 + 1 + kCanaryBytes];
    std::memset(buffer, kCanary, sizeof buffer);
    const char* old = "old";
    const size_t oldLength = std::min<size_t>(3, static_cast<size_t>(width));
    std::memcpy(buffer, old, oldLength);
    buffer[oldLength] = '\0';
    const int16_t key = fileName ? editFileName(buffer, width) : editText(buffer, width);
    for (int i = width + 1; i < width + 1 + kCanaryBytes; ++i)
        if (buffer[i] != kCanary) return false;
    if (std::strncmp(buffer, old, oldLength) == 0 && std::strlen(buffer) == oldLength) return endKey(key);
    return endKey(key) && (fileName ? textFits(buffer, width, '0', 'z') : textFits(buffer, width, ' ', 'z'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int editor = (data[0] >> 4) % 6;
    const int width = (data[0] & 0x0f) * 5 + (data[0] >> 7);  // 0..76, odd and even
    plat::keys::clearKeys();
    plat::text::setWindow(1, 1, plat::text::kColumns, plat::text::kRows);
    plat::text::clearWindow();
    plat::text::gotoXY(1, 12);
    for (size_t i = 1; i < size && i < 4096; ++i) plat::keys::pushKey(data[i]);
    // An extended key takes the code after it: two Enters end every field.
    plat::keys::pushKey(plat::keys::kEnter);
    plat::keys::pushKey(plat::keys::kEnter);
    bool ok = true;
    switch (editor) {
        case 0: {
            int16_t value = 7;
            ok = endKey(editInteger(value, width));
            break;
        }
        case 1: {
            double value = 7.0;
            ok = endKey(editReal(value, width)) && std::isfinite(value);
            break;
        }
        case 2:
            ok = runTextEditor(true, width);
            break;
        case 3:
            ok = runTextEditor(false, width);
            break;
        case 4: {
            int16_t answer = 1;
            ok = endKey(editYesNo(answer)) && (answer == 0 || answer == 1);
            break;
        }
        default: {
            char sign = '+';
            ok = endKey(editSign(sign)) && (sign == '+' || sign == '-');
            break;
        }
    }
    if (!ok) __builtin_trap();
    plat::keys::clearKeys();
    return 0;
}
