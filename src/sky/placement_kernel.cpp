// The single-precision sweep and its margins.
//
// The margins: the columns and the frame's sines and cosines are doubles
// rounded to single precision (a relative error of 6e-8 each); each
// component of the direction in the horizon's axes is two to four products
// and sums of them, so it is within 1e-6 of the double one, and
// kUnitMargin is four times that. A pixel coordinate a * c + b (c such a
// component) is then within |a| 2 kUnitMargin + (|a| + |b|) 1e-6 of the
// double one; a sky-map coordinate s (edge - value) within |s| times
// twice its angle margin. An object is sure when everything within its
// margins truncates to one pixel and falls on one side of every edge.
#include "sky/placement_kernel.h"

#include <cmath>
#include <cstdint>
#include <cstring>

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
    // x = ax * component + bx, y = ay * component + by, and their margins.
    float ax, bx, ay, by, marginX, marginY;
    float sinView, cosView, lowestUp;
    // An object above this height (up, the sine of its altitude) and its
    // margin rises: its declination lies between the frame's lowest and
    // highest, so the sweep needs no declination to be sure of it.
    float risenUp;
};

SweepFrame sweepFrame(const ViewFrame& f) {
    SweepFrame k{};
    k.sinSidereal = float(f.observer.sinSidereal), k.cosSidereal = float(f.observer.cosSidereal);
    k.sinLatitude = float(f.observer.sinLatitude), k.cosLatitude = float(f.observer.cosLatitude);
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
    k.risenUp = k.lowestUp > 0 ? k.lowestUp : 0.0f;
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

// The horizon (Horizon true) or the zenith view. An object whose
// declination lies outside the frame's never rises: its height is below 0
// by more than its margin, or within the margin and the object is unsure.
template <bool Horizon>
inline void sweepHorizontal(const SweepFrame& frame, const ShownColumns& c, size_t n,
                            const uint32_t* __restrict stored, uint32_t* __restrict out,
                            uint8_t* __restrict flags) {
    const SweepFrame k = frame;
    const float* __restrict dirX = c.dirX.data();
    const float* __restrict dirY = c.dirY.data();
    const float* __restrict dirZ = c.dirZ.data();
    for (size_t i = 0; i < n; ++i) {
        // cos(dec) sin(H) and cos(dec) cos(H) of the hour angle H = LST - RA.
        const float cosDecSinH = k.sinSidereal * dirX[i] - k.cosSidereal * dirY[i];
        const float cosDecCosH = k.cosSidereal * dirX[i] + k.sinSidereal * dirY[i];
        const float east = -cosDecSinH;
        const float north = dirZ[i] * k.cosLatitude - cosDecCosH * k.sinLatitude;
        const float height = dirZ[i] * k.sinLatitude + cosDecCosH * k.cosLatitude;
        const float up = height - k.lowestUp, risen = height - k.risenUp;
        const float ahead = Horizon ? north * k.cosView + east * k.sinView : 1.0f;
        const float across = Horizon ? east * k.cosView - north * k.sinView : east;
        const float x = held(k.ax * across + k.bx);
        const float y = held(k.ay * (Horizon ? up : north) + k.by);
        const bool shown = (up >= 0) & (ahead >= 0);
        const bool surelyHidden = (up < -kUnitMargin) | (ahead < -kUnitMargin);
        const bool surelyShown = (risen > kUnitMargin) & (ahead > kUnitMargin) & int(onePixel(x, k.marginX)) &
                                 onePixel(y, k.marginY);
        const uint32_t point = shown ? packed(int32_t(x), int32_t(y)) : 0xFFFFFFFFu;
        out[i] = point;
        flags[i] = uint8_t(!(surelyHidden | surelyShown)) | uint8_t(uint8_t(point != stored[i]) << 1);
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

inline void sweepMap(const SweepWindow& window, const ShownColumns& c, size_t n,
                     const uint32_t* __restrict stored, uint32_t* __restrict out, uint8_t* __restrict flags) {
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
        flags[i] =
            uint8_t(nearWrap | !(surelyHidden | surelyShown)) | uint8_t(uint8_t(point != stored[i]) << 1);
    }
}

// The three sweeps for one instruction set.
struct SweepVersion {
    void (*horizon)(const SweepFrame&, const ShownColumns&, size_t, const uint32_t*, uint32_t*, uint8_t*);
    void (*zenith)(const SweepFrame&, const ShownColumns&, size_t, const uint32_t*, uint32_t*, uint8_t*);
    void (*skyMap)(const SweepWindow&, const ShownColumns&, size_t, const uint32_t*, uint32_t*, uint8_t*);
};

// The sweeps compiled for the instruction set named by the target text.
#define CELOVINE_SWEEP_VERSION(name, isa)                                                            \
    CELOVINE_TARGET(isa)                                                                             \
    void name##Horizon(const SweepFrame& k, const ShownColumns& c, size_t n, const uint32_t* stored, \
                       uint32_t* out, uint8_t* flags) {                                              \
        sweepHorizontal<true>(k, c, n, stored, out, flags);                                          \
    }                                                                                                \
    CELOVINE_TARGET(isa)                                                                             \
    void name##Zenith(const SweepFrame& k, const ShownColumns& c, size_t n, const uint32_t* stored,  \
                      uint32_t* out, uint8_t* flags) {                                               \
        sweepHorizontal<false>(k, c, n, stored, out, flags);                                         \
    }                                                                                                \
    CELOVINE_TARGET(isa)                                                                             \
    void name##SkyMap(const SweepWindow& k, const ShownColumns& c, size_t n, const uint32_t* stored, \
                      uint32_t* out, uint8_t* flags) {                                               \
        sweepMap(k, c, n, stored, out, flags);                                                       \
    }                                                                                                \
    constexpr SweepVersion name{name##Horizon, name##Zenith, name##SkyMap};

CELOVINE_SWEEP_VERSION(kSse2, "sse2")
CELOVINE_SWEEP_VERSION(kAvx2, "avx2")
// The AVX-512 sweeps on 512-bit vectors with the byte and word instructions
// (BW), which pack the flags a byte an object.
CELOVINE_SWEEP_VERSION(kAvx512, "avx512f,avx512bw,avx512vl,avx512dq,prefer-vector-width=512")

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

}  // namespace

// Off x86 (the web build's wasm) the plain sweep is the one there is.
bool instructionSetAvailable(InstructionSet set) {
#if CELOVINE_X86
    switch (set) {
        case InstructionSet::Avx512:
            return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                   __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq");
        case InstructionSet::Avx2:
            return __builtin_cpu_supports("avx2");
        default:
            return set == InstructionSet::Sse2;
    }
#else
    return set == InstructionSet::Sse2;
#endif
}

InstructionSet bestInstructionSet() {
    static const InstructionSet best = instructionSetAvailable(InstructionSet::Avx512)
                                           ? InstructionSet::Avx512
                                       : instructionSetAvailable(InstructionSet::Avx2) ? InstructionSet::Avx2
                                                                                       : InstructionSet::Sse2;
    return best;
}

const char* instructionSetName(InstructionSet set) {
    switch (set) {
        case InstructionSet::Avx512:
            return "AVX-512";
        case InstructionSet::Avx2:
            return "AVX2";
        default:
            return "SSE2";
    }
}

void placeShownObjects(const ViewFrame& f, ShownObjects& shown, InstructionSet set) {
    const size_t n = shown.objects.size();
    shown.next.resize(n);
    shown.flags.resize(n);
    shown.points.resize(n);
    static_assert(sizeof(ScreenPoint) == sizeof(uint32_t));
    // A point is read and written as the four bytes it lies in.
    const uint32_t* stored = reinterpret_cast<const uint32_t*>(shown.points.data());
    uint32_t* out = reinterpret_cast<uint32_t*>(shown.next.data());
    uint8_t* flags = shown.flags.data();
    const SweepVersion& v = versionFor(instructionSetAvailable(set) ? set : InstructionSet::Sse2);
    if (f.view == SkyMapView)
        v.skyMap(sweepWindow(f), shown.columns, n, stored, out, flags);
    else if (f.view == HorizonView)
        v.horizon(sweepFrame(f), shown.columns, n, stored, out, flags);
    else
        v.zenith(sweepFrame(f), shown.columns, n, stored, out, flags);
}

void placeShownObjects(const ViewFrame& f, ShownObjects& shown) {
    placeShownObjects(f, shown, bestInstructionSet());
}
