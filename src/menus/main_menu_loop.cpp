// The main menu's key loop: keys and mouse chords, the setup grid, the
// information window, the command shell, the exit question and the choice of
// a display.
#include <cstdio>
#include <string>

#include "core/settings.h"
#include "devices/console.h"
#include "devices/device_state.h"
#include "devices/mouse.h"
#include "devices/sound.h"
#include "devices/text_output.h"
#include "devices/timer.h"
#include "displays/program_info.h"
#include "menus/main_menu.h"
#include "menus/main_menu_entries.h"
#include "menus/menu_windows.h"
#include "menus/save_file.h"
#include "menus/setup_forms.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/printable_text.h"
#include "platform/process.h"
#include "platform/text_screen.h"

namespace {

// Handed to waitForInput after a poll that found neither key nor chord, so that the mouse loop
// does not spin while idle.
constexpr unsigned kIdlePollMs = 20;
// The answer that confirmExit takes as yes beside Y and y.
constexpr int kChordLeftRight = 3;

// Waits for a key, or for a mouse chord that stands for one.
int readMenuInput() {
    // Only with a mouse is there a polling loop. Without one the function goes straight to
    // readKeyCode.
    if (mousePresent()) {
        for (;;) {
            if (keyWaiting()) break;
            const int16_t chord = readMouseChord();
            const ButtonPress& press = lastButtonPress(0);
            const int key = mainMenuChordKey(chord, press.x, press.y);
            // Keys are looked for again after the mouse was read: a key that came in meanwhile
            // wins, and the chord is dropped.
            if (keyWaiting()) break;
            if (key != 0) return key;
            // A chord that stands for no key skips both pauses and is followed by the next poll at
            // once.
            if (chord == 0 && multitaskerPresent()) multitaskerPause();
            if (chord == 0) plat::waitForInput(kIdlePollMs);
        }
    }
    return readKeyCode();
}

// A selection of -1 means that no entry was chosen yet. The first move then writes the heading, 16
// characters centred to columns 34 to 49; later moves take the highlight off the old entry before
// the selection changes.
void moveSelection(MenuState& menu, int key) {
    if (menu.setupSelection == -1)
        centreText(2, 79, "Setup Selections", 19);
    else
        highlightSetup(menu.setupSelection, 0);
    menu.setupSelection = nextSetupSelection(menu.setupSelection, key);
    highlightSetup(menu.setupSelection, 128);
    showSetupDescription(menu.setupSelection);
}

// A form window's edges on the text screen.
struct WindowEdges {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// A setup form in its window; forms that centre a heading get the window's
// left and right columns.
void runInWindow(Settings& s, const WindowEdges& e, const char* title, void (*form)(Settings&, int, int)) {
    // Opening sets the text window to the frame's inside, so the form writes in coordinates
    // relative to it; closing sets the whole screen again.
    MenuWindow window = openMenuWindow(s, e.left, e.top, e.right, e.bottom, title);
    form(s, e.left, e.right);
    closeMenuWindow(window);
}

// Takes the forms that need only the settings, and lambdas with captures. A form with the two
// column parameters matches both overloads, and the one that is not a template is preferred.
template <class Form>
void runInWindow(Settings& s, const WindowEdges& e, const char* title, Form form) {
    MenuWindow window = openMenuWindow(s, e.left, e.top, e.right, e.bottom, title);
    form(s);
    closeMenuWindow(window);
}

void toggleTrails(Settings& s, const MenuState& menu) {
    // Any value other than 0 counts as on and becomes 0.
    s.trails = s.trails == 0 ? 1 : 0;
    refreshSetupLabels(s, menu);
    highlightSetup(4, 128);
}

void advanceViewDirection(Settings& s, MenuState& menu) {
    const int16_t index = menu.viewDirectionIndex;
    // Eight directions of 45 degrees, wrapping from 7 to 0: index 3 becomes 4, which gives 180.0
    // and the label " S".
    menu.viewDirectionIndex = static_cast<int16_t>(index + 1 > 7 ? 0 : index + 1);
    s.viewDirection = menu.viewDirectionIndex * 45.0;
    refreshSetupLabels(s, menu);
    highlightSetup(5, 128);
}

// The stars form, whose last magnitude range ends past the faintest object
// loaded.
void runStarsForm(Settings& s, const Catalogue& catalogue) {
    MenuWindow window = openMenuWindow(s, 7, 5, 77, 23, kSubmenuHelpLine);
    setupStars(s, catalogue.faintestMagnitude);
    closeMenuWindow(window);
}

// The case numbers are indexes into kSetupEntries, so the table and this switch must keep the same
// order. With -1, before any entry was selected, Enter changes nothing.
void actOnSetup(Settings& s, const Catalogue& catalogue, MenuState& menu) {
    SaveFileName& name = menu.saveFile;
    switch (menu.setupSelection) {
        case 0:
            runInWindow(s, {7, 4, 77, 23}, kSubmenuHelpLine, setupTime);
            break;
        case 1:
            runStarsForm(s, catalogue);
            break;
        case 2:
            runInWindow(s, {9, 5, 59, 22}, kSubmenuHelpLine, setupPlanets);
            break;
        case 3:
            runInWindow(s, {9, 5, 59, 23}, kSubmenuHelpLine, setupLocation);
            break;
        case 4:
            toggleTrails(s, menu);
            break;
        case 5:
            advanceViewDirection(s, menu);
            break;
        case 6:
            runInWindow(s, {9, 7, 61, 15}, kSubmenuHelpLine, setupViewAngle);
            // The form gets only the settings, so the angle shown in the label has to be brought
            // up to date here.
            refreshSetupLabels(s, menu);
            highlightSetup(6, 128);
            break;
        case 7:
            runInWindow(s, {9, 7, 58, 16}, kSubmenuHelpLine, setupMapBounds);
            break;
        case 8:
            // The name is a reference into the menu state, so a base name typed here is also the
            // one a later restore starts from.
            runInWindow(s, {5, 8, 76, 14}, "", [&](Settings& settings) { saveMenu(settings, name); });
            break;
        case 9:
            runInWindow(s, {5, 7, 76, 14}, "", [&](Settings& settings) { restoreMenu(settings, name, 0); });
            // A restore can change the menu background and the values behind several labels, so
            // the whole menu is drawn again, also when the user left the name prompt with Escape.
            drawMainMenu(s, menu);
            highlightSetup(9, 128);
            break;
        default:
            break;
    }
}

void openProgramInfo(const Settings& s, const Catalogue& catalogue) {
    playCue(0, SoundCue::Success);
    MenuWindow window = openMenuWindow(s, 8, 5, 56, 23, "");
    showProgramInfo(catalogue, deviceState(), s.ephemeris);
    closeMenuWindow(window);
}

// The exit question; true when the user confirmed.
bool confirmExit(const Settings& s) {
    MenuWindow window = openMenuWindow(s, 10, 10, 37, 16, "");
    // Relative to the window's inside, which starts at column 11, row 11: this is column 12, row
    // 12 of the screen.
    plat::text::gotoXY(2, 2);
    plat::text::writeText(" Exit Celovine? (Y/N)");
    plat::text::gotoXY(2, 4);
    plat::text::writeText("Left-Right Button = Y");
    playCue(0, SoundCue::Question);
    const int16_t answer = waitKeyOrButton();
    // An extended key's scan code belongs to the question too, not to the menu.
    if (answer == 0) readKeyCode();
    // Closed before the answer is judged, so a refused exit finds the menu's cells back in place.
    closeMenuWindow(window);
    return answer == 'Y' || answer == 'y' || answer == kChordLeftRight;
}

void runCommandShell(const Settings& s, MenuState& menu) {
    plat::text::setTextBackground(0);
    clearTextScreen();
    // A SHELL that names no program is said in one line, not run.
    const std::string missing = plat::process::missingShellProgram();
    if (!missing.empty()) {
        printStandardOutput("SHELL=%s names no program.  Press any key to return to CELOVINE",
                            plat::printableText(missing, plat::kShownSettingBytes).c_str());
        // Holds the message on the screen until a key or button, since the screen is cleared
        // below.
        waitKeyOrButton();
    } else {
        writeStandardOutput("Type EXIT to return to CELOVINE\n\n");
        // Only a shell that could not be run leads to a wait; after one that ran, the menu comes
        // back at once.
        if (!plat::process::runInteractiveShell()) {
            writeStandardOutput("No command shell is available here.  Press any key to return to CELOVINE");
            waitKeyOrButton();
        }
    }
    clearTextScreen();
    drawMainMenu(s, menu);
}

// Leaves the menu for a display: the orbit type and size objects are asked first.
int16_t chooseDisplay(Settings& s, int digit) {
    playCue(0, SoundCue::Success);
    // The form opens over the menu, so it must run before the screen is cleared. Its outcome is
    // not asked for: the display is chosen however the form ends.
    if (digit == '4') runInWindow(s, {9, 5, 63, 16}, kSubmenuHelpLine, setupOrbitType);
    if (digit == '6') runInWindow(s, {9, 5, 63, 23}, kSubmenuHelpLine, setupSizeObjects);
    plat::text::setTextBackground(0);
    clearTextScreen();
    // Turns the character into its number, '4' into 4.
    return static_cast<int16_t>(digit - '0');
}

}  // namespace

// Returns the chosen display as 0 to 9, or -1 when the exit was confirmed. Each call starts
// without a selected setup entry.
int16_t runMainMenu(Settings& s, const Catalogue& catalogue, MenuState& menu) {
    menu.setupSelection = -1;
    drawMainMenu(s, menu);
    if (mousePresent()) {
        setMouseXRange(kMouseMinX, kMouseMaxX);
        // At 8 units per cell, 64 to 112 spans text rows 9 to 15, the rows of the four display
        // lines.
        setMouseYRange(kMouseMinY, kMouseMaxY);
    }
    for (;;) {
        if (mousePresent()) showMouseCursor();
        const int key = readMenuInput();
        // The cursor is shown only while waiting for input, so it is hidden before anything is
        // drawn and on both ways out of the loop.
        if (mousePresent()) hideMouseCursor();
        // Chords arrive here as the same key codes, so a click on a display line and its digit
        // take one path.
        if (key >= '0' && key <= '9') return chooseDisplay(s, key);
        switch (key) {
            case plat::keys::kTab:
            case plat::keys::kScanRight:
            case plat::keys::kScanLeft:
            case plat::keys::kScanUp:
            case plat::keys::kScanDown:
                moveSelection(menu, key);
                break;
            case plat::keys::kEnter:
                playCue(0, SoundCue::Success);
                actOnSetup(s, catalogue, menu);
                break;
            case 'I':
            case 'i':
                openProgramInfo(s, catalogue);
                break;
            case plat::keys::kEscape:
                if (confirmExit(s)) {
                    plat::text::setTextBackground(0);
                    clearTextScreen();
                    return -1;
                }
                break;
            case '^':
                runCommandShell(s, menu);
                break;
            default:
                break;
        }
    }
}
