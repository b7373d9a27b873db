// The per-object conversion of a sky pass alone, over every object of the
// shipped catalogue, three ways for each view:
// - Today: equatorialToHorizontal and the view's projection for each object
//   (the sidereal time and the latitude's terms recomputed, then arcsine,
//   arc cosine and the projection's own sines and cosines): the baseline.
// - Pass: placeShownObject over the display's shown objects, as the pass
//   runs it (per-pass constants, per-object sines and cosines kept).
// - Sweep: placeShownObjects, the pass's sweep, for each instruction set.
// - Fastest: the same conversion as one branch-free loop over separate float
//   arrays that the compiler vectorises; it is not exact to the pixel (the
//   counter "samePixel" tells how many objects land on today's pixel).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "astro/calendar.h"
#include "astro/coordinates.h"
#include "catalogue/catalogue_files.h"
#include "catalogue/catalogue_preparation.h"
#include "devices/graphics.h"
#include "sky/placement_kernel.h"
#include "sky/projections.h"
#include "sky/shown_objects.h"
#include "sky/sky_style.h"
#include "sky/view_frame.h"
#include "test_catalogue.h"
#include "test_settings.h"
#include "todays_catalogue_stage.h"

namespace {

// The observer, moment, view direction and window of the benchmarks.
constexpr double kLatitude = 45.05, kLongitude = 93.21, kViewDirection = 180;
const SkyWindow kWindow{11, 23, 90, -90};

struct Moment {
    DayNumber d;
    double hours;
};
Moment benchMoment() {
    return {dayNumber(DateTime{6, 15, 1994, 3, 30, 0}), decimalHours(3, 30, 0)};
}

// The bench's observer and view at the moment.
ViewSetup benchSetup(int16_t view, const Moment& m) {
    return {.view = view,
            .place = GeoPlace{.latitudeDegrees = kLatitude, .longitudeWestDegrees = kLongitude},
            .dayNumber = m.d,
            .greenwichHours = m.hours,
            .viewDirectionDeg = kViewDirection,
            .zenithViewAngleDeg = settings.zenithViewAngle,
            .window = kWindow};
}

// Every object of the shipped catalogue, shown (the loader draws its
// progress on the default screen geometry, which the projections use).
const ShownObjects& catalogue() {
    static ShownObjects shown;
    static bool loaded = false;
    if (loaded) return shown;
    loaded = true;
    const std::string data = CELOVINE_SOURCE_DIR "/data/";
    loadCatalogue(testCatalogue(), data + "cometfil", data + "starfile", true, kNoMagnitudeLimit, 32767);
    prepareCatalogue(testCatalogue().list, 99.9, 99.9, 99.9, 1);
    gatherShownObjects(shown, &testCatalogue().list);
    return shown;
}

void countPerObject(benchmark::State& state, size_t objects) {
    state.counters["perObject"] = benchmark::Counter(
        double(objects), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Today's conversion of one object, as the pass did it before.
ScreenPoint todaysPoint(int16_t view, double ra, double dec, const Moment& m) {
    if (view == SkyMapView)
        return projectSkyMap(skyStyleOf(settings), SkyPoint{.raHours = ra, .decDegrees = dec}, kWindow,
                             PlotSymbol{.trails = 1});
    if (dec < kLatitude - 90 || dec > kLatitude + 90) return ScreenPoint{};
    const HorizonPoint horizon = equatorialToHorizontal(
        SkyPoint{.raHours = ra, .decDegrees = dec},
        GeoPlace{.latitudeDegrees = kLatitude, .longitudeWestDegrees = kLongitude}, m.d, m.hours);
    const double alt = horizon.altitudeDegrees, az = horizon.azimuthDegrees;
    if (view == HorizonView)
        return projectHorizon(skyStyleOf(settings),
                              HorizonPoint{.altitudeDegrees = alt, .azimuthDegrees = az}, kViewDirection,
                              PlotSymbol{.trails = 1});
    return projectZenith(skyStyleOf(settings), HorizonPoint{.altitudeDegrees = alt, .azimuthDegrees = az},
                         PlotSymbol{.trails = 1});
}

void BM_KernelToday(benchmark::State& state) {
    const int16_t view = int16_t(state.range(0));
    const ShownObjects& c = catalogue();
    const Moment m = benchMoment();
    for (auto _ : state) {
        int sum = 0;
        for (const ShownObject& o : c.objects) sum += todaysPoint(view, o.raHours, o.decDeg, m).x;
        benchmark::DoNotOptimize(sum);
    }
    countPerObject(state, c.objects.size());
}

void BM_KernelPass(benchmark::State& state) {
    const int16_t view = int16_t(state.range(0));
    const ShownObjects& c = catalogue();
    const Moment m = benchMoment();
    for (auto _ : state) {
        const ViewFrame f = viewFrame(benchSetup(view, m));
        int sum = 0;
        for (const ShownObject& o : c.objects) sum += placeShownObject(f, o).x;
        benchmark::DoNotOptimize(sum);
    }
    countPerObject(state, c.objects.size());
}

// The pass's sweep: placeShownObjects over the columns in single precision
// with the instruction set of the second argument (0 SSE2, 1 AVX2, 2
// AVX-512), and placeShownObject for the objects it is unsure of.
void BM_KernelSweep(benchmark::State& state) {
    const int16_t view = int16_t(state.range(0));
    const InstructionSet set = InstructionSet(state.range(1));
    if (!instructionSetAvailable(set)) return state.SkipWithError("the processor lacks the instruction set");
    static ShownObjects shown;
    if (shown.objects.empty()) shown = catalogue();
    const Moment m = benchMoment();
    for (auto _ : state) {
        const ViewFrame f = viewFrame(benchSetup(view, m));
        placeShownObjects(f, shown, set);
        int sum = 0;
        for (size_t i = 0; i < shown.objects.size(); ++i)
            if (shown.flags[i] & kPlacementUnsure) sum += placedPoint(f, shown, i).x;
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(shown.next.data());
    }
    state.SetLabel(instructionSetName(set));
    countPerObject(state, shown.objects.size());
}

// The fastest form: separate float arrays of the per-object constants and
// of the results, one loop without branches.
struct FloatColumns {
    std::vector<float> sinRa, cosRa, sinDec, cosDec, ra, dec;
    std::vector<int32_t> x, y;
};

const FloatColumns& columns() {
    static FloatColumns k;
    if (!k.ra.empty()) return k;
    TodaysColumns c;  // the sines and cosines as the pass first kept them
    takeTodaysColumns(catalogue(), c);
    k.sinRa = c.sinRa, k.cosRa = c.cosRa, k.sinDec = c.sinDec, k.cosDec = c.cosDec;
    k.ra = c.raHours, k.dec = c.decDeg;
    k.x.resize(k.ra.size());
    k.y.resize(k.ra.size());
    return k;
}

// The horizon (Horizon true) or zenith view from the frame's constants in
// float; hidden objects get x = y = -1.
#pragma GCC push_options
#pragma GCC optimize("O3", "no-trapping-math")
template <bool Horizon>
void fastHorizontal(const ViewFrame& f, FloatColumns& k) {
    const float sl = float(f.observer.sinSidereal), cl = float(f.observer.cosSidereal);
    const float sp = float(f.observer.sinLatitude), cp = float(f.observer.cosLatitude);
    const float sv = float(f.sinViewDirection), cv = float(f.cosViewDirection);
    const float lowest = float(f.lowestDecDeg), highest = float(f.highestDecDeg);
    const float hw = float(f.horizonWidth / 2), hx = float(f.horizonCentreX);
    const float hh = float(f.horizonHeight), hy = float(f.horizonBaseY - 30);
    const float zw = float(-f.zenithWidth / 2 / f.cosViewAngle), zx = float(f.zenithCentreX);
    const float zh = float(-f.zenithHeight / 2 / f.cosViewAngle), zy = float(f.zenithCentreY);
    const float lowestUp = Horizon ? 0.0f : float(f.sinViewAngle);
    const float *sinRa = k.sinRa.data(), *cosRa = k.cosRa.data(), *sinDec = k.sinDec.data();
    const float *cosDec = k.cosDec.data(), *dec = k.dec.data();
    int32_t *outX = k.x.data(), *outY = k.y.data();
    const size_t n = k.ra.size();
    for (size_t i = 0; i < n; ++i) {
        const float sinH = sl * cosRa[i] - cl * sinRa[i];
        const float cosDecCosH = cosDec[i] * (cl * cosRa[i] + sl * sinRa[i]);
        const float east = -cosDec[i] * sinH;
        const float north = sinDec[i] * cp - cosDecCosH * sp;
        const float up = sinDec[i] * sp + cosDecCosH * cp;
        bool shown = (dec[i] >= lowest) & (dec[i] <= highest) & (up >= lowestUp);
        if constexpr (Horizon) shown &= north * cv + east * sv >= 0;
        const float x = Horizon ? hw * (east * cv - north * sv) + hx : zw * east + zx;
        const float y = Horizon ? hy - hh * up : zh * north + zy;
        outX[i] = shown ? int32_t(x) : -1;
        outY[i] = shown ? int32_t(y) : -1;
    }
}

void fastMap(const ViewFrame& f, FloatColumns& k) {
    const SkyWindow& w = f.window;
    const float left = float(w.raLeft), right = float(w.raRight), top = float(w.decTop),
                bottom = float(w.decBottom);
    const float sx = float(f.mapWidth / (w.raLeft - w.raRight)),
                sy = float(f.mapHeight / (w.decTop - w.decBottom));
    const float wrap = f.straddles ? 24.0f : 0.0f;
    const int32_t m = f.mapMargin;
    const float *raIn = k.ra.data(), *dec = k.dec.data();
    int32_t *outX = k.x.data(), *outY = k.y.data();
    const size_t n = k.ra.size();
    for (size_t i = 0; i < n; ++i) {
        const float ra = raIn[i] < right ? raIn[i] + wrap : raIn[i];
        const bool shown = (right < ra) & (ra < left) & (bottom < dec[i]) & (dec[i] < top);
        outX[i] = shown ? int32_t(sx * (left - ra)) + m : -1;
        outY[i] = shown ? int32_t(sy * (top - dec[i])) + 10 : -1;
    }
}
#pragma GCC pop_options

void runFast(const ViewFrame& f, FloatColumns& k) {
    if (f.view == SkyMapView)
        fastMap(f, k);
    else if (f.view == HorizonView)
        fastHorizontal<true>(f, k);
    else
        fastHorizontal<false>(f, k);
}

void BM_KernelFastest(benchmark::State& state) {
    const int16_t view = int16_t(state.range(0));
    FloatColumns& k = const_cast<FloatColumns&>(columns());
    const Moment m = benchMoment();
    for (auto _ : state) {
        const ViewFrame f = viewFrame(benchSetup(view, m));
        runFast(f, k);
        benchmark::DoNotOptimize(k.x.data());
        benchmark::ClobberMemory();
    }
    // Of the objects in view (by either conversion), how many land where
    // today's conversion puts them, and how many within one pixel.
    const ShownObjects& shown = catalogue();
    int inView = 0, same = 0, near = 0;
    for (size_t i = 0; i < shown.objects.size(); ++i) {
        const ScreenPoint p = todaysPoint(view, shown.objects[i].raHours, shown.objects[i].decDeg, m);
        if (p.x == -1 && k.x[i] == -1) continue;
        ++inView;
        same += p.x == k.x[i] && p.y == k.y[i];
        near += std::abs(p.x - k.x[i]) <= 1 && std::abs(p.y - k.y[i]) <= 1;
    }
    state.counters["inView"] = inView;
    state.counters["samePixel"] = same;
    state.counters["withinOne"] = near;
    countPerObject(state, shown.objects.size());
}

// Argument: the view (0 horizon, 1 zenith, 2 sky map).
BENCHMARK(BM_KernelToday)->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(BM_KernelPass)->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(BM_KernelFastest)->Arg(0)->Arg(1)->Arg(2);
// Arguments: the view, the instruction set.
BENCHMARK(BM_KernelSweep)->ArgsProduct({{0, 1, 2}, {0, 1, 2}});

}  // namespace
