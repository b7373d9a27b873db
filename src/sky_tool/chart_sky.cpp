// Building a sky chart: the objects placed first (their symbols are what
// lines break around and labels keep clear of), then the lines under them,
// the symbols, the view's edge, the labels, the title and the legend.
#include "sky_tool/chart_sky.h"

#include <algorithm>
#include <cmath>

#include "astro/calendar.h"
#include "astro/coordinates.h"
#include "core/body_id.h"
#include "sky_tool/chart_lines.h"
#include "sky_tool/chart_marks.h"
#include "sky_tool/chart_themes.h"

namespace {

// Turns a request into a finished chart by filling one SkyChart step by step. The view is fixed
// first, since the objects, lines and figures are all placed through it. placeObjects then fills
// the marks, which the figure lines and the label placement read later, while its symbols wait in
// a drawing of their own until the lines are down. Label requests from the objects, the grid and
// the figures gather in one list and are settled together near the end.
constexpr double kLabelFontPt = 8;
constexpr double kBodyFontPt = 9;
constexpr double kSomeStarsBrighterThan = 2.0;
constexpr double kSomeMessierBrighterThan = 7.0;
constexpr double kTowardSunDeg = 0.5;

// Indexed by body number, so the order must stay that of the body ids.
constexpr const char* kBodySymbols[kBodyCount] = {"☉", "☿", "♀", "", "♂", "♃", "♄", "♅", "♆", "♇", "☾"};

// The page direction from the Moon toward the Sun: a point a little way
// along the great circle between them.
ChartPoint towardSun(const ChartView& v, const ChartObject& moon, ChartPoint at) {
    const EquatorialDirection m = moon.direction,
                              s = equatorialDirection(
                                  SkyPoint{.raHours = moon.sunRaHours, .decDegrees = moon.sunDecDeg});
    const double mx = m.cosDec * m.cosRa, my = m.cosDec * m.sinRa, mz = m.sinDec;
    const double sx = s.cosDec * s.cosRa, sy = s.cosDec * s.sinRa, sz = s.sinDec;
    // Used as a fraction of the straight chord from Moon to Sun, not as an angle: about 0.0087 of
    // it. With the two 90° apart the chord is 1.41 long, and the step is about 0.7° on the sky.
    const double t = kTowardSunDeg / 180 * 3.14159265358979;
    const double x = mx + (sx - mx) * t, y = my + (sy - my) * t, z = mz + (sz - mz) * t;
    // A point on the chord lies inside the unit sphere, so its length must be divided out before
    // the arcsine gives a declination.
    const double length = std::sqrt(x * x + y * y + z * z);
    const double dec = asinDegrees(z / length), ra = reduceRange(atan2Degrees(y, x) / 15, 24);
    ChartPoint p;
    // A step that leaves the view falls back to "Sun to the right". Otherwise the result is a
    // difference in page points, not a unit vector.
    if (!placeRaDec(v, ra, dec, p)) return {1, 0};
    return {p.x - at.x, p.y - at.y};
}

// With All, stars are named to one magnitude short of the limit. With Some, only stars with a
// proper name count, to magnitude 2 or 3.5 short of the limit, whichever is fainter: a limit of
// 5.5 gives 2.0, a limit of 8 gives 4.5.
bool labelled(const ChartObject& o, const SkyChartRequest& r) {
    if (r.labels == LabelAmount::None || o.label.empty()) return false;
    const bool all = r.labels == LabelAmount::All;
    switch (o.kind) {
        case ChartObjectKind::Body:
        case ChartObjectKind::Comet:
            return true;
        case ChartObjectKind::DeepSky:
            return all || (o.messier && o.magnitude <= kSomeMessierBrighterThan);
        case ChartObjectKind::Star:
            break;
    }
    if (all) return o.magnitude <= r.limitMag - 1;
    return o.properName && o.magnitude <= std::max(kSomeStarsBrighterThan, r.limitMag - 3.5);
}

// Priorities grow from the most wanted label to the least: bodies from -30 up in steps of 0.1,
// comets -10, stars their own magnitude, deep-sky objects one more than theirs. A first-magnitude
// star thus ranks with a deep-sky object of magnitude 0.
LabelRequest objectLabel(const ChartObject& o, const ChartMark& mark, int markIndex, const ChartPalette& p,
                         double scale) {
    LabelRequest r;
    r.anchor = mark.centre;
    r.clearancePt = mark.radius;
    r.ownMark = markIndex;
    r.text = o.label;
    r.fontSize = kLabelFontPt * scale;
    r.colour = p.ink;
    r.priority = o.magnitude;
    if (o.kind == ChartObjectKind::Body) {
        const std::string symbol = kBodySymbols[o.body];
        r.text = symbol.empty() ? o.label : symbol + " " + o.label;
        r.fontSize = kBodyFontPt * scale;
        r.colour = p.planet;
        r.priority = -30 + o.body * 0.1;
    } else if (o.kind == ChartObjectKind::Comet) {
        r.colour = p.comet;
        r.priority = -10;
    } else if (o.kind == ChartObjectKind::DeepSky) {
        r.colour = p.deepSky;
        r.priority = o.magnitude + 1;
    }
    return r;
}

// Draw order: deep-sky objects, then stars faintest first, then the comets
// and bodies, so that a bright symbol is never under a faint one.
double drawOrder(const ChartObject& o) {
    // The sort is ascending: a star of magnitude 5 gives -5 and one of magnitude 1 gives -1, so
    // the brighter comes later. The ±100 lie outside the range of star magnitudes.
    if (o.kind == ChartObjectKind::DeepSky) return -100;
    if (o.kind == ChartObjectKind::Star) return -o.magnitude;
    return 100;
}

void placeObjects(SkyChart& c, const SkyChartRequest& r, ChartDrawing& symbols) {
    const ChartPalette& palette = chartPalette(r.theme);
    const MarkStyle style{&palette, r.page.scale, r.limitMag};
    // Indices are sorted rather than the objects, because PlacedObject keeps an index into
    // c.objects. The stable sort leaves objects with equal keys in the order they were gathered.
    std::vector<size_t> order(c.objects.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return drawOrder(c.objects[a]) < drawOrder(c.objects[b]); });
    for (size_t index : order) {
        const ChartObject& o = c.objects[index];
        ChartPoint p;
        // An object the view does not show leaves no symbol, mark or label, which keeps placed and
        // marks in step, entry for entry.
        if (!placeEquatorial(c.view, o.raHours, o.decDeg, o.direction, p)) continue;
        // towardSun reads the object's sunRaHours and sunDecDeg, so the Moon and comets need them
        // filled in. The others get a fixed direction.
        const bool facesSun = o.body == Moon || o.kind == ChartObjectKind::Comet;
        const ChartPoint sun = facesSun ? towardSun(c.view, o, p) : ChartPoint{1, 0};
        const double radius = drawMark(symbols, o, p, style, sun);
        c.placed.push_back(PlacedObject{index, ChartMark{p, radius}});
        c.marks.push_back(ChartMark{p, radius});
        if (labelled(o, r))
            c.labelRequests.push_back(
                objectLabel(o, c.marks.back(), int(c.marks.size() - 1), palette, r.page.scale));
    }
}

ChartObjectRequest objectRequest(const SkyChartRequest& r) {
    ChartObjectRequest o;
    o.catalogue = r.catalogue;
    o.place = r.place;
    o.dayNumber = dayNumber(r.moment);
    o.model = r.model;
    o.showBody = r.showBody;
    o.showComets = r.showComets;
    o.showStars = r.showStars;
    o.faintestStar = r.limitMag;
    // With All, deep-sky objects go four magnitudes past the stars (5.5 gives 9.5). The -99 is a
    // limit brighter than any real object.
    o.faintestDeepSky = r.labels == LabelAmount::All ? r.limitMag + 4 : -99;
    return o;
}

LegendContent legendContent(const SkyChart& c, const SkyChartRequest& r) {
    LegendContent l;
    l.limitMag = r.limitMag;
    // The scale spans about six magnitudes but starts no fainter than 0: a limit of 5.5 gives 5 -
    // 6 = -1, a limit of 8 gives 0 instead of 2.
    l.brightestMag = std::min(0.0, std::floor(r.limitMag) - 6);
    l.deepSky = std::any_of(c.placed.begin(), c.placed.end(), [&](const PlacedObject& p) {
        return c.objects[p.object].kind == ChartObjectKind::DeepSky;
    });
    return l;
}

// A page taller than the horizon view's half disc needs (A4 upright) has
// the legend just under the view, not at the foot of the page.
ChartPage fittedPage(const SkyChartRequest& r) {
    ChartPage page = r.page;
    if (r.view != HorizonView) return page;
    const double room = edgeRoomPt(page.scale);
    // The half disc's radius is held by half the width or by the full height. A plot 500 wide and
    // 700 high with room 20 gives min(230, 660) = 230, so 270 of height is enough. When the height
    // is what binds, needed equals it and the page stays as it is.
    const double radius = std::min(page.plot.width / 2 - room, page.plot.height - 2 * room);
    const double needed = radius + 2 * room;
    if (needed >= page.plot.height) return page;
    page.plot.height = needed;
    page.legend.top = page.plot.bottom() + 6 * page.scale;
    return page;
}

}  // namespace

SkyChart buildSkyChart(const SkyChartRequest& r) {
    SkyChart c;
    const ChartPalette& palette = chartPalette(r.theme);
    const LineStyle lines{&palette, r.page.scale};
    const ChartPage page = fittedPage(r);
    const DateTime& m = r.moment;
    const ViewSetup setup{.view = r.view,
                          .place = r.place,
                          .dayNumber = dayNumber(m),
                          .greenwichHours = decimalHours(m.hour, m.minute, m.second),
                          .viewDirectionDeg = r.viewDirectionDeg,
                          .zenithViewAngleDeg = r.zenithAngleDeg,
                          .window = r.window,
                          .model = r.model};
    // chartView gets the fitted plot. Mirror and flip are set on its result, and must be set
    // before anything is placed through the view.
    c.view = chartView(setup, page.plot, edgeRoomPt(page.scale));
    c.view.mirror = r.mirror;
    c.view.flip = r.flip;
    c.drawing.widthPt = r.page.widthPt;
    c.drawing.heightPt = r.page.heightPt;
    c.drawing.background = palette.background;
    c.objects = gatherChartObjects(objectRequest(r));
    ChartDrawing symbols;
    placeObjects(c, r, symbols);
    drawGrid(c.drawing, c.view, r.grid, lines, c.labelRequests);
    drawEcliptic(c.drawing, c.view, lines);
    const std::vector<LabelRequest> figureNames =
        drawFigures(c.drawing, c.view, cataloguePlacer(r.model, dayNumber(m)), c.marks, lines,
                    FigureParts{.lines = r.figureLines, .names = r.labels != LabelAmount::None});
    c.labelRequests.insert(c.labelRequests.end(), figureNames.begin(), figureNames.end());
    c.drawing.items.insert(c.drawing.items.end(), symbols.items.begin(), symbols.items.end());
    drawViewEdge(c.drawing, c.view, r.viewDirectionDeg, lines);
    // Runs after the last request is added and the edge is drawn. Each PlacedLabel refers to its
    // request by index, so labelRequests must not be reordered afterwards.
    c.labels = placeLabels(c.labelRequests, c.marks, page.plot, c.drawing.occupied);
    for (const PlacedLabel& placed : c.labels) {
        const LabelRequest& q = c.labelRequests[placed.request];
        addText(c.drawing, placed.baseline, q.text, q.fontSize, q.colour, q.bold);
    }
    drawTitle(c.drawing, page, r.title, palette);
    drawLegend(c.drawing, page, legendContent(c, r), palette);
    return c;
}
