// Makes the program's icon, docs/celovine.png: a small sky drawn on the
// program's own graphics device with its own object symbols and colours (a
// horizon under a night sky with the Moon, a planet and a dipper of stars
// joined by its outline), drawn at 64x64 and enlarged to 128x128 with sharp
// pixels. Usage: make_icon [FILE.png] (default: celovine.png).
// The output is the same on every run.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "devices/graphics.h"
#include "devices/object_colours.h"
#include "platform/graphics_device.h"
#include "platform/platform.h"
#include "platform/png_writer.h"
#include "sky/symbols.h"

namespace {

constexpr int kDrawnSize = 64;  // pixels drawn, each enlarged to kScale x kScale
constexpr int kScale = 2;
constexpr int kCentre = 32, kRadius = 30;
constexpr int kHorizonY = 46;  // the ground fills the disc below this row

constexpr int16_t kSky = 1, kRim = 9, kGround = 2, kOutline = 8;

struct Star {
    int16_t x, y, kind;  // kind: magnitude class 11 (brightest) to 13
};
// A dipper of seven stars, handle to the right, in the upper sky.
constexpr Star kDipper[] = {{14, 28, 11}, {22, 24, 12}, {29, 26, 11}, {36, 27, 12},
                            {39, 34, 11}, {49, 33, 11}, {47, 25, 12}};
constexpr Star kFaintStars[] = {{20, 12, 13}, {33, 9, 13},  {10, 38, 13}, {54, 41, 13},
                                {42, 16, 13}, {27, 40, 12}, {57, 22, 13}};

bool inDisc(int x, int y) {
    const int dx = x - kCentre, dy = y - kCentre;
    return dx * dx + dy * dy <= kRadius * kRadius;
}

void drawDome() {
    for (int y = 0; y < kDrawnSize; ++y)
        for (int x = 0; x < kDrawnSize; ++x)
            if (inDisc(x, y)) plotPixel(x, y, y >= kHorizonY ? kGround : kSky);
    setDrawColour(kRim);
    drawCircle(kCentre, kCentre, kRadius);
}

void drawSkyObjects() {
    setDrawColour(kOutline);
    for (size_t i = 0; i + 1 < std::size(kDipper); ++i)
        drawLine(kDipper[i].x, kDipper[i].y, kDipper[i + 1].x, kDipper[i + 1].y);
    drawLine(kDipper[3].x, kDipper[3].y, kDipper[6].x, kDipper[6].y);
    // The first symbol set, the program's default.
    for (const Star& s : kFaintStars) drawSymbol(s.kind, {s.x, s.y}, objectColour(0, s.kind), 0, 1, 0);
    for (const Star& s : kDipper) drawSymbol(s.kind, {s.x, s.y}, objectColour(0, s.kind), 0, 1, 0);
    drawSymbol(10, {20, 16 + 2}, objectColour(0, 10), 120, 1, 0);  // the Moon, waxing
    drawSymbol(6, {52, 39}, objectColour(0, 6), 0, 1, 0);          // Saturn low in the south
}

plat::png::IndexedImage enlargedCorner() {
    const plat::gfx::Surface screen = plat::gfx::surface();
    plat::png::IndexedImage image;
    image.width = image.height = kDrawnSize * kScale;
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.pixels[static_cast<size_t>(y) * image.width + x] =
                screen.pixels[static_cast<size_t>(y / kScale) * screen.width + x / kScale];
    image.paletteRgb.assign(screen.paletteRgb, screen.paletteRgb + 3 * 16);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : "celovine.png";
    setenv("CELOVINE_DISPLAY", "headless", 1);
    unsetenv("CELOVINE_SCRIPT");
    if (!plat::startPlatform()) return 1;
    if (registerGraphics() < 0 || startGraphics() < 0) {
        std::fprintf(stderr, "make_icon: the graphics device did not start\n");
        return 1;
    }
    drawDome();
    drawSkyObjects();
    std::string error;
    const bool written = plat::png::writeFile(path, enlargedCorner(), error);
    plat::stopPlatform();
    if (!written) {
        std::fprintf(stderr, "make_icon: %s\n", error.c_str());
        return 1;
    }
    std::printf("icon written to %s\n", path.c_str());
    return 0;
}
