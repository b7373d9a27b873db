// The Ctrl-Break handler.
#include "shell/program_exit.h"

#include "devices/console.h"
#include "devices/graphics.h"
#include "devices/timer.h"
#include "menus/menu_windows.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/text_screen.h"

namespace {

int16_t breakCount = 0;  // the breaks seen, a nested one included

constexpr const char* kBreakMessage = "Ctrl-Break Terminated Program at Your Request.";
constexpr double kFirstBreakWaitMs = 3000.0;
constexpr unsigned kBreakPollMs = 50;

bool breakHandlerRunning = false;

// The first break's pause; a further break (seen by the platform's polls,
// which run the hook again and only count it) cuts it short.
void waitAfterFirstBreak() {
    const double start = plat::clock::monotonicMs();
    while (plat::clock::monotonicMs() - start < kFirstBreakWaitMs) {
        if (breakCount > 1 || plat::process::breakPending()) return;
        // A delay, not an input wait: that one returns at once while a key
        // waits unread, and the pause would spin.
        plat::clock::delayMs(kBreakPollMs);
        plat::process::pollBreak();
    }
}

}  // namespace

int onCtrlBreak() {
    ++breakCount;
    if (breakHandlerRunning) return 0;
    breakHandlerRunning = true;
    startGraphics();
    stopGraphics();
    setTextCursor(0);
    plat::text::setWindow(1, 1, plat::text::kColumns, plat::text::kRows);
    plat::text::setTextBackground(0);
    plat::text::setTextColour(140);
    clearTextScreen();
    stopFineTimer();
    centreText(1, 80, kBreakMessage, 12);
    if (breakCount == 1) waitAfterFirstBreak();
    plat::text::setTextColour(12);
    centreText(1, 80, kBreakMessage, 12);
    moveTextCursor(1, 23);
    breakHandlerRunning = false;
    return 0;
}

void ctrlBreakHook() {
    // A nested call (a second break during the first one's pause) only counts.
    if (breakHandlerRunning) {
        ++breakCount;
        return;
    }
    if (onCtrlBreak() == 0) plat::process::exitProcess(0);
}
