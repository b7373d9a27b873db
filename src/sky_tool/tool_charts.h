// The charts of celovine-sky: one pass of a display of the program, drawn on
// the headless screen exactly as the program draws it.
#pragma once

#include <string>

#include "catalogue/catalogue.h"
#include "sky_tool/tool_options.h"

// Starts the headless backend with no script, trace or pacing of the
// user's, where looks for input find none; false when it cannot start.
bool startQuietHeadless();
// Starts the headless platform and graphics and loads the catalogue and the
// comets; false with the reason in error.
bool startChartScreen(const ToolOptions& options, Catalogue& catalogue, std::string& error);
// Draws the chart on the started screen (clearing it first).
void drawChart(const ToolOptions& options, Catalogue& catalogue);
void stopChartScreen();
