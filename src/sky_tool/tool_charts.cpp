// One pass of each display, set up as the program's main loop sets it up.
#include "sky_tool/tool_charts.h"

#include <unistd.h>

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
#include "platform/printable_text.h"
#include "platform/script_runner.h"
#include "shell/data_directory.h"
#include "shell/display_requests.h"
#include "shell/loader_display.h"
#include "sky/constellation_outlines.h"
#include "sky/sky_loop.h"
#include "sky_tool/tool_settings.h"

namespace {

// The comet file's own messages go to standard output in the program; the
// tool's standard output may be the chart itself, so they go to standard
// error while the lists load.
struct OutputToError {
    int saved = -1;
    OutputToError() {
        std::fflush(stdout);
        saved = ::dup(STDOUT_FILENO);
        if (saved >= 0) ::dup2(STDERR_FILENO, STDOUT_FILENO);
    }
    ~OutputToError() {
        std::fflush(stdout);
        if (saved < 0) return;
        ::dup2(saved, STDOUT_FILENO);
        ::close(saved);
    }
};

// Loads the comets and, for the sky views, the catalogue. A file the program
// would end on is a failure of this chart (status 1), its message already on
// standard error; the other charts draw no stars and do not read the
// catalogue at all.
// What a catalogue holds: a series of charts reads the files once.
struct LoadedFiles {
    const Catalogue* catalogue = nullptr;
    std::string stars, comets;
    double magnitudeLimit = 0;
    int32_t starCountLimit = 0;
    bool operator==(const LoadedFiles&) const = default;
};
LoadedFiles loadedFiles;

bool loadObjects(const ToolOptions& o, Catalogue& catalogue, std::string& error) {
    const Settings& settings = o.settings;
    DataPaths files = o.data;
    if (!drawsStars(o.product)) files.starFile.clear();
    const std::string& starCatalogueFilePath = files.starFile;
    const std::string& cometCatalogueFilePath = files.cometFile;
    const LoadedFiles wanted{&catalogue, starCatalogueFilePath, cometCatalogueFilePath,
                             settings.magnitudeLimit, settings.starCountLimit};
    if (wanted == loadedFiles) return true;
    loadedFiles = LoadedFiles{};
    installLoaderScreen();
    CatalogueLoad load = CatalogueLoad::Loaded;
    {
        const OutputToError quiet;
        load = loadCatalogue(catalogue, cometCatalogueFilePath, starCatalogueFilePath, true,
                             settings.magnitudeLimit, settings.starCountLimit);
    }
    if (load == CatalogueLoad::UnboundComet) {
        error = "'" + plat::printableText(cometCatalogueFilePath) + "' holds a comet that cannot be drawn";
        return false;
    }
    if (load == CatalogueLoad::IncompatibleCatalogue) {
        error =
            "'" + plat::printableText(starCatalogueFilePath) + "' is not a star catalogue the program reads";
        return false;
    }
    if (catalogue.cometLimitReached)
        std::fprintf(stderr, "celovine-sky: '%s' holds more than %d comets; those past them were not read\n",
                     plat::printableText(cometCatalogueFilePath).c_str(), int(kCometsReadLimit));
    // A missing catalogue was refused before for the sky views; so only a
    // catalogue that reads empty is told.
    std::error_code noFile;
    if (catalogue.count == 0 && !starCatalogueFilePath.empty() &&
        std::filesystem::exists(starCatalogueFilePath, noFile))
        std::fprintf(stderr, "celovine-sky: no stars read from '%s'; the chart shows none\n",
                     plat::printableText(starCatalogueFilePath).c_str());
    loadedFiles = wanted;
    return true;
}

void drawSkyChart(const ToolOptions& o, Catalogue& catalogue, int16_t view) {
    // The chart's pass reads and may move the request's members; they are
    // this copy's, as a chart shows one moment.
    Settings s = o.settings;
    prepareCatalogue(catalogue.list, s.magnitudeCutoffs[0], s.magnitudeCutoffs[1], s.magnitudeCutoffs[2],
                     s.displayStars);
    SkyDisplayRequest request = skyRequestFromSettings(s, view, catalogue);
    const MapWindowEdges e = chartMapWindow(o, graphicsState().pixelAspect);
    SkyWindow window{e.raLeftHours, e.raRightHours, e.decTopDeg, e.decBottomDeg};
    if (view == SkyMapView) request.window = &window;
    SkyLoop loop{request};
    startSkyLoop(loop);
    runSkyPass(loop);
    if (o.outlines.value_or(false))
        drawAllOutlines(
            request.style,
            ViewSetup{.view = view,
                      .place = GeoPlace{.latitudeDegrees = s.latitude, .longitudeWestDegrees = s.longitude},
                      .dayNumber = loop.dayNumber,
                      .greenwichHours = loop.greenwichHours,
                      .viewDirectionDeg = s.viewDirection,
                      .zenithViewAngleDeg = request.style.zenithViewAngleDeg,
                      .window = window,
                      .model = request.ephemeris},
            1, s.enlargedStars);
}

void drawOrbitChart(const Settings& settings, const Catalogue& catalogue, bool edge) {
    Settings s = settings;  // the loop's top scale is this copy's
    OrbitLoop loop(orbitRequestFromSettings(s, catalogue), edge);
    keepScaleInRange(loop);
    redrawOrbitScreen(loop);
    runOrbitPass(loop);
}

void drawJupiterChart(const Settings& settings) {
    JupiterLoop loop(jupiterRequestFromSettings(settings));
    drawJupiterFrame(loop);
    runJupiterPass(loop);
}

}  // namespace

bool startQuietHeadless() {
    // Nobody types at the tool: with no script, a look for input finds none
    // instead of ending the run.
    return plat::startPlatformForDrawing();
}

bool startChartScreen(const ToolOptions& options, Catalogue& catalogue, std::string& error) {
    const Settings& settings = options.settings;
    if (!startQuietHeadless()) {
        error = "the headless screen cannot start";
        return false;
    }
    if (registerGraphics({settings.forcedGraphicsMode, settings.superVgaMode}) < 0 || startGraphics() < 0) {
        error = "the display mode cannot start";
        return false;
    }
    detectMouse();
    if (!loadObjects(options, catalogue, error)) {
        stopGraphics();
        plat::stopPlatform();
        return false;
    }
    stopGraphics();
    if (startGraphics() < 0) {
        error = "the display mode cannot start";
        return false;
    }
    return true;
}

void drawChart(const ToolOptions& o, Catalogue& catalogue) {
    const Settings& settings = o.settings;
    switch (o.product) {
        case ToolProduct::Horizon:
            drawSkyChart(o, catalogue, HorizonView);
            break;
        case ToolProduct::Zenith:
            drawSkyChart(o, catalogue, ZenithView);
            break;
        case ToolProduct::Map:
            drawSkyChart(o, catalogue, SkyMapView);
            break;
        case ToolProduct::Orbits:
        case ToolProduct::OrbitsEdge:
            drawOrbitChart(settings, catalogue, o.product == ToolProduct::OrbitsEdge);
            break;
        case ToolProduct::Jupiter:
            drawJupiterChart(settings);
            break;
        case ToolProduct::Sizes:
            drawSizes(settings.sizeObjectA, settings.sizeObjectB, settings.symbolSet);
            break;
        default:
            break;
    }
}

// Graphics stop before the platform they were started on.
void stopChartScreen() {
    stopGraphics();
    plat::stopPlatform();
}
