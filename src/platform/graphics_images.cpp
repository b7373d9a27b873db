// Saved screen areas: a 4-byte header (width - 1 and height - 1, two bytes
// each, low byte first) followed by the pixels row by row, one byte each.
#include <algorithm>
#include <cstring>

#include "platform/graphics_device_state.h"

namespace plat::gfx {

using detail::device;

namespace {

constexpr uint32_t kHeaderBytes = 4;

bool normalArea(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    return left <= right && top <= bottom;
}

uint8_t combine(uint8_t screen, uint8_t image, int16_t op) {
    switch (op) {
        case kPutXor:
            return uint8_t(screen ^ image);
        case kPutOr:
            return uint8_t(screen | image);
        case kPutAnd:
            return uint8_t(screen & image);
        case kPutNot:
            return uint8_t(~image);
        default:
            return image;
    }
}

}  // namespace

uint32_t imageSize(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    if (!normalArea(left, top, right, bottom)) return 0;
    return kHeaderBytes + uint32_t(right - left + 1) * uint32_t(bottom - top + 1);
}

// Pixels of the area outside the screen are saved as colour 0.
void getImage(int16_t left, int16_t top, int16_t right, int16_t bottom, void* buffer) {
    if (!buffer || !normalArea(left, top, right, bottom)) return;
    auto* out = static_cast<uint8_t*>(buffer);
    int width = right - left + 1, height = bottom - top + 1;
    out[0] = uint8_t((width - 1) & 0xFF), out[1] = uint8_t((width - 1) >> 8);
    out[2] = uint8_t((height - 1) & 0xFF), out[3] = uint8_t((height - 1) >> 8);
    out += kHeaderBytes;
    int x0 = device.view.left + left, y0 = device.view.top + top;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) *out++ = uint8_t(detail::screenPixel(x0 + x, y0 + y));
    }
}

// Put back at (left, top) of the viewport with the given operation; the
// parts that fall off the screen are left out.
void putImage(int16_t left, int16_t top, const void* buffer, int16_t op) {
    if (!buffer || device.pixels.empty()) return;
    const auto* in = static_cast<const uint8_t*>(buffer);
    int width = (in[0] | in[1] << 8) + 1, height = (in[2] | in[3] << 8) + 1;
    in += kHeaderBytes;
    int x0 = device.view.left + left, y0 = device.view.top + top;
    int fromX = std::max(0, -x0), toX = std::min(width, device.width - x0);
    int fromY = std::max(0, -y0), toY = std::min(height, device.height - y0);
    for (int y = fromY; y < toY; ++y) {
        const uint8_t* source = in + size_t(y) * size_t(width);
        uint8_t* target = device.pixels.data() + size_t(y0 + y) * size_t(device.width) + size_t(x0);
        for (int x = fromX; x < toX; ++x) {
            target[x] = uint8_t(combine(target[x], source[x], op) & device.pixelMask);
        }
        detail::refreshLit(y0 + y, x0 + fromX, x0 + toX);
    }
    if (fromX < toX && fromY < toY)
        detail::recordArea(TextRecordKind::Replaced, x0 + fromX, y0 + fromY, x0 + toX - 1, y0 + toY - 1);
    detail::changed();
}

}  // namespace plat::gfx
