// The moments of one celovine-sky table: the settings' moment alone, or a
// range of them (--days, --every with --until).
#pragma once

#include <string>
#include <vector>

#include "core/date_time.h"
#include "sky_tool/tool_options.h"

// The Greenwich moments from first (the settings' moment) on: with --days
// the same local clock time on each of the dates (a time the spring change
// skips is read as the clock before it reads it), with --every each step up
// to --until. False with a one-line reason when the range is empty or holds
// more than kMostTableMoments.
bool tableMoments(const ToolOptions& o, const DateTime& first, int zoneHoursWest, std::vector<DateTime>& out,
                  std::string& error);
