// Pictures of the screen for the window, the snaps and the dumps: the text
// screen drawn with the 8x16 font, the graphics framebuffer as it stands,
// and the text screen as UTF-8 lines.
#pragma once

#include <cstdint>
#include <string>

#include "platform/png_writer.h"

namespace plat::capture {

constexpr int kTextPixelWidth = 640;   // 80 columns of 8 pixels
constexpr int kTextPixelHeight = 400;  // 25 rows of 16 pixels
constexpr int kGlyphWidth = 8, kGlyphHeight = 16;

struct TextLook {
    bool blinkVisible = true;    // blinking characters in their on phase
    bool cursorVisible = false;  // draw the cursor (when its shape shows one)
};

// Draws the text screen into pixels (kTextPixelWidth * kTextPixelHeight
// palette indices 0..15 of the text palette).
void renderTextScreen(uint8_t* pixels, const TextLook& look);
// Whether any cell blinks (the window then redraws at the blink rate).
bool textScreenBlinks();

// The screen as it stands: the graphics framebuffer while graphics are open,
// else the text screen (blinking characters shown, no cursor).
png::IndexedImage captureScreen();
// The text screen as 25 lines of UTF-8, each ended by '\n', trailing blanks
// removed.
std::string textScreenUtf8();

bool writeSnap(const std::string& path, std::string& error);
bool writeDump(const std::string& path, std::string& error);

}  // namespace plat::capture
