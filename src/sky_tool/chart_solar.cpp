// Drawing the orbit, Jupiter and size charts.
#include "sky_tool/chart_solar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "astro/body_places.h"
#include "astro/calendar.h"
#include "astro/comets.h"
#include "astro/galilean_moons.h"
#include "astro/planet_elements.h"
#include "catalogue/catalogue_files.h"
#include "core/body_id.h"
#include "core/body_names.h"
#include "displays/jupiter_moon_table.h"
#include "displays/jupiter_moons.h"
#include "displays/size_objects.h"
#include "sky_tool/chart_cairo.h"
#include "sky_tool/chart_marks.h"
#include "sky_tool/chart_themes.h"

namespace {

// Builds three charts, of orbits, of Jupiter's moons and of two bodies' sizes, on the same
// sequence: startDrawing sets the sheet, the builder adds its shapes, and finishDrawing settles
// the labels and adds the title. label and note record marks and taken-up boxes in the shared
// SolarChart, so they must run before finishDrawing. The orbit and Jupiter charts map AU or
// Jupiter diameters to the page through a FlatFrame, while the sizes chart works in page points
// and writes its own texts. The orbit legend is drawn from a key that the planet and comet loops
// fill.
constexpr double kDaysPerYear = 365.2422;
constexpr int kOrbitSteps = 240;
constexpr double kLabelFontPt = 9;
constexpr double kNoteFontPt = 8;
constexpr double kLegendFontPt = 7.5;
constexpr double kBodyRadiusPt = 3.2;
constexpr double kTwoPi = 2 * std::numbers::pi;
// Indexed by body number, like the chart's loops over the planets, so the order must follow the
// body ids.
constexpr const char* kBodySymbols[kBodyCount] = {"☉", "☿", "♀", "⊕", "♂", "♃", "♄", "♅", "♆", "♇", "☾"};

// The page frame of a chart of flat coordinates: the plot's middle, points
// per unit, and the mirror and flip about the middle.
struct FlatFrame {
    ChartPoint middle;
    double pointsPerUnit = 1;
    bool mirror = false, flip = false;
    // Page y grows downward, hence the subtraction. With the middle at (100, 100) and 10 points
    // per unit, (2, 3) lands at (120, 70), or at (80, 70) when mirrored.
    ChartPoint at(double x, double y) const {  // x to the right, y up
        const double px = (mirror ? -x : x) * pointsPerUnit, py = (flip ? -y : y) * pointsPerUnit;
        return {middle.x + px, middle.y - py};
    }
};

void startDrawing(SolarChart& c, const SolarChartRequest& r) {
    const ChartPalette& p = chartPalette(r.theme);
    c.drawing.widthPt = r.page.widthPt;
    c.drawing.heightPt = r.page.heightPt;
    c.drawing.background = p.background;
}

// Must come after the last mark, label and note, as the placement reads all three lists at once.
// The bounds are the box handed to the label placement. Each placed label points back to its
// request by index.
void finishDrawing(SolarChart& c, const SolarChartRequest& r, const ChartBox& bounds) {
    const ChartPalette& p = chartPalette(r.theme);
    c.labels = placeLabels(c.labelRequests, c.marks, bounds, c.drawing.occupied);
    for (const PlacedLabel& placed : c.labels) {
        const LabelRequest& q = c.labelRequests[placed.request];
        addText(c.drawing, placed.baseline, q.text, q.fontSize, q.colour, q.bold);
    }
    drawTitle(c.drawing, r.page, r.title, p);
}

// A label beside the mark, which it must not cover.
void label(SolarChart& c, const std::string& text, const ChartMark& mark, ChartColour colour, double priority,
           double scale) {
    LabelRequest q;
    q.text = text;
    q.anchor = mark.centre;
    q.clearancePt = mark.radius;
    q.fontSize = kLabelFontPt * scale;
    q.colour = colour;
    q.priority = priority;
    // Taken before the push, so it is the index the mark is about to get. Swapping the two would
    // tie the label to the wrong mark.
    q.ownMark = static_cast<int>(c.marks.size());
    c.marks.push_back(mark);
    c.labelRequests.push_back(q);
}

// Writes text at a fixed spot, outside the label placement. The measured box is relative to the
// baseline's start, so it is shifted there before being recorded as occupied, which lets labels
// placed later keep off it.
void note(ChartDrawing& d, ChartPoint baseline, const std::string& text, double scale, ChartColour colour) {
    addText(d, baseline, text, kNoteFontPt * scale, colour);
    const ChartBox ink = measureText(text, kNoteFontPt * scale, false);
    d.occupied.push_back(ChartBox{baseline.x + ink.left, baseline.y + ink.top, ink.width, ink.height});
}

// A body's place about the Sun: x toward the vernal equinox, y a quarter
// turn on in the ecliptic (top view) or the height above it (edge on), AU.
void orbitPlace(const SolarChartRequest& r, int body, DayNumber d, bool edge, double& x, double& y) {
    // The same x serves both views; only y changes. At longitude 90° and radius 1 AU, x is 0 and y
    // is 1 from the top, or the height above the ecliptic edge on.
    const OrbitPlace p = bodyOrbitPlaceBy(r.model, body, d, edge);
    x = p.radiusAu * std::cos(p.longitudeDegrees * std::numbers::pi / 180);
    y = edge ? p.heightAu : p.radiusAu * std::sin(p.longitudeDegrees * std::numbers::pi / 180);
}

bool inside(const ChartBox& box, ChartPoint p) {
    return p.x >= box.left && p.x <= box.right() && p.y >= box.top && p.y <= box.bottom();
}

// The runs of a line that stay inside the box (an orbit wider than the plot
// keeps off the title).
std::vector<std::vector<ChartPoint>> runsInside(const std::vector<ChartPoint>& line, const ChartBox& box) {
    // Points A and B inside, C outside and D inside give the runs {A, B} and {D}. Several outside
    // points in a row open only one new run. The crossing of the edge is not computed, so a run
    // ends at its last sample inside. The last run is empty when the line ends outside the box.
    std::vector<std::vector<ChartPoint>> runs(1);
    for (const ChartPoint& p : line) {
        if (inside(box, p))
            runs.back().push_back(p);
        else if (!runs.back().empty())
            runs.emplace_back();
    }
    return runs;
}

void orbitLine(SolarChart& c, const SolarChartRequest& r, const FlatFrame& f, int body, DayNumber d,
               bool edge) {
    // Samples one whole period from the chart's moment on, so the line starts at the planet's dot.
    // The 240 steps give 241 points, the last one bringing the curve round to its start; a period
    // of one year is sampled about every 1.5 days.
    const double periodDays = planetElements[body].periodYears * kDaysPerYear;
    std::vector<ChartPoint> line;
    for (int i = 0; i <= kOrbitSteps; ++i) {
        double x = 0, y = 0;
        orbitPlace(r, body, d + periodDays * i / kOrbitSteps, edge, x, y);
        line.push_back(f.at(x, y));
    }
    const ChartPalette& p = chartPalette(r.theme);
    for (std::vector<ChartPoint>& run : runsInside(line, r.page.plot))
        addPath(c.drawing, std::move(run), ChartStroke{p.figure, 0.7 * r.page.scale});
}

// The legend band's entries, laid out left to right in its two rows; an
// entry that would pass the band's right edge starts the next row.
struct LegendFlow {
    ChartBox band;
    double scale = 1;
    int row = 0;
    // Has to start at the band's left edge, not at this 0, because place compares it with
    // band.left to tell whether a row is still empty.
    double x = 0;
    double fontPt() const { return kLegendFontPt * scale; }
    // Rows sit at a quarter and three quarters of the band: for a height of 40, at 10 and 30 below
    // its top. A third row would fall at 50, outside the band.
    double y() const { return band.top + band.height / 4 * (2 * row + 1); }  // the row's middle
    // The left end of an entry this wide, moving on past it.
    double place(double width) {
        // The first entry of a row stays there even when it is wider than the band, since moving
        // it would only leave an empty row.
        if (x > band.left && x + width > band.right()) nextRow();
        const double at = x;
        x += width + fontPt() * 1.6;
        return at;
    }
    void nextRow() {
        ++row;
        x = band.left;
    }
};

double legendTextWidth(const LegendFlow& l, const std::string& text) {
    return measureText(text, l.fontPt(), false).width;
}

void legendText(ChartDrawing& d, const LegendFlow& l, double x, const std::string& text, ChartColour ink) {
    // Puts the baseline about a third of the font size below the row's middle, so that the letters
    // look centred on it.
    addText(d, {x, l.y() + l.fontPt() * 0.35}, text, l.fontPt(), ink);
}

// A dot in a body's colour and its name after it.
void legendDot(ChartDrawing& d, LegendFlow& l, const std::string& text, double radius, ChartColour colour,
               const ChartPalette& p) {
    const double gap = l.fontPt() * 0.4;
    // place may move on to the next row, so it has to run before y() is read for the dot and the
    // text.
    const double x = l.place(2 * radius + gap + legendTextWidth(l, text));
    addCircle(d, {x + radius, l.y()}, radius, ChartStroke{p.background, 0.6 * l.scale}, &colour);
    legendText(d, l, x + 2 * radius + gap, text, p.ink);
}

// A short piece of line drawn as the chart draws it, and its name after it.
void legendLine(ChartDrawing& d, LegendFlow& l, const std::string& text, const ChartStroke& stroke,
                ChartColour ink) {
    const double length = 14 * l.scale, gap = l.fontPt() * 0.4;
    const double x = l.place(length + gap + legendTextWidth(l, text));
    addPath(d, {{x, l.y()}, {x + length, l.y()}}, stroke);
    legendText(d, l, x + length + gap, text, ink);
}

// A scale bar of a round number of AU, about a fifth of the plot across.
void scaleBar(ChartDrawing& d, LegendFlow& l, double pointsPerAu, double plotWidth, const ChartPalette& p) {
    // The largest listed step that fits in a fifth of the plot wins. For a plot 500 wide at 8
    // points per AU, wanted is 12.5, so the bar stands for 10 AU and is 80 points long. When even
    // 0.1 AU is too long, 0.1 is kept and the bar exceeds the fifth.
    const double wanted = plotWidth / 5 / pointsPerAu;
    double au = 0.1;
    for (double step : {0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0})
        if (step <= wanted) au = step;
    char text[32];
    std::snprintf(text, sizeof text, au < 1 ? "%.1f AU" : "%.0f AU", au);
    const double s = l.scale, length = au * pointsPerAu, gap = l.fontPt() * 0.5;
    // y is initialised after x, so it already belongs to the row that place chose.
    const double x = l.place(length + gap + legendTextWidth(l, text)), y = l.y();
    const ChartStroke ink{p.ink, 1.2 * s};
    addPath(d, {{x, y}, {x + length, y}}, ink);
    addPath(d, {{x, y - 3 * s}, {x, y + 3 * s}}, ink);
    addPath(d, {{x + length, y - 3 * s}, {x + length, y + 3 * s}}, ink);
    legendText(d, l, x + length + gap, text, p.ink);
}

// What an orbit chart drew, for its legend.
struct OrbitKey {
    bool sun = false, comets = false, equinox = false;
    std::vector<int> bodies;  // the planets drawn, Mercury outward
    double pointsPerAu = 1;
};

// The legend band under an orbit chart: the Sun and each planet drawn as
// its dot with its symbol and name on the first row; then the orbit line,
// the equinox's arrow, the comets' dot and the scale bar in AU.
void orbitLegend(ChartDrawing& d, const SolarChartRequest& r, const OrbitKey& k) {
    const ChartPalette& p = chartPalette(r.theme);
    const double s = r.page.scale;
    LegendFlow l{r.page.legend, s, 0, r.page.legend.left};
    if (k.sun) legendDot(d, l, "☉ Sun", kBodyRadiusPt * s * 1.3, p.sun, p);
    for (int body : k.bodies)
        legendDot(d, l, std::string(kBodySymbols[body]) + " " + fullBodyName(body), kBodyRadiusPt * s,
                  body == Earth ? p.comet : p.planet, p);
    // Starts the second row for the line and scale entries, unless the planets have already run
    // over into it; a further step would leave the band.
    if (l.row == 0) l.nextRow();
    legendLine(d, l, "orbit (one period)", ChartStroke{p.figure, 0.7 * s}, p.ink);
    if (k.equinox)
        legendLine(d, l, "♈ toward the vernal equinox", ChartStroke{p.faintInk, 0.8 * s, 5 * s, 3 * s},
                   p.ink);
    if (k.comets) legendDot(d, l, "comet", 1.6 * s, p.comet, p);
    scaleBar(d, l, k.pointsPerAu, r.page.plot.width, p);
}

// The arrow from the Sun toward the vernal equinox, to the plot's edge.
void equinoxArrow(SolarChart& c, const SolarChartRequest& r, const FlatFrame& f, const ChartBox& plot) {
    const ChartPalette& p = chartPalette(r.theme);
    const double s = r.page.scale;
    const ChartPoint from = f.at(0, 0);
    const double length = plot.width / 2 - 30 * s;
    // The mirror turns the direction of x, so the arrow, its head and its text all follow this
    // sign. The flip has no effect, as the arrow lies on y = 0.
    const double sign = f.mirror ? -1 : 1;
    const ChartPoint to{from.x + sign * length, from.y};
    const ChartStroke ink{p.faintInk, 0.8 * s, 5 * s, 3 * s};
    addPath(c.drawing, {from, to}, ink);
    addPath(c.drawing, {{to.x - sign * 6 * s, to.y - 3 * s}, to, {to.x - sign * 6 * s, to.y + 3 * s}},
            ChartStroke{p.faintInk, 0.8 * s});
    const std::string text = "♈ vernal equinox";
    const double width = measureText(text, kNoteFontPt * s, false).width;
    // The text always reaches back from the arrow's tip toward the Sun: it ends at the tip when
    // the arrow points right and starts there when it points left.
    note(c.drawing, {sign > 0 ? to.x - width : to.x, to.y - 5 * s}, text, s, p.faintInk);
}

void orbitBodies(SolarChart& c, const SolarChartRequest& r, const FlatFrame& f, bool edge,
                 const ChartBox& plot, OrbitKey& key) {
    const ChartPalette& p = chartPalette(r.theme);
    const double s = r.page.scale;
    const DayNumber d = dayNumber(r.moment);
    for (int body = Mercury; body <= Pluto; ++body) {
        // A null showBody shows every planet; otherwise only an entry of exactly 1 does.
        if (r.showBody && r.showBody[body] != 1) continue;
        double x = 0, y = 0;
        orbitPlace(r, body, d, edge, x, y);
        const ChartPoint at = f.at(x, y);
        // Edge on, an orbit wider than the field would cross it as straight
        // lines far from its planet: only the orbits that fit are drawn.
        const PlanetElements& e = planetElements[body];
        // a(1 + e) is the greatest distance from the Sun. With a = 5.2 and e = 0.05 it is 5.46 AU,
        // which fits edge on at a scaleAu of 12 (half is 6) but not of 10.
        if (!edge || e.semiMajorAxisAu * (1 + e.eccentricity) <= r.scaleAu / 2)
            orbitLine(c, r, f, body, d, edge);
        // Checked after the orbit is drawn, because part of the orbit can cross the plot while the
        // planet itself is outside. Such a planet gets no dot, label or legend entry.
        if (!inside(plot, at)) continue;
        key.bodies.push_back(body);
        // The Earth borrows the comet colour to stand apart from the other planets. orbitLegend
        // makes the same choice, so the two must change together.
        const ChartColour colour = body == Earth ? p.comet : p.planet;
        addCircle(c.drawing, at, kBodyRadiusPt * s, ChartStroke{p.background, 0.6 * s}, &colour,
                  fullBodyName(body));
        label(c, std::string(kBodySymbols[body]) + " " + fullBodyName(body), ChartMark{at, kBodyRadiusPt * s},
              colour, body, s);
    }
}

void orbitComets(SolarChart& c, const SolarChartRequest& r, const FlatFrame& f, bool edge,
                 const ChartBox& plot, OrbitKey& key) {
    if (!r.showComets) return;
    const ChartPalette& p = chartPalette(r.theme);
    const double s = r.page.scale;
    const DayNumber d = dayNumber(r.moment);
    // Without a catalogue the list is empty and the chart simply has no comets.
    for (const CometRecord* comet = r.catalogue ? r.catalogue->comets : nullptr; comet; comet = comet->next) {
        const CometHeliocentric h = cometHeliocentric(d, *comet);
        const double x = h.radiusAu * std::cos(h.longitudeDeg * std::numbers::pi / 180);
        const double y = edge ? h.heightAu : h.radiusAu * std::sin(h.longitudeDeg * std::numbers::pi / 180);
        const ChartPoint at = f.at(x, y);
        if (!inside(plot, at)) continue;
        // Set only once a comet lands on the plot, so the legend does not explain a dot that is
        // not there.
        key.comets = true;
        addCircle(c.drawing, at, 1.6 * s, ChartStroke{}, &p.comet, comet->name);
        // Priority 20 lies past the body numbers used for the planets and the -1 used for the Sun.
        if (r.labels == LabelAmount::All) label(c, comet->name, ChartMark{at, 1.6 * s}, p.comet, 20, s);
    }
}

}  // namespace

SolarChart buildOrbitChart(const SolarChartRequest& r, bool edge) {
    SolarChart c;
    startDrawing(c, r);
    const ChartPalette& p = chartPalette(r.theme);
    const ChartBox& plot = r.page.plot;
    FlatFrame f;
    f.middle = {plot.left + plot.width / 2, plot.top + plot.height / 2};
    // scaleAu is the distance the plot spans: the whole width edge on, the smaller side from the
    // top. A plot of 500 by 400 at 80 AU gives 6.25 and 5 points per AU. The floor of 0.01 keeps a
    // zero scale from dividing by zero.
    f.pointsPerUnit = (edge ? plot.width : std::min(plot.width, plot.height)) / std::max(0.01, r.scaleAu);
    f.mirror = r.mirror;
    f.flip = r.flip;
    OrbitKey key;
    key.equinox = !edge;
    key.pointsPerAu = f.pointsPerUnit;
    if (!edge) equinoxArrow(c, r, f, plot);
    // Edge on, height 0 is the plane of the ecliptic, drawn here before the planets so that their
    // dots lie over it.
    if (edge)
        addPath(c.drawing, {{plot.left, f.middle.y}, {plot.right(), f.middle.y}}, ChartStroke{p.grid, 0.6});
    orbitBodies(c, r, f, edge, plot, key);
    orbitComets(c, r, f, edge, plot, key);
    const double s = r.page.scale;
    // The Sun is outside orbitBodies' loop, so it is added here, after the planets and over them.
    // Its disc has a fixed size on the page and is not to the scale of the orbits.
    if (!r.showBody || r.showBody[Sun] == 1) {
        key.sun = true;
        addCircle(c.drawing, f.middle, 5 * s, ChartStroke{p.ink, 0.6 * s}, &p.sun, "Sun");
        label(c, "☉ Sun", ChartMark{f.middle, 5 * s}, p.sun, -1, s);
    }
    // Needs the key complete, so it follows the planets, the comets and the Sun.
    orbitLegend(c.drawing, r, key);
    finishDrawing(c, r, plot);
    return c;
}

namespace {

// A moon's offset from Jupiter's centre in Jupiter diameters, as the
// program's display places it: across positive to the east (the right of
// an inverting telescope), toward positive nearer to the Earth.
void moonOffset(int moon, DayNumber d, EphemerisModel model, double& across, double& toward) {
    const JupiterMoon& m = jupiterMoons[moon];
    const double orbit = m.orbitRadiusKm / sizeObjects[kJupiterSizeObject].diameterKm;
    // At theta 0 the moon is straight behind Jupiter (across 0, toward -orbit), a quarter turn
    // later it is farthest east, and at half a turn it is in front.
    const double theta = kTwoPi / m.periodDays * (d - jupiterMoonEpoch()) + m.epochPhaseRad;
    across = std::sin(theta) * orbit;
    toward = -std::cos(theta) * orbit;
    if (model != EphemerisModel::Accurate) return;
    const GalileanOffset& o = galileanMoonOffsets(d).moon[moon];
    // The accurate model replaces both values. Its offsets are in Jupiter radii, hence the halving
    // to diameters, and its x runs the other way from across, hence the minus.
    across = -o.xRadii / 2;
    toward = o.zRadii / 2;
}

void eastWest(SolarChart& c, const SolarChartRequest& r, const ChartBox& plot, double y) {
    const ChartPalette& p = chartPalette(r.theme);
    const double s = r.page.scale, size = 12 * s;
    // East is to the right, as the display shows it; the mirror turns it left.
    const char* leftMark = r.mirror ? "E" : "W";
    const char* rightMark = r.mirror ? "W" : "E";
    const double left = plot.left + 6 * s, right = plot.right() - 6 * s;
    const double rightWidth = measureText(rightMark, size, true).width;
    addText(c.drawing, {left, y + size * 0.35}, leftMark, size, p.ink, true);
    addText(c.drawing, {right - rightWidth, y + size * 0.35}, rightMark, size, p.ink, true);
    // The boxes are estimates from the font size, not measured ink: at size 12 each is 14.4 wide
    // and reaches from 12 above y to 4.8 below it, past the baseline at 4.2.
    c.drawing.occupied.push_back(ChartBox{left, y - size, size * 1.2, size * 1.4});
    c.drawing.occupied.push_back(ChartBox{right - size * 1.2, y - size, size * 1.2, size * 1.4});
}

}  // namespace

SolarChart buildJupiterChart(const SolarChartRequest& r) {
    SolarChart c;
    startDrawing(c, r);
    const ChartPalette& p = chartPalette(r.theme);
    const ChartBox& plot = r.page.plot;
    const double s = r.page.scale;
    // Takes the last moon of the table as the outermost, so the table's order matters to the
    // scale.
    const double widest =
        jupiterMoons[kJupiterMoonCount - 1].orbitRadiusKm / sizeObjects[kJupiterSizeObject].diameterKm;
    FlatFrame f;
    f.middle = {plot.left + plot.width / 2, plot.top + plot.height / 2};
    // Fits the widest orbit with 8 percent to spare, after 60 points are set aside for the sides.
    // A plot 500 wide at scale 1 with an orbit of 13 diameters gives 440 / 28.08, about 15.7
    // points per Jupiter diameter.
    f.pointsPerUnit = (plot.width - 60 * s) / (2 * widest * 1.08);
    f.mirror = r.mirror;
    f.flip = r.flip;
    eastWest(c, r, plot, f.middle.y);
    const DayNumber d = dayNumber(r.moment);
    for (int moon = 0; moon < kJupiterMoonCount; ++moon) {
        const double orbit = jupiterMoons[moon].orbitRadiusKm / sizeObjects[kJupiterSizeObject].diameterKm;
        // The tilt is the ratio of the ellipse's axes: 0.1 squashes an orbit to a tenth of its
        // width. The floor keeps a tilt of 0 from giving an axis of no length.
        const ChartEllipse path{f.middle, orbit * f.pointsPerUnit,
                                std::max(0.01, orbit * r.moonTilt * f.pointsPerUnit), 0};
        addEllipse(c.drawing, path, ChartStroke{p.grid, 0.6 * s});
    }
    const double jupiterRadius = f.pointsPerUnit / 2;
    addCircle(c.drawing, f.middle, jupiterRadius, ChartStroke{p.ink, 0.6 * s}, &p.planet, "Jupiter");
    // A mark without a label of its own, there so that the moons' names take account of the disc.
    c.marks.push_back(ChartMark{f.middle, jupiterRadius});
    for (int moon = 0; moon < kJupiterMoonCount; ++moon) {
        double across = 0, toward = 0;
        moonOffset(moon, d, r.model, across, toward);
        // A moon is left out only when the orbits are nearly edge on and it is behind the disc,
        // within half a diameter of the centre. Across 0.3 and toward -3 is hidden; toward 3 is
        // drawn over the disc.
        const bool hidden = r.moonTilt <= 0.09 && std::abs(across) <= 0.5 && toward <= 0;
        if (hidden) continue;
        const ChartPoint at = f.at(across, toward * r.moonTilt);
        // To Jupiter's scale, but never under 2 points at scale 1, so that a small moon can still
        // be seen.
        const double radius =
            std::max(2.0 * s, sizeObjects[jupiterMoons[moon].sizeObject].diameterKm /
                                  sizeObjects[kJupiterSizeObject].diameterKm * f.pointsPerUnit / 2);
        addCircle(c.drawing, at, radius, ChartStroke{p.background, 0.5 * s}, &p.moonLit,
                  jupiterMoons[moon].name);
        label(c, jupiterMoons[moon].name, ChartMark{at, radius}, p.ink, moon, s);
    }
    char field[96];
    std::snprintf(field, sizeof field, "Orbits seen at a tilt of %.0f°; Jupiter's diameter %.0f km",
                  r.moonTilt * 90, sizeObjects[kJupiterSizeObject].diameterKm);
    note(c.drawing, {plot.left + 6 * s, plot.bottom() - 6 * s}, field, s, p.faintInk);
    finishDrawing(c, r, plot);
    return c;
}

SolarChart buildSizesChart(const SolarChartRequest& r) {
    SolarChart c;
    startDrawing(c, r);
    const ChartPalette& p = chartPalette(r.theme);
    const ChartBox& plot = r.page.plot;
    const double s = r.page.scale;
    // Indices out of range are pulled to the nearest end of the table, so the lookups below stay
    // inside it.
    const int a = std::clamp(r.sizeObjectA, 0, kSizeObjectCount - 1),
              b = std::clamp(r.sizeObjectB, 0, kSizeObjectCount - 1);
    const double da = sizeObjects[a].diameterKm, db = sizeObjects[b].diameterKm;
    const double available = std::min(plot.width / 4, plot.height / 2) - 24 * s;
    // The factor turns a diameter in km straight into a radius in points. With a plot of 400 by
    // 300 at scale 1, available is 76, so bodies of 140000 and 14000 km get radii of 76 and 7.6.
    const double k = available / std::max(da, db);
    const ChartPoint centres[2] = {{plot.left + plot.width / 4, plot.top + plot.height / 2},
                                   {plot.left + 3 * plot.width / 4, plot.top + plot.height / 2}};
    const int objects[2] = {a, b};
    for (int i = 0; i < 2; ++i) {
        const double diameter = sizeObjects[objects[i]].diameterKm;
        // The floor breaks the true ratio for a very small body. The test before the note at the
        // end uses the same 0.3 and must change along with it.
        const double radius = std::max(0.3 * s, diameter * k);
        addCircle(c.drawing, centres[i], radius, ChartStroke{p.ink, 0.6 * s}, i == 0 ? &p.sun : &p.planet,
                  sizeObjects[objects[i]].name);
        char text[96];
        std::snprintf(text, sizeof text, "%s: %.0f km", sizeObjects[objects[i]].name, diameter);
        const ChartBox ink = measureText(text, kLabelFontPt * s * 1.2, true);
        addText(c.drawing, {centres[i].x - ink.width / 2, plot.bottom() - 8 * s}, text,
                kLabelFontPt * s * 1.2, p.ink, true);
    }
    char ratio[64];
    // The larger goes over the smaller whichever was named first, so the ratio is never below 1;
    // the same object twice gives "1.0 : 1".
    std::snprintf(ratio, sizeof ratio, "%.1f : 1", std::max(da, db) / std::min(da, db));
    const ChartBox ink = measureText(ratio, kLabelFontPt * s * 1.4, true);
    addText(c.drawing, {plot.left + plot.width / 2 - ink.width / 2, plot.top + 16 * s}, ratio,
            kLabelFontPt * s * 1.4, p.ink, true);
    if (std::min(da, db) * k < 0.3 * s)
        note(c.drawing, {plot.left + 6 * s, plot.top + 16 * s}, "the smaller disc is enlarged to be seen", s,
             p.faintInk);
    // No label requests were made here, so this call adds the title and no labels.
    finishDrawing(c, r, plot);
    return c;
}
