// The flagged objects of a block, drawn in list order.
#include "sky/shown_object_drawing.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/graphics_device.h"
#include "sky/placement_kernel.h"
#include "sky/projections.h"

namespace {

constexpr ScreenPoint kNotDrawn{-1, -1};

// The eight flag bytes from p as eight bits, bit k for byte k: each byte
// (0 to 3) becomes 0 or 1, and one multiplication gathers the eight into the
// top byte (the products' bits do not overlap, so nothing carries).
uint64_t eightFlags(const uint8_t* p) {
    uint64_t bytes = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&bytes, p, sizeof bytes);
    } else {
        for (int k = 0; k < 8; ++k) bytes |= uint64_t(p[k]) << (8 * k);
    }
    const uint64_t ones = (bytes | bytes >> 1) & 0x0101010101010101u;
    return (ones * 0x0102040810204080u) >> 56;
}

bool isCatalogueKind(int16_t kind) {
    return kind >= 11 && kind <= 14;
}

// Object i of the sweep, drawn afresh where it moved or was refused. A star
// with nothing to erase whose pixel is lit is refused (trails off) as
// plotProjected would refuse it, from the lit mask.
void drawShownObject(const ShownDrawing& d, ShownObjects& shown, size_t i, const plat::gfx::LitMask& lit) {
    const ScreenPoint next = placedPoint(*d.frame, shown, i);
    ScreenPoint& stored = shown.points[i];
    if (next.x == stored.x && next.y == stored.y) return;
    if (next.x == -1 && next.y == -1 && stored.x == -1) return;
    const ShownLook look = shown.looks[i];
    if (stored.x == -1 && !d.trails && isCatalogueKind(look.kind) &&
        plat::gfx::pixelLit(lit, next.x, next.y)) {
        stored = kNotDrawn;
        return;
    }
    if (stored.x != -1)
        replotAt(d.style, stored,
                 PlotSymbol{.kind = look.kind,
                            .trails = d.trails,
                            .enlargedStars = d.enlargedStars,
                            .magnitude = look.magnitude});
    stored = plotProjected(d.style, next,
                           PlotSymbol{.kind = look.kind,
                                      .trails = d.trails,
                                      .enlargedStars = d.enlargedStars,
                                      .magnitude = look.magnitude});
}

}  // namespace

uint64_t flaggedObjects(const ShownObjects& shown, size_t first, size_t count) {
    const uint8_t* flags = shown.flags.data() + first;
    uint64_t bits = 0;
    size_t k = 0;
    for (; k + 8 <= count; k += 8) bits |= eightFlags(flags + k) << k;
    for (; k < count; ++k) bits |= uint64_t(flags[k] != 0) << k;
    return bits;
}

void drawFlaggedObjects(const ShownDrawing& drawing, ShownObjects& shown, size_t first, size_t end) {
    const plat::gfx::LitMask lit = plat::gfx::litMask();
    for (size_t block = first; block < end; block += kShownBlockObjects) {
        const size_t count = std::min(kShownBlockObjects, end - block);
        for (uint64_t bits = flaggedObjects(shown, block, count); bits != 0; bits &= bits - 1)
            drawShownObject(drawing, shown, block + size_t(std::countr_zero(bits)), lit);
    }
}
