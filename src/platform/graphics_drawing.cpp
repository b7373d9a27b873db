// The graphics device's drawing operations: lines and rectangles with the
// write mode, aspect-corrected circles, arcs and ellipses, bars, filled
// ellipses and flood fill.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <vector>

#include "platform/graphics_device_state.h"
#include "platform/graphics_recording.h"

namespace plat::gfx {

using detail::device;

namespace {

// A shape at viewport coordinates, moved to the screen's, in the current
// colours.
RecordedShape shapeAt(ShapeKind kind, int x1, int y1, int x2, int y2) {
    RecordedShape shape;
    shape.kind = kind;
    shape.x1 = device.view.left + x1, shape.y1 = device.view.top + y1;
    shape.x2 = device.view.left + x2, shape.y2 = device.view.top + y2;
    shape.colour = device.colour & device.pixelMask;
    shape.fillColour = detail::fillDrawColour() & device.pixelMask;
    return shape;
}

// The angles an arc runs between, degrees.
struct ArcSpan {
    int startDeg = 0, endDeg = 360;
};

// An ellipse of radii rx, ry about (cx, cy) over the span.
RecordedShape ellipseShape(ShapeKind kind, int cx, int cy, int rx, int ry, const ArcSpan& span) {
    RecordedShape shape = shapeAt(kind, cx, cy, cx, cy);
    shape.rx = rx, shape.ry = ry, shape.startDeg = span.startDeg, shape.endDeg = span.endDeg;
    return shape;
}

}  // namespace

namespace detail {

// Bresenham's line: every pixel from (x1, y1) to (x2, y2) once, so that an
// exclusive-or line drawn twice leaves no trace.
void drawLine(int x1, int y1, int x2, int y2, int colour, bool exclusiveOr) {
    std::optional<ShapeScope> recorded;
    if (recordingShapes()) {
        RecordedShape shape = shapeAt(ShapeKind::Line, x1, y1, x2, y2);
        shape.colour = colour & device.pixelMask;
        shape.exclusiveOr = exclusiveOr;
        recorded.emplace(shape);
    }
    forEachLinePixel(x1, y1, x2, y2, [&](int x, int y) { plot(x, y, colour, exclusiveOr); });
    changed();
}

}  // namespace detail

namespace {

// The vertical radius that makes a circle of the given horizontal radius
// look round on the 4:3 screen.
int correctedRadius(int radius) {
    return int((long(radius) * device.xAspect + device.yAspect / 2) / device.yAspect);
}

double normalisedDegrees(double degrees) {
    double d = std::fmod(degrees, 360.0);
    return d < 0 ? d + 360.0 : d;
}

// True when the point (dx, dy) from the centre of an ellipse with radii rx,
// ry lies on the arc from startDeg to endDeg, counter-clockwise from the
// positive x axis, in the ellipse's parametric angle.
bool onArc(int dx, int dy, int rx, int ry, double startDeg, double endDeg) {
    double angle =
        normalisedDegrees(std::atan2(-double(dy) * rx, double(dx) * ry) * 180.0 / std::numbers::pi);
    if (angle < startDeg) angle += 360.0;
    return angle <= endDeg + 1e-9;
}

// Calls point(dx, dy) for each outline pixel of the ellipse with radii rx, ry
// in the first quadrant (dx, dy >= 0), from (rx, 0) round to (0, ry); the
// midpoint method.
template <typename Point>
void quadrantPoints(int rx, int ry, Point point) {
    if (rx == 0 || ry == 0) {
        for (int x = 0; x <= rx; ++x) point(x, 0);
        for (int y = 1; y <= ry; ++y) point(0, y);
        return;
    }
    double a2 = double(rx) * rx, b2 = double(ry) * ry;
    int x = 0, y = ry;
    double stepX = 0, stepY = 2 * a2 * y;
    double d = b2 - a2 * ry + 0.25 * a2;
    while (stepX < stepY) {  // the part where the outline is flatter than 45 degrees
        point(x, y);
        ++x;
        stepX += 2 * b2;
        if (d < 0) {
            d += stepX + b2;
        } else {
            --y;
            stepY -= 2 * a2;
            d += stepX - stepY + b2;
        }
    }
    d = b2 * (x + 0.5) * (x + 0.5) + a2 * (y - 1.0) * (y - 1.0) - a2 * b2;
    while (y >= 0) {
        point(x, y);
        --y;
        stepY -= 2 * a2;
        if (d > 0) {
            d += a2 - stepY;
        } else {
            ++x;
            stepX += 2 * b2;
            d += stepX - stepY + a2;
        }
    }
}

// The outline of an ellipse, or its part between two angles, in the current
// colour; each pixel drawn once.
void drawEllipseOutline(int cx, int cy, int startDeg, int endDeg, int rx, int ry) {
    rx = std::abs(rx), ry = std::abs(ry);
    std::optional<detail::ShapeScope> recorded;
    if (detail::recordingShapes())
        recorded.emplace(ellipseShape(ShapeKind::Arc, cx, cy, rx, ry, ArcSpan{startDeg, endDeg}));
    double start = normalisedDegrees(startDeg);
    double end = start + (endDeg - startDeg);
    bool full = endDeg - startDeg >= 360 || (startDeg == 0 && endDeg == 360);
    if (end < start) end = start + normalisedDegrees(endDeg - startDeg);
    static std::vector<std::pair<int, int>> points;  // kept between calls: no allocation per circle
    points.clear();
    quadrantPoints(rx, ry, [&](int x, int y) { points.emplace_back(x, y); });
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    for (auto [x, y] : points) {
        const int mirrors[4][2] = {{x, -y}, {-x, -y}, {-x, y}, {x, y}};
        for (int m = 0; m < 4; ++m) {
            int dx = mirrors[m][0], dy = mirrors[m][1];
            bool repeated = (dx == 0 && (m == 1 || m == 2)) || (dy == 0 && (m == 2 || m == 3));
            if (repeated) continue;  // the same pixel as an earlier mirror
            if (full || onArc(dx, dy, rx, ry, start, end))
                detail::plot(cx + dx, cy + dy, device.colour, false);
        }
    }
    detail::changed();
}

// The viewport-relative rows and columns that can be drawn at all: the
// viewport with clipping on, else the screen.
struct DrawableArea {
    int left, top, right, bottom;
};
DrawableArea drawableArea() {
    const Viewport& v = device.view;
    if (v.clip) return {0, 0, v.right - v.left, v.bottom - v.top};
    return {-v.left, -v.top, device.width - 1 - v.left, device.height - 1 - v.top};
}

// One row of a fill, cut to the drawable area first so that huge shapes
// cost no more than the screen.
void fillSpan(int y, int x1, int x2, int colour) {
    DrawableArea a = drawableArea();
    if (y < a.top || y > a.bottom) return;
    x1 = std::max(x1, a.left), x2 = std::min(x2, a.right);
    for (int x = x1; x <= x2; ++x) detail::plot(x, y, colour, false);
}

}  // namespace

void line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    detail::drawLine(x1, y1, x2, y2, device.colour, device.writeMode == kXorWrite);
}

// Drawn as four sides that share no pixel, so that the exclusive-or write
// mode treats the corners like every other pixel.
void rectangle(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    int l = std::min(left, right), r = std::max(left, right);
    int t = std::min(top, bottom), b = std::max(top, bottom);
    bool exclusiveOr = device.writeMode == kXorWrite;
    detail::drawLine(l, t, r, t, device.colour, exclusiveOr);
    if (b == t) return;
    detail::drawLine(l, b, r, b, device.colour, exclusiveOr);
    if (b - t < 2) return;
    detail::drawLine(l, t + 1, l, b - 1, device.colour, exclusiveOr);
    if (r != l) detail::drawLine(r, t + 1, r, b - 1, device.colour, exclusiveOr);
}

void circle(int16_t x, int16_t y, int16_t radius) {
    int r = std::abs(int(radius));
    drawEllipseOutline(x, y, 0, 360, r, correctedRadius(r));
}

void arc(int16_t x, int16_t y, int16_t startDeg, int16_t endDeg, int16_t radius) {
    int r = std::abs(int(radius));
    drawEllipseOutline(x, y, startDeg, endDeg, r, correctedRadius(r));
}

void ellipse(int16_t x, int16_t y, int16_t startDeg, int16_t endDeg, int16_t xRadius, int16_t yRadius) {
    drawEllipseOutline(x, y, startDeg, endDeg, xRadius, yRadius);
}

void setFillStyle(int16_t pattern, int16_t colour) {
    device.fillPattern = pattern < 0 ? kSolidFill : pattern;
    device.fillColour = colour;
}

void bar(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    int l = std::min(left, right), r = std::max(left, right);
    int t = std::min(top, bottom), b = std::max(top, bottom);
    std::optional<detail::ShapeScope> recorded;
    if (detail::recordingShapes()) recorded.emplace(shapeAt(ShapeKind::Box, l, t, r, b));
    int colour = detail::fillDrawColour();
    DrawableArea a = drawableArea();
    t = std::max(t, a.top), b = std::min(b, a.bottom);
    for (int y = t; y <= b; ++y) fillSpan(y, l, r, colour);
    const int vl = device.view.left, vt = device.view.top;
    if (t <= b && std::max(l, a.left) <= std::min(r, a.right))
        detail::recordArea(TextRecordKind::Cleared, vl + std::max(l, a.left), vt + t,
                           vl + std::min(r, a.right), vt + b);
    detail::changed();
}

// Filled with the fill colour, outlined in the drawing colour.
void fillEllipse(int16_t x, int16_t y, int16_t xRadius, int16_t yRadius) {
    int rx = std::abs(int(xRadius)), ry = std::abs(int(yRadius));
    std::optional<detail::ShapeScope> recorded;
    if (detail::recordingShapes())
        recorded.emplace(ellipseShape(ShapeKind::FilledEllipse, x, y, rx, ry, ArcSpan{}));
    std::vector<int> halfWidth(size_t(ry) + 1, -1);
    quadrantPoints(rx, ry,
                   [&](int px, int py) { halfWidth[size_t(py)] = std::max(halfWidth[size_t(py)], px); });
    int colour = detail::fillDrawColour();
    for (int dy = 0; dy <= ry; ++dy) {
        int w = halfWidth[size_t(dy)];
        if (w < 0) continue;
        fillSpan(y - dy, x - w, x + w, colour);
        if (dy) fillSpan(y + dy, x - w, x + w, colour);
    }
    drawEllipseOutline(x, y, 0, 360, rx, ry);
}

// Scan-line flood fill with an explicit stack: every pixel connected to the
// seed (across its four sides) that is not of the border colour, within the
// viewport (or the screen when clipping is off), takes the fill colour.
void floodFill(int16_t x, int16_t y, int16_t border) {
    const Viewport& v = device.view;
    int left = v.clip ? v.left : 0, right = v.clip ? v.right : device.width - 1;
    int top = v.clip ? v.top : 0, bottom = v.clip ? v.bottom : device.height - 1;
    int sx = v.left + x, sy = v.top + y;
    if (device.pixels.empty() || sx < left || sx > right || sy < top || sy > bottom) return;
    int borderValue = border & device.pixelMask;
    int colour = detail::fillDrawColour() & device.pixelMask;
    int width = right - left + 1;
    std::vector<uint8_t> done(size_t(width) * size_t(bottom - top + 1), 0);
    auto open = [&](int px, int py) {
        return detail::screenPixel(px, py) != borderValue &&
               !done[size_t(py - top) * width + size_t(px - left)];
    };
    RecordedShape area = shapeAt(ShapeKind::Area, x, y, x, y);
    area.colour = borderValue;
    std::vector<std::pair<int, int>> stack;
    stack.emplace_back(sx, sy);
    while (!stack.empty()) {
        auto [px, py] = stack.back();
        stack.pop_back();
        if (!open(px, py)) continue;
        int l = px, r = px;
        while (l > left && open(l - 1, py)) --l;
        while (r < right && open(r + 1, py)) ++r;
        for (int i = l; i <= r; ++i) {
            done[size_t(py - top) * width + size_t(i - left)] = 1;
            detail::setScreenPixel(i, py, colour);
        }
        if (detail::recordingShapes()) area.spans.push_back(ShapeSpan{py, l, r});
        for (int ny : {py - 1, py + 1}) {
            if (ny < top || ny > bottom) continue;
            for (int i = l; i <= r; ++i) {
                if (open(i, ny) && (i == l || !open(i - 1, ny))) stack.emplace_back(i, ny);
            }
        }
    }
    if (detail::recordingShapes()) detail::ShapeScope{area};
    detail::changed();
}

}  // namespace plat::gfx
