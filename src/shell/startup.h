// The program's start and its outermost loop.
#pragma once

#include "shell/session.h"

// Start-up in its fixed order: multitasker, break handling, the empty TZ,
// the data directory, the saved settings, the command line, the mouse, sound,
// graphics and the title, the catalogue, the clock, the magnitude limit.
void startProgram(Session& session, int argumentCount, char** arguments);
// The main menu, the settings check and the chosen display, until the user
// leaves; never returns.
[[noreturn]] void runMainLoop(Session& session);
