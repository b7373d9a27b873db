// Sky and orbit projections and the common plot step.
#include "sky/projections.h"

#include <cmath>

#include "astro/coordinates.h"
#include "catalogue/catalogue_files.h"
#include "devices/graphics.h"
#include "sky/symbols.h"

namespace {

// Returned when a place is hidden or refused; plotProjected recognises it by both coordinates
// being -1.
constexpr ScreenPoint kNotDrawn{-1, -1};

// Fails only for a value that is not finite; one out of range is clamped, so 40000 becomes 32767.
// After a failure the point may be half written, and callers drop it.
bool makePoint(double x, double y, ScreenPoint& point) {
    return toPixel(x, point.x) && toPixel(y, point.y);
}

bool isCatalogueKind(int16_t kind) {
    return kind >= 11 && kind <= 14;
}

int16_t kindColour(const SkyStyle& style, int16_t kind, double magnitude, bool allowShade) {
    if (allowShade && isCatalogueKind(kind) && superVgaShading()) return magnitudeShade(style, magnitude);
    return objectColour(style.symbolSet, kind);
}

// Exclusive-or is switched on around this one symbol and off again, so later drawing is not
// affected by it.
void drawAt(const SkyStyle& style, ScreenPoint p, const PlotSymbol& s, int16_t colour) {
    if (!s.trails) setXorPlotting(true);
    drawSymbol(s.kind, p, colour, s.symbolArgument, s.enlargedStars, style.symbolSet);
    if (!s.trails) setXorPlotting(false);
}

// The plot step shared by the three sky projections.
ScreenPoint plotSkyPoint(const SkyStyle& style, ScreenPoint p, const PlotSymbol& s) {
    if (s.kind < 0) return p;
    // The pixel must be read before drawing: under exclusive-or a second star would blot out the
    // first instead of adding to it.
    if (!s.trails && isCatalogueKind(s.kind) && readPixel(p.x, p.y) != 0) return kNotDrawn;
    drawAt(style, p, s, kindColour(style, s.kind, s.magnitude, true));
    return p;
}

// The orbit views draw the symbol's kind alone, in its plain colour.
ScreenPoint plotOrbitPoint(const SkyStyle& style, ScreenPoint p, const PlotSymbol& s) {
    // The fields not named here stay 0, so neither a phase nor the enlarged size reaches an orbit
    // symbol.
    if (s.kind >= 0)
        drawAt(style, p, PlotSymbol{.kind = s.kind, .trails = s.trails}, kindColour(style, s.kind, 0, false));
    return p;
}

// Azimuths within 90 degrees of the view direction, both ends included.
bool inHorizonView(double az, double vd) {
    // Takes az and vd as 0 to 360. For vd 30 the range is -60 to 120, tested as az from 300 up or
    // az to 120; for vd 300 it is 210 to 390, tested as az from 210 up or az to 30.
    const double lo = vd - 90, hi = vd + 90;
    const double hiWrapped = hi > 360 ? hi - 360 : hi;
    if (lo < 0) return az >= lo + 360 || az <= hiWrapped;
    if (lo <= hiWrapped) return lo <= az && az <= hiWrapped;
    return az >= lo || az <= hiWrapped;
}

}  // namespace

ScreenPoint projectHorizon(const SkyStyle& style, const HorizonPoint& place, double vd,
                           const PlotSymbol& symbol) {
    const double alt = place.altitudeDegrees, az = place.azimuthDegrees;
    // The negated comparison also turns away an altitude that is not a number.
    if (!(alt >= 0) || !inHorizonView(az, vd)) return kNotDrawn;
    const int maxX = graphicsState().maxX, maxY = graphicsState().maxY;
    const double altRad = alt * kRadiansPerDegree;
    // An azimuth equal to vd gives cos 90, the middle; vd + 90 gives the right end and vd - 90 the
    // left. Since maxX is an int, maxX / 2 drops the half (639 gives 319), unlike in
    // projectZenith, where it is a double.
    const double x =
        (maxX - 20) * std::cos(altRad) * std::cos((vd + 90 - az) * kRadiansPerDegree) / 2 + maxX / 2;
    // With maxY 479, altitude 0 falls on row 449 and altitude 90 on row 10.
    const double y = maxY - ((maxY - 40) * std::sin(altRad) + 30);
    ScreenPoint p;
    if (!makePoint(x, y, p)) return kNotDrawn;
    return plotSkyPoint(style, p, symbol);
}

ScreenPoint projectZenith(const SkyStyle& style, const HorizonPoint& place, const PlotSymbol& symbol) {
    const double alt = place.altitudeDegrees, az = place.azimuthDegrees;
    const double viewAngle = style.zenithViewAngleDeg;
    if (!(alt >= viewAngle)) return kNotDrawn;
    // The radius is 0 overhead and 1 at the view angle: for a view angle of 30, altitude 60 gives
    // 0.5 / 0.866 = 0.577. North (azimuth 0) comes out at the top and east at the left.
    const double r = std::cos(alt * kRadiansPerDegree) / std::cos(viewAngle * kRadiansPerDegree);
    double theta = az - 90;
    if (theta < 0) theta += 360;
    const double u = -r * std::cos(theta * kRadiansPerDegree);
    const double v = r * std::sin(theta * kRadiansPerDegree);
    const double maxX = graphicsState().maxX, maxY = graphicsState().maxY;
    ScreenPoint p;
    if (!makePoint((maxY * graphicsState().pixelAspect - 40) * u / 2 + maxX / 2,
                   (maxY - 40) * v / 2 + maxY / 2, p))
        return kNotDrawn;
    return plotSkyPoint(style, p, symbol);
}

ScreenPoint projectSkyMap(const SkyStyle& style, const SkyPoint& place, const SkyWindow& w,
                          const PlotSymbol& symbol) {
    double ra = place.raHours;
    const double dec = place.decDegrees;
    double left = w.raLeft;
    const double right = w.raRight;
    // Unwraps a window across 0 h so that right < left holds: edges 2 and 22 become 26 and 22, a
    // place at 1 h becomes 25 and one at 23 h stays.
    if (crossesZeroHours(left, right)) {
        left += 24;
        if (ra < right) ra += 24;
    }
    // Strict tests: a window with equal declination edges holds nothing, so
    // no division by zero (equal right ascension edges are 24 hours apart).
    if (!(right < ra && ra < left && w.decBottom < dec && dec < w.decTop)) return kNotDrawn;
    const int maxX = graphicsState().maxX, maxY = graphicsState().maxY;
    const int m = static_cast<int>(maxX * 0.12);
    ScreenPoint p;
    int16_t x = 0, y = 0;
    // Right ascension grows to the left. With maxX 639, m is 76 and the map 487 wide; in the
    // window 26 to 22, ra 25 gives 487 * 1 / 4 = 121.75, cut to 121, then 197 with the margin.
    if (!toPixel((maxX - 2 * m) * (left - ra) / (left - right), x) ||
        !toPixel((maxY - 40) * (w.decTop - dec) / (w.decTop - w.decBottom), y))
        return kNotDrawn;
    p.x = static_cast<int16_t>(x + m);
    p.y = static_cast<int16_t>(y + 10);
    return plotSkyPoint(style, p, symbol);
}

ScreenPoint projectOrbitTop(const SkyStyle& style, double angleDeg, double d, int16_t scale,
                            const PlotSymbol& symbol) {
    if (scale <= 0) return kNotDrawn;
    const double maxX = graphicsState().maxX, maxY = graphicsState().maxY;
    const double a = angleDeg * kRadiansPerDegree;
    ScreenPoint p;
    // Both axes use maxY / scale, so a distance of scale / 2 at 90 degrees reaches row 0. Angles
    // run anticlockwise, as the sine is subtracted from maxY.
    if (!makePoint(maxY / scale * d * std::cos(a) + maxX / 2,
                   maxY - (maxY / scale * d * std::sin(a) + maxY / 2), p))
        return kNotDrawn;
    return plotOrbitPoint(style, p, symbol);
}

ScreenPoint projectOrbitEdge(const SkyStyle& style, double angleDeg, double d, double h, int16_t scale,
                             const PlotSymbol& symbol) {
    if (scale <= 0) return kNotDrawn;
    const double maxX = graphicsState().maxX, maxY = graphicsState().maxY;
    const double a = angleDeg * kRadiansPerDegree;
    ScreenPoint p;
    // Seen from the side, the depth d * sin(a) is dropped; h moves the point up at the same maxX /
    // scale as the distance.
    if (!makePoint(maxX / scale * d * std::cos(a) + maxX / 2, maxY / 2 - maxX * h / scale, p))
        return kNotDrawn;
    return plotOrbitPoint(style, p, symbol);
}

ScreenPoint plotProjected(const SkyStyle& style, ScreenPoint p, const PlotSymbol& symbol) {
    // Must come before the plot step, which would otherwise read and draw at (-1, -1). A point
    // with just one coordinate at -1 is still plotted.
    if (p.x == -1 && p.y == -1) return p;
    return plotSkyPoint(style, p, symbol);
}

// Makes no lit-pixel test, since the object's own drawing may have lit that pixel. To erase, the
// symbol and its colour must be the same as when it was drawn.
void replotAt(const SkyStyle& style, ScreenPoint p, const PlotSymbol& symbol) {
    if (symbol.kind < 0) return;
    drawAt(style, p, symbol, kindColour(style, symbol.kind, symbol.magnitude, true));
}

namespace {
constexpr double kNoneLoadedBrightest = 99;
// The last magnitude shaded, the key of a one-entry cache together with shadeFaintest; -9999 means
// nothing is remembered.
double shadeMagnitude = -9999;
double shadeFaintest = 0;
int16_t shadeResult = 16;
double shadeBrightest = kNoneLoadedBrightest;
}  // namespace

void setShadeBrightest(double brightestMagnitude) {
    // The bright end is not part of the cache's key, so a change to it has to drop the remembered
    // shade here.
    if (brightestMagnitude != shadeBrightest) shadeMagnitude = -9999;
    shadeBrightest = brightestMagnitude;
}

int16_t magnitudeShade(const SkyStyle& style, double magnitude) {
    const double faintest = style.faintestMagnitude;
    if (std::fabs(magnitude - shadeMagnitude) < 0.005 && faintest == shadeFaintest) return shadeResult;
    shadeMagnitude = magnitude;
    shadeFaintest = faintest;
    const double brightest = shadeBrightest;
    int i = 0;
    // With brightest -1.5 and faintest 6.5, magnitude 2.5 gives 4 / 8 * 40 = 20, shade 36.
    // Magnitude 6.5 gives 40, held to 39 below. Requiring faintest > brightest avoids dividing by
    // zero; otherwise i stays 0, the bright end.
    if (magnitude > faintest)
        i = 39;
    else if (magnitude >= brightest && faintest > brightest)
        i = static_cast<int>((magnitude - brightest) / (faintest - brightest) * 40);
    if (i < 0) i = 0;
    if (i > 39) i = 39;
    shadeResult = static_cast<int16_t>(16 + i);
    return shadeResult;
}

void resetMagnitudeShade() {
    shadeMagnitude = -9999;
    shadeResult = 16;
}
