// The lit mask: one bit a pixel, set where the pixel is not colour 0.
#include "platform/graphics_device_state.h"

namespace plat::gfx {

using detail::device;

LitMask litMask() {
    LitMask m;
    m.words = device.lit.data();
    m.wordsPerRow = device.litWordsPerRow;
    m.width = device.lit.empty() ? 0 : device.width;
    m.height = device.lit.empty() ? 0 : device.height;
    m.originX = device.view.left;
    m.originY = device.view.top;
    return m;
}

namespace detail {

void refreshLit(int y, int fromX, int toX) {
    if (device.lit.empty() || unsigned(y) >= unsigned(device.height)) return;
    const uint8_t* row = device.pixels.data() + size_t(y) * size_t(device.width);
    for (int x = fromX < 0 ? 0 : fromX; x < toX && x < device.width; ++x) setLit(x, y, row[x] != 0);
}

}  // namespace detail

}  // namespace plat::gfx
