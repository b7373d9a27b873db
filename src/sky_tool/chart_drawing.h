// A chart as a list of drawing items in page units (points, 1/72 inch, with
// y growing downward), made once and then written as PNG, PDF or SVG, so
// that the three files show the same shapes and the same text.
#pragma once

#include <string>
#include <vector>

struct ChartColour {
    double red = 0, green = 0, blue = 0;  // 0..1 each
};

struct ChartPoint {
    double x = 0, y = 0;
};

// A box on the page: left, top, width and height.
struct ChartBox {
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

bool boxesOverlap(const ChartBox& a, const ChartBox& b);

enum class ItemKind { Path, Ellipse, Text };

// How an outline is stroked; a width of 0 draws none.
struct ChartStroke {
    ChartColour colour;
    double width = 0;
    double dashOn = 0, dashOff = 0;  // both 0: a solid line
};

// One item: a path of straight segments through its points (closed when
// `closed`), an ellipse about `centre` with radii rx, ry turned by
// `angleDeg` (clockwise on the page), or one line of text whose left end of
// the baseline is `centre`.
struct ChartItem {
    ItemKind kind = ItemKind::Path;
    std::vector<ChartPoint> points;
    bool closed = false;
    ChartPoint centre;
    double rx = 0, ry = 0, angleDeg = 0;
    bool filled = false;
    ChartColour fill;
    ChartStroke stroke;
    std::string text;  // UTF-8
    double fontSize = 0;
    bool bold = false;
    std::string title;  // the object a symbol stands for; SVG shows it as a tooltip
};

struct ChartDrawing {
    double widthPt = 0, heightPt = 0;
    ChartColour background;
    std::vector<ChartItem> items;
    std::vector<ChartBox> occupied;  // text drawn beside the sky, which labels keep clear of
};

void addPath(ChartDrawing& d, std::vector<ChartPoint> points, const ChartStroke& stroke, bool closed = false);
void addFilledPath(ChartDrawing& d, std::vector<ChartPoint> points, ChartColour fill,
                   const ChartStroke& stroke = {});
// An ellipse's centre, its two radii (points) and the turn of the first from
// the page's x axis (degrees).
struct ChartEllipse {
    ChartPoint centre;
    double rxPt = 0, ryPt = 0;
    double angleDeg = 0;
};
void addEllipse(ChartDrawing& d, const ChartEllipse& e, const ChartStroke& s,
                const ChartColour* fill = nullptr, const std::string& title = {});
void addCircle(ChartDrawing& d, ChartPoint centre, double r, const ChartStroke& s,
               const ChartColour* fill = nullptr, const std::string& title = {});
void addText(ChartDrawing& d, ChartPoint baselineStart, const std::string& text, double fontSize,
             ChartColour colour, bool bold = false);
