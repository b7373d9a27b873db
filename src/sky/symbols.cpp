// Object symbols as fixed lists of pixel writes.
#include "sky/symbols.h"

#include "devices/graphics.h"
#include "platform/graphics_recording.h"
#include "sky/symbol_patterns.h"

namespace {

template <int N>
void plotOffsets(const PixelOffset (&pattern)[N], int16_t x, int16_t y, int16_t colour) {
    for (const PixelOffset& p : pattern)
        plotPixel(static_cast<int16_t>(x + p.dx), static_cast<int16_t>(y + p.dy), colour);
}

void drawMoon(int16_t x, int16_t y, int16_t colour, int16_t elongation) {
    const MoonPhase& phase = moonPhaseFor(elongation);
    for (int row = 0; row < 5; ++row) {
        const MoonRow& r = phase.rows[row];
        const int16_t py = static_cast<int16_t>(y + row - 2);
        // A step above 1 picks lone pixels: the ring row {-2, 2, 4} plots dx -2 and 2 only, while
        // {-2, 2, 1} fills all five. A step of 0 would never end.
        for (int dx = r.firstDx; dx <= r.lastDx; dx += r.step)
            plotPixel(static_cast<int16_t>(x + dx), py, colour);
    }
}

// Of the star kinds only 11 can be large. An unknown set falls back to row 0, which keeps the
// table index in range. In set 2, kind 2 is large and kind 6 is not, the reverse of the other
// sets.
bool largeSymbol(int16_t kind, int16_t enlargedStars, int16_t symbolSet) {
    if (kind == 11) return enlargedStars == 1;
    int set = symbolSet;
    if (set < 0 || set > 2) set = 0;
    return kind >= 0 && kind <= 9 && kLargeBodySymbol[set][kind] == 1;
}

}  // namespace

const MoonPhase& moonPhaseFor(int16_t elongation) {
    // 337 itself still belongs to the last band; 338 and 21 both give the ring.
    if (elongation < kMoonPhases[0].lowestElongation || elongation > kMoonRingAbove) return kMoonRing;
    const MoonPhase* band = &kMoonPhases[0];
    // The bands ascend, so the last one reached wins: 100 passes 22 and 67 but not 112, giving the
    // half-lit band of 67.
    for (const MoonPhase& p : kMoonPhases)
        if (elongation >= p.lowestElongation) band = &p;
    return *band;
}

SymbolShape symbolShape(int16_t kind, int16_t enlargedStars, int16_t symbolSet) {
    if (kind == 10) return SymbolShape::Moon;
    if (kind == 16 || kind == 17) return enlargedStars != 0 ? SymbolShape::CometCross : SymbolShape::Point;
    const bool body = kind >= 0 && kind <= 9;
    // With enlargedStars 1, kind 11 ends as Large, kind 12 as Plus and kind 13 as Point. The
    // comets above accept any nonzero value, the stars only 1.
    const bool enlargedStar = (kind == 11 || kind == 12) && enlargedStars == 1;
    if (!body && !enlargedStar) return SymbolShape::Point;
    if (!largeSymbol(kind, enlargedStars, symbolSet)) return SymbolShape::Plus;
    return kind == 0 ? SymbolShape::Sun : SymbolShape::Large;
}

void drawSymbol(int16_t kind, ScreenPoint at, int16_t colour, int16_t symbolArgument, int16_t enlargedStars,
                int16_t symbolSet) {
    const int16_t x = at.x, y = at.y;
    const SymbolShape shape = symbolShape(kind, enlargedStars, symbolSet);
    // Must stay a named local: it then lives to the end of the function, so the pixel writes below
    // all happen within its lifetime.
    const plat::gfx::MarkerScope marker(static_cast<int>(shape), symbolArgument, x, y, mapColour(colour));
    switch (shape) {
        case SymbolShape::Moon:
            drawMoon(x, y, colour, symbolArgument);
            break;
        case SymbolShape::CometCross:
            plotOffsets(kCometCross, x, y, colour);
            break;
        case SymbolShape::Point:
            plotPixel(x, y, colour);
            break;
        default:  // the plus, and the larger patterns built on it
            plotOffsets(kPlusPattern, x, y, colour);
            if (shape == SymbolShape::Plus) break;
            plotOffsets(kLargeExtra, x, y, colour);
            if (shape == SymbolShape::Sun) plotOffsets(kSunExtra, x, y, colour);
            break;
    }
}
