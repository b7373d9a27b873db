// The Ctrl-Break handler, one of the ways the program ends (exitProgram, in
// devices/program_end.h, is the other).
#pragma once

#include <cstdint>

// Runs from the next input poll after Ctrl-Break: the screen back to text,
// the message, a wait on the first break, and the end of the program.
int onCtrlBreak();
// The break hook as the platform calls it.
void ctrlBreakHook();
