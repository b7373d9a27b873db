// Jupiter's moons display. The model is purely periodic: each moon's angle
// grows uniformly from its phase at the epoch; Jupiter's own place in the sky
// plays no part. The screen's width spans the field width, so Jupiter's
// diameter in pixels is maxX / the view's zoom.
#include "displays/jupiter_moons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/calendar.h"
#include "astro/galilean_moons.h"
#include "core/body_id.h"
#include "devices/console.h"
#include "devices/graphics.h"
#include "devices/object_colours.h"
#include "devices/printer.h"
#include "displays/jupiter_bindings.h"
#include "displays/size_objects.h"
#include "sky/display_pass.h"
#include "sky/report_formatters.h"
#include "sky/sky_positions.h"
#include "sky/status_lines.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kJupiterKm = sizeObjects[kJupiterSizeObject].diameterKm;
constexpr int16_t kLabelColour = 8;
constexpr int16_t kSolidFill = 1;
// Field widths, in Jupiter diameters, past which the zoom keys stop.
constexpr double kNarrowestField = 2;
constexpr double kWidestField = 150;

double fieldWidthKm(const JupiterView& view) {
    return kJupiterKm * view.zoom;
}

// A moon's orbit radius in Jupiter diameters.
double orbitDiameters(const JupiterMoon& m) {
    return m.orbitRadiusKm / kJupiterKm;
}

void drawLegend() {
    const int16_t maxX = graphicsState().maxX, maxY = graphicsState().maxY;
    int16_t th = 0, tw = 0;
    measureText("X", TextStyle{0, 0, 0, 0, 1, 1}, th, tw);
    const int16_t top = static_cast<int16_t>(4 * th), bottom = static_cast<int16_t>(maxY - 3 * th);
    const int16_t left = 20, right = static_cast<int16_t>(maxX - 20);
    const int16_t ys[kJupiterMoonCount] = {top, top, bottom, bottom};
    for (int moon = 0; moon < kJupiterMoonCount; ++moon) {
        const bool onLeft = moon % 2 == 0;
        const JupiterMoon& m = jupiterMoons[moon];
        drawText(onLeft ? left : right, ys[moon], m.name,
                 TextStyle{static_cast<int16_t>(onLeft ? 0 : 2), 2, 0, 0, 1, 1}, m.colour);
        setDrawColour(m.colour);
        drawCircle(onLeft ? 5 : static_cast<int16_t>(maxX - 5), static_cast<int16_t>(ys[moon] + th / 2), 4);
    }
}

void drawJupiter(const JupiterView& view, int16_t symbolSet) {
    const int16_t cx = static_cast<int16_t>(graphicsState().maxX / 2);
    const int16_t cy = static_cast<int16_t>(graphicsState().maxY / 2);
    const int16_t colour = objectColour(symbolSet, Jupiter);
    setDrawColour(colour);
    drawCircle(cx, cy, static_cast<int16_t>(jupiterDiameterPixels(view) / 2));
    setFillColourStyle(kSolidFill, colour);
    floodFillTo(cx, cy, colour);
}

void drawOrbits(const JupiterView& view) {
    const double j = jupiterDiameterPixels(view);
    const int16_t cx = static_cast<int16_t>(graphicsState().maxX / 2);
    const int16_t cy = static_cast<int16_t>(graphicsState().maxY / 2);
    setDrawColour(kLabelColour);
    setLineWriteMode(0);
    for (const JupiterMoon& m : jupiterMoons) {
        const double r = j * orbitDiameters(m);
        if (view.tilt >= 0.01) {
            drawEllipse(cx, cy, static_cast<int16_t>(r), static_cast<int16_t>(view.tilt * r));
        } else {
            const double half = graphicsState().maxX / 2.0;
            drawLine(static_cast<int16_t>(half + r), cy, static_cast<int16_t>(half - r), cy);
        }
    }
}

void drawLabels(const JupiterView& view) {
    char text[32];
    formatFieldWidth(view, text, sizeof text);
    drawText(1, 1, insertThousands(text).c_str(), TextStyle{0, 2, 0, 0, 1, 2}, kLabelColour);
    formatTilt(view, text, sizeof text);
    drawText(graphicsState().maxX, 1, text, TextStyle{2, 2, 0, 0, 1, 2}, kLabelColour);
}

void setTrailsFlag(JupiterLoop& s) {
    if (s.request.trails) s.timeLine.firstLine = true;
}

// The zoom keys: a change of the field width redraws, and the pass ends.
bool zoom(JupiterLoop& s, double factor) {
    const bool narrower = factor < 1;
    if (narrower ? s.view.zoom < kNarrowestField : s.view.zoom >= kWidestField) return true;
    s.view.zoom *= factor;
    drawJupiterFrame(s);
    return false;
}

void changeTilt(JupiterLoop& s, double step) {
    s.view.tilt = std::min(1.0, s.view.tilt + step);
    if (s.view.tilt < 0.09) s.view.tilt = 0;  // clears the rounding residue of repeated steps
    drawJupiterFrame(s);
}

// Takes the pass's moment and shows its time line; true on the first line
// after the frame was drawn.
bool showMoment(JupiterLoop& s) {
    const DateTime& m = s.request.moment;
    s.dayNumber = dayNumber(m);
    DateHour local;
    const double hours = greenwichToLocal(m, s.request.timeZone, local);
    const int16_t month = local.month, day = local.day, year = local.year;
    return showPlacedTimeLine(s.timeLine, s.request.trails != 0,
                              ShownTime{.month = month,
                                        .day = day,
                                        .year = year,
                                        .hours = hours,
                                        .summer = summerTimeAtMoment(m, s.request.timeZone)});
}

// Half the diamond's size: the moon's diameter at the field's scale, plus 7 pixels.
int16_t diamondHalfSize(const JupiterView& view, int moon) {
    const double km = sizeObjects[jupiterMoons[moon].sizeObject].diameterKm;
    return static_cast<int16_t>((graphicsState().maxX * (km / fieldWidthKm(view)) + 7) / 2);
}

void moveMoon(JupiterLoop& s, int moon) {
    const int16_t half = diamondHalfSize(s.view, moon);
    setDrawColour(jupiterMoons[moon].colour);
    if (s.moonDrawn[moon] && !s.request.trails) {
        drawDiamond(s.moonPoints[moon].x, s.moonPoints[moon].y, half, 1);
    }
    const MoonPlace place = moonPlace(s.view, moon, s.dayNumber, s.request.ephemeris);
    s.moonDrawn[moon] = !place.hidden;
    s.moonPoints[moon] = place.hidden ? ScreenPoint{} : place.point;
    if (!place.hidden) drawDiamond(place.point.x, place.point.y, half, s.request.trails ? 0 : 1);
    setLineWriteMode(0);
}

// One event per pass.
bool readInput(JupiterLoop& s) {
    const InputEvent event = pollInputEvent(s.input);
    return event.kind == InputKind::None || actOnJupiterInput(s, event);
}

void resetZoom(JupiterLoop& s) {
    s.view.zoom = kMoonZoomStart;
    drawJupiterFrame(s);
}

void toggleOrbits(JupiterLoop& s) {
    s.view.orbitsShown = !s.view.orbitsShown;
    drawJupiterFrame(s);
}

void toggleTrails(JupiterLoop& s) {
    s.request.trails = static_cast<int16_t>(!s.request.trails);
    drawJupiterFrame(s);
}

}  // namespace

double jupiterDiameterPixels(const JupiterView& view) {
    return graphicsState().maxX * kJupiterKm / fieldWidthKm(view);
}

DayNumber jupiterMoonEpoch() {
    return dayNumber(1, 0, 1984, 0, 0, 0);
}

MoonPlace moonPlace(const JupiterView& view, int moon, DayNumber d, EphemerisModel model) {
    moon = std::clamp(moon, 0, kJupiterMoonCount - 1);
    const JupiterMoon& m = jupiterMoons[moon];
    const double j = jupiterDiameterPixels(view);
    const int cx = graphicsState().maxX / 2, cy = graphicsState().maxY / 2;
    const double theta = kTwoPi / m.periodDays * (d - jupiterMoonEpoch()) + m.epochPhaseRad;
    // The periodic model shows the moons as an inverting telescope does: the
    // angle's sine across to the east (right), its cosine down toward the far
    // side of the orbit, so a moon is nearer to the Earth than Jupiter while
    // the cosine is negative.
    double across = std::sin(theta) * orbitDiameters(m) * j;
    double down = std::cos(theta) * orbitDiameters(m) * j;
    double toward = -down;
    if (model == EphemerisModel::Accurate) {
        // The theory's offsets are positive to the west and toward the Earth;
        // drawn the same way round as the periodic model.
        const GalileanOffset& o = galileanMoonOffsets(d).moon[moon];
        across = -o.xRadii * j / 2;
        toward = o.zRadii * j / 2;
        down = -toward;
    }
    MoonPlace place;
    place.point.x = static_cast<int16_t>(static_cast<int>(across) + cx);
    place.point.y = static_cast<int16_t>(static_cast<int>(static_cast<int>(down) * view.tilt) + cy);
    place.hidden = view.tilt <= 0.09 && std::abs(place.point.x - cx) <= j / 2 && toward <= 0;
    return place;
}

void formatFieldWidth(const JupiterView& view, char* out, int outSize) {
    std::snprintf(out, static_cast<size_t>(outSize), "%1.3lfE+6 Km", fieldWidthKm(view) / 1000000);
}

void formatTilt(const JupiterView& view, char* out, int outSize) {
    std::snprintf(out, static_cast<size_t>(outSize), "Tilt:%1.0lf\370", view.tilt * 90);
}

void drawJupiterFrame(JupiterLoop& s) {
    clearGraphics();
    setLineWriteMode(0);
    drawLegend();
    drawJupiter(s.view, s.request.symbolSet);
    if (s.view.orbitsShown) drawOrbits(s.view);
    for (int moon = 0; moon < kJupiterMoonCount; ++moon) {
        s.moonPoints[moon] = ScreenPoint{};
        s.moonDrawn[moon] = false;
    }
    drawLabels(s.view);
    s.timeLine.shown = false;
    setTrailsFlag(s);
}

bool actOnJupiterInput(JupiterLoop& s, InputEvent event) {
    const JupiterBinding* b = findBinding<JupiterAction>(kJupiterBindings, event);
    if (!b) return true;
    switch (b->action) {
        case JupiterAction::TiltUp:
            changeTilt(s, 0.1);
            return true;
        case JupiterAction::TiltDown:
            changeTilt(s, -0.1);
            return true;
        case JupiterAction::Leave:
            drawJupiterFrame(s);
            s.leaving = true;
            return false;
        case JupiterAction::Trails:
            toggleTrails(s);
            return true;
        case JupiterAction::ZoomIn:
            return zoom(s, 0.9);
        case JupiterAction::ZoomOut:
            return zoom(s, 1.1);
        case JupiterAction::ZoomOutMore:
            return zoom(s, 1.5);
        case JupiterAction::ResetZoom:
            resetZoom(s);
            return true;
        case JupiterAction::Orbits:
            toggleOrbits(s);
            return true;
        case JupiterAction::Print:
            printScreen();
            return true;
    }
    return true;
}

namespace {

// The time line, the moons, and the update line on a new frame.
bool drawPass(JupiterLoop& s) {
    const bool freshFrame = showMoment(s);
    for (int moon = 0; moon < kJupiterMoonCount; ++moon) moveMoon(s, moon);
    // The update mode does not change while the display runs: its line is
    // drawn once on each new frame.
    if (freshFrame) showUpdatingLine(s.request.updateMode, s.request.updateRate);
    return true;
}

constexpr DisplayPassSteps<JupiterLoop> kJupiterPassSteps{readInput, drawPass};

}  // namespace

void runJupiterPass(JupiterLoop& s) {
    runDisplayPass(s, kJupiterPassSteps);
}

int16_t jupiterMoonsDisplay(JupiterMoonsRequest request) {
    JupiterLoop loop(request);
    drawJupiterFrame(loop);
    runDisplayPasses(loop, kJupiterPassSteps);
    return 0;
}
