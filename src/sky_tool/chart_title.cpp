// Drawing the title block and the legend.
#include "sky_tool/chart_title.h"

#include <cmath>
#include <cstdio>

#include "sky_tool/chart_cairo.h"
#include "sky_tool/chart_marks.h"

namespace {

// Adds the title block and the legend to a drawing, with sizes in points multiplied by the page's
// scale. The legend is laid out by a running x: a symbol is drawn, its text is placed and
// measured, and the x that entry returns is where the next symbol starts. drawLegend decides
// whether the symbols follow the magnitudes on one row or move to a second.
constexpr double kHeadingFontPt = 15;
constexpr double kLineFontPt = 8.5;
constexpr double kLegendFontPt = 7.5;

// One legend entry: its symbol drawn at p, its text after it; returns the
// x where the next entry starts.
double entry(ChartDrawing& d, double x, double y, double scale, const std::string& text,
             const ChartPalette& p) {
    const double size = kLegendFontPt * scale;
    // Here y is the middle of the row, where the symbols are centred. The baseline goes 0.35 of
    // the font size lower, about 2.6 points at scale 1, so that the letters look centred on the
    // same line.
    addText(d, {x, y + size * 0.35}, text, size, p.ink);
    return x + measureText(text, size, false).width + size * 1.6;
}

double magnitudeRow(ChartDrawing& d, const ChartPage& page, const LegendContent& l, const ChartPalette& p,
                    double y) {
    const double s = page.scale, size = kLegendFontPt * s;
    double x = page.legend.left;
    addText(d, {x, y + size * 0.35}, "Magnitude", size, p.ink);
    x += measureText("Magnitude", size, false).width + size;
    ChartObject star;
    const MarkStyle style{&p, s, l.limitMag};
    // Whole magnitudes only. Rounding down, unlike a cast, also works below zero: from -1.46 to a
    // limit of 5.5 the row runs from -2 to 5, eight stars.
    for (int m = static_cast<int>(std::floor(l.brightestMag)); m <= std::floor(l.limitMag); ++m) {
        star.magnitude = m;
        star.spectralClass = 'A';
        // The radius is needed here for spacing: the centre sits one radius in, so a large star
        // starts at x and does not run into the text before it.
        const double r = starRadiusPt(m, l.limitMag) * s;
        drawMark(d, star, {x + r, y}, style);
        x = entry(d, x + 2 * r + size * 0.3, y, s, std::to_string(m), p);
    }
    return x;
}

void symbolRow(ChartDrawing& d, const ChartPage& page, const LegendContent& l, const ChartPalette& p,
               double y, double x) {
    const double s = page.scale, size = kLegendFontPt * s, symbol = 3.6 * s;
    if (l.bodies) {
        ChartObject planet;
        planet.kind = ChartObjectKind::Body;
        planet.body = 4;
        planet.magnitude = 1;
        drawMark(d, planet, {x + symbol, y}, MarkStyle{&p, s, l.limitMag});
        x = entry(d, x + 2 * symbol + size * 0.4, y, s, "planet", p);
        drawMoonPhase(d, {x + symbol, y}, symbol, 100, {1, 0}, p);
        x = entry(d, x + 2 * symbol + size * 0.4, y, s, "Moon", p);
    }
    if (l.deepSky) {
        const std::pair<DeepSkyKind, const char*> kinds[] = {{DeepSkyKind::Galaxy, "galaxy"},
                                                             {DeepSkyKind::OpenCluster, "open cluster"},
                                                             {DeepSkyKind::GlobularCluster, "globular"},
                                                             {DeepSkyKind::Nebula, "nebula"},
                                                             {DeepSkyKind::PlanetaryNebula, "planetary"}};
        for (const auto& [kind, name] : kinds) {
            // These symbols get a cell 2.4 symbol sizes wide, against 2 for the planet and the
            // Moon, with the centre in its middle.
            drawDeepSkySymbol(d, kind, {x + symbol * 1.2, y}, symbol, p);
            x = entry(d, x + 2.4 * symbol + size * 0.4, y, s, name, p);
        }
    }
    const double line = 14 * s;
    if (l.figures) {
        addPath(d, {{x, y}, {x + line, y}}, ChartStroke{p.figure, 0.7 * s});
        x = entry(d, x + line + size * 0.4, y, s, "constellation", p);
    }
    if (l.ecliptic) {
        addPath(d, {{x, y}, {x + line, y}}, ChartStroke{p.ecliptic, 0.8 * s, 4 * s, 3 * s});
        // The last entry, so its returned x is dropped; an entry added after it would have to take
        // it.
        entry(d, x + line + size * 0.4, y, s, "ecliptic", p);
    }
}

}  // namespace

void drawTitle(ChartDrawing& d, const ChartPage& page, const TitleText& title, const ChartPalette& palette) {
    const double s = page.scale;
    double y = page.title.top + kHeadingFontPt * s;
    addText(d, {page.title.left, y}, title.heading, kHeadingFontPt * s, palette.ink, true);
    y += kLineFontPt * s * 0.6;
    for (const std::string& line : title.lines) {
        y += kLineFontPt * s * 1.35;
        addText(d, {page.title.left, y}, line, kLineFontPt * s, palette.ink);
    }
}

void drawLegend(ChartDrawing& d, const ChartPage& page, const LegendContent& legend,
                const ChartPalette& palette) {
    const double rowHeight = page.legend.height / 2;
    const double first = page.legend.top + rowHeight / 2, second = first + rowHeight;
    double x = page.legend.left;
    if (legend.magnitudes) x = magnitudeRow(d, page, legend, palette, first);
    // The 420 points are a fixed allowance for the symbol row, not a measured width, so longer or
    // additional entries need a larger number. At scale 1 with x at 150, the legend must reach
    // beyond 570 for a single row.
    const bool oneRow = x + 420 * page.scale < page.legend.right();
    symbolRow(d, page, legend, palette, oneRow ? first : second,
              oneRow ? x + 8 * page.scale : page.legend.left);
}

std::string placeText(double latitudeDeg, double longitudeWestDeg) {
    char text[64];
    // The signs turn into letters, with longitude counted positive to the west: -33.9 and -151.2
    // give 33.90° S, 151.20° E. Zero reads as N and E.
    std::snprintf(text, sizeof text, "%.2f° %c, %.2f° %c", std::abs(latitudeDeg), latitudeDeg < 0 ? 'S' : 'N',
                  std::abs(longitudeWestDeg), longitudeWestDeg > 0 ? 'W' : 'E');
    return text;
}
