// The lines of a sky chart: the coordinate grids (alt/az or RA/Dec) with
// their tick labels, the ecliptic, the constellation figures (broken
// around the stars they join) with the constellations' names, and the
// view's edge: the horizon with its compass points and the zenith, the
// zenith view's rim, the sky map's frame.
#pragma once

#include <functional>
#include <vector>

#include "sky/catalogue_places.h"
#include "sky_tool/chart_drawing.h"
#include "sky_tool/chart_labels.h"
#include "sky_tool/chart_options.h"
#include "sky_tool/chart_projection.h"
#include "sky_tool/chart_themes.h"

struct LineStyle {
    const ChartPalette* palette = nullptr;
    double scale = 1;
};

// A curve through the points that place gives for t = 0..1 in `steps`
// steps, drawn in its visible runs (a run also ends where the curve jumps
// across the page); the runs are returned.
using CurvePlace = std::function<bool(double t, ChartPoint& p)>;
std::vector<std::vector<ChartPoint>> addCurve(ChartDrawing& d, int steps, const CurvePlace& place,
                                              const ChartStroke& stroke, double jumpPt);

// The grid; labels go into `labels` for the placer where they stand among
// the stars, and are drawn at once where they stand beside the view.
void drawGrid(ChartDrawing& d, const ChartView& v, ChartGrid grid, const LineStyle& s,
              std::vector<LabelRequest>& labels);
void drawEcliptic(ChartDrawing& d, const ChartView& v, const LineStyle& s);
// Which of the figures' parts a chart shows.
struct FigureParts {
    bool lines = true;
    bool names = true;
};

// The figures' lines (when asked), each stopping short of the symbols at
// its ends; returns the labels of their names (when asked) for the placer.
// The figures' points are placed as the catalogue's (of date for the accurate model).
std::vector<LabelRequest> drawFigures(ChartDrawing& d, const ChartView& v, const CataloguePlacer& placer,
                                      const std::vector<ChartMark>& marks, const LineStyle& s,
                                      const FigureParts& parts);
// The view's edge and its compass points, over the sky's lines.
void drawViewEdge(ChartDrawing& d, const ChartView& v, double viewDirectionDeg, const LineStyle& s);
// The room a view keeps about its shape for its compass points and ticks.
double edgeRoomPt(double scale);
