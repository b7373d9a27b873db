// Building the items of a chart's drawing.
#include "sky_tool/chart_drawing.h"

#include <utility>

// The comparisons are strict, so boxes that only touch do not overlap: one from 0 to 10 and one
// from 10 to 20 fail at 10 < 10.
bool boxesOverlap(const ChartBox& a, const ChartBox& b) {
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

void addPath(ChartDrawing& d, std::vector<ChartPoint> points, const ChartStroke& stroke, bool closed) {
    // A single point has no segment to draw, and drawing relies on the list not being empty.
    if (points.size() < 2) return;
    ChartItem item;
    item.points = std::move(points);
    item.closed = closed;
    item.stroke = stroke;
    d.items.push_back(std::move(item));
}

void addFilledPath(ChartDrawing& d, std::vector<ChartPoint> points, ChartColour fill,
                   const ChartStroke& stroke) {
    // Fewer than three points enclose no area. With the default stroke, of width 0, only the fill
    // shows.
    if (points.size() < 3) return;
    ChartItem item;
    item.points = std::move(points);
    item.closed = true;
    item.filled = true;
    item.fill = fill;
    item.stroke = stroke;
    d.items.push_back(std::move(item));
}

void addEllipse(ChartDrawing& d, const ChartEllipse& e, const ChartStroke& s, const ChartColour* fill,
                const std::string& title) {
    ChartItem item;
    item.kind = ItemKind::Ellipse;
    item.centre = e.centre;
    item.rx = e.rxPt;
    item.ry = e.ryPt;
    item.angleDeg = e.angleDeg;
    item.stroke = s;
    item.filled = fill != nullptr;
    // The colour is copied, so the caller's pointer has to be valid only during the call; null
    // means no fill.
    if (fill) item.fill = *fill;
    item.title = title;
    d.items.push_back(std::move(item));
}

void addCircle(ChartDrawing& d, ChartPoint centre, double r, const ChartStroke& s, const ChartColour* fill,
               const std::string& title) {
    // Equal radii make the turn irrelevant, so it is 0.
    addEllipse(d, ChartEllipse{centre, r, r, 0}, s, fill, title);
}

void addText(ChartDrawing& d, ChartPoint baselineStart, const std::string& text, double fontSize,
             ChartColour colour, bool bold) {
    if (text.empty()) return;
    ChartItem item;
    item.kind = ItemKind::Text;
    // Text shares fields with the other kinds: `centre` holds the left end of the baseline and
    // `fill` the colour of the letters, where drawText reads them.
    item.centre = baselineStart;
    item.text = text;
    item.fontSize = fontSize;
    item.fill = colour;
    item.filled = true;
    item.bold = bold;
    d.items.push_back(std::move(item));
}
