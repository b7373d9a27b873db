// Stroked text: the triplex glyphs as lines, and the record of the texts
// drawn whole, from which a backend that shows texts as characters learns
// each text and the pixels it set (the same lines walked again).
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/fonts/stroke_font.h"
#include "platform/graphics_device_state.h"

namespace plat::gfx {

namespace detail {

namespace {

// Calls segment(x1, y1, x2, y2) for each stroke of the text, in viewport
// coordinates.
template <typename Segment>
void forEachStroke(const StrokeTextDraw& draw, Segment segment) {
    double penX = draw.left;
    for (const char* p = draw.text.c_str(); *p; ++p) {
        const fonts::StrokeGlyph& g = fonts::kStrokeGlyphs[static_cast<unsigned char>(*p)];
        bool penDown = false;
        int lastX = 0, lastY = 0;
        for (int i = g.first; i < g.first + g.count; ++i) {
            const fonts::StrokePoint& point = fonts::kStrokePoints[i];
            if (point.x == fonts::kPenUp) {
                penDown = false;
                continue;
            }
            const int px = int(std::lround(penX + (point.x - g.left) * draw.scaleX));
            const int py = int(std::lround(draw.top + (point.y - kStrokeTopUnits) * draw.scaleY));
            if (penDown) segment(lastX, lastY, px, py);
            lastX = px, lastY = py, penDown = true;
        }
        penX += (g.right - g.left) * draw.scaleX;
    }
}

// The smallest box around the pixels set, in screen coordinates.
struct PixelBox {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    void take(int x, int y) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    bool empty() const { return left > right; }
};

}  // namespace

void drawStrokeText(const StrokeTextDraw& draw, int colour) {
    PixelBox box;
    forEachStroke(draw, [&](int x1, int y1, int x2, int y2) {
        drawLine(x1, y1, x2, y2, colour, false);
        // A line's pixels lie within the box of its ends.
        box.take(draw.viewLeft + x1, draw.viewTop + y1);
        box.take(draw.viewLeft + x2, draw.viewTop + y2);
    });
    if (box.empty() || !drawable(box.left, box.top) || !drawable(box.right, box.bottom)) return;
    TextRecordEntry entry;
    entry.colour = uint8_t(colour & device.pixelMask);
    entry.left = int16_t(box.left), entry.top = int16_t(box.top);
    entry.right = int16_t(box.right), entry.bottom = int16_t(box.bottom);
    recordStrokeText(entry, draw);
}

}  // namespace detail

bool strokeTextEntry(uint64_t number, std::string& text, std::vector<uint32_t>& pixels) {
    const detail::StrokeTextDraw* draw = detail::recordedStrokeText(number);
    if (draw == nullptr || draw->screenWidth != detail::device.width) return false;
    text = draw->text;
    pixels.clear();
    const uint32_t width = uint32_t(draw->screenWidth);
    detail::forEachStroke(*draw, [&](int x1, int y1, int x2, int y2) {
        detail::forEachLinePixel(x1, y1, x2, y2, [&](int x, int y) {
            pixels.push_back(uint32_t(draw->viewTop + y) * width + uint32_t(draw->viewLeft + x));
        });
    });
    std::sort(pixels.begin(), pixels.end());
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    return true;
}

}  // namespace plat::gfx
