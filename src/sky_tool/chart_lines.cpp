// Drawing a sky chart's lines.
#include "sky_tool/chart_lines.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "astro/coordinates.h"
#include "catalogue/constellation_tables.h"
#include "sky_tool/chart_cairo.h"

namespace {

constexpr double kTickFontPt = 7;
constexpr double kCompassFontPt = 10;
constexpr double kFigureNameFontPt = 7.5;
constexpr int kCurveSteps = 180;
constexpr int kSegmentSteps = 16;
// Degrees from the view's direction. Places along the horizon go by the sine: 0.87 of the radius
// at 60 degrees, 0.97 at 75 and 1 at 90, too close for numbers.
constexpr double kLastDegreeLabelDeg = 65;
// Indexed by azimuth / 45, so the order must stay clockwise from north.
constexpr const char* kCompassPoints[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

struct Vector3 {
    double x = 0, y = 0, z = 0;
};

// The x axis points to 0h, y to 6h and z to the north pole: 6h at declination 0 gives (0, 1, 0).
Vector3 unitOf(double raHours, double decDeg) {
    const double ra = raHours * 15;
    return {cosDegrees(decDeg) * cosDegrees(ra), cosDegrees(decDeg) * sinDegrees(ra), sinDegrees(decDeg)};
}

// The vector need not be of unit length, which between and figureName rely on. The clamp keeps
// rounding from taking the sine past 1. atan2 gives -12 to 12 hours, so -6 h becomes 18 h.
void raDecOf(const Vector3& v, double& raHours, double& decDeg) {
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    decDeg = asinDegrees(std::fmax(-1, std::fmin(1, v.z / length)));
    raHours = reduceRange(atan2Degrees(v.y, v.x) / 15, 24);
}

// The point a share t of the way along the great circle from a to b.
void between(const Vector3& a, const Vector3& b, double t, double& raHours, double& decDeg) {
    // Goes straight along the chord and lets raDecOf drop the length, so the directions lie on the
    // great circle but not at equal angles: a quarter of the way over 90 degrees is 18.4 degrees.
    // Crossing 0h needs no special case.
    raDecOf(Vector3{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t}, raHours, decDeg);
}

std::string altitudeText(int value) {
    return std::to_string(value) + "°";
}

std::string degreesText(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%+.0f°", value);
    return value == 0 ? std::string("0°") : std::string(text);
}

std::string hoursText(double raHours) {
    // Rounds to whole minutes before wrapping, so that 23.9999 h gives 1440 minutes and reads 0h,
    // not 24h. 1.25 h gives 75 minutes, 1h15m.
    const int minutes = static_cast<int>(std::lround(reduceRange(raHours, 24) * 60)) % (24 * 60);
    char text[16];
    if (minutes % 60 == 0)
        std::snprintf(text, sizeof text, "%dh", minutes / 60);
    else
        std::snprintf(text, sizeof text, "%dh%02dm", minutes / 60, minutes % 60);
    return text;
}

// The text centred on a point; its box is kept, so that no label is placed over it.
void drawTextAt(ChartDrawing& d, ChartPoint centre, const std::string& text, double size, ChartColour colour,
                bool bold = false) {
    const ChartBox ink = measureText(text, size, bold);
    // The text is drawn from its baseline, so the ink's top offset is taken away: with ink.top -5
    // and height 6, a centre at y = 100 puts the baseline at 102 and the ink at 97 to 103, the
    // same box as is kept below.
    addText(d, {centre.x - ink.width / 2, centre.y - ink.top - ink.height / 2}, text, size, colour, bold);
    d.occupied.push_back(
        ChartBox{centre.x - ink.width / 2, centre.y - ink.height / 2, ink.width, ink.height});
}

LabelRequest gridLabel(const std::string& text, ChartPoint at, const LineStyle& s) {
    LabelRequest r;
    r.text = text;
    r.anchor = at;
    r.fontSize = kTickFontPt * s.scale;
    r.colour = s.palette->faintInk;
    // Placed after the figures' names (1.8), so a grid number gives way to them.
    r.priority = 100;
    r.centred = true;
    return r;
}

// The middle of the longest run, for a line's label among the stars.
bool runMiddle(const std::vector<std::vector<ChartPoint>>& runs, ChartPoint& p) {
    // Longest by number of samples, not by distance. The pointer looks into the caller's runs, and
    // a run under four points gets no label.
    const std::vector<ChartPoint>* longest = nullptr;
    for (const auto& run : runs)
        if (!longest || run.size() > longest->size()) longest = &run;
    if (!longest || longest->size() < 4) return false;
    p = (*longest)[longest->size() / 2];
    return true;
}

// The steps must ascend and not be empty: the first that cuts the span into few enough parts is
// taken, and the last serves when none does. A span of 60 with steps 5, 10 and 15 and a limit of 8
// gives 10, since 60 / 5 is 12.
double niceStep(double span, const std::vector<double>& steps, int most) {
    for (double step : steps)
        if (span / step <= most) return step;
    return steps.back();
}

ChartStroke gridStroke(const LineStyle& s) {
    return ChartStroke{s.palette->grid, 0.5 * s.scale};
}

// The horizon view's altitude lines are level and end on the view's rim:
// each is numbered beside both its ends, outside the sky, where no label
// of the stars competes for the place.
void rimAltitudeLabels(ChartDrawing& d, const ChartView& v, int alt, const LineStyle& s) {
    const double size = kTickFontPt * s.scale;
    const std::string text = altitudeText(alt);
    // The altitude line ends at the cosine of its altitude, 0.87 of the radius at 30 degrees. Half
    // the type size is left free, and half the text's width is added because drawTextAt centres
    // the text.
    const double out = v.radiusPt * cosDegrees(alt) + size * 0.5 + measureText(text, size, false).width / 2;
    const double y = v.centre.y - v.radiusPt * sinDegrees(alt);
    for (double side : {-1.0, 1.0})
        drawTextAt(d, turned(v, {v.centre.x + side * out, y}), text, size, s.palette->faintInk);
}

void altAzGrid(ChartDrawing& d, const ChartView& v, const LineStyle& s, std::vector<LabelRequest>& labels) {
    const double jump = v.radiusPt;
    for (int alt = 10; alt < 90; alt += 10) {
        addCurve(
            d, kCurveSteps, [&](double t, ChartPoint& p) { return placeAltAz(v, alt, t * 360, p); },
            gridStroke(s), jump);
        ChartPoint at;
        // In the zenith view the numbers stand inside the sky, at azimuth 180, and so go to the
        // placer; the horizon view's are drawn at once.
        if (v.view == ZenithView && placeAltAz(v, alt, 180, at))
            labels.push_back(gridLabel(altitudeText(alt), at, s));
        else if (v.view == HorizonView)
            rimAltitudeLabels(d, v, alt, s);
    }
    // The azimuth lines end at the 80 degree circle, so that they do not run together at the
    // zenith.
    for (int az = 0; az < 360; az += 30)
        addCurve(
            d, kCurveSteps / 2, [&](double t, ChartPoint& p) { return placeAltAz(v, t * 80, az, p); },
            gridStroke(s), jump);
}

// The sky map's steps: declination lines at most eight across the window's
// height, right ascension lines at most eight across its width.
void mapSteps(const ChartView& v, double& decStepDeg, double& raStepHours) {
    // raLeft is the greater bound, as right ascension grows to the left. The steps divide 90
    // degrees or 24 hours evenly, which keeps raDecGrid's lines, counted from -90 and 0h, on the
    // multiples that mapTicks numbers. A window 6 h wide gets 1 h steps, since half hours would
    // make 12.
    decStepDeg = niceStep(v.window.decTop - v.window.decBottom, {0.5, 1, 2, 5, 10, 15, 30}, 8);
    raStepHours = niceStep(v.window.raLeft - v.window.raRight,
                           {2 / 60.0, 5 / 60.0, 10 / 60.0, 15 / 60.0, 20 / 60.0, 0.5, 1, 2, 3, 6}, 8);
}

void mapTicks(ChartDrawing& d, const ChartView& v, double decStep, double raStep, const LineStyle& s) {
    const double size = kTickFontPt * s.scale;
    const ChartBox& f = v.frame;
    // Starts at the first multiple of the step inside the window: a bottom of 12 with a step of 10
    // starts at 20. Only the height comes from the turned point, so the numbers stay in a column
    // left of the frame.
    for (double dec = std::ceil(v.window.decBottom / decStep) * decStep; dec <= v.window.decTop;
         dec += decStep) {
        const double y = f.top + f.height * (v.window.decTop - dec) / (v.window.decTop - v.window.decBottom);
        drawTextAt(d, {f.left - size * 2.2, turned(v, {f.left, y}).y}, degreesText(dec), size,
                   s.palette->faintInk);
    }
    for (double ra = std::ceil(v.window.raRight / raStep) * raStep; ra <= v.window.raLeft; ra += raStep) {
        const double x = f.left + f.width * (v.window.raLeft - ra) / (v.window.raLeft - v.window.raRight);
        drawTextAt(d, {turned(v, {x, f.top}).x, f.bottom() + size * 1.2}, hoursText(ra), size,
                   s.palette->faintInk);
    }
}

void raDecGrid(ChartDrawing& d, const ChartView& v, const LineStyle& s, std::vector<LabelRequest>& labels) {
    double decStep = 10, raStep = 2;
    if (v.view == SkyMapView) mapSteps(v, decStep, raStep);
    const bool map = v.view == SkyMapView;
    // A line that leaves the map at one side and comes in at the other leaps nearly its whole
    // width; a limit of half the width breaks it there.
    const double jump = map ? v.frame.width / 2 : v.radiusPt;
    // The map's lines are sampled across its window only, the others round the sky.
    const double raFrom = map ? v.window.raRight : 0, raSpan = map ? v.window.raLeft - v.window.raRight : 24;
    const double decFrom = map ? v.window.decBottom : -90,
                 decSpan = map ? v.window.decTop - v.window.decBottom : 180;
    for (double dec = -90 + decStep; dec < 90; dec += decStep) {
        const auto runs = addCurve(
            d, kCurveSteps * 2,
            [&](double t, ChartPoint& p) {
                return placeRaDec(v, reduceRange(raFrom + t * raSpan, 24), dec, p);
            },
            gridStroke(s), jump);
        ChartPoint at;
        if (v.view != SkyMapView && runMiddle(runs, at)) labels.push_back(gridLabel(degreesText(dec), at, s));
    }
    // The margin keeps added-up rounding from leaving a last value just under 24, which would draw
    // the 0h line twice.
    for (double ra = 0; ra < 24 - 1e-9; ra += raStep) {
        const auto runs = addCurve(
            d, kCurveSteps,
            [&](double t, ChartPoint& p) { return placeRaDec(v, ra, decFrom + decSpan * t, p); },
            gridStroke(s), jump);
        ChartPoint at;
        if (v.view != SkyMapView && runMiddle(runs, at)) labels.push_back(gridLabel(hoursText(ra), at, s));
    }
    if (v.view == SkyMapView) mapTicks(d, v, decStep, raStep, s);
}

// How far a line stops short of its end: beyond the symbol there, if any.
double gapAt(ChartPoint end, const std::vector<ChartMark>& marks, const LineStyle& s) {
    const double gap = 1.6 * s.scale;
    // The plain gap serves when no symbol is near. A mark counts by how far it reaches past the
    // end: at scale 1 a radius of 4 centred 1 pt away gives 4 + 1.6 - 1 = 4.6.
    double best = gap;
    double nearest = 3 * s.scale;
    for (const ChartMark& m : marks) {
        const double distance = std::hypot(m.centre.x - end.x, m.centre.y - end.y);
        if (distance < nearest + m.radius && m.radius + gap - distance > best - 1e-9) {
            best = m.radius + gap - distance;
            nearest = distance;
        }
    }
    return best;
}

// The run with `length` taken off its start.
void trimStart(std::vector<ChartPoint>& run, double length) {
    // Drops whole steps while they fit, then cuts into the next: points at 0, 2 and 5 with 3 to
    // take lose the first, and a third of the second step moves the start to 3. A line no longer
    // than the cut is left with fewer than two points, so callers must check the size.
    while (run.size() >= 2 && length > 0) {
        const double step = std::hypot(run[1].x - run[0].x, run[1].y - run[0].y);
        if (step > length) {
            const double t = length / step;
            run[0] = {run[0].x + (run[1].x - run[0].x) * t, run[0].y + (run[1].y - run[0].y) * t};
            return;
        }
        length -= step;
        run.erase(run.begin());
    }
    if (length > 0) run.clear();
}

void drawSegment(ChartDrawing& d, const ChartView& v, const OutlinePoint& a, const OutlinePoint& b,
                 const std::vector<ChartMark>& marks, const LineStyle& s) {
    const Vector3 from = unitOf(a.raHours, a.decDeg), to = unitOf(b.raHours, b.decDeg);
    std::vector<ChartPoint> run;
    bool startsAtA = false;
    for (int i = 0; i <= kSegmentSteps; ++i) {
        double ra = 0, dec = 0;
        between(from, to, double(i) / kSegmentSteps, ra, dec);
        ChartPoint p;
        if (!placeRaDec(v, ra, dec, p)) continue;
        // Only a line whose first visible point is the figure's own point is trimmed there; one
        // that comes in at the view's edge must run up to that edge.
        if (run.empty()) startsAtA = i == 0;
        run.push_back(p);
    }
    ChartPoint last;
    const bool endsAtB = placeRaDec(v, b.raHours, b.decDeg, last);
    if (run.size() < 2) return;
    if (startsAtA) trimStart(run, gapAt(run.front(), marks, s));
    // Reversed so that trimStart can take from the other end as well.
    std::reverse(run.begin(), run.end());
    // The first trim may have emptied the run, and front needs a point.
    if (endsAtB && !run.empty()) trimStart(run, gapAt(run.front(), marks, s));
    if (run.size() >= 2) addPath(d, std::move(run), ChartStroke{s.palette->figure, 0.7 * s.scale});
}

void figureName(const ConstellationOutline& figure, const ChartView& v, const LineStyle& s,
                std::vector<LabelRequest>& labels) {
    // Adding unit vectors gives the mean direction even across 0h: points at 23h and 1h average to
    // 0h, where the mean of the hours would say 12h.
    Vector3 sum;
    for (int i = 0; i < figure.count; ++i) {
        const OutlinePoint& p = figure.points[i];
        if (p.raHours < 0) continue;
        const Vector3 u = unitOf(p.raHours, p.decDeg);
        sum = {sum.x + u.x, sum.y + u.y, sum.z + u.z};
    }
    double ra = 0, dec = 0;
    raDecOf(sum, ra, dec);
    ChartPoint at;
    if (!placeRaDec(v, ra, dec, at)) return;
    std::string name = figure.name;
    // Names that differ only in an end number become alike, and the check below then keeps one
    // label for them, from the first part whose middle can be placed in the view.
    while (!name.empty() && (std::isdigit(static_cast<unsigned char>(name.back())) || name.back() == ' '))
        name.pop_back();
    for (const LabelRequest& other : labels)
        if (other.text == name) return;
    LabelRequest r;
    r.text = name;
    r.anchor = at;
    r.fontSize = kFigureNameFontPt * s.scale;
    r.colour = s.palette->figureName;
    r.priority = 1.8;
    r.centred = true;
    labels.push_back(r);
}

void horizonEdge(ChartDrawing& d, const ChartView& v, double viewDirectionDeg, const LineStyle& s) {
    const ChartStroke ink{s.palette->ink, 1.2 * s.scale};
    addPath(
        d,
        {turned(v, {v.centre.x - v.radiusPt, v.centre.y}), turned(v, {v.centre.x + v.radiusPt, v.centre.y})},
        ink);
    addCurve(
        d, kCurveSteps,
        [&](double t, ChartPoint& p) {
            p = turned(v, {v.centre.x + v.radiusPt * std::cos(std::numbers::pi * t),
                           v.centre.y - v.radiusPt * std::sin(std::numbers::pi * t)});
            return true;
        },
        ChartStroke{s.palette->ink, 0.6 * s.scale}, v.radiusPt);
    const double size = kCompassFontPt * s.scale, tick = 4 * s.scale;
    for (int az = 0; az < 360; az += 15) {
        // Brings the difference into -180 to 180: azimuth 350 seen toward 10 gives 520, then 160,
        // then -20. Beyond 90 either way the point is behind the viewer.
        const double offset = reduceRange(az - viewDirectionDeg + 180, 360) - 180;
        if (std::abs(offset) > 90) continue;
        const double x = v.centre.x + v.radiusPt * sinDegrees(offset);
        const bool point = az % 45 == 0;
        addPath(d, {turned(v, {x, v.centre.y}), turned(v, {x, v.centre.y + (point ? tick * 1.5 : tick)})},
                ChartStroke{s.palette->ink, 0.8 * s.scale});
        const ChartPoint at = turned(v, {x, v.centre.y + tick * 1.5 + size * 0.9});
        // Toward the ends of the horizon the ticks crowd together: there
        // only the compass points are written.
        if (point)
            drawTextAt(d, at, kCompassPoints[az / 45], size, s.palette->ink, true);
        else if (std::abs(offset) <= kLastDegreeLabelDeg)
            drawTextAt(d, at, std::to_string(az) + "°", kTickFontPt * s.scale, s.palette->faintInk);
    }
    const ChartPoint zenith = turned(v, {v.centre.x, v.centre.y - v.radiusPt});
    addPath(d, {{zenith.x - tick, zenith.y}, {zenith.x + tick, zenith.y}},
            ChartStroke{s.palette->ink, 0.8 * s.scale});
    drawTextAt(d, turned(v, {v.centre.x, v.centre.y - v.radiusPt - size * 0.9}), "Zenith",
               kTickFontPt * s.scale, s.palette->ink);
}

void zenithEdge(ChartDrawing& d, const ChartView& v, const LineStyle& s) {
    addCircle(d, v.centre, v.radiusPt, ChartStroke{s.palette->ink, 1.2 * s.scale});
    const double size = kCompassFontPt * s.scale, tick = 4 * s.scale;
    for (int az = 0; az < 360; az += 45) {
        // North is up and east to the left, as the sky looks from below: azimuth 90 gives (-1, 0).
        const ChartPoint unit{-sinDegrees(az), -cosDegrees(az)};
        auto at = [&](double r) { return turned(v, {v.centre.x + r * unit.x, v.centre.y + r * unit.y}); };
        addPath(d, {at(v.radiusPt), at(v.radiusPt + tick)}, ChartStroke{s.palette->ink, 0.8 * s.scale});
        drawTextAt(d, at(v.radiusPt + tick + size * 0.9), kCompassPoints[az / 45], size, s.palette->ink,
                   true);
    }
    const ChartStroke cross{s.palette->ink, 0.6 * s.scale};
    addPath(d, {{v.centre.x - tick, v.centre.y}, {v.centre.x + tick, v.centre.y}}, cross);
    addPath(d, {{v.centre.x, v.centre.y - tick}, {v.centre.x, v.centre.y + tick}}, cross);
}

}  // namespace

double edgeRoomPt(double scale) {
    // At scale 1 this is 10 * 1.8 + 8 = 26 pt. The horizon's compass texts are centred 15 pt
    // beyond the edge (6 + 9), so the room must grow if the ticks or the font do.
    return (kCompassFontPt * 1.8 + 8) * scale;
}

// The curve is sampled at steps + 1 points, both ends included, so steps must be above 0. A hidden
// point or a leap over jumpPt ends the current run, and the next visible point belongs to a new
// one. Each returned run has at least two points; a wholly hidden curve returns none.
std::vector<std::vector<ChartPoint>> addCurve(ChartDrawing& d, int steps, const CurvePlace& place,
                                              const ChartStroke& stroke, double jumpPt) {
    std::vector<std::vector<ChartPoint>> runs(1);
    for (int i = 0; i <= steps; ++i) {
        ChartPoint p;
        if (!place(double(i) / steps, p)) {
            if (!runs.back().empty()) runs.emplace_back();
            continue;
        }
        std::vector<ChartPoint>& run = runs.back();
        if (!run.empty() && std::hypot(p.x - run.back().x, p.y - run.back().y) > jumpPt) runs.emplace_back();
        // Taken from runs again, because emplace_back may have left the reference above dangling.
        runs.back().push_back(p);
    }
    std::erase_if(runs, [](const std::vector<ChartPoint>& run) { return run.size() < 2; });
    for (const auto& run : runs) addPath(d, run, stroke);
    return runs;
}

void drawGrid(ChartDrawing& d, const ChartView& v, ChartGrid grid, const LineStyle& s,
              std::vector<LabelRequest>& labels) {
    if (grid == ChartGrid::AltAz && v.view != SkyMapView) altAzGrid(d, v, s, labels);
    if (grid == ChartGrid::RaDec) raDecGrid(d, v, s, labels);
}

void drawEcliptic(ChartDrawing& d, const ChartView& v, const LineStyle& s) {
    ChartStroke dashed{s.palette->ecliptic, 0.8 * s.scale, 4 * s.scale, 3 * s.scale};
    const double jump = v.view == SkyMapView ? v.frame.width / 2 : v.radiusPt;
    addCurve(
        d, kCurveSteps * 2,
        [&](double t, ChartPoint& p) {
            double ra = 0, dec = 0;
            eclipticToEquatorial(t * 360, 0, ra, dec);
            return placeRaDec(v, ra, dec, p);
        },
        dashed, jump);
}

std::vector<LabelRequest> drawFigures(ChartDrawing& d, const ChartView& v, const CataloguePlacer& placer,
                                      const std::vector<ChartMark>& marks, const LineStyle& s,
                                      const FigureParts& parts) {
    std::vector<LabelRequest> labels;
    for (const ConstellationOutline& table : kConstellationOutlines) {
        // Worked on as a copy, so the shared table keeps its places and each call starts from
        // them.
        ConstellationOutline figure = table;
        for (int i = 0; i < figure.count; ++i) {
            OutlinePoint& p = figure.points[i];
            // A negative right ascension marks a break in the outline, not a place, and must stay
            // negative for the loop below: A, B, break, C, D draws A to B and C to D.
            if (p.raHours < 0) continue;
            double ra = 0, dec = 0;
            shownPlace(placer, -1, p.raHours, p.decDeg, ra, dec);
            p = OutlinePoint{static_cast<float>(ra), static_cast<float>(dec)};
        }
        for (int i = 1; parts.lines && i < figure.count; ++i) {
            const OutlinePoint& a = figure.points[i - 1];
            const OutlinePoint& b = figure.points[i];
            if (a.raHours >= 0 && b.raHours >= 0) drawSegment(d, v, a, b, marks, s);
        }
        // The names gathered so far are passed along, since figureName looks in them for a repeat.
        if (parts.names) figureName(figure, v, s, labels);
    }
    return labels;
}

void drawViewEdge(ChartDrawing& d, const ChartView& v, double viewDirectionDeg, const LineStyle& s) {
    if (v.view == HorizonView) return horizonEdge(d, v, viewDirectionDeg, s);
    if (v.view == ZenithView) return zenithEdge(d, v, s);
    const ChartBox& f = v.frame;
    addPath(d, {{f.left, f.top}, {f.right(), f.top}, {f.right(), f.bottom()}, {f.left, f.bottom()}},
            ChartStroke{s.palette->ink, 1.0 * s.scale}, true);
}
