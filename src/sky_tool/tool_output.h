// Where celovine-sky writes and in what form: a chart's type and a table's
// form follow the output's ending; standard output ("-", or no -o for a
// table) and special files (FIFOs, devices) are written as they are.
#pragma once

#include <string>

#include "sky_tool/tool_options.h"

enum class ChartFile { Png, Svg, Pdf };

// The output whole or not at all (a temporary file beside it, renamed over
// it); standard output, FIFOs and devices are written as they are. False
// with the failure's text.
bool writeOutput(const std::string& path, const std::string& bytes, std::string& error);
// True for standard output: no -o, or "-".
bool writesStandardOutput(const std::string& path);
// A chart's type from the ending of -o; "-" and a special file without one
// of the endings take PNG. False with the refusal's text otherwise.
bool chooseChartFile(const std::string& path, ChartFile& file, std::string& error);
// A table's form: --format, else the ending (.txt, .csv, .json); text for
// standard output and names without an ending. False, with the refusal's
// text, for an ending that fits no table form or contradicts --format.
bool chooseTableFormat(const ToolOptions& options, TableFormat& format, std::string& error);
