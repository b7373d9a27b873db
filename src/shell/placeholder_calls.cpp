// Stand-ins for routines that are still being built.
#include "shell/placeholder_calls.h"

#include "platform/text_screen.h"

void placeholderStartGraphics() {}

// Leaving graphics puts the screen in 80-column colour text mode.
void placeholderStopGraphics() {
    plat::text::setTextMode(plat::text::kColour80);
}
