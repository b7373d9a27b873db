// Costs of the graphics device's per-pixel calls, which the sky displays make
// for every object of every pass, and of a flood fill of the whole screen.
#include <benchmark/benchmark.h>

#include "platform/graphics_device.h"

namespace gfx = plat::gfx;

namespace {

void openVga() {
    int16_t driver = gfx::kVga, mode = 2;
    gfx::open(driver, mode, "");
}

void BM_GraphicsPutPixel(benchmark::State& state) {
    openVga();
    int16_t x = 0;
    for (auto _ : state) {
        gfx::putPixel(x, int16_t(x & 255), 7);
        x = int16_t((x + 1) % 640);
    }
    gfx::close();
}
BENCHMARK(BM_GraphicsPutPixel);

void BM_GraphicsXorPlot(benchmark::State& state) {
    openVga();
    int16_t x = 0;
    for (auto _ : state) {
        int16_t y = int16_t(x & 255);
        gfx::putPixel(x, y, int16_t(gfx::getPixel(x, y) ^ 15));
        x = int16_t((x + 1) % 640);
    }
    gfx::close();
}
BENCHMARK(BM_GraphicsXorPlot);

void BM_GraphicsFloodFillScreen(benchmark::State& state) {
    openVga();
    int16_t colour = 1;
    for (auto _ : state) {
        gfx::setFillStyle(gfx::kSolidFill, colour);
        gfx::floodFill(320, 240, 15);
        colour = int16_t(colour % 14 + 1);
    }
    gfx::close();
}
BENCHMARK(BM_GraphicsFloodFillScreen);

}  // namespace
