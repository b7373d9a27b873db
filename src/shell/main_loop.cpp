// The main loop: menu, settings check, display, and the menu again.
#include "astro/catalogue_preparation.h"
#include "catalogue/catalogue_files.h"
#include "devices/console.h"
#include "displays/help_pages.h"
#include "menus/main_menu.h"
#include "shell/pending_displays.h"
#include "shell/placeholder_calls.h"
#include "shell/program_exit.h"
#include "shell/settings.h"
#include "shell/settings_validation.h"
#include "shell/sky_map_window.h"
#include "shell/startup.h"

namespace {

void runSkyDisplay(int16_t view) {
    placeholderStartGraphics();
    if (view == 2) {
        MapEdges edges = mapEdgesFromSettings(placeholderPixelAspect());
        placeholderSkyDisplay(view, &edges);
        placeholderStopGraphics();
        storeMapEdges(edges);
        return;
    }
    placeholderSkyDisplay(view, nullptr);
    placeholderStopGraphics();
}

void runGraphicDisplay(void (*display)()) {
    placeholderStartGraphics();
    display();
    placeholderStopGraphics();
}

void dispatch(int16_t choice) {
    switch (choice) {
        case 0:
            showHelp();
            break;
        case 1:
        case 2:
        case 3:
            runSkyDisplay(static_cast<int16_t>(choice - 1));
            break;
        case 4:
            runGraphicDisplay(showSolarOrbitsPending);
            break;
        case 5:
            runGraphicDisplay(showJupiterMoonsPending);
            break;
        case 6:
            runGraphicDisplay(showObjectSizesPending);
            break;
        case 7:
            clearTextScreen();
            placeholderDistanceTable();
            break;
        case 8:
            clearTextScreen();
            placeholderRiseSetTable();
            break;
        case 9:
            clearTextScreen();
            placeholderPositionTable();
            break;
        default:
            break;
    }
}

}  // namespace

void runMainLoop() {
    for (;;) {
        const int16_t choice = runMainMenu();
        if (choice == -1) {
            setTextCursor(1);
            clearTextScreen();
            exitProgram(0);
        }
        if (validateSettings() != 0) continue;
        if (choice >= 1 && choice <= 3)
            prepareCatalogue(catalogueList, settings.magnitudeCutoffs[0], settings.magnitudeCutoffs[1],
                             settings.magnitudeCutoffs[2], settings.displayStars);
        dispatch(choice);
    }
}
