// One pass of each sky view over the shipped catalogue, at the default
// cut-offs and with every object shown, beside a bare loop that does only
// today's coordinate conversions and projections (equatorialToHorizontal
// and the projections' own trigonometry) for the same objects, with no
// drawing and no input polls: the baseline the pass is measured against.
// Each pass steps the moment by a second, as a live display moves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "astro/calendar.h"
#include "astro/comets.h"
#include "astro/coordinates.h"
#include "catalogue/catalogue_files.h"
#include "catalogue/catalogue_preparation.h"
#include "devices/graphics.h"
#include "devices/mouse.h"
#include "platform/platform.h"
#include "shell/display_requests.h"
#include "sky/placement_kernel.h"
#include "sky/projections.h"
#include "sky/shown_object_drawing.h"
#include "sky/sky_loop.h"
#include "sky/sky_positions.h"
#include "sky/sky_style.h"
#include "test_catalogue.h"
#include "test_settings.h"
#include "todays_catalogue_stage.h"

namespace {

// A data file as the build's programs find it: in the folder CELOVINE
// names, else in the repository's data. Run from another folder, the
// benchmark measured an empty sky before (it looked in ./data only).
std::string dataFile(const char* name) {
    const char* dir = std::getenv("CELOVINE");
    const std::string base = dir != nullptr && *dir != '\0' ? dir : CELOVINE_SOURCE_DIR "/data";
    return base + "/" + name;
}

// The platform, a VGA screen and the prepared catalogue, once.
void prepareSky() {
    static bool ready = false;
    if (ready) return;
    ready = true;
    // The headless backend with a script that only waits, so that every
    // input poll of the pass goes through the backend and the script runner.
    // Headless time is simulated and each pass moves it by a frame, so the
    // waits add up to far more passes than any run makes (an hour each).
    static const char* scriptPath = "/tmp/celovine_sky_bench.txt";
    if (std::FILE* f = std::fopen(scriptPath, "w")) {
        for (int hour = 0; hour < 10000; ++hour) std::fputs("wait 3600000\n", f);
        std::fclose(f);
    }
    setenv("CELOVINE_DISPLAY", "headless", 1);
    setenv("CELOVINE_SCRIPT", scriptPath, 1);
    setenv("CELOVINE_PACE", "0", 1);
    plat::startPlatform();
    detectMouse();  // the headless mouse is present: every poll reads its buttons too
    settings.forcedGraphicsMode = ForcedGraphicsMode::Vga;
    registerGraphics({ForcedGraphicsMode::Vga, 0});
    startGraphics();
    loadCatalogue(testCatalogue(), dataFile("cometfil"), dataFile("starfile"), true, kNoMagnitudeLimit,
                  32767);
    if (testCatalogue().count == 0) {
        // An empty sky would be measured as a fast one.
        std::fprintf(stderr, "celovine_bench: no stars in '%s'; name the data folder with CELOVINE=DIR\n",
                     dataFile("starfile").c_str());
        std::exit(1);
    }
}

Catalogue* largeCatalogue(int64_t argument);

// The magnitude classes for the benchmark's argument: 0 the default
// cut-offs, 1 every object shown (all three cut-offs at 99.9). Returns the
// number of shown objects, counted in the list the argument names.
int useCutoffs(int64_t argument) {
    const bool everyObject = argument != 0;
    const Settings defaults;
    for (int i = 0; i < 3; ++i)
        settings.magnitudeCutoffs[i] = everyObject ? 99.9 : defaults.magnitudeCutoffs[i];
    prepareCatalogue(testCatalogue().list, settings.magnitudeCutoffs[0], settings.magnitudeCutoffs[1],
                     settings.magnitudeCutoffs[2], settings.displayStars);
    const Catalogue& shownFrom = argument >= 2 ? *largeCatalogue(argument) : testCatalogue();
    int shown = 0;
    for (const CatalogueObject* o = shownFrom.list.next; o; o = o->next) shown += o->kind != kKindHidden;
    return shown;
}

// A catalogue of 32,768 objects for the arguments 2 and 3: the shipped
// objects three times over (each copy turned by a few minutes of right
// ascension), in the catalogue's order (2) or shuffled (3), every one shown.
Catalogue* largeCatalogue(int64_t argument) {
    static std::vector<CatalogueObject> objects[2];
    static BorrowedCatalogue heads[2];
    const int which = argument == 3;
    if (objects[which].empty()) {
        std::vector<CatalogueObject>& list = objects[which];
        for (int copy = 0; list.size() < 32768; ++copy)
            for (const CatalogueObject* o = testCatalogue().list.next; o && list.size() < 32768;
                 o = o->next) {
                CatalogueObject c = *o;
                c.kind = 11;
                c.rightAscension = std::fmod(c.rightAscension + 0.05f * float(copy), 24.0f);
                list.push_back(c);
            }
        if (which) std::shuffle(list.begin(), list.end(), std::mt19937(1994));
        CatalogueObject* last = &heads[which].catalogue.list;
        for (CatalogueObject& c : list) last = last->next = &c;
        // The copies' links still lead into the shipped list: the last one
        // ends the list here.
        last->next = nullptr;
    }
    heads[which].catalogue.comets = testCatalogue().comets;
    return &heads[which].catalogue;
}

// Time per shown object, as a counter.
void countPerObject(benchmark::State& state, int shown) {
    state.counters["shown"] = shown;
    state.counters["perObject"] = benchmark::Counter(
        shown, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

SkyWindow benchWindow{11, 23, 90, -90};

SkyDisplayRequest benchRequest(int16_t view, int64_t argument) {
    SkyDisplayRequest r = skyRequestFromSettings(settings, view, testCatalogue());
    if (argument >= 2) r.catalogue = largeCatalogue(argument);
    r.moment = DateTime{6, 15, 1994, 3, 30, 0};
    r.updateMode = 1;  // a second a pass
    r.updateRate = 1;
    r.window = view == SkyMapView ? &benchWindow : nullptr;
    return r;
}

void skyPass(benchmark::State& state, int16_t view) {
    prepareSky();
    const int shown = useCutoffs(state.range(0));
    SkyDisplayRequest request = benchRequest(view, state.range(0));
    SkyLoop loop{request};
    startSkyLoop(loop);
    runSkyPass(loop);  // the frame and the first drawing
    for (auto _ : state) runSkyPass(loop);
    countPerObject(state, shown);
}

// Plots a position through the view's projection, computing the point only.
ScreenPoint projectOnly(const SkyDisplayRequest& r, double ra, double dec, DayNumber d, double h) {
    if (r.view == SkyMapView)
        return projectSkyMap(skyStyleOf(settings), SkyPoint{.raHours = ra, .decDegrees = dec}, *r.window,
                             PlotSymbol{});
    const HorizonPoint horizon =
        equatorialToHorizontal(SkyPoint{.raHours = ra, .decDegrees = dec}, r.place, d, h);
    const double alt = horizon.altitudeDegrees, az = horizon.azimuthDegrees;
    if (r.view == HorizonView)
        return projectHorizon(skyStyleOf(settings),
                              HorizonPoint{.altitudeDegrees = alt, .azimuthDegrees = az}, *r.viewDirection,
                              PlotSymbol{});
    return projectZenith(skyStyleOf(settings), HorizonPoint{.altitudeDegrees = alt, .azimuthDegrees = az},
                         PlotSymbol{});
}

void bareLoop(benchmark::State& state, int16_t view) {
    prepareSky();
    const int shown = useCutoffs(state.range(0));
    SkyDisplayRequest r = benchRequest(view, state.range(0));
    const double lowest = r.place.latitudeDegrees - 90, highest = r.place.latitudeDegrees + 90;
    for (auto _ : state) {
        const DateTime& m = r.moment;
        const double h = decimalHours(m.hour, m.minute, m.second);
        const DayNumber d = dayNumber(m);
        int sum = 0;
        for (int index = 0; index < kBodyCount; ++index) {
            double lambda = 0, beta = 0, symbol = 0, ra = 0, dec = 0;
            if (index == Earth || !bodyEcliptic(index, d, lambda, beta, symbol)) continue;
            eclipticToEquatorial(lambda, beta, ra, dec);
            sum += projectOnly(r, ra, dec, d, h).x;
        }
        for (CatalogueObject* o = r.catalogue->list.next; o; o = o->next) {
            if (o->kind == kKindHidden) continue;
            if (view != SkyMapView && (o->declination < lowest || o->declination > highest)) continue;
            sum += projectOnly(r, o->rightAscension, o->declination, d, h).x;
        }
        for (CometRecord* c = testCatalogue().comets; c; c = c->next) {
            const CometGeocentric g = cometPosition(d, *c);
            double ra = 0, dec = 0;
            eclipticToEquatorial(g.longitudeDeg, g.latitudeDeg, ra, dec);
            sum += projectOnly(r, ra, dec, d, h).x;
        }
        benchmark::DoNotOptimize(sum);
        stepSkyClock(r.moment, r.updateMode, r.updateRate);
    }
    countPerObject(state, shown);
}

// The shown objects' part of a pass alone, on a screen cleared at the start
// and with a first pass drawn before the timing: today's routine kept as it
// was (todays_catalogue_stage.cpp, the baseline), or the pass's (the sweep,
// then drawFlaggedObjects a block at a time after an input poll, as
// plotCatalogue runs them, the sweep with the instruction set of the second
// argument: 0 SSE2, 1 AVX2, 2 AVX-512). A second a pass, trails off.
void catalogueStage(benchmark::State& state, int16_t view, bool today) {
    const InstructionSet set = today ? bestInstructionSet() : InstructionSet(state.range(1));
    if (!instructionSetAvailable(set)) return state.SkipWithError("the processor lacks the instruction set");
    prepareSky();
    const int shown = useCutoffs(state.range(0));
    SkyDisplayRequest r = benchRequest(view, state.range(0));
    clearGraphics();
    ShownObjects objects;
    gatherShownObjects(objects, &r.catalogue->list);
    TodaysColumns columns;
    takeTodaysColumns(objects, columns);
    InputReader input;
    auto pass = [&] {
        const DateTime& m = r.moment;
        const ViewFrame f = viewFrame(ViewSetup{.view = view,
                                                .place = r.place,
                                                .dayNumber = dayNumber(m),
                                                .greenwichHours = decimalHours(m.hour, m.minute, m.second),
                                                .viewDirectionDeg = r.viewDirection ? *r.viewDirection : 180,
                                                .zenithViewAngleDeg = settings.zenithViewAngle,
                                                .window = r.window ? *r.window : SkyWindow{}});
        if (today) {
            runTodaysCatalogueStage({&f, 0, r.enlargedStars, bestInstructionSet(), &input}, objects, columns);
        } else {
            placeShownObjects(f, objects, set);
            const ShownDrawing drawing{&f, 0, r.enlargedStars, skyStyleOf(settings)};
            const size_t n = objects.objects.size();
            for (size_t block = 0; block < n; block += kShownObjectsPerPoll) {
                benchmark::DoNotOptimize(pollInputEvent(input));
                drawFlaggedObjects(drawing, objects, block, std::min(n, block + kShownObjectsPerPoll));
            }
        }
        stepSkyClock(r.moment, r.updateMode, r.updateRate);
    };
    pass();
    for (auto _ : state) pass();
    countPerObject(state, shown);
    state.SetLabel(instructionSetName(set));
}

void BM_HorizonCatalogueToday(benchmark::State& s) {
    catalogueStage(s, HorizonView, true);
}
void BM_HorizonCatalogue(benchmark::State& s) {
    catalogueStage(s, HorizonView, false);
}
void BM_ZenithCatalogueToday(benchmark::State& s) {
    catalogueStage(s, ZenithView, true);
}
void BM_ZenithCatalogue(benchmark::State& s) {
    catalogueStage(s, ZenithView, false);
}
void BM_SkyMapCatalogueToday(benchmark::State& s) {
    catalogueStage(s, SkyMapView, true);
}
void BM_SkyMapCatalogue(benchmark::State& s) {
    catalogueStage(s, SkyMapView, false);
}

void BM_HorizonPass(benchmark::State& s) {
    skyPass(s, HorizonView);
}
void BM_HorizonBareLoop(benchmark::State& s) {
    bareLoop(s, HorizonView);
}
void BM_ZenithPass(benchmark::State& s) {
    skyPass(s, ZenithView);
}
void BM_ZenithBareLoop(benchmark::State& s) {
    bareLoop(s, ZenithView);
}
void BM_SkyMapPass(benchmark::State& s) {
    skyPass(s, SkyMapView);
}
void BM_SkyMapBareLoop(benchmark::State& s) {
    bareLoop(s, SkyMapView);
}

// Argument 0: the default cut-offs; 1: every object shown; 2: 32,768
// objects in the catalogue's order; 3: the same shuffled.
BENCHMARK(BM_HorizonPass)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HorizonBareLoop)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZenithPass)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZenithBareLoop)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkyMapPass)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkyMapBareLoop)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
// Every object shown: 1 the shipped catalogue, 2 and 3 the 32,768 objects
// in order and shuffled; the pass's stage for each instruction set.
BENCHMARK(BM_HorizonCatalogueToday)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HorizonCatalogue)->ArgsProduct({{1, 2, 3}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZenithCatalogueToday)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZenithCatalogue)->ArgsProduct({{1, 2, 3}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkyMapCatalogueToday)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkyMapCatalogue)->ArgsProduct({{1, 2, 3}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);

}  // namespace
