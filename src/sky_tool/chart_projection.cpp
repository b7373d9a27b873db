// The chart's projections of the three sky views.
#include "sky_tool/chart_projection.h"

#include <algorithm>
#include <cmath>

#include "astro/coordinates.h"
#include "astro/sky_frame.h"

namespace {

// The window's span in degrees on the sky: across (at its middle
// declination) and down.
void windowSpan(const ChartView& v, double& acrossDeg, double& downDeg) {
    // One hour is 15 degrees on the equator, less by the cosine elsewhere. From 6h to 4h at a
    // middle declination of 60, that is 2 * 15 * 0.5 = 15 degrees. raLeft must already have its 24
    // hours added if the window crosses 0h.
    acrossDeg = (v.window.raLeft - v.window.raRight) * 15 * v.cosMiddleDec;
    downDeg = v.window.decTop - v.window.decBottom;
}

void fitMap(ChartView& v, const ChartBox& plot, double roomPt) {
    double across = 0, down = 0;
    windowSpan(v, across, down);
    const double width = plot.width - 2 * roomPt, height = plot.height - 2 * roomPt;
    // One scale for both axes keeps shapes true; the tighter side decides. For 15 by 20 degrees in
    // 480 by 380 points, the smaller of 32 and 19 gives a frame of 285 by 380. An empty span takes
    // 1 to avoid dividing by zero.
    const double scale = (across > 0 && down > 0) ? std::min(width / across, height / down) : 1;
    v.frame.width = across * scale;
    v.frame.height = down * scale;
    v.frame.left = plot.left + (plot.width - v.frame.width) / 2;
    v.frame.top = plot.top + (plot.height - v.frame.height) / 2;
}

}  // namespace

ChartView chartView(const ViewSetup& setup, const ChartBox& plot, double roomPt) {
    const int16_t view = setup.view;
    const double viewDirectionDeg = setup.viewDirectionDeg, zenithViewAngleDeg = setup.zenithViewAngleDeg;
    const SkyWindow& window = setup.window;
    ChartView v;
    v.view = view;
    v.observer = skyFrame(setup.model, setup.place, setup.dayNumber, setup.greenwichHours);
    // Kept as sines and cosines because placeHorizontal needs them for every point.
    v.sinViewDirection = sinDegrees(viewDirectionDeg);
    v.cosViewDirection = cosDegrees(viewDirectionDeg);
    v.sinViewAngle = sinDegrees(zenithViewAngleDeg);
    v.cosViewAngle = cosDegrees(zenithViewAngleDeg);
    v.window = window;
    v.straddles = crossesZeroHours(window.raLeft, window.raRight);
    // Makes right ascension run without a break: a window from 1h to 23h becomes 25 to 23. This
    // must precede fitMap, which would otherwise get a negative width.
    if (v.straddles) v.window.raLeft += 24;
    // The floor keeps a window centred near a pole from shrinking to no width.
    v.cosMiddleDec = std::max(0.05, cosDegrees((window.decTop + window.decBottom) / 2));
    const double middleX = plot.left + plot.width / 2;
    if (view == HorizonView) {
        // The view is a half disc, twice as wide as high. In a plot of 800 by 500 with room 20,
        // the radius is the smaller of 380 and 460, and the centre, on the horizon line, lies 440
        // below the plot's top.
        v.radiusPt = std::max(1.0, std::min(plot.width / 2 - roomPt, plot.height - 2 * roomPt));
        v.centre = ChartPoint{middleX, plot.top + (plot.height + v.radiusPt) / 2};
    } else if (view == ZenithView) {
        v.radiusPt = std::max(1.0, std::min(plot.width, plot.height) / 2 - roomPt);
        v.centre = ChartPoint{middleX, plot.top + plot.height / 2};
    } else {
        fitMap(v, plot, roomPt);
    }
    return v;
}

ChartPoint viewMiddle(const ChartView& v) {
    // The middle of the half disc's box, not of its circle, so that a flip keeps the drawing in
    // the same area.
    if (v.view == HorizonView) return ChartPoint{v.centre.x, v.centre.y - v.radiusPt / 2};
    if (v.view == ZenithView) return v.centre;
    return ChartPoint{v.frame.left + v.frame.width / 2, v.frame.top + v.frame.height / 2};
}

ChartPoint turned(const ChartView& v, ChartPoint p) {
    const ChartPoint m = viewMiddle(v);
    // Both swaps together make a half turn about the middle.
    if (v.mirror) p.x = 2 * m.x - p.x;
    if (v.flip) p.y = 2 * m.y - p.y;
    return p;
}

// Horizon: shown on or above the horizon within 90 degrees of the view
// direction; across = cos(alt) sin(az - vd), up = sin(alt). Zenith: from
// the view angle A up; u = -cos(alt) sin(az) / cos A, v = -cos(alt) cos(az)
// / cos A, so north is up and east to the left.
bool placeHorizontal(const ChartView& v, const HorizontalDirection& h, ChartPoint& p) {
    if (v.view == HorizonView) {
        // The second sum is cos(alt) cos(az - vd), negative behind the observer. The negated tests
        // also refuse values that are not numbers.
        if (!(h.up >= 0) || !(h.north * v.cosViewDirection + h.east * v.sinViewDirection >= 0)) return false;
        const double across = h.east * v.cosViewDirection - h.north * v.sinViewDirection;
        p = turned(v, ChartPoint{v.centre.x + v.radiusPt * across, v.centre.y - v.radiusPt * h.up});
        return true;
    }
    // Comparing sines is enough, as the sine rises steadily from -90 to 90 degrees.
    if (!(h.up >= v.sinViewAngle)) return false;
    // Dividing by cos A puts altitude A on the rim: with A = 30, altitude 60 lies at 0.5 / 0.866 =
    // 0.58 of the radius. A must stay below 90 degrees.
    p = turned(v, ChartPoint{v.centre.x - v.radiusPt * h.east / v.cosViewAngle,
                             v.centre.y - v.radiusPt * h.north / v.cosViewAngle});
    return true;
}

bool placeEquatorial(const ChartView& v, double raHours, double decDeg, const EquatorialDirection& e,
                     ChartPoint& p) {
    // The horizon and zenith views use only e, the map only raHours and decDeg, so the caller must
    // pass values that agree.
    if (v.view != SkyMapView) return placeHorizontal(v, horizontalDirection(v.observer, e), p);
    const SkyWindow& w = v.window;
    // In a window of 25 to 23, 0.5h becomes 24.5 and falls inside.
    if (v.straddles && raHours < w.raRight) raHours += 24;
    if (!(w.raRight <= raHours && raHours <= w.raLeft && w.decBottom <= decDeg && decDeg <= w.decTop))
        return false;
    // Right ascension grows to the left and page y downward, hence both differences start from
    // raLeft and decTop.
    p = turned(v, ChartPoint{v.frame.left + v.frame.width * (w.raLeft - raHours) / (w.raLeft - w.raRight),
                             v.frame.top + v.frame.height * (w.decTop - decDeg) / (w.decTop - w.decBottom)});
    return true;
}

bool placeRaDec(const ChartView& v, double raHours, double decDeg, ChartPoint& p) {
    return placeEquatorial(v, raHours, decDeg,
                           equatorialDirection(SkyPoint{.raHours = raHours, .decDegrees = decDeg}), p);
}

bool placeAltAz(const ChartView& v, double altitudeDeg, double azimuthDeg, ChartPoint& p) {
    // The map is framed in right ascension and declination, so a point of the horizon grid has no
    // place on it.
    if (v.view == SkyMapView) return false;
    HorizontalDirection h;
    h.up = sinDegrees(altitudeDeg);
    h.east = cosDegrees(altitudeDeg) * sinDegrees(azimuthDeg);
    h.north = cosDegrees(altitudeDeg) * cosDegrees(azimuthDeg);
    return placeHorizontal(v, h, p);
}
