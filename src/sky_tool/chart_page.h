// The page of a chart: its size in points, how many pixels a point takes in
// a PNG, and the areas of the title block, the plot and the legend on it.
#pragma once

#include "sky_tool/chart_drawing.h"
#include "sky_tool/tool_options.h"

enum class ChartFormat { Png, Svg, Pdf };

struct ChartPage {
    double widthPt = 0, heightPt = 0;
    double pixelsPerPoint = 1;  // PNG only
    bool paper = false;         // a paper size: SVG in millimetres
    double scale = 1;           // the text and symbol sizes' factor for the page's size
    ChartBox title, plot, legend;
};

// The page from --size, --paper and --dpi (or --mode's size), with the
// defaults: a PDF on A4 (landscape for the horizon view and the sky map),
// a PNG or SVG of 1200x900 pixels (1200x800 for the horizon view).
ChartPage chartPage(const ToolOptions& options, ChartFormat format);
// The title band made as tall as a heading and that many lines need, the
// plot starting below it.
void fitTitle(ChartPage& page, size_t lines);
