// A run of charts in one command: from the moment of --at (or --utc) to
// --until, one chart every --every, each written to the file that the -o
// pattern names for its moment (strftime's conversions: 'chart-%Y%m%d.png').
#pragma once

#include <string>
#include <vector>

#include "sky_tool/tool_values.h"

struct ChartSeries {
    int stepSeconds = 0;  // > 0, as --every reads it (readTimeStep)
    CivilMoment until;
};

// The most charts one command makes.
constexpr size_t kMostSeriesCharts = 100000;

// The end: "YYYY-MM-DD" (the end of that day) or "YYYY-MM-DD HH:MM[:SS]".
bool readSeriesEnd(const std::string& text, CivilMoment& until);
// The moments from start to until (both included when the steps meet it),
// counted on the start's own clock; empty when until is before start or
// there would be more than kMostSeriesCharts.
std::vector<CivilMoment> seriesMoments(const CivilMoment& start, const ChartSeries& series);
// The pattern with the moment's date and time put in by strftime's
// conversions; false when the name comes out empty or too long.
bool seriesFileName(const std::string& pattern, const CivilMoment& moment, std::string& name);
