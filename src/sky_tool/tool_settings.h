// The settings of one celovine-sky run: the compiled-in defaults, then a
// save file of the program (--settings), then the options; and the moment,
// with the clock frozen at it so that a display reading the clock sees it.
#pragma once

#include <string>

#include "sky_tool/tool_options.h"

// Fills the settings record and the options' data paths; false with a
// one-line message in error when a file or value cannot be used.
bool applyToolSettings(ToolOptions& options, std::string& error);

// After applyToolSettings: true unless the chart draws the catalogue's stars
// and the data folder found holds none (error then says how to name one).
bool chartDataFound(const ToolOptions& options, std::string& error);

// The map window of a sky map chart: the --window edges when given, else the
// settings' centre and width for the started mode's pixel aspect.
MapWindowEdges chartMapWindow(const ToolOptions& options, double pixelAspect);
