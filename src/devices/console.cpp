// The routines that every text screen shares: the key wait that takes a key
// or a mouse chord alike, the keyboard flush and the text cursor switch.
#include "devices/console.h"

#include <cstdarg>

#include "devices/mouse.h"
#include "devices/timer.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/text_screen.h"

namespace {

constexpr unsigned kIdlePollMs = 20;  // sleep of an idle pass while the mouse is watched
constexpr int kCursorHidden = 0x20;   // start line with bit 5 set: no cursor
constexpr int kChordLeftRight = kChordLeft + kChordRight;

bool cursorShapeRead = false;
int savedCursorStart = 6;
int savedCursorEnd = 7;

}  // namespace

int16_t waitChordOrKey() {
    if (!mousePresent()) return 0;
    for (;;) {
        const int16_t chord = readMouseChord();
        if (chord != 0) return chord;
        if (keyWaiting()) return 0;
        if (multitaskerPresent()) multitaskerPause();
        plat::waitForInput(kIdlePollMs);
    }
}

int16_t waitKeyOrButton() {
    const int16_t chord = waitChordOrKey();
    if (chord != 0) return chord;
    // The key read sleeps in the platform until a key arrives.
    return static_cast<int16_t>(readKeyCode());
}

int keyWaiting() {
    return plat::keys::keyWaiting() ? 1 : 0;
}

int readKeyCode() {
    return plat::keys::readKey();
}

void flushKeys() {
    while (keyWaiting()) readKeyCode();
}

void setTextCursor(int visible) {
    // The shape the screen had when the program first touched the cursor is
    // the one every later "show" restores.
    if (!cursorShapeRead) {
        plat::text::cursorShape(savedCursorStart, savedCursorEnd);
        if ((savedCursorStart & kCursorHidden) != 0) savedCursorStart = 6;
        cursorShapeRead = true;
    }
    if (visible)
        plat::text::setCursorShape(savedCursorStart, savedCursorEnd);
    else
        plat::text::setCursorShape(kCursorHidden, savedCursorEnd);
}

void clearTextScreen() {
    plat::text::clearWindow();
}

void moveTextCursor(int column, int row) {
    plat::text::gotoXY(column, row);
}

int16_t fieldKey() {
    const int16_t code = waitKeyOrButton();
    // An extended key (0, then its scan code) is taken whole and reads as 0,
    // which no field accepts: an arrow key must not type the letter that
    // shares its code.
    if (code == 0) {
        readKeyCode();
        return 0;
    }
    switch (code) {
        case kChordLeft:
            return plat::keys::kTab;
        case kChordRight:
            return plat::keys::kEnter;
        case kChordLeftRight:
            return plat::keys::kEscape;
        default:
            return code;
    }
}

void printAt(int column, int row, const char* format, ...) {
    plat::text::gotoXY(column, row);
    va_list args;
    va_start(args, format);
    plat::text::printFormattedV(format, args);
    va_end(args);
}
