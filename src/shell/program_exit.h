// The ways the program ends: exitProgram (the one way a fatal error ends it,
// and the main loop's end) and the Ctrl-Break handler.
#pragma once

#include <cstdint>

// Ends the program with this status (0, -1, or -999 for an incompatible
// catalogue; the shell sees the low eight bits: 0, 255, 25). A non-zero
// status first plays the failure cue.
[[noreturn]] void exitProgram(int16_t status);

extern int16_t breakCount;

// Runs from the next input poll after Ctrl-Break: the screen back to text,
// the message, a wait on the first break, and the end of the program.
int onCtrlBreak();
// The break hook as the platform calls it.
void ctrlBreakHook();
