// celovine-sky's almanac: tonight's plan and the events of a span for the
// place and zone of the settings, written as text, CSV, JSON or a calendar file.
#pragma once

#include <string>

#include "sky_tool/tool_options.h"

// After applyToolSettings: the output's bytes, or false with the reason.
bool almanacOutput(const ToolOptions& options, std::string& bytes, std::string& error);
