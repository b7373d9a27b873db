// The almanac's costs: one night's plan for Paris (celovine-sky tonight) and
// a year of events there (celovine-sky events), each beside astronomy-engine
// doing the same searches in node in the same run
// (tools/almanac_reference/bench_almanac.mjs). The counter
// ratioToAstronomyEngine is this benchmark's time over node's; without node or
// the package installed there (cd tools/almanac_reference && npm install) the
// counter is left out and a line on standard error says so.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "sky_tool/almanac_clock.h"
#include "sky_tool/almanac_events.h"
#include "sky_tool/almanac_objects.h"
#include "sky_tool/tonight_plan.h"

namespace {

const std::string kSourceDir = CELOVINE_SOURCE_DIR;
constexpr double kParisLatitude = 48.85, kParisLongitudeWest = -2.35;
constexpr int kParisZone = -1;
constexpr int kNodeRepetitions = 5;

// Milliseconds one repetition of the node script's work took, or a negative
// number when node or astronomy-engine is not there.
double astronomyEngineMs(const char* work) {
    const std::string tools = kSourceDir + "/tools/almanac_reference";
    const std::string command = "cd '" + tools +
                                "' && test -d node_modules/astronomy-engine && node bench_almanac.mjs " +
                                work + " " + std::to_string(kNodeRepetitions) + " 2>/dev/null";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    double ms = -1;
    if (std::fscanf(pipe, "%lf", &ms) != 1) ms = -1;
    if (::pclose(pipe) != 0) ms = -1;
    return ms;
}

void compareWithAstronomyEngine(benchmark::State& state, const char* work, double ourMs) {
    static bool told = false;
    const double theirs = astronomyEngineMs(work);
    if (theirs > 0) {
        state.counters["astronomyEngineMs"] = theirs;
        state.counters["ratioToAstronomyEngine"] = ourMs / theirs;
    } else if (!told) {
        told = true;
        std::fprintf(stderr,
                     "almanac_bench: node or astronomy-engine is missing (cd tools/almanac_reference && npm "
                     "install): no comparison\n");
    }
}

std::vector<CatalogueTarget> catalogue() {
    std::vector<CatalogueTarget> all;
    std::string error;
    readCatalogueTargets(kSourceDir + "/data/starfile", all, error);
    return all;
}

double meanMs(const benchmark::State& state, double totalSeconds) {
    return state.iterations() > 0 ? 1000.0 * totalSeconds / static_cast<double>(state.iterations()) : 0;
}

void BM_TonightPlan(benchmark::State& state) {
    const std::vector<CatalogueTarget> all = catalogue();
    TonightRequest request{{kParisLatitude, kParisLongitudeWest, kParisZone},
                           dayOfCivil(CivilMoment{2027, 1, 10, 19, 0, 0}),
                           20.0,
                           brightMessierObjects(all),
                           {}};
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(planTonight(request));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    compareWithAstronomyEngine(state, "tonight", meanMs(state, seconds));
}
BENCHMARK(BM_TonightPlan)->Unit(benchmark::kMillisecond);

void BM_YearOfEvents(benchmark::State& state) {
    EventsRequest request;
    request.fromUt = dayOfCivil(CivilMoment{2027, 1, 1, 0, 0, 0}) - 1.0 / 24;
    request.toUt = request.fromUt + 365;
    request.zoneHoursWest = kParisZone;
    request.place = GeoPlace{.latitudeDegrees = kParisLatitude, .longitudeWestDegrees = kParisLongitudeWest};
    request.stars = firstMagnitudeStars(catalogue());
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(findEvents(request));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    compareWithAstronomyEngine(state, "year", meanMs(state, seconds));
}
BENCHMARK(BM_YearOfEvents)->Unit(benchmark::kMillisecond);

}  // namespace
