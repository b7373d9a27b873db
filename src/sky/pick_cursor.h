// The pick cursor: a small white arrow in an 8x8 pixel block, drawn over a
// frozen display by exclusive-or and taken off by putting back the screen
// block it covers. One cursor lives for the whole run; its position carries
// over from one use of pick mode to the next.
#pragma once

#include <cstdint>

// Once at start-up, with graphics on: 0, or -1 when its two images cannot be
// held (every other cursor operation then does nothing).
int16_t createPickCursor();
// Whether createPickCursor succeeded.
bool pickCursorExists();
void showPickCursor();
void hidePickCursor();
bool pickCursorVisible();
// The top-left pixel of the block; its tip is one pixel in and down.
void pickCursorPosition(int16_t& x, int16_t& y);
// Moves to (x, y) clamped to the screen (0..maxX-7, 0..maxY-7).
void placePickCursor(int16_t x, int16_t y);
// Moves by n pixels (n may be negative); a position beyond an edge wraps to
// the opposite edge.
void movePickCursorLeft(int16_t n);
void movePickCursorRight(int16_t n);
void movePickCursorUp(int16_t n);
void movePickCursorDown(int16_t n);
// Frees the images (for tests and a fresh start).
void destroyPickCursor();
