// What a backend gives the platform: start and stop, event polling, sleeping
// until input, presentation, and the hand-over of the terminal to a shell.
// platform.cpp chooses one backend at start-up and calls it through this table.
#pragma once

#include <cstddef>
#include <string>

#include "platform/platform.h"

namespace plat::backend {

struct Backend {
    BackendKind kind = BackendKind::Headless;
    // Whether the run keeps simulated time (the clock moves only by the
    // backend's waits, so a run gives the same results on every machine),
    // and whether a run needs a script, having no other input.
    bool simulatedTime = false;
    bool scriptRequired = false;
    // Starts the backend; false with the reason in failure when it cannot.
    bool (*start)(std::string& failure) = nullptr;
    void (*stop)() = nullptr;
    // Takes pending events into the keyboard, mouse and break state, and
    // presents the screen when a frame is due.
    void (*poll)() = nullptr;
    // Sleeps until an event arrives or timeoutMs has passed (0: just poll).
    void (*wait)(unsigned timeoutMs) = nullptr;
    void (*present)() = nullptr;
    // Whether passes are paced to presented frames, and the wait for the
    // next frame (nullptr: never paced).
    bool (*paced)() = nullptr;
    void (*waitFrame)() = nullptr;
    // Around an interactive shell on the controlling terminal: give the
    // terminal back and take it again (nullptr: nothing to do). A backend
    // that forbids a shell sets shellAllowed false.
    void (*suspend)() = nullptr;
    void (*resume)() = nullptr;
    bool shellAllowed = true;
    // A sleep of the wall clock that takes no input (nullptr: the thread
    // sleeps); a backend whose host must run meanwhile (the web page) hands
    // it the time.
    void (*sleep)(unsigned milliseconds) = nullptr;
    // The program's end after the platform has stopped (nullptr: the
    // process exits with status).
    void (*end)(int status) = nullptr;
    // A file the program has written whole (a save), and a print job of
    // jobBytes appended to the file at path (nullptr: nothing to do).
    void (*fileWritten)(const char* path) = nullptr;
    void (*printed)(const char* path, size_t jobBytes) = nullptr;
};

// The running backend, nullptr before startPlatform and after stopPlatform.
const Backend* active();

}  // namespace plat::backend

namespace plat::backend {

// System services that need signal and terminal headers (system_services.cpp).
// SIGINT calls onInterrupt, which must only touch lock-free state.
void installInterruptHandler(void (*onInterrupt)());
// Runs shellPath (nullptr or empty: /bin/sh) on the controlling terminal with
// SIGINT ignored by the program meanwhile, leaving the terminal's modes as
// they were; the backend's suspend and resume run around it. False when
// there is no controlling terminal.
bool runShellOnTerminal(const char* shellPath, const Backend* running);
// Sends what the process writes to standard error to nowhere until
// restoreStandardError gets the saved stream back (-1: nothing was saved):
// for library calls that print their own chatter there.
int silenceStandardError();
void restoreStandardError(int saved);

}  // namespace plat::backend

namespace plat::backend {

// The headless backend (headless/headless_backend.cpp).
const Backend& headless();
// The terminal backend (terminal/terminal_backend.cpp); nullptr in a build
// without one (no_terminal/no_terminal.cpp, the web build).
const Backend* terminal();
// The window backend, when the program offers one before startPlatform
// (offerWindowBackend, window_offer.h): window() is nullptr and
// windowDisplayAvailable false until then. displayAvailable tells whether a
// display is there to open.
void offerWindow(const Backend* windowBackend, bool (*displayAvailable)());
const Backend* window();
bool windowDisplayAvailable();

}  // namespace plat::backend
