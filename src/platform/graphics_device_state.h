// The graphics device's state, shared by the files that implement its parts
// (modes and palette, drawing, saved images, text). Not for use outside the
// graphics device.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics_device.h"

namespace plat::gfx::detail {

struct TextStyle {
    int16_t font = kBitmapFont;
    int16_t direction = kHorizontal;
    int16_t charSize = 1;
    int16_t horizontal = kLeftText, vertical = kTopText;
    int16_t multX = 1, divX = 1, multY = 1, divY = 1;
};

struct Device {
    bool open = false;
    int16_t driver = kVga, mode = 2;
    int width = 0, height = 0;
    int colours = 16;
    uint8_t pixelMask = 0x0F;  // stored pixel values are masked to the mode's colours
    int16_t xAspect = 10000, yAspect = 10000;
    std::vector<uint8_t> pixels;
    // Bit x % 64 of word y * litWordsPerRow + x / 64 is set when pixel (x, y)
    // is not colour 0; every change of pixels keeps it (litMask).
    std::vector<uint64_t> lit;
    int litWordsPerRow = 0;
    uint8_t paletteRgb[256 * 3] = {};
    uint64_t generation = 1;
    int16_t result = kOk;

    Viewport view;
    int16_t colour = 15;
    int16_t writeMode = kCopyWrite;
    int16_t fillPattern = kSolidFill, fillColour = 15;
    TextStyle text;
};

extern Device device;

inline void changed() {
    ++device.generation;
}

// Adds an entry to the text record (graphics_text_record.cpp).
void recordText(const TextRecordEntry& entry);
void recordArea(TextRecordKind kind, int left, int top, int right, int bottom);

// A stroked text as it was drawn: enough to find the pixels it set again.
struct StrokeTextDraw {
    int left = 0, top = 0;          // its first pixel column and row, in the viewport
    int viewLeft = 0, viewTop = 0;  // the viewport's origin on the screen
    int screenWidth = 0;            // of the screen it was drawn on
    double scaleX = 1, scaleY = 1;  // pixels per font unit across, pixel rows per font unit down
    std::string text;               // code page 437
};
// Adds a StrokeText entry (entry's area and colour) with the drawing it stands for.
void recordStrokeText(TextRecordEntry entry, const StrokeTextDraw& draw);
// The drawing of a StrokeText entry of the record; nullptr when the entry is
// not (or no longer) kept or not a stroked text.
const StrokeTextDraw* recordedStrokeText(uint64_t number);
// Draws a stroked text in colour (graphics_stroke_text.cpp) and records it
// when every pixel it sets could be drawn.
void drawStrokeText(const StrokeTextDraw& draw, int colour);

// Marks the screen pixel (x, y) lit or not in the lit mask.
inline void setLit(int x, int y, bool lit) {
    uint64_t& word = device.lit[size_t(y) * size_t(device.litWordsPerRow) + unsigned(x) / 64];
    const uint64_t bit = uint64_t(1) << (unsigned(x) % 64);
    word = lit ? word | bit : word & ~bit;
}

// Takes the lit mask of row y from x = fromX up to toX - 1 again from the
// pixels, after they were written wholesale.
void refreshLit(int y, int fromX, int toX);

// A pixel at screen coordinates, with no clipping but the screen's edge.
inline void setScreenPixel(int x, int y, int colour) {
    if (unsigned(x) >= unsigned(device.width) || unsigned(y) >= unsigned(device.height)) return;
    const uint8_t value = uint8_t(colour & device.pixelMask);
    device.pixels[size_t(y) * size_t(device.width) + size_t(x)] = value;
    setLit(x, y, value != 0);
}

inline int screenPixel(int x, int y) {
    if (unsigned(x) >= unsigned(device.width) || unsigned(y) >= unsigned(device.height)) return 0;
    return device.pixels[size_t(y) * size_t(device.width) + size_t(x)];
}

// True when a screen point may be drawn: on the screen and, with clipping
// on, inside the viewport.
inline bool drawable(int x, int y) {
    if (unsigned(x) >= unsigned(device.width) || unsigned(y) >= unsigned(device.height)) return false;
    const Viewport& v = device.view;
    return !v.clip || (x >= v.left && x <= v.right && y >= v.top && y <= v.bottom);
}

// Plots at viewport coordinates in copy or exclusive-or mode.
inline void plot(int x, int y, int colour, bool exclusiveOr) {
    int sx = device.view.left + x, sy = device.view.top + y;
    if (!drawable(sx, sy)) return;
    uint8_t& pixel = device.pixels[size_t(sy) * size_t(device.width) + size_t(sx)];
    pixel = uint8_t((exclusiveOr ? pixel ^ colour : colour) & device.pixelMask);
    setLit(sx, sy, pixel != 0);
}

// The colour that fills draw with: colour 0 for the empty pattern.
inline int fillDrawColour() {
    return device.fillPattern == kEmptyFill ? 0 : device.fillColour;
}

// Bresenham's line: visits every pixel from (x1, y1) to (x2, y2) once, in
// order from the first end.
template <typename Visit>
void forEachLinePixel(int x1, int y1, int x2, int y2, Visit visit) {
    const int dx = x2 > x1 ? x2 - x1 : x1 - x2, dy = -(y2 > y1 ? y2 - y1 : y1 - y2);
    const int stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        visit(x1, y1);
        if (x1 == x2 && y1 == y2) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x1 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y1 += stepY;
        }
    }
}

// A line in viewport coordinates, each of its pixels drawn once.
void drawLine(int x1, int y1, int x2, int y2, int colour, bool exclusiveOr);

}  // namespace plat::gfx::detail
