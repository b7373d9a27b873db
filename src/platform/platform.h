// Start and end of the platform, and the choice of backend:
// CELOVINE_DISPLAY = sdl | headless | terminal | web; without it the web page
// in the web build, the window where a display is available, else the
// terminal when standard input and output are one, else a one-line message
// naming the setting.
#pragma once

#include <string>

namespace plat {

enum class BackendKind { Sdl, Headless, Terminal, Web };

// Chooses and starts the backend, opens the script (CELOVINE_SCRIPT) and
// takes SIGINT as a break request; false (after a message on standard
// error) when none can start or the script cannot be used.
bool startPlatform();
// For a program that draws for itself (celovine-sky): the headless backend
// with no script and no trace, whatever CELOVINE_DISPLAY, CELOVINE_SCRIPT,
// CELOVINE_TRACE and CELOVINE_PACE say (they steer the interactive program);
// a look for input finds none.
bool startPlatformForDrawing();
void stopPlatform();
bool platformRunning();
BackendKind backendKind();

// An input poll: takes the backend's events, runs the script, presents the
// screen when due and runs the break hook when a break is pending. Called by
// keyboard, mouse and clock calls; a loop that draws may call it too.
void pollInput();
// Waits (sleeping, no CPU) until an input event arrives or the timeout ends.
void waitForInput(unsigned timeoutMs);
// Presents the current screen at once (backends otherwise present from polls).
void presentNow();
// True when the window paces passes to presented frames (CELOVINE_PACE).
bool pacedDisplay();
// Waits until the next frame is due (no-op when unpaced).
void waitForFrame();

}  // namespace plat
