/*
 * Gathers the graphics, mouse and voice states into one copied record.
 */
#include "devices/device_state.h"

#include "devices/mouse.h"
#include "devices/sound.h"

DeviceState deviceState() {
    return DeviceState{graphicsState(), mousePresent(), mouseButtons(), voiceReady()};
}
