// The one way a fatal error ends the program, and the main loop's end.
#pragma once

#include <cstdint>

// Ends the program with this status (0, -1, or -999 for an incompatible
// catalogue; the shell sees the low eight bits: 0, 255, 25). A non-zero
// status first plays the failure cue.
[[noreturn]] void exitProgram(int16_t status);
