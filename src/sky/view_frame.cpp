// A sky view's constants for one pass and the placement of a shown object.
#include "sky/view_frame.h"

#include <cmath>

#include "astro/coordinates.h"
#include "astro/sky_frame.h"
#include "devices/graphics.h"
#include "sky/projections.h"
#include "sky/shown_objects.h"

namespace {

constexpr ScreenPoint kNotPlaced{-1, -1};

ScreenPoint pointOf(double x, double y) {
    ScreenPoint p;
    if (!toPixel(x, p.x) || !toPixel(y, p.y)) return kNotPlaced;
    return p;
}

// The horizon view: shown when on or above the horizon and within 90
// degrees of the view direction (cos(az - vd) >= 0), both ends included.
// x = (maxX - 20) cos(alt) sin(az - vd) / 2 + maxX div 2,
// y = maxY - ((maxY - 40) sin(alt) + 30), as the projection has them.
ScreenPoint placeOnHorizon(const ViewFrame& f, const HorizontalDirection& h) {
    if (!(h.up >= 0)) return kNotPlaced;
    if (!(h.north * f.cosViewDirection + h.east * f.sinViewDirection >= 0)) return kNotPlaced;
    const double across = h.east * f.cosViewDirection - h.north * f.sinViewDirection;
    return pointOf(f.horizonWidth * across / 2 + f.horizonCentreX,
                   f.horizonBaseY - (f.horizonHeight * h.up + 30));
}

// The zenith view: shown from the zenith view angle A up (sin(alt) >= sin A);
// u = -cos(alt) sin(az) / cos A, v = -cos(alt) cos(az) / cos A.
ScreenPoint placeOnZenith(const ViewFrame& f, const HorizontalDirection& h) {
    if (!(h.up >= f.sinViewAngle)) return kNotPlaced;
    const double u = -h.east / f.cosViewAngle;
    const double v = -h.north / f.cosViewAngle;
    return pointOf(f.zenithWidth * u / 2 + f.zenithCentreX, f.zenithHeight * v / 2 + f.zenithCentreY);
}

// The sky map: the projection's own arithmetic, with the window's
// adjustment for 0h made once.
ScreenPoint placeOnMap(const ViewFrame& f, double ra, double dec) {
    const SkyWindow& w = f.window;
    if (f.straddles && ra < w.raRight) ra += 24;
    if (!(w.raRight < ra && ra < w.raLeft && w.decBottom < dec && dec < w.decTop)) return kNotPlaced;
    int16_t x = 0, y = 0;
    if (!toPixel(f.mapWidth * (w.raLeft - ra) / (w.raLeft - w.raRight), x) ||
        !toPixel(f.mapHeight * (w.decTop - dec) / (w.decTop - w.decBottom), y))
        return kNotPlaced;
    return ScreenPoint{static_cast<int16_t>(x + f.mapMargin), static_cast<int16_t>(y + 10)};
}

// The pixel that every value within margin of value truncates to; false
// when they do not all truncate alike.
bool onePixel(double value, double margin, int16_t& pixel) {
    int16_t low = 0, high = 0;
    if (!toPixel(value - margin, low) || !toPixel(value + margin, high) || low != high) return false;
    pixel = low;
    return true;
}

// Whether value >= edge (strict: value > edge) holds for everything within
// margin of value: 1 for all, 0 for none, -1 when it may go either way.
int sideOf(double value, double edge, double margin) {
    if (value - margin > edge) return 1;
    if (value + margin < edge) return 0;
    return -1;
}

// Places within slack of the direction h in the horizon view: the unit
// vector moves at most slack, and so does each of its components along a
// unit axis (up, the view direction, across it).
bool horizonWithin(const ViewFrame& f, const HorizontalDirection& h, double slack, ScreenPoint& point) {
    const int above = sideOf(h.up, 0, slack);
    const int ahead = sideOf(h.north * f.cosViewDirection + h.east * f.sinViewDirection, 0, slack);
    if (above == 0 || ahead == 0) return point = kNotPlaced, true;
    if (above < 0 || ahead < 0) return false;
    const double across = h.east * f.cosViewDirection - h.north * f.sinViewDirection;
    return onePixel(f.horizonWidth * across / 2 + f.horizonCentreX, f.horizonWidth / 2 * slack, point.x) &&
           onePixel(f.horizonBaseY - (f.horizonHeight * h.up + 30), f.horizonHeight * slack, point.y);
}

bool zenithWithin(const ViewFrame& f, const HorizontalDirection& h, double slack, ScreenPoint& point) {
    const int above = sideOf(h.up, f.sinViewAngle, slack);
    if (above == 0) return point = kNotPlaced, true;
    if (above < 0) return false;
    const double scale = std::fabs(1 / f.cosViewAngle) * slack;
    return onePixel(f.zenithWidth * (-h.east / f.cosViewAngle) / 2 + f.zenithCentreX,
                    f.zenithWidth / 2 * scale, point.x) &&
           onePixel(f.zenithHeight * (-h.north / f.cosViewAngle) / 2 + f.zenithCentreY,
                    f.zenithHeight / 2 * scale, point.y);
}

// The sky map: the declination moves at most slack, the right ascension at
// most slack / cos(dec); near a pole, or where the right ascension wraps
// (at 0h, and at a straddling window's right edge), nothing is sure.
bool mapWithin(const ViewFrame& f, double ra, double dec, double slackRad, ScreenPoint& point) {
    const double decSlack = slackRad / kRadiansPerDegree;
    const double farthest = std::fabs(dec) + decSlack;
    if (!(farthest < 89)) return false;
    const double raSlack = decSlack / std::cos(farthest * kRadiansPerDegree) / 15;
    if (ra - raSlack <= 0 || ra + raSlack >= 24) return false;
    const SkyWindow& w = f.window;
    if (f.straddles) {
        // The window's right edge is where its right ascensions wrap.
        if (sideOf(ra, w.raRight, raSlack) < 0) return false;
        if (ra < w.raRight) ra += 24;
    }
    const int sides[] = {sideOf(ra, w.raRight, raSlack), sideOf(w.raLeft, ra, raSlack),
                         sideOf(dec, w.decBottom, decSlack), sideOf(w.decTop, dec, decSlack)};
    for (int side : sides)
        if (side == 0) return point = kNotPlaced, true;
    for (int side : sides)
        if (side < 0) return false;
    const double sx = f.mapWidth / (w.raLeft - w.raRight), sy = f.mapHeight / (w.decTop - w.decBottom);
    int16_t x = 0, y = 0;
    if (!onePixel(f.mapWidth * (w.raLeft - ra) / (w.raLeft - w.raRight), std::fabs(sx) * raSlack, x) ||
        !onePixel(f.mapHeight * (w.decTop - dec) / (w.decTop - w.decBottom), std::fabs(sy) * decSlack, y))
        return false;
    point = ScreenPoint{static_cast<int16_t>(x + f.mapMargin), static_cast<int16_t>(y + 10)};
    return true;
}

}  // namespace

ViewFrame viewFrame(const ViewSetup& setup) {
    const double viewDirectionDeg = setup.viewDirectionDeg, zenithViewAngleDeg = setup.zenithViewAngleDeg;
    const SkyWindow& window = setup.window;
    ViewFrame f;
    f.view = setup.view;
    f.observer = skyFrame(setup.model, setup.place, setup.dayNumber, setup.greenwichHours);
    f.lowestDecDeg = setup.place.latitudeDegrees - 90;
    f.highestDecDeg = setup.place.latitudeDegrees + 90;
    const int maxX = graphicsState().maxX, maxY = graphicsState().maxY;
    f.sinViewDirection = sinDegrees(viewDirectionDeg);
    f.cosViewDirection = cosDegrees(viewDirectionDeg);
    f.horizonWidth = maxX - 20;
    f.horizonCentreX = maxX / 2;
    f.horizonHeight = maxY - 40;
    f.horizonBaseY = maxY;
    f.sinViewAngle = sinDegrees(zenithViewAngleDeg);
    f.cosViewAngle = cosDegrees(zenithViewAngleDeg);
    f.zenithWidth = maxY * graphicsState().pixelAspect - 40;
    f.zenithHeight = maxY - 40;
    f.zenithCentreX = maxX / 2.0;
    f.zenithCentreY = maxY / 2.0;
    f.window = window;
    f.straddles = crossesZeroHours(window.raLeft, window.raRight);
    if (f.straddles) f.window.raLeft += 24;
    f.mapMargin = static_cast<int16_t>(maxX * 0.12);
    f.mapWidth = maxX - 2 * f.mapMargin;
    f.mapHeight = maxY - 40;
    return f;
}

ScreenPoint placeShownObject(const ViewFrame& f, const ShownObject& o) {
    if (f.view == SkyMapView) return placeOnMap(f, o.raHours, o.decDeg);
    if (o.decDeg < f.lowestDecDeg || o.decDeg > f.highestDecDeg) return kNotPlaced;
    const HorizontalDirection h = horizontalDirection(f.observer, o.direction);
    return f.view == HorizonView ? placeOnHorizon(f, h) : placeOnZenith(f, h);
}

ScreenPoint placeEcliptic(const ViewFrame& f, double lambdaDeg, double betaDeg) {
    if (f.view == SkyMapView) {
        double ra = 0, dec = 0;
        eclipticToEquatorial(lambdaDeg, betaDeg, ra, dec);
        return placeOnMap(f, ra, dec);
    }
    const HorizontalDirection h =
        horizontalDirection(f.observer, equatorialDirectionOfEcliptic(lambdaDeg, betaDeg));
    return f.view == HorizonView ? placeOnHorizon(f, h) : placeOnZenith(f, h);
}

ScreenPoint placeEquatorial(const ViewFrame& f, double raHours, double decDeg) {
    if (f.view == SkyMapView) return placeOnMap(f, raHours, decDeg);
    const HorizontalDirection h = horizontalDirection(
        f.observer, equatorialDirection(SkyPoint{.raHours = raHours, .decDegrees = decDeg}));
    return f.view == HorizonView ? placeOnHorizon(f, h) : placeOnZenith(f, h);
}

bool placeAllWithin(const ViewFrame& f, const EquatorialDirection& e, double raHours, double decDeg,
                    double slackRad, ScreenPoint& point) {
    if (!(slackRad < 0.1)) return false;
    if (f.view == SkyMapView) return mapWithin(f, raHours, decDeg, slackRad, point);
    const HorizontalDirection h = horizontalDirection(f.observer, e);
    return f.view == HorizonView ? horizonWithin(f, h, slackRad, point) : zenithWithin(f, h, slackRad, point);
}
