// What the window backends show of the screen: the picture's size and the
// blink of the text cursor and of blinking characters.
#pragma once

namespace plat::backend {

constexpr double kCursorBlinkMs = 250.0;  // half period of the text cursor's blink
constexpr double kTextBlinkMs = 500.0;    // half period of blinking characters

// The picture's size: the framebuffer while graphics are open, else the text
// screen drawn with its font.
void screenPictureSize(int& width, int& height);
// Blink phase at nowMs: bit 0 the cursor's, bit 1 the characters'; -1 when
// nothing on the screen blinks (always on the graphics screen).
int screenBlinkPhase(bool graphics, double nowMs);

}  // namespace plat::backend
