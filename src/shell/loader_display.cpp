// The loader's lines on the graphics screen: the stroked font, or the bitmap
// font in the terminal.
#include "shell/loader_display.h"

#include <cstdint>

#include "catalogue/loader_screen.h"
#include "devices/graphics.h"
#include "devices/program_end.h"
#include "devices/sound.h"
#include "platform/platform.h"
#include "platform/process.h"

namespace {

constexpr int16_t kCgaDriver = 1;
constexpr int16_t kBitmapFont = 0;
constexpr int16_t kStrokedFont = 1;
// In the terminal the bottom-aligned line (the comet count, 5 pixels above
// the heading's top) is lifted by two lines of the bitmap font, so that the
// two stay on rows of their own when the terminal's character rows are
// taller than the gap between them.
constexpr int kTerminalLineLift = 16;

// The loader's lines are centred at maxX div 2; the base line lies at two
// thirds of the screen and the last line at three quarters less 15 pixels,
// both 15 pixels higher on the CGA driver.
LoaderLayout graphicsLayout() {
    LoaderLayout layout;
    const int cgaShift = graphicsState().driverKind == kCgaDriver ? 15 : 0;
    layout.centreX = graphicsState().maxX / 2;
    layout.baseY = 2 * (graphicsState().maxY / 3) - cgaShift;
    layout.lastLineY = 3 * (graphicsState().maxY / 4) - 15 - cgaShift;
    return layout;
}

// Stroked font, direction 0, size 9/16, centred horizontally. The terminal
// writes the texts of both fonts as characters; there the lines are drawn in
// the bitmap font at its own size, the bottom-aligned one lifted, so that
// each keeps a row of its own ("STARFILE. not found" is the one word on what
// went wrong).
void drawLoaderText(const char* text, int x, int y, bool bottomAligned, int colour) {
    const int16_t vertical = bottomAligned ? 0 : 2;
    if (plat::backendKind() == plat::BackendKind::Terminal) {
        const int lifted = bottomAligned ? y - kTerminalLineLift : y;
        drawText(int16_t(x), int16_t(lifted), text, TextStyle{1, vertical, kBitmapFont, 0, 1, 1},
                 int16_t(colour));
    } else {
        drawText(int16_t(x), int16_t(y), text, TextStyle{1, vertical, kStrokedFont, 0, 9, 16},
                 int16_t(colour));
    }
}

void playFailureCue(int count) {
    playCue(count, SoundCue::Failure);
}

}  // namespace

void installLoaderScreen() {
    LoaderScreen screen;
    screen.layout = graphicsLayout;
    screen.showText = drawLoaderText;
    screen.failureCue = playFailureCue;
    screen.leaveGraphics = stopGraphics;
    setLoaderScreen(screen);
}

void endOnLoadFailure(CatalogueLoad load) {
    if (load == CatalogueLoad::IncompatibleCatalogue) exitProgram(-999);
    if (load == CatalogueLoad::UnboundComet) plat::process::exitProcess(-1);
}
