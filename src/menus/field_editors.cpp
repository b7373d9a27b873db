// The six field editors and their key reader. What the user types replaces
// the value shown in the field; Backspace takes back the last character;
// Enter, Tab or Escape ends the field and tells the form how to go on.
#include "menus/field_editors.h"

#include <cstdlib>
#include <cstring>

#include "devices/console.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace {

constexpr int kMaxFieldWidth = 79;

enum class FieldKind { Integer, Real, FileName, Text };

// Whether a typed field takes this key as its next character.
bool acceptsKey(FieldKind kind, int key, int count, bool pointTyped) {
    switch (kind) {
        case FieldKind::Integer:
        case FieldKind::Real:
            if (key >= '0' && key <= '9') return true;
            if (key == '+' || key == '-') return count == 0;
            return kind == FieldKind::Real && key == '.' && !pointTyped;
        case FieldKind::FileName:
            return key >= '0' && key <= 'z';
        case FieldKind::Text:
            return key >= ' ' && key <= 'z';
    }
    return false;
}

// The first character typed blanks the old value shown in the field and
// leaves the cursor where the field begins.
void blankField(int width) {
    for (int i = 0; i < width; ++i) plat::text::putChar(' ');
    for (int i = 0; i < width; ++i) plat::text::putChar('\b');
}

void eraseBack(int columns) {
    for (int i = 0; i < columns; ++i) plat::text::putChar('\b');
    for (int i = 0; i < columns; ++i) plat::text::putChar(' ');
    for (int i = 0; i < columns; ++i) plat::text::putChar('\b');
}

struct TypedResult {
    int16_t key = plat::keys::kEnter;
    int count = 0;
    char text[kMaxFieldWidth + 1] = {};
};

// The common loop of the typed fields: reads keys until Enter or Escape, or
// Tab while nothing has been typed.
TypedResult editTyped(FieldKind kind, int width) {
    TypedResult result;
    if (width < 0) width = 0;
    if (width > kMaxFieldWidth) width = kMaxFieldWidth;
    bool pointTyped = false;
    for (;;) {
        const int16_t key = fieldKey();
        if (result.count < width && acceptsKey(kind, key, result.count, pointTyped)) {
            if (result.count == 0) blankField(width);
            plat::text::putChar(key);
            result.text[result.count++] = static_cast<char>(key);
            if (key == '.') pointTyped = true;
        } else if (key == plat::keys::kBackspace && result.count > 0) {
            if (result.text[--result.count] == '.') pointTyped = false;
            eraseBack(1);
        } else if (key == plat::keys::kEnter || key == plat::keys::kEscape ||
                   (key == plat::keys::kTab && result.count == 0)) {
            result.key = key;
            break;
        }
    }
    result.text[result.count] = 0;
    return result;
}

int16_t editTypedText(FieldKind kind, char* text, int width) {
    const TypedResult result = editTyped(kind, width);
    const bool store =
        result.key == plat::keys::kEnter || (result.key == plat::keys::kEscape && result.count > 0);
    if (store) std::strcpy(text, result.text);
    return result.key;
}

}  // namespace

int16_t editInteger(int16_t& value, int width) {
    const TypedResult result = editTyped(FieldKind::Integer, width);
    if (result.key != plat::keys::kTab && result.count > 0)
        value = static_cast<int16_t>(std::atol(result.text));
    return result.key;
}

int16_t editReal(double& value, int width) {
    const TypedResult result = editTyped(FieldKind::Real, width);
    if (result.key != plat::keys::kTab && result.count > 0) value = std::atof(result.text);
    return result.key;
}

int16_t editFileName(char* text, int width) {
    return editTypedText(FieldKind::FileName, text, width);
}

int16_t editText(char* text, int width) {
    return editTypedText(FieldKind::Text, text, width);
}

int16_t editYesNo(int16_t& answer) {
    int shown = 0;
    int16_t chosen = answer;
    for (;;) {
        const int16_t key = fieldKey();
        if (shown == 0 && (key == 'Y' || key == 'y')) {
            plat::text::writeText("Yes");
            chosen = 1;
            shown = 1;
        } else if (shown == 0 && (key == 'N' || key == 'n')) {
            plat::text::writeText("No ");
            chosen = 0;
            shown = 1;
        } else if (shown == 1 && key == plat::keys::kBackspace) {
            eraseBack(3);
            shown = 0;
        } else if (key == plat::keys::kEnter || key == plat::keys::kTab || key == plat::keys::kEscape) {
            if (shown == 1) answer = chosen;
            return key;
        }
    }
}

int16_t editSign(char& sign) {
    int shown = 0;
    char chosen = sign;
    for (;;) {
        const int16_t key = fieldKey();
        if (shown == 0 && (key == '+' || key == '-')) {
            plat::text::putChar(key);
            chosen = static_cast<char>(key);
            shown = 1;
        } else if (shown == 1 && key == plat::keys::kBackspace) {
            eraseBack(1);
            shown = 0;
        } else if (key == plat::keys::kEnter || key == plat::keys::kTab || key == plat::keys::kEscape) {
            if (shown == 1) sign = chosen;
            return key;
        }
    }
}
