// The main loop: menu, settings check, display, and the menu again.
#include "catalogue/catalogue_files.h"
#include "catalogue/catalogue_preparation.h"
#include "core/settings.h"
#include "devices/console.h"
#include "devices/graphics.h"
#include "devices/program_end.h"
#include "displays/help_pages.h"
#include "displays/jupiter_moons.h"
#include "displays/object_sizes.h"
#include "displays/orbits.h"
#include "displays/reports.h"
#include "menus/main_menu.h"
#include "shell/display_requests.h"
#include "shell/settings_validation.h"
#include "shell/sky_map_window.h"
#include "shell/startup.h"
#include "sky/sky_display.h"

namespace {

// The sky display with the settings' own members; the sky map's window is
// made from the settings and turned back into them afterwards.
void runSkyView(int16_t view) {
    SkyDisplayRequest request = skyRequestFromSettings(view);
    startGraphics();
    // The map's height follows the pixel aspect of the mode just started.
    SkyWindow window;
    if (view == SkyMapView) {
        const MapEdges edges = mapEdgesFromSettings(graphicsState.pixelAspect);
        window = SkyWindow{edges.raLeft, edges.raRight, edges.decTop, edges.decBottom};
        request.window = &window;
    }
    runSkyDisplay(request);
    stopGraphics();
    if (view == SkyMapView)
        storeMapEdges(MapEdges{window.raLeft, window.raRight, window.decTop, window.decBottom});
}

// The solar orbits seen from above (orbitView 1) or edge on.
void runOrbitView() {
    const OrbitDisplayRequest request = orbitRequestFromSettings();
    startGraphics();
    if (settings.orbitView == 1)
        orbitTopDisplay(request);
    else
        orbitEdgeDisplay(request);
    stopGraphics();
}

void runJupiterMoons() {
    const JupiterMoonsRequest request = jupiterRequestFromSettings();
    startGraphics();
    jupiterMoonsDisplay(request);
    stopGraphics();
}

void dispatch(int16_t choice) {
    switch (choice) {
        case 0:
            showHelp();
            break;
        case 1:
        case 2:
        case 3:
            runSkyView(static_cast<int16_t>(choice - 1));
            break;
        case 4:
            runOrbitView();
            break;
        case 5:
            runJupiterMoons();
            break;
        case 6:
            startGraphics();
            showSizes(settings.sizeObjectA, settings.sizeObjectB, settings.symbolSet);
            stopGraphics();
            break;
        case 7:
            clearTextScreen();
            runReport(ReportKind::Distances, reportRequestFromSettings());
            break;
        case 8:
            clearTextScreen();
            runReport(ReportKind::RiseSet, reportRequestFromSettings());
            break;
        case 9:
            clearTextScreen();
            runReport(ReportKind::Positions, reportRequestFromSettings());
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
