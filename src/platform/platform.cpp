// The choice of backend and the input poll that every keyboard, mouse and
// clock call goes through.
#include "platform/platform.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/backends/backend.h"
#include "platform/clock.h"
#include "platform/environment_settings.h"
#include "platform/keyboard.h"
#include "platform/printable_text.h"
#include "platform/process.h"
#include "platform/script_runner.h"
#include "platform/trace.h"

namespace plat {

namespace {

const backend::Backend* running = nullptr;
bool inPoll = false;  // the script's look at the key queue polls too

bool displaySet() {
    const char* x11 = process::getEnv("DISPLAY");
    const char* wayland = process::getEnv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// The terminal backend, when the build has one.
const backend::Backend* terminalBackend() {
    return backend::terminal();
}

// The program built for a browser offers the page as its window.
bool webPage() {
    return backend::window() != nullptr && backend::window()->kind == BackendKind::Web;
}

bool onATerminal() {
    return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
}

// The backend CELOVINE_DISPLAY names, or the default; nullptr after a message.
const backend::Backend* chooseBackend() {
    const char* setting = process::getEnv("CELOVINE_DISPLAY");
    const std::string name = setting == nullptr ? "" : setting;
    if (name == "headless") return &backend::headless();
    if (name == "sdl") {
        if (backend::window() == nullptr)
            std::fprintf(stderr,
                         "CELOVINE_DISPLAY=sdl: this program was built without a window (SDL2 was not "
                         "found when it was built)\n");
        return backend::window();
    }
    if (name == "web") {
        if (!webPage())
            std::fprintf(
                stderr, "CELOVINE_DISPLAY=web: the web display is only in the program built for a browser\n");
        return webPage() ? backend::window() : nullptr;
    }
    if (name == "terminal") {
        if (terminalBackend() == nullptr)
            std::fprintf(stderr,
                         "CELOVINE_DISPLAY=terminal: the terminal display is not available in this build\n");
        return terminalBackend();
    }
    if (!name.empty()) {
        std::fprintf(stderr, "CELOVINE_DISPLAY=%s: unknown display (use sdl, headless or terminal)\n",
                     printableText(name, kShownSettingBytes).c_str());
        return nullptr;
    }
    if (webPage()) return backend::window();
    if (displaySet() && backend::window() != nullptr && backend::windowDisplayAvailable())
        return backend::window();
    if (terminalBackend() != nullptr && onATerminal()) return terminalBackend();
    if (backend::window() == nullptr)
        std::fprintf(stderr,
                     "Celovine: this program was built without a window, and standard input and output are "
                     "not a terminal; set CELOVINE_DISPLAY=headless to run with a script\n");
    else
        std::fprintf(stderr,
                     "Celovine: no display to open a window on; set CELOVINE_DISPLAY=headless to run with a "
                     "script\n");
    return nullptr;
}

// The key queue as it stands, without taking events (the nested poll that
// keyWaiting makes returns at once).
bool keyQueueEmpty() {
    return !keys::keyWaiting();
}

}  // namespace

namespace backend {
const Backend* active() {
    return running;
}
}  // namespace backend

namespace {

// Starts the chosen backend: the script and the trace as the environment
// names them for the interactive program, none for a program that draws for
// itself (a look for input then finds none).
bool startBackend(const backend::Backend* chosen, bool interactive) {
    std::string failure;
    // On a backend of simulated time the script's waits and the program's
    // run on the simulated clock.
    clock::useSimulatedTime(chosen->simulatedTime);
    if (!interactive) script::closeScript();
    if (interactive && !script::openScript(chosen->scriptRequired, failure)) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        clock::useSimulatedTime(false);
        return false;
    }
    if (!chosen->start(failure)) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        script::closeScript();
        clock::useSimulatedTime(false);
        return false;
    }
    running = chosen;
    process::installBreakSignal();
    interactive ? trace::open() : trace::openNone();
    return true;
}

// The environment's settings checked; false after the message.
bool environmentUsable(bool forDrawing) {
    std::string failure;
    if (settings::checkEnvironmentSettings(failure, forDrawing)) return true;
    std::fprintf(stderr, "%s\n", failure.c_str());
    return false;
}

}  // namespace

bool startPlatform() {
    if (running != nullptr) return true;
    if (!environmentUsable(false)) return false;
    const backend::Backend* chosen = chooseBackend();
    return chosen != nullptr && startBackend(chosen, true);
}

bool startPlatformForDrawing() {
    if (running != nullptr) return true;
    return environmentUsable(true) && startBackend(&backend::headless(), false);
}

void stopPlatform() {
    // An end the exit hook caught inside a poll (a script's quit or its end)
    // left the poll's mark set: the next start polls afresh.
    inPoll = false;
    if (running == nullptr) return;
    const backend::Backend* stopping = running;
    running = nullptr;
    stopping->stop();
    script::closeScript();
    clock::useSimulatedTime(false);
}

bool platformRunning() {
    return running != nullptr;
}

BackendKind backendKind() {
    return running == nullptr ? BackendKind::Headless : running->kind;
}

void pollInput() {
    if (inPoll) return;
    inPoll = true;
    if (running != nullptr) {
        running->poll();
        if (script::scriptRunning()) script::onPoll(keyQueueEmpty());
    }
    inPoll = false;
    clock::notePoll();
    process::pollBreak();
}

void waitForInput(unsigned timeoutMs) {
    if (inPoll) return;
    pollInput();
    if (running == nullptr) {
        clock::sleepMs(timeoutMs);
        return;
    }
    unsigned sleepMs = timeoutMs;
    inPoll = true;
    if (script::scriptRunning()) sleepMs = script::onWait(keyQueueEmpty(), timeoutMs);
    // A key already waiting is input that has arrived.
    if (!keyQueueEmpty()) sleepMs = 0;
    inPoll = false;
    if (running != nullptr && sleepMs > 0) running->wait(sleepMs);
    process::pollBreak();
}

void presentNow() {
    if (running != nullptr) running->present();
}

bool pacedDisplay() {
    return running != nullptr && running->paced != nullptr && running->paced();
}

void waitForFrame() {
    if (running != nullptr && running->waitFrame != nullptr && pacedDisplay()) running->waitFrame();
}

}  // namespace plat

// The window the program offers, if any: the window backends live in a
// library of their own that the program links, and that library registers
// here, so the platform needs nothing of theirs.
namespace plat::backend {

namespace {
const Backend* offeredWindow = nullptr;
bool (*offeredDisplayAvailable)() = nullptr;
}  // namespace

void offerWindow(const Backend* windowBackend, bool (*displayAvailable)()) {
    offeredWindow = windowBackend;
    offeredDisplayAvailable = displayAvailable;
}

const Backend* window() {
    return offeredWindow;
}

bool windowDisplayAvailable() {
    return offeredWindow != nullptr && offeredDisplayAvailable != nullptr && offeredDisplayAvailable();
}

}  // namespace plat::backend
