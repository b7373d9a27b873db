// Stand-ins for routines that are still being built.
#include "shell/placeholder_calls.h"

#include "devices/console.h"
#include "platform/clock.h"
#include "platform/text_screen.h"
#include "shell/settings.h"

void placeholderStartGraphics() {}

// Leaving graphics puts the screen in 80-column colour text mode.
void placeholderStopGraphics() {
    plat::text::setTextMode(plat::text::kColour80);
}

namespace {

// A whole text screen saying the display is not there yet, left with any key.
void textScreenPlaceholder(const char* what) {
    plat::text::setTextBackground(0);
    clearTextScreen();
    plat::text::gotoXY(1, 12);
    plat::text::writeText(what);
    plat::text::writeText(" is not available yet.  Press any key.");
    if (waitKeyOrButton() == 0) readKeyCode();
    clearTextScreen();
}

}  // namespace

int16_t placeholderRegisterGraphics() {
    return 0;
}
void placeholderShowTitle(int16_t) {}

double placeholderPixelAspect() {
    return 1.0;
}

void placeholderSkyDisplay(int16_t view, MapEdges*) {
    static const char* const names[] = {"Horizon", "Zenith", "Sky Map"};
    textScreenPlaceholder(names[view >= 0 && view <= 2 ? view : 0]);
}
void placeholderDistanceTable() {
    textScreenPlaceholder("Distances");
}
void placeholderRiseSetTable() {
    textScreenPlaceholder("Rise/Set Times");
}
void placeholderPositionTable() {
    textScreenPlaceholder("Positions");
}
