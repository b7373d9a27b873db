// celovine-sky's command line: what to make, where to write it, and the
// place, moment and display options, read with CLI11 into one record.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "shell/data_directory.h"
#include "sky_tool/chart_options.h"
#include "sky_tool/chart_series.h"
#include "sky_tool/tool_values.h"

enum class ToolProduct {
    Horizon,
    Zenith,
    Map,
    Orbits,
    OrbitsEdge,
    Jupiter,
    Sizes,
    Positions,
    RiseSet,
    Distances,
    Tonight,
    Events
};
enum class TableFormat { Text, Csv, Json, Ics };

// The almanac's options: the span of events (local dates), the closest two
// planets count as a conjunction, the lowest altitude worth looking at, and
// objects beyond the bright ones.
struct AlmanacOptions {
    std::optional<CivilMoment> fromDate, toDate;  // --from, --to
    double withinDegrees = 2.0;                   // --within
    double minAltitudeDegrees = 20.0;             // --min-altitude
    std::vector<std::string> objectNames;         // --object, any number of times
};

// The options as given; unset ones leave the settings as they stand.
struct ToolOptions {
    ToolProduct product = ToolProduct::Horizon;
    std::string outputPath;  // empty: tables go to standard output
    TableFormat format = TableFormat::Text;
    bool formatGiven = false;                // --format named it; else the output's ending does
    std::optional<CivilMoment> localMoment;  // --at
    std::optional<CivilMoment> utcMoment;    // --utc
    std::optional<double> latitudeDeg;       // positive north
    std::optional<double> longitudeWestDeg;  // positive west, as the program keeps it
    std::optional<int> zoneMinutesWest;      // --zone, turned to the program's sense
    std::optional<std::string> rule;         // --rule
    std::optional<std::string> zoneName;     // --tz
    std::optional<int> days;                 // --days: the same local time on this many dates
    std::optional<int> everySeconds;         // --every, with --until: a row of moments
    std::optional<CivilMoment> until;        // in the moment's own time (local, or Greenwich with --utc)
    std::string settingsPath;
    std::optional<double> directionDeg;
    std::optional<double> zenithAngleDeg;
    std::optional<MapWindowEdges> window;
    std::optional<std::vector<double>> cutoffs;
    std::optional<bool> outlines;  // --outlines, --no-outlines; unset: the style's own choice
    bool verbose = false;          // --verbose: the place and moment used, on standard error
    std::optional<int> symbolSet;
    const ToolMode* mode = nullptr;  // nullptr: the mode the graphics layer detects
    std::string dataFolder;
    // What applyToolSettings makes of the options: the settings record (the
    // defaults, a save file, then the options) and the data folder found
    // from dataFolder, CELOVINE or the installed data.
    Settings settings;
    DataPaths data;
    std::optional<bool> accurateEphemeris;  // --ephemeris; unset: CELOVINE_EPHEMERIS as the program reads it
    ChartOptions chart;                 // the chart style's options (--style screen: the program's screen)
    AlmanacOptions almanac;             // tonight and events
    std::optional<ChartSeries> series;  // --every and --until: a chart for each moment
};

// The most dates --days takes and the most moments a table may hold.
constexpr int kMostTableDays = 3660;
constexpr int kMostTableMoments = 10000;

bool isChart(ToolProduct product);
// Tonight's plan and the events of a span.
bool isAlmanac(ToolProduct product);
// The three sky views draw the catalogue's stars; the other charts and the
// tables draw only the Sun, the Moon, the planets and the comet file.
bool drawsStars(ToolProduct product);
const char* productName(ToolProduct product);

enum class ParseOutcome { Run, Done, Refused };
// Reads the command line. Done after --help or --version (printed on
// standard output); Refused after one line on standard error naming the
// option and what it accepts.
ParseOutcome parseToolOptions(int argumentCount, char** arguments, ToolOptions& options);
