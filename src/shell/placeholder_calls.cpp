// Stand-ins for routines that are still being built.
#include "shell/placeholder_calls.h"

#include "devices/console.h"
#include "platform/text_screen.h"

void placeholderStartGraphics() {}

// Leaving graphics puts the screen in 80-column colour text mode.
void placeholderStopGraphics() {
    plat::text::setTextMode(plat::text::kColour80);
}

bool placeholderIsLeapYear(int16_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

namespace {

// A note inside the open window, left with any key.
void notYetAvailable(const char* what) {
    plat::text::gotoXY(2, 2);
    plat::text::writeText(what);
    plat::text::writeText(" is not available yet.");
    waitKeyOrButton();
}

}  // namespace

void placeholderTimeSubmenu(int, int) {
    notYetAvailable("Time setup");
}
void placeholderStarsSubmenu(int, int) {
    notYetAvailable("Stars setup");
}
void placeholderPlanetsSubmenu(int, int) {
    notYetAvailable("Planets setup");
}
void placeholderLocationSubmenu(int, int) {
    notYetAvailable("Location setup");
}
void placeholderViewAngleSubmenu(int, int) {
    notYetAvailable("View Angle setup");
}
void placeholderMapBoundsSubmenu(int, int) {
    notYetAvailable("Map Bounds setup");
}
void placeholderOrbitTypeSubmenu(int, int) {
    notYetAvailable("Orbit type");
}
void placeholderSizeObjectsSubmenu(int, int) {
    notYetAvailable("Size objects");
}
void placeholderSaveScreen(int, int) {
    notYetAvailable("Menu Save");
}
void placeholderRestoreScreen(int, int) {
    notYetAvailable("Restore");
}
void placeholderProgramInfo() {
    notYetAvailable("Program Info");
}
