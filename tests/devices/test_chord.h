// Mouse chords for the tests: a three-button mouse that presses and releases
// buttons as one chord, and taking it away again.
#pragma once

#include <cstdint>

#include "devices/mouse.h"
#include "platform/mouse_driver.h"

namespace {

// Presses and releases the buttons of a chord (kChordLeft, kChordRight,
// kChordCentre, summed); the display's next input poll reads it.
inline void clickChord(int chord) {
    if (!mousePresent()) {
        plat::mouse::setPresent(true, 3);
        detectMouse();
        readMouseChord();  // forget earlier presses
    }
    constexpr int kBits[3] = {kChordLeft, kChordRight, kChordCentre};
    for (int16_t b = 0; b < 3; ++b)
        if (chord & kBits[b]) plat::mouse::buttonDown(b);
    for (int16_t b = 0; b < 3; ++b)
        if (chord & kBits[b]) plat::mouse::buttonUp(b);
}

inline void removeTestMouse() {
    plat::mouse::setPresent(false, 0);
    detectMouse();
}

}  // namespace
