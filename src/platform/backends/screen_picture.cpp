/*
 * Works out the picture's size and blink phase afresh from the graphics device and text screen,
 * keeping nothing between calls.
 */
#include "platform/backends/screen_picture.h"

#include "platform/graphics_device.h"
#include "platform/screen_capture.h"
#include "platform/text_screen.h"

namespace plat::backend {

void screenPictureSize(int& width, int& height) {
    if (gfx::isOpen()) {
        const gfx::Surface surface = gfx::surface();
        // An open surface without pixels or with an empty side falls through to the text size, so
        // both outputs are set.
        if (surface.pixels != nullptr && surface.width > 0 && surface.height > 0) {
            width = surface.width;
            height = surface.height;
            return;
        }
    }
    width = capture::kTextPixelWidth;
    height = capture::kTextPixelHeight;
}

int screenBlinkPhase(bool graphics, double nowMs) {
    if (graphics) return -1;
    int startLine = 0, endLine = 0;
    text::cursorShape(startLine, endLine);
    const bool cursorOn = (startLine & 0x20) == 0;
    const bool blinking = capture::textScreenBlinks();
    if (!cursorOn && !blinking) return -1;
    int phase = 0;
    // Even half periods are lit: at 600 ms the cursor (600/250 = 2) sets bit 0, while characters
    // (600/500 = 1) leave bit 1 clear.
    if (cursorOn && static_cast<long>(nowMs / kCursorBlinkMs) % 2 == 0) phase |= 1;
    if (blinking && static_cast<long>(nowMs / kTextBlinkMs) % 2 == 0) phase |= 2;
    return phase;
}

}  // namespace plat::backend
