// Drawing a chart's symbols.
#include "sky_tool/chart_marks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/body_id.h"

namespace {

constexpr double kFaintestRadiusPt = 0.7;
constexpr double kRadiusPerMagnitudePt = 0.62;
constexpr double kBrightestStepMag = 8;
constexpr double kHaloPt = 0.7;  // the background ring about a star
constexpr double kPlanetRadiusPt = 2.6;
constexpr double kSunRadiusPt = 5;
constexpr double kMoonRadiusPt = 5.5;
constexpr double kDeepSkySizePt = 4.2;
constexpr double kCometRadiusPt = 2;
constexpr int kArcSteps = 48;

void star(ChartDrawing& d, const ChartObject& o, ChartPoint p, const MarkStyle& s, double r) {
    const ChartColour colour = starColour(o.spectralClass, *s.palette);
    const ChartStroke halo{s.palette->starHalo, kHaloPt * s.scale};
    addCircle(d, p, r, halo, &colour, o.name);
}

// Never smaller than 2.6 pt before scaling, however faint the planet. The thin outer ring sets it
// apart from a star, and the returned radius is that ring's, not the disc's.
double planet(ChartDrawing& d, const ChartObject& o, ChartPoint p, const MarkStyle& s) {
    const double r = std::max(kPlanetRadiusPt, starRadiusPt(o.magnitude, s.limitMag)) * s.scale;
    const ChartStroke ring{s.palette->background, kHaloPt * s.scale};
    addCircle(d, p, r, ring, &s.palette->planet, o.name);
    addCircle(d, p, r + 1.3 * s.scale, ChartStroke{s.palette->planet, 0.6 * s.scale});
    return r + 1.3 * s.scale;
}

double sun(ChartDrawing& d, const ChartObject& o, ChartPoint p, const MarkStyle& s) {
    const double r = kSunRadiusPt * s.scale;
    addCircle(d, p, r, ChartStroke{s.palette->ink, 0.6 * s.scale}, &s.palette->sun, o.name);
    addCircle(d, p, 1.1 * s.scale, ChartStroke{}, &s.palette->ink);
    return r;
}

// The head, and two strokes of tail pointing away from the Sun.
double comet(ChartDrawing& d, const ChartObject& o, ChartPoint p, const MarkStyle& s, ChartPoint towardSun) {
    const double r = kCometRadiusPt * s.scale;
    addCircle(d, p, r, ChartStroke{}, &s.palette->comet, o.name);
    const double length = std::hypot(towardSun.x, towardSun.y);
    // Without a direction the tail points left; the test also avoids dividing by a zero length.
    const ChartPoint away =
        length > 0 ? ChartPoint{-towardSun.x / length, -towardSun.y / length} : ChartPoint{-1, 0};
    // A right angle from the tail's direction. The lambda below measures along both in head radii,
    // so at(5, 0.4) is the tip of the longer stroke, five radii out.
    const ChartPoint side{-away.y, away.x};
    auto at = [&](double along, double across) {
        return ChartPoint{p.x + r * (along * away.x + across * side.x),
                          p.y + r * (along * away.y + across * side.y)};
    };
    addPath(d, {at(1, 0), at(5, 0.4)}, ChartStroke{s.palette->comet, 0.8 * s.scale});
    addPath(d, {at(0.9, -0.4), at(4.5, -1.4)}, ChartStroke{s.palette->comet, 0.6 * s.scale});
    return r * 2;
}

// The axis must be of unit length, and angle 0 lies along it. A negative rx mirrors the arc to the
// other side of the centre, which drawMoonPhase needs past the half moon. Both ends are included,
// so there are kArcSteps + 1 points.
std::vector<ChartPoint> arc(ChartPoint c, double rx, double ry, ChartPoint axis, double fromRad,
                            double toRad) {
    std::vector<ChartPoint> points;
    const ChartPoint normal{-axis.y, axis.x};
    for (int i = 0; i <= kArcSteps; ++i) {
        const double t = fromRad + (toRad - fromRad) * i / kArcSteps;
        const double a = rx * std::cos(t), b = ry * std::sin(t);
        points.push_back({c.x + a * axis.x + b * normal.x, c.y + a * axis.y + b * normal.y});
    }
    return points;
}

}  // namespace

// Grows evenly with each magnitude above the limit: with a limit of 6, magnitude 1 gives 0.7 +
// 0.62 * 5 = 3.8 pt. Objects fainter than the limit keep 0.7, and from magnitude -2 on the size
// stays at 5.66. The callers apply the chart's scale.
double starRadiusPt(double magnitude, double limitMag) {
    const double brighter = std::clamp(limitMag - magnitude, 0.0, kBrightestStepMag);
    return kFaintestRadiusPt + kRadiusPerMagnitudePt * brighter;
}

ChartColour starColour(char spectralClass, const ChartPalette& palette) {
    if (!palette.colouredStars) return palette.star;
    // A class not in the table gets the palette's plain star colour.
    for (const SpectralColour& s : kSpectralColours)
        if (s.spectralClass == spectralClass) return s.colour;
    return palette.star;
}

void drawMoonPhase(ChartDrawing& d, ChartPoint c, double r, double elongationDeg, ChartPoint towardSun,
                   const ChartPalette& palette) {
    const double length = std::hypot(towardSun.x, towardSun.y);
    const ChartPoint axis =
        length > 0 ? ChartPoint{towardSun.x / length, towardSun.y / length} : ChartPoint{1, 0};
    addCircle(d, c, r, ChartStroke{palette.ink, 0.5}, &palette.moonDark, "Moon");
    // The lit limb: the half of the disc toward the Sun; the terminator: half
    // an ellipse whose width is the cosine of the elongation.
    const double pi = std::numbers::pi;
    std::vector<ChartPoint> lit = arc(c, r, r, axis, -pi / 2, pi / 2);
    // The sign chooses the side: 0 degrees gives r, so the two arcs cover each other and nothing
    // is lit; 60 gives 0.5 r, a crescent; 90 gives 0, a straight edge; 180 gives -r, bulging to
    // the far side for a full disc.
    const double terminator = r * std::cos(elongationDeg * pi / 180);
    // Runs backward, starting where the limb ended, so that the joined points go round one outline
    // without crossing it.
    std::vector<ChartPoint> back = arc(c, terminator, r, axis, pi / 2, -pi / 2);
    lit.insert(lit.end(), back.begin(), back.end());
    addFilledPath(d, std::move(lit), palette.moonLit);
}

void drawDeepSkySymbol(ChartDrawing& d, DeepSkyKind kind, ChartPoint p, double size,
                       const ChartPalette& palette, const std::string& title) {
    // The stroke follows the size, 0.8 pt at 4.2 and 1.6 pt at 8.4, so that a larger symbol keeps
    // its look.
    const ChartStroke line{palette.deepSky, 0.8 * size / kDeepSkySizePt};
    switch (kind) {
        case DeepSkyKind::Galaxy:
            return addEllipse(d, ChartEllipse{p, size * 1.25, size * 0.55, -30}, line, nullptr, title);
        case DeepSkyKind::OpenCluster: {
            ChartStroke dashed = line;
            dashed.dashOn = size * 0.45;
            dashed.dashOff = size * 0.35;
            return addCircle(d, p, size, dashed, nullptr, title);
        }
        case DeepSkyKind::GlobularCluster:
            addCircle(d, p, size, line, nullptr, title);
            addPath(d, {{p.x - size, p.y}, {p.x + size, p.y}}, line);
            return addPath(d, {{p.x, p.y - size}, {p.x, p.y + size}}, line);
        case DeepSkyKind::PlanetaryNebula:
            // The four ticks below start on this circle, at 0.6 of the size, and reach 1.1.
            addCircle(d, p, size * 0.6, line, nullptr, title);
            for (const ChartPoint t :
                 {ChartPoint{1, 0}, ChartPoint{-1, 0}, ChartPoint{0, 1}, ChartPoint{0, -1}})
                addPath(d,
                        {{p.x + t.x * size * 0.6, p.y + t.y * size * 0.6},
                         {p.x + t.x * size * 1.1, p.y + t.y * size * 1.1}},
                        line);
            return;
        case DeepSkyKind::Nebula:
        case DeepSkyKind::Other: {
            addPath(d,
                    {{p.x - size, p.y - size},
                     {p.x + size, p.y - size},
                     {p.x + size, p.y + size},
                     {p.x - size, p.y + size}},
                    line, true);
            // The square is the item just added, so the title must be set before anything else is
            // drawn.
            d.items.back().title = title;
            return;
        }
    }
}

// Returns the radius the symbol is taken to cover, in points with the scale applied.
double drawMark(ChartDrawing& d, const ChartObject& o, ChartPoint p, const MarkStyle& s,
                ChartPoint towardSun) {
    switch (o.kind) {
        case ChartObjectKind::Star: {
            const double r = starRadiusPt(o.magnitude, s.limitMag) * s.scale;
            star(d, o, p, s, r);
            // The halo is a stroke centred on the circle's edge, so only half its width lies
            // outside.
            return r + kHaloPt * s.scale / 2;
        }
        case ChartObjectKind::DeepSky:
            drawDeepSkySymbol(d, o.deepSky, p, kDeepSkySizePt * s.scale, *s.palette, o.name);
            // 1.25 is the galaxy's long half-axis, used here for all the kinds.
            return kDeepSkySizePt * s.scale * 1.25;
        case ChartObjectKind::Comet:
            return comet(d, o, p, s, towardSun);
        case ChartObjectKind::Body:
            // Bodies are told apart after the switch: the Sun and the Moon have symbols of their
            // own, and the rest are drawn as planets.
            break;
    }
    if (o.body == Sun) return sun(d, o, p, s);
    if (o.body == Moon) {
        drawMoonPhase(d, p, kMoonRadiusPt * s.scale, o.phaseDeg, towardSun, *s.palette);
        return kMoonRadiusPt * s.scale;
    }
    return planet(d, o, p, s);
}
