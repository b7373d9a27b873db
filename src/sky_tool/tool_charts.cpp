// One pass of each display, set up as the program's main loop sets it up.
#include "sky_tool/tool_charts.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "catalogue/catalogue_files.h"
#include "catalogue/catalogue_preparation.h"
#include "devices/graphics.h"
#include "devices/mouse.h"
#include "displays/jupiter_moons.h"
#include "displays/object_sizes.h"
#include "displays/orbits.h"
#include "platform/platform.h"
#include "platform/script_runner.h"
#include "shell/data_directory.h"
#include "shell/display_requests.h"
#include "shell/loader_display.h"
#include "shell/settings_instance.h"
#include "sky/constellation_outlines.h"
#include "sky/sky_loop.h"
#include "sky_tool/tool_settings.h"

namespace {

constexpr const char* kStarFileName = "starfile";
constexpr const char* kCometFileName = "cometfil";

void loadObjects() {
    starCatalogueFilePath = dataDirectory + kStarFileName;
    cometCatalogueFilePath = dataDirectory + kCometFileName;
    int32_t count = 0;
    installLoaderScreen();
    endOnLoadFailure(loadCatalogue(cometCatalogueFilePath, starCatalogueFilePath, count, true,
                                   settings.magnitudeLimit, settings.starCountLimit));
    // A missing catalogue was refused before for the sky views; the other
    // charts draw no stars, so only a catalogue that reads empty is told.
    std::error_code noFile;
    if (count == 0 && std::filesystem::exists(starCatalogueFilePath, noFile))
        std::fprintf(stderr, "celovine-sky: no stars read from '%s'; the chart shows none\n",
                     starCatalogueFilePath.c_str());
}

void drawSkyChart(const ToolOptions& o, int16_t view) {
    Settings& s = settings;
    prepareCatalogue(catalogueList, s.magnitudeCutoffs[0], s.magnitudeCutoffs[1], s.magnitudeCutoffs[2],
                     s.displayStars);
    SkyDisplayRequest request = skyRequestFromSettings(view);
    const MapWindowEdges e = chartMapWindow(o, graphicsState.pixelAspect);
    SkyWindow window{e.raLeftHours, e.raRightHours, e.decTopDeg, e.decBottomDeg};
    if (view == SkyMapView) request.window = &window;
    SkyLoop loop{request};
    startSkyLoop(loop);
    runSkyPass(loop);
    if (o.outlines)
        drawAllOutlines(view, 1, s.longitude, s.latitude, s.viewDirection, loop.dayNumber,
                        loop.greenwichHours, window.raLeft, window.raRight, window.decTop, window.decBottom,
                        s.enlargedStars, request.ephemeris);
}

void drawOrbitChart(bool edge) {
    OrbitLoop loop(orbitRequestFromSettings(), edge);
    keepScaleInRange(loop);
    redrawOrbitScreen(loop);
    runOrbitPass(loop);
}

void drawJupiterChart() {
    JupiterLoop loop(jupiterRequestFromSettings());
    drawJupiterFrame(loop);
    runJupiterPass(loop);
}

}  // namespace

bool startQuietHeadless() {
    ::setenv("CELOVINE_DISPLAY", "headless", 1);
    ::unsetenv("CELOVINE_SCRIPT");
    ::unsetenv("CELOVINE_TRACE");
    ::unsetenv("CELOVINE_PACE");
    if (!plat::startPlatform()) return false;
    // Nobody types at the tool: with the script closed, a look for input
    // finds none instead of ending the run.
    plat::script::closeScript();
    return true;
}

bool startChartScreen(std::string& error) {
    if (!startQuietHeadless()) {
        error = "the headless screen cannot start";
        return false;
    }
    if (registerGraphics({settings.forcedGraphicsMode, settings.superVgaMode}) < 0 || startGraphics() < 0) {
        error = "the display mode cannot start";
        return false;
    }
    detectMouse();
    loadObjects();
    stopGraphics();
    if (startGraphics() < 0) {
        error = "the display mode cannot start";
        return false;
    }
    return true;
}

void drawChart(const ToolOptions& o) {
    switch (o.product) {
        case ToolProduct::Horizon:
            drawSkyChart(o, HorizonView);
            break;
        case ToolProduct::Zenith:
            drawSkyChart(o, ZenithView);
            break;
        case ToolProduct::Map:
            drawSkyChart(o, SkyMapView);
            break;
        case ToolProduct::Orbits:
        case ToolProduct::OrbitsEdge:
            drawOrbitChart(o.product == ToolProduct::OrbitsEdge);
            break;
        case ToolProduct::Jupiter:
            drawJupiterChart();
            break;
        case ToolProduct::Sizes:
            drawSizes(settings.sizeObjectA, settings.sizeObjectB, settings.symbolSet);
            break;
        default:
            break;
    }
}

void stopChartScreen() {
    stopGraphics();
    plat::stopPlatform();
}
