// Stand-ins for routines that are still being built.
#include "shell/placeholder_calls.h"

#include "devices/console.h"
#include "platform/text_screen.h"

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

void placeholderDistanceTable() {
    textScreenPlaceholder("Distances");
}
void placeholderRiseSetTable() {
    textScreenPlaceholder("Rise/Set Times");
}
void placeholderPositionTable() {
    textScreenPlaceholder("Positions");
}
