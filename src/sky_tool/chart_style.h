// celovine-sky's chart style: a chart made to be read and printed, drawn
// from the settings of the run and the chart options, written as PNG, SVG
// or PDF. The catalogue and the comets must be loaded.
#pragma once

#include <string>

#include "catalogue/catalogue.h"
#include "sky_tool/chart_page.h"
#include "sky_tool/tool_options.h"

// The charts the style draws (the others are drawn as the program's screen).
bool hasChartStyle(ToolProduct product);
// The file's bytes; empty with the reason in error.
std::string styledChart(const ToolOptions& options, const Catalogue& catalogue, ChartFormat format,
                        std::string& error);
