// The mouse driver: a model of the DOS mouse interface. A call takes a function
// number and three parameter words and gives back four result words.
// Positions are in the driver's coordinates: on the text screen 8 units per
// character cell (0..632 across, 0..192 down), on the graphics screen pixels.
#pragma once

#include <cstdint>

namespace plat::mouse {

struct Registers {
    int16_t function = 0;  // in: function number; out: first result word
    int16_t word1 = 0;
    int16_t word2 = 0;
    int16_t word3 = 0;
};

// Functions: 0 reset (out function = -1 when present, word1 = buttons; word1
// is left unchanged when no mouse is present), 1 show cursor, 2 hide cursor,
// 3 position and status (function = buttons, word2 = x, word3 = y),
// 5 button press data (in word1 = button 0 left, 1 right, 2 centre; out
// function = button status bits, word1 = presses since last call,
// word2/word3 = position of the last press), 7 horizontal limits (word2 min,
// word3 max), 8 vertical limits, 11 motion counters (out word2, word3 mickeys
// since the last call, vertical growing downwards).
void call(Registers& registers);

// For backends: the state the driver reports.
void setPresent(bool present, int buttons);
void buttonDown(int button);  // 0 left, 1 right, 2 centre
void buttonUp(int button);
void moveTo(int x, int y);  // absolute, clamped to the limits
void addMotion(int dxMickeys, int dyMickeys);
bool cursorShown();
void position(int& x, int& y);
// The driver as the program finds it at start: no mouse, no button held, no
// counts, the text screen's limits.
void resetDriver();

}  // namespace plat::mouse
