// The mouse driver model: button states, press counts, the pointer position
// within its limits and the motion counters, reached through numbered driver
// functions as the program calls them, and fed by the backends.
#include "platform/mouse_driver.h"

#include <algorithm>

#include "platform/graphics_device.h"

namespace plat::mouse {

namespace {

constexpr int kButtonCount = 3;
// Text-screen coordinates: 8 units per cell of the 80x25 screen.
constexpr int kTextWidthUnits = 640, kTextHeightUnits = 200, kUnitsPerCell = 8;

struct ButtonState {
    bool down = false;
    int presses = 0;
    int lastPressX = 0, lastPressY = 0;
};

struct Driver {
    bool present = false;
    int buttons = 0;
    int cursorLevel = -1;  // shown while 0; show raises it up to 0, hide lowers it
    int x = 0, y = 0;
    int minX = 0, maxX = kTextWidthUnits - 1, minY = 0, maxY = kTextHeightUnits - 1;
    int motionX = 0, motionY = 0;  // mickeys since the last motion query
    int verticalRemainder = 0;     // mickeys not yet turned into a vertical step
    ButtonState button[kButtonCount];
};

Driver driver;

bool textScreen() {
    return !plat::gfx::isOpen();
}

// Positions reported on the text screen fall on the top-left corner of a cell.
int reported(int value) {
    return textScreen() ? value / kUnitsPerCell * kUnitsPerCell : value;
}

void clampPosition() {
    driver.x = std::clamp(driver.x, driver.minX, driver.maxX);
    driver.y = std::clamp(driver.y, driver.minY, driver.maxY);
}

int statusBits() {
    int bits = 0;
    for (int b = 0; b < kButtonCount; ++b) {
        if (driver.button[b].down) bits |= 1 << b;
    }
    return bits;
}

void reset(Registers& r) {
    int width = textScreen() ? kTextWidthUnits : plat::gfx::maxX() + 1;
    int height = textScreen() ? kTextHeightUnits : plat::gfx::maxY() + 1;
    driver.cursorLevel = -1;
    driver.minX = 0, driver.maxX = width - 1, driver.minY = 0, driver.maxY = height - 1;
    driver.x = width / 2, driver.y = height / 2;
    driver.motionX = driver.motionY = driver.verticalRemainder = 0;
    for (ButtonState& b : driver.button) b = ButtonState{};
    r.function = -1;
    r.word1 = int16_t(driver.buttons);
}

void buttonPressData(Registers& r) {
    r.function = int16_t(statusBits());
    int b = r.word1;
    if (b < 0 || b >= kButtonCount) {
        r.word1 = r.word2 = r.word3 = 0;
        return;
    }
    ButtonState& state = driver.button[b];
    r.word1 = int16_t(std::min(state.presses, 0x7FFF));
    r.word2 = int16_t(reported(state.lastPressX));
    r.word3 = int16_t(reported(state.lastPressY));
    state.presses = 0;
}

void setLimits(int low, int high, int& minimum, int& maximum) {
    minimum = std::min(low, high);
    maximum = std::max(low, high);
    clampPosition();
}

}  // namespace

void call(Registers& r) {
    if (!driver.present) return;  // no driver answers: the words stay as they were
    switch (r.function) {
        case 0:
            reset(r);
            break;
        case 1:
            driver.cursorLevel = std::min(driver.cursorLevel + 1, 0);
            break;
        case 2:
            --driver.cursorLevel;
            break;
        case 3:
            r.function = int16_t(statusBits());
            r.word2 = int16_t(reported(driver.x));
            r.word3 = int16_t(reported(driver.y));
            break;
        case 5:
            buttonPressData(r);
            break;
        case 7:
            setLimits(r.word2, r.word3, driver.minX, driver.maxX);
            break;
        case 8:
            setLimits(r.word2, r.word3, driver.minY, driver.maxY);
            break;
        case 11:
            r.word2 = int16_t(std::clamp(driver.motionX, -0x8000, 0x7FFF));
            r.word3 = int16_t(std::clamp(driver.motionY, -0x8000, 0x7FFF));
            driver.motionX = driver.motionY = 0;
            break;
        default:
            break;
    }
}

void setPresent(bool present, int buttons) {
    driver.present = present;
    driver.buttons = present ? buttons : 0;
}

void buttonDown(int b) {
    if (b < 0 || b >= kButtonCount || driver.button[b].down) return;
    ButtonState& state = driver.button[b];
    state.down = true;
    ++state.presses;
    state.lastPressX = driver.x;
    state.lastPressY = driver.y;
}

void buttonUp(int b) {
    if (b >= 0 && b < kButtonCount) driver.button[b].down = false;
}

void moveTo(int x, int y) {
    driver.x = x;
    driver.y = y;
    clampPosition();
}

// Motion moves the pointer as the usual driver does: one unit per mickey
// across, one unit per two mickeys down.
void addMotion(int dxMickeys, int dyMickeys) {
    driver.motionX += dxMickeys;
    driver.motionY += dyMickeys;
    driver.verticalRemainder += dyMickeys;
    int dy = driver.verticalRemainder / 2;
    driver.verticalRemainder -= dy * 2;
    driver.x += dxMickeys;
    driver.y += dy;
    clampPosition();
}

bool cursorShown() {
    return driver.present && driver.cursorLevel == 0;
}

void position(int& x, int& y) {
    x = reported(driver.x);
    y = reported(driver.y);
}

void resetDriver() {
    driver = Driver{};
}

}  // namespace plat::mouse
