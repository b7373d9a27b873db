// Frames and labels of the horizon, zenith and sky-map views.
#include "sky/frames.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "devices/graphics.h"
#include "sky/projections.h"
#include "sky/report_formatters.h"
#include "sky/status_lines.h"

namespace {

// Draws the fixed surroundings of the horizon, zenith and sky-map views and computes the texts of
// their labels. Positions come from the current graphicsState() size, so each frame follows the
// graphics mode in force. The horizon and zenith frames are drawn whole, while the sky map can
// also be refreshed in part. For that it keeps its five label texts in file-level state and erases
// an old one by drawing it again in colour 0. compassLabels and skyMapLabelTexts compute text
// without touching the screen.
struct LegendEntry {
    int16_t kind;
    const char* name;
};
// Left column rows 10..90, then the right column.
constexpr LegendEntry kLeftLegend[] = {{0, "Sun"}, {10, "Moon"}, {1, "Mer"}, {2, "Ven"}, {4, "Mars"}};
constexpr LegendEntry kRightLegend[] = {{5, "Jup"}, {6, "Sat"}, {7, "Ura"}, {8, "Nep"}, {9, "Plu"}};

// The compass words by eighth of a turn, from North clockwise.
constexpr const char* kCompass[8] = {"North", "N-East", "East", "S-East",
                                     "South", "S-West", "West", "N-West"};

// What the sky-map labels show now, erased by drawing them again in black.
constexpr int kLabelChars = 32;
// Must match what stands on the screen, or the next erase blackens the wrong letters. The slots
// are as long as the texts in SkyMapLabels, so no label is cut when it is stored.
char skyMapLabels[5][kLabelChars];
bool skyMapLabelsSet = false;

// Blanks stand for "nothing drawn yet": the next erase then has no old letters to remove.
void setLabelsBlank() {
    for (auto& label : skyMapLabels) std::strcpy(label, "       ");
    skyMapLabelsSet = true;
}

// The erase repeats the old text with the position and alignment given now, so a slot must get the
// same coordinates as when its text was drawn. The new text is stored last, since the erase still
// needs the old one.
void replaceLabel(int slot, int16_t x, int16_t y, int16_t horizontal, int16_t vertical, const char* text) {
    if (!skyMapLabelsSet) setLabelsBlank();
    drawText(x, y, skyMapLabels[slot], TextStyle{horizontal, vertical, 0, 0, 1, 2}, 0);
    drawText(x, y, text, TextStyle{horizontal, vertical, 0, 0, 1, 2}, 8);
    std::snprintf(skyMapLabels[slot], kLabelChars, "%s", text);
}

// Brings hours into 0 up to but not including 24, one turn per step: 30 gives 6 and -1 gives 23.
double reduceHours(double hours) {
    while (hours >= 24) hours -= 24;
    while (hours < 0) hours += 24;
    return hours;
}

// The outline of the visible quarter sphere: where objects at the view
// direction +-90 degrees stand for every altitude, in finer steps near the
// ends and the top.
void drawHorizonArc() {
    const int maxX = graphicsState().maxX, maxY = graphicsState().maxY;
    bool first = true;
    int16_t px = 0, py = 0;
    // Only the left half is computed, and each segment is mirrored to maxX - x. With maxX 639 and
    // maxY 479, t = -1 gives (9, 449) and t = 0 gives (319, 10). The limit lies a little above 0
    // so that the added-up steps still reach the top.
    for (double t = -1.0; t <= 0.01;) {
        const double s = std::sqrt(std::fmax(0.0, 1 - t * t));
        const int16_t x = static_cast<int16_t>((maxX - 20) * t / 2 + maxX / 2);
        const int16_t y = static_cast<int16_t>(maxY - ((maxY - 40) * s + 30));
        if (!first) {
            drawLine(x, y, px, py);
            drawLine(static_cast<int16_t>(maxX - x), y, static_cast<int16_t>(maxX - px), py);
        }
        first = false;
        px = x;
        py = y;
        const double a = std::fabs(t);
        // The arc is steepest at its ends: from t = -1 to -0.95 it already climbs about 31% of its
        // height, hence the small step there. Near the top a step is just under one pixel across.
        // The 1 keeps the divisor from being zero.
        t += a > 0.95 ? 0.004 : (a > 0.02 ? 0.02 : 2.0 / (maxX > 0 ? maxX : 1));
    }
}

}  // namespace

CompassLabels compassLabels(double viewDirectionDeg) {
    int eighth = 0;
    // A direction that is not finite keeps eighth 0, North. Otherwise the fraction is dropped and
    // the nearest eighth taken: 100 gives 2 (East), 350 gives 8 and so 0 (North), -90 gives -2 and
    // so 6 (West).
    if (std::isfinite(viewDirectionDeg)) {
        const long truncated = static_cast<long>(std::fmod(viewDirectionDeg, 360.0));
        eighth = static_cast<int>(((std::lround(truncated / 45.0) % 8) + 8) % 8);
    }
    CompassLabels labels{};
    // Adding 6 is a step of two eighths back, 90 degrees to the left, without a negative index.
    // For East (2) the left label is 0, North, and the right one 4, South.
    std::snprintf(labels.left, sizeof labels.left, "%s", kCompass[(eighth + 6) % 8]);
    std::snprintf(labels.centre, sizeof labels.centre, "%s", kCompass[eighth]);
    std::snprintf(labels.right, sizeof labels.right, "%s", kCompass[(eighth + 2) % 8]);
    return labels;
}

SkyMapLabels skyMapLabelTexts(double raLeft, double raRight, double decTop, double decBottom) {
    // This must come before the centre is worked out: a window from 24 down to 0 becomes 0 and 0,
    // which the second branch below reads as the full circle with its centre at 12.
    if (raLeft == 24) raLeft = 0;
    if (raRight == 24) raRight = 0;
    // Right ascension grows to the left, so the left edge is normally the larger. Edges 8 and 4
    // give 6. When the window spans 0h the left edge counts a day later: 2 and 22 give 22 + 4 / 2
    // = 24, reduced to 0.
    const double centreRa = raLeft > raRight ? raRight + (raLeft - raRight) / 2
                                             : reduceHours(raRight + (raLeft + 24 - raRight) / 2);
    SkyMapLabels labels{};
    formatRaHm(raLeft, labels.text[0], sizeof labels.text[0]);
    formatRaHm(centreRa, labels.text[1], sizeof labels.text[1]);
    formatRaHm(raRight, labels.text[2], sizeof labels.text[2]);
    formatDecDm(decBottom + (decTop - decBottom) / 2, labels.text[3], sizeof labels.text[3]);
    formatDecDm(decBottom, labels.text[4], sizeof labels.text[4]);
    return labels;
}

// Changes no pixels, so it belongs with a cleared screen. Labels still standing there would no
// longer be erased.
void resetSkyMapLabels() {
    setLabelsBlank();
}

void drawLegend(const SkyStyle& style) {
    const int16_t maxX = graphicsState().maxX;
    // The bound 5 is the length of both tables, which must grow together with it. 180 is the phase
    // at which a body is fully lit, as pick mode reckons it.
    for (int row = 0; row < 5; ++row) {
        const int16_t y = static_cast<int16_t>(10 + 20 * row);
        replotAt(style, {10, y}, PlotSymbol{.kind = kLeftLegend[row].kind, .symbolArgument = 180});
        drawText(20, y, kLeftLegend[row].name, TextStyle{0, 1, 1, 0, 2, 3}, 8);
        replotAt(style, {static_cast<int16_t>(maxX - 10), y},
                 PlotSymbol{.kind = kRightLegend[row].kind, .symbolArgument = 180});
        drawText(static_cast<int16_t>(maxX - 20), y, kRightLegend[row].name, TextStyle{2, 1, 1, 0, 2, 3}, 8);
    }
}

void drawHorizonFrame(const SkyStyle& style, double viewDirectionDeg, int16_t updateMode,
                      int16_t updateRate) {
    const int16_t maxX = graphicsState().maxX, maxY = graphicsState().maxY;
    drawLegend(style);
    setLineWriteMode(0);
    drawHorizonArc();
    // The base line lies at maxY - 30, the height at which the arc's two ends arrive.
    drawLine(static_cast<int16_t>(maxX - 10), static_cast<int16_t>(maxY - 30), 10,
             static_cast<int16_t>(maxY - 30));
    const CompassLabels labels = compassLabels(viewDirectionDeg);
    drawText(0, maxY, labels.left, TextStyle{0, 0, 1, 0, 1, 1}, 8);
    drawText(static_cast<int16_t>(maxX / 2), static_cast<int16_t>(maxY - 25), labels.centre,
             TextStyle{1, 2, 1, 0, 1, 2}, 8);
    drawText(maxX, maxY, labels.right, TextStyle{2, 0, 1, 0, 1, 1}, 8);
    showUpdatingLine(updateMode, updateRate);
}

void drawZenithFrame(const SkyStyle& style, int16_t updateMode, int16_t updateRate) {
    const int16_t maxX = graphicsState().maxX, maxY = graphicsState().maxY;
    // pixelAspect turns the height into horizontal pixels before the margins of 10 and 30 are
    // taken off. With maxY 479 and an aspect of 1 the radius is 219.5, drawn as 219. A screen too
    // low for the margins gets radius 0.
    const double radius = (maxY * graphicsState().pixelAspect - 10 - 30) / 2;
    drawLegend(style);
    setLineWriteMode(0);
    const int16_t cx = static_cast<int16_t>(maxX / 2), cy = static_cast<int16_t>(maxY / 2);
    drawCircle(cx, cy, static_cast<int16_t>(radius > 0 ? radius : 0));
    // East stands on the left because the chart shows the sky as seen looking up, mirrored against
    // a map of the ground.
    drawText(static_cast<int16_t>(cx - radius - 10), cy, "E", TextStyle{2, 1, 1, 0, 3, 3}, 8);
    drawText(static_cast<int16_t>(10 + cx + radius), cy, "W", TextStyle{0, 1, 1, 0, 3, 3}, 8);
    showUpdatingLine(updateMode, updateRate);
}

void drawSkyMapFrame(const SkyStyle& style, int16_t first, int16_t updateMode, int16_t updateRate,
                     const SkyWindow& window) {
    const double raLeft = window.raLeft, raRight = window.raRight;
    const double decTop = window.decTop, decBottom = window.decBottom;
    const int16_t maxX = graphicsState().maxX, maxY = graphicsState().maxY;
    const int16_t m = static_cast<int16_t>(maxX * 0.12);
    setDeviceColour(8);
    if (first) {
        drawLegend(style);
        setLineWriteMode(0);
        // In the colour the legend's names leave set: 8 as this mode shows it.
        drawRectangle(m, 10, static_cast<int16_t>(maxX - 1 - m), static_cast<int16_t>(maxY - 31));
    } else {
        // One pixel inside the rectangle on each side, so clearing the map leaves the outline
        // standing.
        setClipViewport(static_cast<int16_t>(m + 1), 11, static_cast<int16_t>(maxX - 2 - m),
                        static_cast<int16_t>(maxY - 32));
        clearCurrentViewport();
        setClipViewport(m, 0, static_cast<int16_t>(maxX - 1 - m), 9);
        clearCurrentViewport();
        // Back to the full screen before anything else is drawn: the labels lie outside the strip
        // just cleared and would be clipped away.
        setClipViewport(0, 0, static_cast<int16_t>(maxX - 1), static_cast<int16_t>(maxY - 1));
    }
    showUpdatingLine(updateMode, updateRate);
    SkyMapLabels labels = skyMapLabelTexts(raLeft, raRight, decTop, decBottom);
    const int16_t below = static_cast<int16_t>(maxY - 25);
    const int16_t side = static_cast<int16_t>(maxX - m + 5);
    // The labels stand outside the two cleared areas, so each must erase its own predecessor. The
    // slots follow the order of skyMapLabelTexts.
    replaceLabel(0, m, below, 1, 2, labels.text[0]);
    replaceLabel(1, static_cast<int16_t>(maxX / 2), below, 1, 2, labels.text[1]);
    replaceLabel(2, static_cast<int16_t>(maxX - m), below, 1, 2, labels.text[2]);
    replaceLabel(3, side, static_cast<int16_t>((maxY - 40) / 2 + 10), 0, 1, labels.text[3]);
    replaceLabel(4, side, static_cast<int16_t>(maxY - 35), 0, 1, labels.text[4]);
}
