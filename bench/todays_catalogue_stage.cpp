// The shown catalogue objects' part of a sky pass as it was before the lit
// mask and the smaller columns, kept unchanged as the baseline of the pass's
// benchmarks: the sweep over six single-precision columns with a 32-bit flag
// for each object, then every flagged object looked at in list order, each
// star refused on a lit pixel found so by reading the frame (readPixel), and
// the input polled before every 64th object.
#include "todays_catalogue_stage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "devices/input_event.h"
#include "sky/projections.h"

// Other processors than x86 (a wasm build) get the portable sweep alone.
#if defined(__x86_64__) || defined(__i386__)
#define CELOVINE_X86 1
#define CELOVINE_TARGET(isa) __attribute__((target(isa)))
#else
#define CELOVINE_X86 0
#define CELOVINE_TARGET(isa)
#endif

namespace {

constexpr float kUnitMargin = 4e-6f;
constexpr float kRaMarginHours = 1e-5f;  // 48 hours in single precision: within 4e-6
constexpr float kDecMarginDeg = 1e-4f;   // 90 degrees: within 4e-6, with the latitude's rounding
constexpr float kRelative = 1e-6f;

float coordinateMargin(double scale, double offset, float unitMargin) {
    return float(std::fabs(scale)) * 2 * unitMargin + float(std::fabs(scale) + std::fabs(offset)) * kRelative;
}

// The frame's constants in single precision.
struct SweepFrame {
    float sinSidereal, cosSidereal, sinLatitude, cosLatitude;
    float lowestDec, highestDec;
    // x = ax * component + bx, y = ay * component + by, and their margins.
    float ax, bx, ay, by, marginX, marginY;
    float sinView, cosView, lowestUp;
};

SweepFrame sweepFrame(const ViewFrame& f) {
    SweepFrame k{};
    k.sinSidereal = float(f.observer.sinSidereal), k.cosSidereal = float(f.observer.cosSidereal);
    k.sinLatitude = float(f.observer.sinLatitude), k.cosLatitude = float(f.observer.cosLatitude);
    k.lowestDec = float(f.lowestDecDeg), k.highestDec = float(f.highestDecDeg);
    k.sinView = float(f.sinViewDirection), k.cosView = float(f.cosViewDirection);
    double ax = 0, bx = 0, ay = 0, by = 0;
    if (f.view == HorizonView) {
        ax = f.horizonWidth / 2, bx = f.horizonCentreX;   // of the component across the view
        ay = -f.horizonHeight, by = f.horizonBaseY - 30;  // of up
    } else {
        ax = -f.zenithWidth / 2 / f.cosViewAngle, bx = f.zenithCentreX;   // of east
        ay = -f.zenithHeight / 2 / f.cosViewAngle, by = f.zenithCentreY;  // of north
    }
    k.ax = float(ax), k.bx = float(bx), k.ay = float(ay), k.by = float(by);
    k.marginX = coordinateMargin(ax, bx, kUnitMargin);
    k.marginY = coordinateMargin(ay, by, kUnitMargin);
    k.lowestUp = f.view == HorizonView ? 0.0f : float(f.sinViewAngle);
    return k;
}

// A point as four bytes: x in the low half, y in the high half, as a
// ScreenPoint lies in memory; (-1, -1) is all ones.
inline uint32_t packed(int32_t x, int32_t y) {
    return (uint32_t(x) & 0xFFFFu) | (uint32_t(y) << 16);
}

// v held within the 16-bit range, a little inside it (a value that is not
// a number gives the low end), so that it and v plus or minus a margin
// convert to integers safely.
inline float held(float v) {
    const float low = v >= -32000.0f ? v : -32000.0f;
    return low <= 32000.0f ? low : 32000.0f;
}

// True when every value within margin of v (held) truncates alike.
inline bool onePixel(float v, float margin) {
    return int32_t(v - margin) == int32_t(v + margin);
}

// The horizon (Horizon true) or the zenith view.
template <bool Horizon>
inline void sweepHorizontal(const SweepFrame& frame, const TodaysColumns& c, size_t n,
                            const uint32_t* __restrict stored, uint32_t* __restrict out,
                            uint32_t* __restrict flags) {
    const SweepFrame k = frame;
    const float* __restrict sinRa = c.sinRa.data();
    const float* __restrict cosRa = c.cosRa.data();
    const float* __restrict sinDec = c.sinDec.data();
    const float* __restrict cosDec = c.cosDec.data();
    const float* __restrict dec = c.decDeg.data();
    for (size_t i = 0; i < n; ++i) {
        const float sinH = k.sinSidereal * cosRa[i] - k.cosSidereal * sinRa[i];
        const float cosDecCosH = cosDec[i] * (k.cosSidereal * cosRa[i] + k.sinSidereal * sinRa[i]);
        const float east = -cosDec[i] * sinH;
        const float north = sinDec[i] * k.cosLatitude - cosDecCosH * k.sinLatitude;
        const float up = sinDec[i] * k.sinLatitude + cosDecCosH * k.cosLatitude - k.lowestUp;
        const float ahead = Horizon ? north * k.cosView + east * k.sinView : 1.0f;
        const float across = Horizon ? east * k.cosView - north * k.sinView : east;
        const float x = held(k.ax * across + k.bx);
        const float y = held(k.ay * (Horizon ? up : north) + k.by);
        const float fromLowest = dec[i] - k.lowestDec, toHighest = k.highestDec - dec[i];
        const bool shown = (fromLowest >= 0) & (toHighest >= 0) & (up >= 0) & (ahead >= 0);
        const bool surelyHidden = (fromLowest < -kDecMarginDeg) | (toHighest < -kDecMarginDeg) |
                                  (up < -kUnitMargin) | (ahead < -kUnitMargin);
        const bool surelyShown = (fromLowest > kDecMarginDeg) & (toHighest > kDecMarginDeg) &
                                 (up > kUnitMargin) & (ahead > kUnitMargin) & int(onePixel(x, k.marginX)) &
                                 onePixel(y, k.marginY);
        const uint32_t point = shown ? packed(int32_t(x), int32_t(y)) : 0xFFFFFFFFu;
        out[i] = point;
        flags[i] = uint32_t(!(surelyHidden | surelyShown)) | uint32_t(point != stored[i]) << 1;
    }
}

// The sky map's constants in single precision.
struct SweepWindow {
    float left, right, top, bottom, wrap;
    float scaleX, scaleY, marginX, marginY;
    int32_t offsetX;
};

SweepWindow sweepWindow(const ViewFrame& f) {
    const SkyWindow& w = f.window;
    SweepWindow k{};
    k.left = float(w.raLeft), k.right = float(w.raRight), k.top = float(w.decTop),
    k.bottom = float(w.decBottom);
    k.wrap = f.straddles ? 24.0f : 0.0f;
    const double sx = f.mapWidth / (w.raLeft - w.raRight), sy = f.mapHeight / (w.decTop - w.decBottom);
    k.scaleX = float(sx), k.scaleY = float(sy);
    k.marginX = coordinateMargin(sx, f.mapWidth, kRaMarginHours);
    k.marginY = coordinateMargin(sy, f.mapHeight, kDecMarginDeg);
    k.offsetX = f.mapMargin;
    return k;
}

inline void sweepMap(const SweepWindow& window, const TodaysColumns& c, size_t n,
                     const uint32_t* __restrict stored, uint32_t* __restrict out,
                     uint32_t* __restrict flags) {
    const SweepWindow k = window;
    const float* __restrict raIn = c.raHours.data();
    const float* __restrict dec = c.decDeg.data();
    for (size_t i = 0; i < n; ++i) {
        // The window's right edge is where a straddling window's right
        // ascensions wrap: an object near it is never sure.
        const float fromRight = raIn[i] - k.right;
        const float ra = raIn[i] + (fromRight < 0 ? k.wrap : 0.0f);
        const float inRight = ra - k.right, inLeft = k.left - ra;
        const float inBottom = dec[i] - k.bottom, inTop = k.top - dec[i];
        const float x = held(k.scaleX * inLeft), y = held(k.scaleY * inTop);
        const bool shown = (inRight > 0) & (inLeft > 0) & (inBottom > 0) & (inTop > 0);
        const bool nearWrap = (fromRight >= -kRaMarginHours) & (fromRight <= kRaMarginHours);
        const bool surelyHidden = (inRight < -kRaMarginHours) | (inLeft < -kRaMarginHours) |
                                  (inBottom < -kDecMarginDeg) | (inTop < -kDecMarginDeg);
        const bool surelyShown = (inRight > kRaMarginHours) & (inLeft > kRaMarginHours) &
                                 (inBottom > kDecMarginDeg) & (inTop > kDecMarginDeg) &
                                 int(onePixel(x, k.marginX)) & int(onePixel(y, k.marginY));
        const uint32_t point = shown ? packed(int32_t(x) + k.offsetX, int32_t(y) + 10) : 0xFFFFFFFFu;
        out[i] = point;
        flags[i] = uint32_t(nearWrap | !(surelyHidden | surelyShown)) | uint32_t(point != stored[i]) << 1;
    }
}

// The three sweeps for one instruction set.
struct SweepVersion {
    void (*horizon)(const SweepFrame&, const TodaysColumns&, size_t, const uint32_t*, uint32_t*, uint32_t*);
    void (*zenith)(const SweepFrame&, const TodaysColumns&, size_t, const uint32_t*, uint32_t*, uint32_t*);
    void (*skyMap)(const SweepWindow&, const TodaysColumns&, size_t, const uint32_t*, uint32_t*, uint32_t*);
};

// The sweeps compiled for the instruction set named by the target text.
#define CELOVINE_SWEEP_VERSION(name, isa)                                                             \
    CELOVINE_TARGET(isa)                                                                              \
    void name##Horizon(const SweepFrame& k, const TodaysColumns& c, size_t n, const uint32_t* stored, \
                       uint32_t* out, uint32_t* flags) {                                              \
        sweepHorizontal<true>(k, c, n, stored, out, flags);                                           \
    }                                                                                                 \
    CELOVINE_TARGET(isa)                                                                              \
    void name##Zenith(const SweepFrame& k, const TodaysColumns& c, size_t n, const uint32_t* stored,  \
                      uint32_t* out, uint32_t* flags) {                                               \
        sweepHorizontal<false>(k, c, n, stored, out, flags);                                          \
    }                                                                                                 \
    CELOVINE_TARGET(isa)                                                                              \
    void name##SkyMap(const SweepWindow& k, const TodaysColumns& c, size_t n, const uint32_t* stored, \
                      uint32_t* out, uint32_t* flags) {                                               \
        sweepMap(k, c, n, stored, out, flags);                                                        \
    }                                                                                                 \
    constexpr SweepVersion name{name##Horizon, name##Zenith, name##SkyMap};

CELOVINE_SWEEP_VERSION(kSse2, "sse2")
CELOVINE_SWEEP_VERSION(kAvx2, "avx2")
CELOVINE_SWEEP_VERSION(kAvx512, "avx512f")

const SweepVersion& versionFor(InstructionSet set) {
    switch (set) {
        case InstructionSet::Avx512:
            return kAvx512;
        case InstructionSet::Avx2:
            return kAvx2;
        default:
            return kSse2;
    }
}

// Object i's point, as the pass took it.
ScreenPoint todaysPoint(const ViewFrame& frame, const ShownObjects& shown, const TodaysColumns& c, size_t i) {
    return (c.flags[i] & 1) ? placeShownObject(frame, shown.objects[i]) : c.next[i];
}

// The erase and the redraw of a catalogue object as the pass did them.
void todaysMove(ScreenPoint& stored, ScreenPoint next, const ShownLook& look, int16_t trails,
                int16_t enlargedStars) {
    if (next.x != -1 && next.x == stored.x && next.y == stored.y) return;
    if (stored.x != -1)
        replotAt(SkyStyle{}, stored,
                 PlotSymbol{.kind = look.kind,
                            .trails = trails,
                            .enlargedStars = enlargedStars,
                            .magnitude = look.magnitude});
    stored = plotProjected(SkyStyle{}, next,
                           PlotSymbol{.kind = look.kind,
                                      .trails = trails,
                                      .enlargedStars = enlargedStars,
                                      .magnitude = look.magnitude});
}

}  // namespace

void takeTodaysColumns(const ShownObjects& shown, TodaysColumns& c) {
    c = TodaysColumns{};
    for (const ShownObject& s : shown.objects) {
        c.sinRa.push_back(float(s.direction.sinRa));
        c.cosRa.push_back(float(s.direction.cosRa));
        c.sinDec.push_back(float(s.direction.sinDec));
        c.cosDec.push_back(float(s.direction.cosDec));
        c.raHours.push_back(float(s.raHours));
        c.decDeg.push_back(float(s.decDeg));
    }
    c.next.assign(shown.objects.size(), ScreenPoint{});
    c.flags.assign(shown.objects.size(), 0);
}

void runTodaysCatalogueStage(const TodaysStage& stage, ShownObjects& shown, TodaysColumns& c) {
    const ViewFrame& f = *stage.frame;
    const size_t n = shown.objects.size();
    const uint32_t* stored = reinterpret_cast<const uint32_t*>(shown.points.data());
    uint32_t* out = reinterpret_cast<uint32_t*>(c.next.data());
    const SweepVersion& v = versionFor(stage.set);
    if (f.view == SkyMapView)
        v.skyMap(sweepWindow(f), c, n, stored, out, c.flags.data());
    else if (f.view == HorizonView)
        v.horizon(sweepFrame(f), c, n, stored, out, c.flags.data());
    else
        v.zenith(sweepFrame(f), c, n, stored, out, c.flags.data());
    for (size_t block = 0; block < n; block += 64) {
        (void)pollInputEvent(*stage.input);
        const size_t end = std::min(n, block + 64);
        for (size_t i = block; i < end; ++i) {
            if (!c.flags[i]) continue;
            const ScreenPoint next = todaysPoint(f, shown, c, i);
            ScreenPoint& drawn = shown.points[i];
            if (next.x == drawn.x && next.y == drawn.y) continue;
            if (next.x == -1 && next.y == -1 && drawn.x == -1) continue;
            todaysMove(drawn, next, shown.looks[i], stage.trails, stage.enlargedStars);
        }
    }
}
