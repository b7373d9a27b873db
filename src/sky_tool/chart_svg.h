// A chart's drawing as an SVG file: shapes as paths and ellipses, text as
// real <text> elements in the chart's face (searchable and selectable), the
// objects' names as tooltips. The page is the drawing's size in points, or
// in millimetres for a paper chart.
#pragma once

#include <string>

#include "sky_tool/chart_drawing.h"

std::string chartSvg(const ChartDrawing& drawing, bool paperInMillimetres);
