// The loader's screen, sound and exit calls.
#include "catalogue/loader_screen.h"

#include "devices/graphics.h"
#include "devices/program_end.h"
#include "devices/sound.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/process.h"
#include "platform/text_screen.h"

namespace {

constexpr int16_t kCgaDriver = 1;
constexpr int16_t kStrokedFont = 1;

}  // namespace

// The loader's lines are centred at maxX div 2; the base line lies at two
// thirds of the screen and the last line at three quarters less 15 pixels,
// both 15 pixels higher on the CGA driver.
LoaderLayout loaderLayout() {
    LoaderLayout layout;
    const int cgaShift = graphicsState.driverKind == kCgaDriver ? 15 : 0;
    layout.centreX = graphicsState.maxX / 2;
    layout.baseY = 2 * (graphicsState.maxY / 3) - cgaShift;
    layout.lastLineY = 3 * (graphicsState.maxY / 4) - 15 - cgaShift;
    return layout;
}

// Stroked font, direction 0, size 9/16, centred horizontally.
void showLoaderText(const char* text, int y, bool bottomAligned, int colour) {
    const int16_t vertical = bottomAligned ? 0 : 2;
    drawText(int16_t(loaderLayout().centreX), int16_t(y), text, 1, vertical, kStrokedFont, 0, 9, 16,
             int16_t(colour));
}

void loaderFailureCue(int count) {
    playCue(count, SoundCue::Failure);
}

void loaderPause(unsigned delayMs) {
    plat::clock::delayMs(delayMs);
}

void loaderPoll() {
    plat::pollInput();
}

void leaveLoaderGraphics() {
    stopGraphics();
}

void showStandBy() {
    plat::text::gotoXY(35, 12);
    plat::text::writeText(" Stand By ...");
}

void endLoaderProgram(int status) {
    exitProgram(int16_t(status));
}

void endLoaderProgramQuietly(int status) {
    plat::process::exitProcess(status);
}
