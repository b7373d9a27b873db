// Object symbols as cairo paths.
#include "sky_tool/vector_symbols.h"

#include <cmath>
#include <iterator>
#include <numbers>

#include "sky/symbol_patterns.h"
#include "sky/symbols.h"

namespace {

constexpr double kPixelCentre = 0.5;
constexpr double kHalfPi = std::numbers::pi / 2;
// The patterns' pixel counts: a disc of the same area keeps each symbol's
// weight on the chart.
constexpr double kPlusPixels = std::size(kPlusPattern);
constexpr double kLargePixels = kPlusPixels + std::size(kLargeExtra);
constexpr double kSunPixels = kLargePixels + std::size(kSunExtra);
// The Moon's 5 x 5 pattern: its disc, and its ring through the outer pixels.
constexpr double kMoonRadius = 2.5;
constexpr double kMoonRingRadius = 2.0;
constexpr double kRingWidth = 1.0;
// Beside a lit part, the limb is a hairline, so that a thin crescent shows.
constexpr double kLimbWidth = 0.4;
constexpr int kFullMoonElongation = 180;
// The comet's cross: arms two pixels long, one pixel wide, ends included.
constexpr double kCrossHalfLength = 2.5;
constexpr double kCrossWidth = 1.0;

void disc(cairo_t* cr, double x, double y, double pixels) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, std::sqrt(pixels / std::numbers::pi), 0, 2 * std::numbers::pi);
    cairo_fill(cr);
}

void cross(cairo_t* cr, double x, double y) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, kCrossWidth);
    cairo_move_to(cr, x - kCrossHalfLength, y);
    cairo_line_to(cr, x + kCrossHalfLength, y);
    cairo_move_to(cr, x, y - kCrossHalfLength);
    cairo_line_to(cr, x, y + kCrossHalfLength);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The terminator from the bottom of the disc to its top: half an ellipse
// whose width is the cosine of the elongation, on the side sign gives.
void terminator(cairo_t* cr, double x, double y, double signedWidth) {
    if (std::abs(signedWidth) < 1e-3) {
        cairo_line_to(cr, x, y - kMoonRadius);
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, std::abs(signedWidth) * kMoonRadius, kMoonRadius);
    if (signedWidth < 0)
        cairo_arc(cr, 0, 0, 1, kHalfPi, 3 * kHalfPi);
    else
        cairo_arc_negative(cr, 0, 0, 1, kHalfPi, -kHalfPi);
    cairo_restore(cr);
}

void circleOutline(cairo_t* cr, double x, double y, double radius, double width) {
    cairo_save(cr);
    cairo_set_line_width(cr, width);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The ring of the new Moon, and for the other phases the limb with the lit
// part: up to 180 degrees of elongation it grows from the left limb, after
// it shrinks toward the right one, as the screen's patterns do.
void moon(cairo_t* cr, double x, double y, int elongationDeg) {
    if (&moonPhaseFor(static_cast<int16_t>(elongationDeg)) == &kMoonRing)
        return circleOutline(cr, x, y, kMoonRingRadius, kRingWidth);
    circleOutline(cr, x, y, kMoonRadius - kLimbWidth / 2, kLimbWidth);
    const bool waxing = elongationDeg <= kFullMoonElongation;
    const double limbSide = waxing ? -1 : 1;
    const double cosine = std::cos(elongationDeg * std::numbers::pi / 180);
    cairo_move_to(cr, x, y - kMoonRadius);
    if (waxing)
        cairo_arc_negative(cr, x, y, kMoonRadius, -kHalfPi, kHalfPi);
    else
        cairo_arc(cr, x, y, kMoonRadius, -kHalfPi, kHalfPi);
    terminator(cr, x, y, limbSide * cosine);
    cairo_close_path(cr);
    cairo_fill(cr);
}

}  // namespace

void drawVectorSymbol(cairo_t* cr, const plat::gfx::RecordedShape& marker) {
    const double x = marker.x1 + kPixelCentre, y = marker.y1 + kPixelCentre;
    switch (static_cast<SymbolShape>(marker.marker)) {
        case SymbolShape::Point:
            return disc(cr, x, y, 1);
        case SymbolShape::Plus:
            return disc(cr, x, y, kPlusPixels);
        case SymbolShape::Large:
            return disc(cr, x, y, kLargePixels);
        case SymbolShape::Sun:
            return disc(cr, x, y, kSunPixels);
        case SymbolShape::CometCross:
            return cross(cr, x, y);
        case SymbolShape::Moon:
            return moon(cr, x, y, marker.markerArgument);
    }
}
