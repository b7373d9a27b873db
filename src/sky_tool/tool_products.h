// The bytes of one celovine-sky output, made in memory: a chart drawn on the
// headless screen (or in the chart style) and a table. Writing them is the
// caller's.
#pragma once

#include <string>

#include "catalogue/catalogue.h"
#include "platform/png_writer.h"
#include "sky_tool/tool_options.h"
#include "sky_tool/tool_output.h"

// Made; Failed (status 1: the output cannot be made); Refused (status 2: an
// option names what cannot be drawn). error says why when not Made.
enum class ProductStatus { Made, Failed, Refused };

// The chart of the applied settings, with the run's catalogue (loaded by the
// first chart and kept for the next ones). A chart in the chart style or a
// vector file loads cairo first, and is not made without it. With picture
// given, a screen-style PNG chart leaves its screen there instead of in
// bytes (a series encodes it while the next charts are drawn).
ProductStatus makeChartBytes(const ToolOptions& options, Catalogue& catalogue, ChartFile file,
                             std::string& bytes, std::string& error,
                             plat::png::IndexedImage* picture = nullptr);
// The table of the applied settings in its form.
ProductStatus makeTableBytes(const ToolOptions& options, TableFormat format, std::string& bytes,
                             std::string& error);
