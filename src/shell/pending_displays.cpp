// Screens standing in for the solar orbits, Jupiter's moons and the size
// comparison until those displays exist.
#include "shell/pending_displays.h"

#include "devices/console.h"
#include "menus/menu_windows.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace {

constexpr int kChordLeftRight = 3;

void pendingScreen(const char* name) {
    plat::text::setTextBackground(0);
    plat::text::setTextColour(15);
    clearTextScreen();
    centreText(1, 80, name, 11);
    centreText(1, 80, "This display is not available yet.", 13);
    centreText(1, 80, "Press Esc to return to the menu", 15);
    for (;;) {
        const int16_t key = waitKeyOrButton();
        if (key == plat::keys::kEscape || key == kChordLeftRight) break;
        if (key == 0) readKeyCode();  // an extended key's scan code
    }
    clearTextScreen();
}

}  // namespace

void showSolarOrbitsPending() {
    pendingScreen("Solar Orbits");
}
void showJupiterMoonsPending() {
    pendingScreen("Jupiter's Moons");
}
void showObjectSizesPending() {
    pendingScreen("Object Sizes");
}
