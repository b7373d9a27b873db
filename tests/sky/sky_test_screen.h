// A graphics screen for the sky and graphics-layer tests: the device started
// in a forced mode, and readers of what is on it.
#pragma once

#include <cstdint>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "devices/graphics.h"
#include "platform/graphics_device.h"
#include "test_settings.h"

namespace {

using Offsets = std::set<std::pair<int, int>>;

// Starts graphics in the mode (VGA 640x480 by default) with a clear screen.
inline void startTestScreen(ForcedGraphicsMode mode = ForcedGraphicsMode::Vga, int16_t superVgaMode = 2) {
    if (plat::gfx::isOpen()) stopGraphics();
    settings = Settings{};
    settings.forcedGraphicsMode = mode;
    settings.superVgaMode = superVgaMode;
    registerGraphics({mode, superVgaMode});
    startGraphics();
    setXorPlotting(false);
}

inline std::vector<uint8_t> screenPixels() {
    const plat::gfx::Surface s = plat::gfx::surface();
    std::vector<uint8_t> pixels(static_cast<size_t>(s.width) * static_cast<size_t>(s.height));
    if (s.pixels && !pixels.empty()) std::memcpy(pixels.data(), s.pixels, pixels.size());
    return pixels;
}

inline int pixelAt(int x, int y) {
    return plat::gfx::getPixel(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

// The lit pixels within `reach` of (x, y), as offsets from it.
inline Offsets litAround(int x, int y, int reach = 4) {
    Offsets lit;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (pixelAt(x + dx, y + dy) != 0) lit.insert({dx, dy});
    return lit;
}

inline int litCount() {
    int count = 0;
    for (uint8_t p : screenPixels()) count += p != 0;
    return count;
}

// Offsets from a picture of rows dy = -2..2, columns dx = -2..2 ('#' lit).
inline Offsets pictureOffsets(const char* const (&rows)[5]) {
    Offsets lit;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            if (rows[r][c] == '#') lit.insert({c - 2, r - 2});
    return lit;
}

}  // namespace
