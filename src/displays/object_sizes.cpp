// The size comparison display.
#include "displays/object_sizes.h"

#include <algorithm>
#include <cstdio>

#include "devices/console.h"
#include "devices/graphics.h"
#include "devices/object_colours.h"
#include "displays/size_objects.h"
#include "sky/report_formatters.h"

namespace {

// Also colours the heading and both mileage figures; the ratio line alone switches to the next
// colour when a disc is not to scale.
constexpr int16_t kRatioColour = 8;
constexpr int16_t kNotToScaleColour = 4;
constexpr int16_t kSolidFill = 1;
// Upper limit on the colour kind: indices 0 to 10 keep their own, and 11 to 28 all come down to
// 11.
constexpr int16_t kMagnitudeClassOneKind = 11;

// Clamps the index itself, so the size and text functions can be called with an unchecked one.
double diameterKm(int16_t index) {
    return sizeObjects[clampSizeObject(index)].diameterKm;
}

// One disc: a circle of the radius, or a single pixel when the radius is 0.
// True when the disc is drawn to scale.
bool drawDisc(int16_t x, int16_t y, int16_t radius, int16_t colour) {
    if (radius <= 0) {
        plotPixel(x, y, colour);
        return false;
    }
    setDrawColour(colour);
    drawCircle(x, y, radius);
    return true;
}

// The fill spreads from the centre until it meets this same colour, so the outline must already be
// drawn in it.
void fillDisc(int16_t x, int16_t y, int16_t colour) {
    setFillColourStyle(kSolidFill, colour);
    floodFillTo(x, y, colour);
}

}  // namespace

int16_t clampSizeObject(int16_t index) {
    return static_cast<int16_t>(std::clamp<int>(index, 0, kSizeObjectCount - 1));
}

int16_t sizeObjectColour(int16_t index, int16_t symbolSet) {
    return objectColour(symbolSet, std::min<int>(clampSizeObject(index), kMagnitudeClassOneKind));
}

void sizeRadii(int16_t a, int16_t b, int16_t& radiusA, int16_t& radiusB) {
    const double maxX = graphicsState().maxX, maxY = graphicsState().maxY;
    // Each disc has half the screen's width, less a margin. With maxX 639 and maxY 479 this is
    // min(319.5, 479) - 20 = 299.5 pixels.
    const double available = std::min(maxX / 2, maxY) - 20;
    // Pixels of radius per kilometre of diameter, hence the final halving. From 299.5 the larger
    // radius is 149.75, cut to 149; a body 200 times smaller gets 0.74, cut to 0, which drawDisc
    // turns into a single pixel.
    const double k = available / std::max(diameterKm(a), diameterKm(b)) / 2;
    radiusA = static_cast<int16_t>(std::max(0.0, diameterKm(a) * k));
    radiusB = static_cast<int16_t>(std::max(0.0, diameterKm(b) * k));
}

std::string sizeMilesText(int16_t index) {
    char text[48];
    std::snprintf(text, sizeof text, "%1.0lf Miles", diameterKm(index) * kMilesPerKm);
    return insertThousands(text);
}

std::string sizeRatioText(int16_t a, int16_t b) {
    const double da = diameterKm(a), db = diameterKm(b);
    char number[48];
    // The larger diameter is always divided by the smaller, so the number is never below 1; equal
    // sizes give "1.0 : 1.0".
    std::snprintf(number, sizeof number, "%1.1lf", da >= db ? da / db : db / da);
    const std::string grouped = insertThousands(number);
    return da >= db ? grouped + " : 1.0" : "1.0 : " + grouped;
}

void drawSizes(int16_t a, int16_t b, int16_t symbolSet) {
    // Needed here because the names below are read straight from the table by these indices.
    a = clampSizeObject(a);
    b = clampSizeObject(b);
    const int16_t maxX = graphicsState().maxX, maxY = graphicsState().maxY;
    const int16_t xA = static_cast<int16_t>(maxX / 4), xB = static_cast<int16_t>(3 * maxX / 4);
    const int16_t y = static_cast<int16_t>(maxY / 2);
    const int16_t colourA = sizeObjectColour(a, symbolSet), colourB = sizeObjectColour(b, symbolSet);
    int16_t radiusA = 0, radiusB = 0;
    sizeRadii(a, b, radiusA, radiusB);

    const bool toScaleA = drawDisc(xA, y, radiusA, colourA);
    const bool toScaleB = drawDisc(xB, y, radiusB, colourB);
    fillDisc(xA, y, colourA);
    fillDisc(xB, y, colourB);

    drawText(static_cast<int16_t>(maxX / 2), 5, "Diameter", TextStyle{1, 2, 0, 0, 1, 1}, kRatioColour);
    drawText(xA, 5, sizeMilesText(a).c_str(), TextStyle{1, 2, 0, 0, 1, 1}, kRatioColour);
    drawText(xB, 5, sizeMilesText(b).c_str(), TextStyle{1, 2, 0, 0, 1, 1}, kRatioColour);
    // One disc shown as a mere pixel is enough to change the colour.
    drawText(static_cast<int16_t>(maxX / 2), static_cast<int16_t>(7 * maxY / 8), sizeRatioText(a, b).c_str(),
             TextStyle{1, 2, 0, 0, 1, 1}, toScaleA && toScaleB ? kRatioColour : kNotToScaleColour);
    const int16_t nameY = static_cast<int16_t>(maxY - 10);
    drawText(xA, nameY, sizeObjects[a].name, TextStyle{1, 0, 1, 0, 1, 1}, colourA);
    drawText(xB, nameY, sizeObjects[b].name, TextStyle{1, 0, 1, 0, 1, 1}, colourB);
}

int16_t showSizes(int16_t a, int16_t b, int16_t symbolSet) {
    drawSizes(a, b, symbolSet);
    const int16_t code = waitKeyOrButton();
    // Left unread, the scan code would be taken as a separate key by the next read.
    if (code == 0) readKeyCode();  // the scan code of an extended key
    return code;
}
