// The devices as the program found them, in one record for the screens that
// show them: the graphics mode started last, the mouse and its buttons, and
// whether the voice output is ready.
#pragma once

#include <cstdint>

#include "devices/graphics.h"

struct DeviceState {
    GraphicsState graphics;
    int16_t mousePresent = 0;  // 1 when a mouse driver answers
    uint8_t mouseButtons = 0;
    int16_t voiceReady = 0;  // 1 when the cues play as voice files
};

// The record as the devices are now.
DeviceState deviceState();
