// The mouse: detection, cursor, limits, button sampling and motion through the
// platform's mouse driver, and the two readers built on them (chords and the
// pick mode's input).
//
// A press and its release can both fall between two samples of the driver;
// the readers therefore count a button as seen down when its status bit is set
// or when the driver counted a press of it since the last sample, so a quick
// click is never lost.
#include "devices/mouse.h"

#include "devices/console.h"
#include "platform/mouse_driver.h"
#include "platform/platform.h"

namespace {

// What detectMouse found.
int16_t present = 0;
uint8_t buttons = 0;

constexpr int16_t kReset = 0, kShow = 1, kHide = 2, kPressData = 5;
constexpr int16_t kXRange = 7, kYRange = 8, kMotion = 11;
constexpr unsigned kHeldPollMs = 10;  // sleep between samples while a button is held

ButtonPress pressRecords[3];

plat::mouse::Registers callDriver(int16_t function, int16_t word1 = 0, int16_t word2 = 0, int16_t word3 = 0) {
    plat::mouse::Registers registers;
    registers.function = function;
    registers.word1 = word1;
    registers.word2 = word2;
    registers.word3 = word3;
    plat::mouse::call(registers);
    return registers;
}

int16_t buttonBit(int16_t button) {
    return static_cast<int16_t>(1 << button);
}

// True when the button was down at this sample or pressed since the last one.
bool seenDown(const ButtonPress& press, int16_t button) {
    return (press.status & buttonBit(button)) != 0 || press.presses > 0;
}

// Waits, without using the processor, until the button is up.
void waitForRelease(int16_t button) {
    while ((readButtonPress(button).status & buttonBit(button)) != 0) plat::waitForInput(kHeldPollMs);
}

int buttonHeld(int16_t button) {
    if (!seenDown(readButtonPress(button), button)) return 0;
    waitForRelease(button);
    return 1;
}

}  // namespace

int16_t resetMouse() {
    // A driver that answers overwrites word 1 with its button count.
    return callDriver(kReset, -1).word1;
}

void detectMouse() {
    if (resetMouse() == -1) {
        present = 0;
        return;
    }
    present = 1;
    buttons = static_cast<uint8_t>(resetMouse() & 0xFF);
}

int16_t mousePresent() {
    return present;
}

uint8_t mouseButtons() {
    return buttons;
}

void forgetMouse() {
    present = 0;
    buttons = 0;
    for (ButtonPress& p : pressRecords) p = ButtonPress{};
}

void showMouseCursor() {
    callDriver(kShow);
}
void hideMouseCursor() {
    callDriver(kHide);
}

ButtonPress readButtonPress(int16_t button) {
    const plat::mouse::Registers out = callDriver(kPressData, button);
    ButtonPress press;
    press.status = out.function;
    press.presses = out.word1;
    press.x = out.word2;
    press.y = out.word3;
    if (button >= 0 && button < 3) pressRecords[button] = press;
    return press;
}

const ButtonPress& lastButtonPress(int16_t button) {
    return pressRecords[button >= 0 && button < 3 ? button : 0];
}

void setMouseXRange(int16_t minimum, int16_t maximum) {
    callDriver(kXRange, 0, minimum, maximum);
}
void setMouseYRange(int16_t minimum, int16_t maximum) {
    callDriver(kYRange, 0, minimum, maximum);
}

void readMouseMotion(int16_t& dx, int16_t& dy) {
    const plat::mouse::Registers out = callDriver(kMotion);
    dx = out.word2;
    dy = out.word3;
}

int leftHeld() {
    return buttonHeld(0);
}
int rightHeld() {
    return buttonHeld(1);
}
int centreHeld() {
    return buttonHeld(2);
}

int16_t readMouseChord() {
    // The union of every button seen down from the first press until all are
    // up again; returns 0 at once when none is down.
    int16_t chord = 0;
    for (;;) {
        bool held = false;
        for (int16_t button = 0; button < 3; ++button) {
            const ButtonPress press = readButtonPress(button);
            if (seenDown(press, button)) chord = static_cast<int16_t>(chord | buttonBit(button));
            if ((press.status & buttonBit(button)) != 0) held = true;
        }
        if (!held) return chord;
        plat::waitForInput(kHeldPollMs);
    }
}

PickPointer waitPickPointer(int16_t& dx, int16_t& dy) {
    dx = 8;
    dy = 8;
    if (!present) return PickPointer::Key;
    int16_t ignoredX = 0, ignoredY = 0;
    readMouseMotion(ignoredX, ignoredY);  // only motion from now on counts
    while (!keyWaiting()) {
        if (rightHeld()) return PickPointer::Right;
        if (leftHeld()) return PickPointer::Left;
        if (centreHeld()) return PickPointer::Centre;
        int16_t moveX = 0, moveY = 0;
        readMouseMotion(moveX, moveY);
        if (moveX != 0 || moveY != 0) {
            dx = moveX;
            dy = static_cast<int16_t>(-moveY);  // upwards positive
            return PickPointer::Motion;
        }
        plat::waitForInput(kHeldPollMs);
    }
    return PickPointer::Key;
}

int16_t readPickInput(int16_t& dx, int16_t& dy) {
    switch (waitPickPointer(dx, dy)) {
        case PickPointer::Right:
            return 27;
        case PickPointer::Left:
            return 83;
        case PickPointer::Centre:
            return 111;
        case PickPointer::Motion:
            return 73;
        case PickPointer::Key:
            break;
    }
    return static_cast<int16_t>(readKeyCode());
}
