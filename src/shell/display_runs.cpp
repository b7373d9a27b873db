// The runs of the displays that the main menu offers: each builds its request
// from the settings, starts the screen it needs, runs the display and puts
// back what the display changed.
#include "shell/display_runs.h"

#include "devices/console.h"
#include "devices/graphics.h"
#include "displays/help_pages.h"
#include "displays/jupiter_moons.h"
#include "displays/object_sizes.h"
#include "displays/orbits.h"
#include "displays/reports.h"
#include "shell/display_requests.h"
#include "shell/sky_map_window.h"
#include "sky/sky_display.h"

namespace {
// The sky display with the settings' own members; the sky map's window is
// made from the settings and turned back into them afterwards.
void runSkyView(Settings& s, Catalogue& catalogue, int16_t view) {
    SkyDisplayRequest request = skyRequestFromSettings(s, view, catalogue);
    startGraphics();
    // The map's height follows the pixel aspect of the mode just started.
    SkyWindow window;
    if (view == SkyMapView) {
        const MapEdges edges = mapEdgesFromSettings(s, graphicsState().pixelAspect);
        window = SkyWindow{edges.raLeft, edges.raRight, edges.decTop, edges.decBottom};
        request.window = &window;
    }
    runSkyDisplay(request);
    stopGraphics();
    if (view == SkyMapView)
        storeMapEdges(s, MapEdges{window.raLeft, window.raRight, window.decTop, window.decBottom});
}

// The solar orbits seen from above (orbitView 1) or edge on.
void runOrbitView(Settings& s, const Catalogue& catalogue) {
    const OrbitDisplayRequest request = orbitRequestFromSettings(s, catalogue);
    startGraphics();
    if (s.orbitView == 1)
        orbitTopDisplay(request);
    else
        orbitEdgeDisplay(request);
    stopGraphics();
}

void runJupiterMoons(const Settings& s, JupiterView& view) {
    JupiterMoonsRequest request = jupiterRequestFromSettings(s);
    request.view = &view;
    startGraphics();
    jupiterMoonsDisplay(request);
    stopGraphics();
}

void runReportOnTextScreen(const Settings& s, ReportKind kind) {
    clearTextScreen();
    runReport(kind, reportRequestFromSettings(s));
}

}  // namespace

void runHelpPages(Session&) {
    showHelp();
}

void runHorizonView(Session& session) {
    runSkyView(session.settings, session.catalogue, HorizonView);
}

void runZenithView(Session& session) {
    runSkyView(session.settings, session.catalogue, ZenithView);
}

void runSkyMapView(Session& session) {
    runSkyView(session.settings, session.catalogue, SkyMapView);
}

void runOrbitDisplay(Session& session) {
    runOrbitView(session.settings, session.catalogue);
}

void runJupiterDisplay(Session& session) {
    runJupiterMoons(session.settings, session.jupiterView);
}

void runSizesDisplay(Session& session) {
    startGraphics();
    showSizes(session.settings.sizeObjectA, session.settings.sizeObjectB, session.settings.symbolSet);
    stopGraphics();
}

void runDistanceReport(Session& session) {
    runReportOnTextScreen(session.settings, ReportKind::Distances);
}

void runRiseSetReport(Session& session) {
    runReportOnTextScreen(session.settings, ReportKind::RiseSet);
}

void runPositionReport(Session& session) {
    runReportOnTextScreen(session.settings, ReportKind::Positions);
}
