// Sixel images: six rows of pixels a band, each colour of a band written as
// a run-length coded line of six-bit columns.
#include <algorithm>
#include <bitset>
#include <cstdio>

#include "platform/backends/terminal/terminal_picture.h"

namespace plat::term {

namespace {

constexpr int kBand = 6;
constexpr int kRunMinimum = 4;  // shorter runs are cheaper written out

void appendRun(std::string& out, int length, char sixel) {
    if (length >= kRunMinimum) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "!%d", length);
        out += buffer;
        out += sixel;
    } else {
        out.append(static_cast<size_t>(length), sixel);
    }
}

// One colour's line of a band: the sixels of the columns where it is set.
void appendBandColour(std::string& out, const uint8_t* pixels, int width, int rows, uint8_t colour) {
    int runLength = 0;
    char runSixel = 0;
    for (int x = 0; x < width; ++x) {
        int bits = 0;
        for (int r = 0; r < rows; ++r)
            if (pixels[static_cast<size_t>(r) * width + x] == colour) bits |= 1 << r;
        const char sixel = static_cast<char>(63 + bits);
        if (runLength > 0 && sixel != runSixel) {
            appendRun(out, runLength, runSixel);
            runLength = 0;
        }
        runSixel = sixel;
        ++runLength;
    }
    // Blank sixels at the end of the line are left out.
    if (runLength > 0 && runSixel != '?') appendRun(out, runLength, runSixel);
}

}  // namespace

void sixelImageSize(int areaWidth, int areaHeight, int limitWidth, int limitHeight, int& width, int& height) {
    width = std::min(areaWidth, limitWidth);
    height = width * 3 / 4;
    const int highest = std::min(areaHeight, limitHeight);
    if (height > highest) {
        height = highest;
        width = height * 4 / 3;
    }
    height -= height % kBand;
    if (width <= 0 || height <= 0) width = height = 0;
}

void encodeSixel(const uint8_t* pixels, int width, int height, const uint8_t* paletteRgb, std::string& out) {
    if (pixels == nullptr || width <= 0 || height <= 0) return;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "\x1bP0;1;0q\"1;1;%d;%d", width, height);
    out += buffer;
    std::bitset<256> used;
    for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) used.set(pixels[i]);
    for (int c = 0; c < 256; ++c) {
        if (!used.test(c)) continue;
        const uint8_t* p = paletteRgb + c * 3;
        std::snprintf(buffer, sizeof buffer, "#%d;2;%d;%d;%d", c, (p[0] * 100 + 127) / 255,
                      (p[1] * 100 + 127) / 255, (p[2] * 100 + 127) / 255);
        out += buffer;
    }
    for (int top = 0; top < height; top += kBand) {
        const int rows = std::min(kBand, height - top);
        const uint8_t* band = pixels + static_cast<size_t>(top) * width;
        std::bitset<256> inBand;
        for (size_t i = 0; i < static_cast<size_t>(rows) * width; ++i) inBand.set(band[i]);
        bool first = true;
        for (int c = 0; c < 256; ++c) {
            if (!inBand.test(c)) continue;
            if (!first) out += '$';  // back to the band's start for the next colour
            first = false;
            std::snprintf(buffer, sizeof buffer, "#%d", c);
            out += buffer;
            appendBandColour(out, band, width, rows, static_cast<uint8_t>(c));
        }
        if (top + kBand < height) out += '-';
    }
    out += "\x1b\\";
}

}  // namespace plat::term
