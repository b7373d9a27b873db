// Drawing of the constellation stick figures over a sky display.
#include "sky/constellation_outlines.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "astro/coordinates.h"
#include "astro/horizontal_frame.h"
#include "astro/sky_frame.h"
#include "catalogue/constellation_tables.h"
#include "core/sky_window.h"
#include "devices/graphics.h"
#include "sky/catalogue_places.h"
#include "sky/projections.h"

namespace {

constexpr int16_t kOutlineColour = 10;  // light green
constexpr int16_t kComputeOnly = -1;

struct OutlineFrame {
    int16_t view;
    HorizontalFrame observer;  // the model's, for the horizon and zenith views
    CataloguePlacer placer;    // the figures' places by the model
    double viewDirectionDeg;
    SkyWindow window;
    int16_t enlargedStars;
    SkyStyle style;
};

const ConstellationOutline* findOutline(const char* name) {
    for (const ConstellationOutline& row : kConstellationOutlines) {
        if (std::strcmp(row.name, name) == 0) return &row;
    }
    return nullptr;
}

// The screen point of a figure point in the frame's view, or x = -1 when
// the view cannot show it.
ScreenPoint placePoint(const OutlinePoint& point, const OutlineFrame& f) {
    double ra = point.raHours, dec = point.decDeg;
    if (f.placer.ofDate) shownPlace(f.placer, -1, point.raHours, point.decDeg, ra, dec);
    if (f.view == SkyMapView) {
        return projectSkyMap(f.style, SkyPoint{.raHours = ra, .decDegrees = dec}, f.window,
                             PlotSymbol{.kind = kComputeOnly, .trails = 1, .enlargedStars = f.enlargedStars});
    }
    const HorizonPoint h = equatorialToHorizontal(f.observer, SkyPoint{.raHours = ra, .decDegrees = dec});
    const double altitudeDeg = h.altitudeDegrees;
    const double azimuthDeg = h.azimuthDegrees;
    if (f.view == HorizonView) {
        return projectHorizon(
            f.style, HorizonPoint{.altitudeDegrees = altitudeDeg, .azimuthDegrees = azimuthDeg},
            f.viewDirectionDeg,
            PlotSymbol{.kind = kComputeOnly, .trails = 1, .enlargedStars = f.enlargedStars});
    }
    return projectZenith(f.style, HorizonPoint{.altitudeDegrees = altitudeDeg, .azimuthDegrees = azimuthDeg},
                         PlotSymbol{.kind = kComputeOnly, .trails = 1, .enlargedStars = f.enlargedStars});
}

// A single pixel's device colour, kept as a one-pixel image so that it goes
// back exactly as it was in every colour mode.
struct SavedPixel {
    alignas(8) uint8_t image[64];
    bool saved = false;
};

SavedPixel savePixel(ScreenPoint p) {
    SavedPixel s;
    if (imageBytes(p.x, p.y, p.x, p.y) <= sizeof s.image) {
        saveImage(p.x, p.y, p.x, p.y, s.image);
        s.saved = true;
    }
    return s;
}

void restorePixel(ScreenPoint p, const SavedPixel& s) {
    if (s.saved) putSavedImage(p.x, p.y, s.image, 0);
}

// A line between two shown points, its end pixels kept as they were so the
// stars at the ends keep their colours.
void joinPoints(ScreenPoint from, ScreenPoint to) {
    const SavedPixel a = savePixel(from);
    const SavedPixel b = savePixel(to);
    drawLine(from.x, from.y, to.x, to.y);
    restorePixel(from, a);
    restorePixel(to, b);
}

bool joinable(ScreenPoint previous, ScreenPoint next, int16_t view) {
    if (previous.x <= 0 || previous.y <= 0 || next.x <= 0 || next.y <= 0) return false;
    return view != SkyMapView || std::abs(previous.x - next.x) < graphicsState().maxX / 2;
}

void drawFigure(const ConstellationOutline& row, int16_t draw, const OutlineFrame& frame) {
    setLineWriteMode(0);
    setDrawColour(draw == 1 ? kOutlineColour : 0);
    ScreenPoint previous{-1, -1};
    bool penLifted = false;
    for (int i = 0; i < row.count && i < kOutlinePointsMax; ++i) {
        const OutlinePoint& point = row.points[i];
        if (point.raHours < 0) {
            penLifted = true;
            continue;
        }
        const ScreenPoint next = placePoint(point, frame);
        if (!penLifted && joinable(previous, next, frame.view)) joinPoints(previous, next);
        previous = next;
        penLifted = false;
    }
}

// The frame of one drawing of the figures: the model's observer and places.
OutlineFrame outlineFrame(const SkyStyle& style, const ViewSetup& setup, int16_t enlargedStars) {
    return {setup.view,
            skyFrame(setup.model, setup.place, setup.dayNumber, setup.greenwichHours),
            cataloguePlacer(setup.model, setup.dayNumber),
            setup.viewDirectionDeg,
            setup.window,
            enlargedStars,
            style};
}

}  // namespace

// Draws (draw 1, light green) or erases (black) one figure by its name. For
// the horizon and zenith views the points are turned into altitude and
// azimuth for the observer and moment; the sky map uses the window's edges.
// No line crosses a break, joins a point the view cannot show, or (on the
// sky map) spans half the screen width, which would cross the 0h seam.
void drawOutline(const SkyStyle& style, const ViewSetup& setup, const char* figureName, int16_t draw,
                 int16_t enlargedStars) {
    const ConstellationOutline* row = findOutline(figureName);
    if (row == nullptr) return;
    drawFigure(*row, draw, outlineFrame(style, setup, enlargedStars));
}

void drawAllOutlines(const SkyStyle& style, const ViewSetup& setup, int16_t draw, int16_t enlargedStars) {
    const OutlineFrame frame = outlineFrame(style, setup, enlargedStars);
    for (const ConstellationOutline& row : kConstellationOutlines) drawFigure(row, draw, frame);
}
