// The options of celovine-sky through CLI11: every value is taken as text and
// read by the tool's own readers, so that a refusal names the option and
// what it accepts in one line.
#include "sky_tool/tool_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "platform/printable_text.h"
#include "sky_tool/option_suggestion.h"

namespace {

// Turns the command line into a ToolOptions, or into one line on standard error saying what was
// refused. CLI11 copies the words into RawOptions as plain text; readValues then gives each text
// to a reader that fills its slot in ToolOptions, and the first refusal ends the run. The checks
// that compare options come after that, since they need both the raw texts, to see what was given,
// and the values read. parseToolOptions holds this order together, and the later steps rely on the
// earlier ones having passed.
constexpr const char* kProgramName = "celovine-sky";

// Ties the word typed on the command line to its product. The same rows serve the help text, the
// reading of the word and productName.
struct ProductName {
    const char* name;
    ToolProduct product;
};
// The order here is the order of the help and of the refusal's list. A product without a row can
// be neither asked for nor named.
constexpr ProductName kProducts[] = {
    {"horizon", ToolProduct::Horizon},
    {"zenith", ToolProduct::Zenith},
    {"map", ToolProduct::Map},
    {"orbits", ToolProduct::Orbits},
    {"orbits-edge", ToolProduct::OrbitsEdge},
    {"jupiter", ToolProduct::Jupiter},
    {"sizes", ToolProduct::Sizes},
    {"positions", ToolProduct::Positions},
    {"riseset", ToolProduct::RiseSet},
    {"distances", ToolProduct::Distances},
    {"tonight", ToolProduct::Tonight},
    {"events", ToolProduct::Events},
};

// Joins the names with a bar before each one but the first: "horizon|zenith|map" and so on.
std::string productList() {
    std::string list;
    for (const ProductName& p : kProducts) list += (list.empty() ? "" : "|") + std::string(p.name);
    return list;
}

// The texts as CLI11 leaves them; each is read after parsing.
struct RawOptions {
    // An empty string means the option was not given, which is what the later checks test. CLI11
    // writes into these members by reference, so the struct has to outlive the parse.
    std::string product, output, format, at, utc, lat, lon, zone, rule, tz, settings, direction, angle,
        window, cutoffs, symbols, mode, size, data, ephemeris, from, to, within, minAltitude, days, every,
        until;
    // The one option that may be repeated, so its values gather in a list.
    std::vector<std::string> objects;
    RawChartOptions chart;
};

// The shared form of a refusal: program, option, the text as typed, then what is accepted. So
// --symbols 7 is answered with "0, 1 or 2" after the quoted 7. It goes to standard error because
// standard output may be carrying the table or the chart.
void refuse(const std::string& option, const std::string& text, const std::string& accepted) {
    std::fprintf(stderr, "%s: %s %s: %s\n", kProgramName, option.c_str(), quoted(text).c_str(),
                 accepted.c_str());
}

// Declared ahead because readValues calls it and its body stands further down.
bool readAlmanacOptions(const RawOptions& raw, AlmanacOptions& a);

// One option's reading: the option's name, its text, the reader, and what
// the refusal says is accepted.
struct ValueCheck {
    // Also the name the user sees in the refusal, so it is spelled with its dashes.
    const char* option;
    // A reference into RawOptions, not a copy: a check may not outlive the RawOptions it was built
    // from.
    const std::string& text;
    // Stores the value where it belongs and returns true, or returns false to have the text
    // refused.
    std::function<bool(const std::string&)> read;
    // An owned string, as some of these texts are put together at run time from mode names or
    // limits.
    std::string accepted;
};

// Reads a whole decimal number from low to high, both included, and leaves value alone on failure.
// With the range 0 to 2, "2" passes, while "3" is out of range and "2x" stops at the x.
bool readInteger(const std::string& text, int low, int high, int& value) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // The empty text needs its own test: strtol converts nothing there, yet end points at the
    // terminating zero just as after a complete number. A number too large for long comes back
    // clamped to the limit of long and so fails the small ranges asked for here.
    if (text.empty() || *end != '\0' || v < low || v > high) return false;
    value = static_cast<int>(v);
    return true;
}

// The counterpart of readInteger for fractions, with the same rules: the whole text must be a
// number, the bounds are included, and value changes only on success.
bool readReal(const std::string& text, double low, double high, double& value) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // strtod also reads "nan" and "inf". A NaN compares false with both bounds and would slip
    // through the range test, so isfinite has to catch it.
    if (text.empty() || *end != '\0' || !std::isfinite(v) || v < low || v > high) return false;
    value = v;
    return true;
}

// Matches the whole word exactly, capitals included; product is untouched when nothing matches.
bool readProduct(const std::string& text, ToolProduct& product) {
    for (const ProductName& p : kProducts)
        if (text == p.name) {
            product = p.product;
            return true;
        }
    return false;
}

// Accepts "ics" whatever the product is, because only the word is read here. Without --format the
// function is not called and format keeps the value it had.
bool readFormat(const std::string& text, TableFormat& format) {
    if (text == "text")
        format = TableFormat::Text;
    else if (text == "csv")
        format = TableFormat::Csv;
    else if (text == "json")
        format = TableFormat::Json;
    else if (text == "ics")
        format = TableFormat::Ics;
    else
        return false;
    return true;
}

// Reads into locals first, so that a refused size leaves the chart's width and height as they
// were.
bool readChartSize(const std::string& text, ChartOptions& chart) {
    int width = 0, height = 0;
    if (!readPixelSize(text, width, height)) return false;
    chart.widthPx = width;
    chart.heightPx = height;
    return true;
}

// Wraps a reader of a plain T so that it fills an optional: the slot is set only when the reader
// succeeds, and an empty slot goes on meaning "not given". The slot is captured by reference and
// must outlive the returned function. T is written out at each call because it cannot be deduced
// from a lambda passed as a std::function.
template <typename T>
std::function<bool(const std::string&)> into(std::optional<T>& slot,
                                             std::function<bool(const std::string&, T&)> read) {
    return [&slot, read](const std::string& text) {
        T value{};
        if (!read(text, value)) return false;
        slot = value;
        return true;
    };
}

// Builds the table of checks that readValues walks. The readers write into o and the texts are
// read from raw, so the table is good only while both live. Which --size reader goes in depends on
// o.chart.style at this moment: a display mode for the screen style, free pixels otherwise. The
// chart options must therefore have been read before this call.
std::vector<ValueCheck> valueChecks(const RawOptions& raw, ToolOptions& o) {
    const std::string modes = "one of " + modeNameList();
    return {
        {"--at", raw.at, into<CivilMoment>(o.localMoment, readMoment),
         "a local time 'YYYY-MM-DD HH:MM[:SS]', years 1000 to 9999"},
        {"--utc", raw.utc, into<CivilMoment>(o.utcMoment, readMoment),
         "a Greenwich time 'YYYY-MM-DD HH:MM[:SS]', years 1000 to 9999"},
        {"--lat", raw.lat, into<double>(o.latitudeDeg, readLatitude),
         "degrees with N or S (45.05N), or signed degrees, north positive, inside -90 to 90"},
        {"--lon", raw.lon, into<double>(o.longitudeWestDeg, readLongitude),
         "degrees with E or W (93.21W), or signed degrees, east positive, -180 to 180"},
        {"--zone", raw.zone, into<int>(o.zoneMinutesWest, readZoneOffset),
         "hours ahead of Greenwich, east positive, -12 to 14, in quarters of an hour (-6 for US Central, "
         "5.5 or 5:30 for India)"},
        {"--days", raw.days,
         into<int>(o.days, [](const std::string& t, int& v) { return readInteger(t, 1, kMostTableDays, v); }),
         "a number of dates, 1 to " + std::to_string(kMostTableDays)},
        {"--every", raw.every, into<int>(o.everySeconds, readTimeStep),
         "a step of time: a whole number with s, m, h or d (30m, 1h, 1d), up to 366 days"},
        {"--until", raw.until, into<CivilMoment>(o.until, readSeriesEnd),
         "the last moment 'YYYY-MM-DD HH:MM[:SS]' or a date YYYY-MM-DD (its end), local time (Greenwich time "
         "with --utc)"},
        {"--rule", raw.rule,
         into<std::string>(o.rule,
                           [](const std::string& t, std::string& v) {
                               // The three numbers are only there to satisfy readRuleName; what is
                               // kept is the rule's name, once it is known to be readable.
                               int a, b, c;
                               if (!readRuleName(t, a, b, c)) return false;
                               v = t;
                               return true;
                           }),
         "usa, european, australian or none"},
        {"--direction", raw.direction, into<double>(o.directionDeg, readDirection),
         "a compass point (N, NNE, NE, ... NNW) or degrees of azimuth 0 to 360"},
        {"--angle", raw.angle,
         into<double>(o.zenithAngleDeg,
                      [](const std::string& t, double& v) { return readReal(t, 0.0, 89.0, v); }),
         "the lowest altitude the zenith view shows, degrees 0 to 89"},
        {"--window", raw.window, into<MapWindowEdges>(o.window, readMapWindow),
         "RA1,RA2,DEC1,DEC2: the left (east) and right (west) edges in hours 0 to 24, right ascension "
         "falling from left to right (24,0 is the whole sky), then the top and bottom in degrees, top above "
         "bottom"},
        {"--cutoffs", raw.cutoffs,
         into<std::vector<double>>(o.cutoffs,
                                   [](const std::string& t, std::vector<double>& v) {
                                       // The list must be read before its elements are compared,
                                       // and && keeps that order. Equal neighbours pass: 4,4,6 is
                                       // accepted and 5,4,6 is refused.
                                       return readNumberList(t, 3, v) && v[0] <= v[1] && v[1] <= v[2];
                                   }),
         "three magnitudes M1,M2,M3, each at least the one before"},
        {"--symbols", raw.symbols,
         into<int>(o.symbolSet, [](const std::string& t, int& v) { return readInteger(t, 0, 2, v); }),
         "0, 1 or 2"},
        {"--mode", raw.mode, [&o](const std::string& t) { return (o.mode = findModeByName(t)) != nullptr; },
         modes},
        {"--ephemeris", raw.ephemeris,
         into<bool>(o.accurateEphemeris,
                    [](const std::string& t, bool& v) {
                        // Both words are tested before the value is set, so a misspelt "accurate"
                        // is refused instead of quietly meaning classic.
                        if (t != "classic" && t != "accurate") return false;
                        v = t == "accurate";
                        return true;
                    }),
         "classic or accurate"},
        o.chart.style == ChartStyle::Screen
            ? ValueCheck{"--size", raw.size,
                         [&o](const std::string& t) { return (o.mode = findModeBySize(t)) != nullptr; },
                         "one of " + modeSizeList() + " (with --style screen)"}
            : ValueCheck{"--size", raw.size, [&o](const std::string& t) { return readChartSize(t, o.chart); },
                         "WxH in pixels, 16 to 20000 each (640x480)"},
    };
}

// Reads each text into o and stops at the first one refused, so o may be half filled when this
// returns false. Texts that are empty count as not given, which holds because valuesGiven has
// already turned away options with an empty value.
bool readValues(const RawOptions& raw, ToolOptions& o) {
    // Comes first because the chart style read here decides how valueChecks reads --size.
    if (!readChartOptions(raw.chart, o.chart)) return false;
    if (!readProduct(raw.product, o.product)) {
        refuse("what to make", raw.product, productList());
        return false;
    }
    if (!raw.format.empty() && !readFormat(raw.format, o.format)) {
        refuse("--format", raw.format, "text, csv or json, or ics for tonight and events");
        return false;
    }
    if (!readAlmanacOptions(raw, o.almanac)) return false;
    // Keeps "--format text" apart from no --format at all, which o.format alone cannot show if
    // text is also its starting value.
    o.formatGiven = !raw.format.empty();
    for (const ValueCheck& check : valueChecks(raw, o)) {
        // An option left out is skipped before its reader runs, so its slot stays empty.
        if (check.text.empty() || check.read(check.text)) continue;
        refuse(check.option, check.text, check.accepted);
        return false;
    }
    o.outputPath = raw.output;
    o.settingsPath = raw.settings;
    o.dataFolder = raw.data;
    // Only the text is passed on; the name is not looked up in the time zone database here.
    o.zoneName = raw.tz.empty() ? std::nullopt : std::optional<std::string>(raw.tz);
    return true;
}

// The chart style's options that the screen style has no use for, and
// what goes with the sky map alone.
bool chartOptionsConsistent(const RawOptions& raw, const ToolOptions& o) {
    const RawChartOptions& c = raw.chart;
    // --size is left out of this list because both styles take it, each with its own reading. A
    // new option that only the chart style uses needs a row here, or the screen style would ignore
    // it without a word.
    const std::pair<const char*, bool> chartOnly[] = {
        {"--paper", !c.paper.empty()},
        {"--dpi", !c.dpi.empty()},
        {"--theme", !c.theme.empty()},
        {"--limit", !c.limit.empty()},
        {"--labels", !c.labels.empty()},
        {"--grid", !c.grid.empty()},
        {"--center", !c.centre.empty()},
        {"--fov", !c.field.empty()},
        {"--mirror", c.mirror},
        {"--flip", c.flip},
        {"--place-name", !c.placeName.empty()},
    };
    for (const auto& [option, given] : chartOnly)
        if (given && o.chart.style == ChartStyle::Screen) {
            std::fprintf(stderr, "%s: %s draws a chart; --style screen draws the program's screen\n",
                         kProgramName, option);
            return false;
        }
    // A chart of another product, or a table, has no use for a centre and field, so these two are
    // tied to the map by product as well as by style.
    if ((!c.centre.empty() || !c.field.empty()) && o.product != ToolProduct::Map) {
        std::fprintf(stderr, "%s: --center and --fov make a finder chart of the sky map: celovine-sky map\n",
                     kProgramName);
        return false;
    }
    // Both would settle the size of the chart.
    if (!c.paper.empty() && !raw.size.empty()) {
        std::fprintf(stderr, "%s: --paper and --size cannot be given together\n", kProgramName);
        return false;
    }
    return true;
}

// Pairs of options that cannot go together, and what a chart needs.
bool consistent(const RawOptions& raw, const ToolOptions& o) {
    // Prints the pair and returns false, so that a check can end with "return clash(...)".
    auto clash = [](const char* a, const char* b) {
        std::fprintf(stderr, "%s: %s and %s cannot be given together\n", kProgramName, a, b);
        return false;
    };
    if (!raw.at.empty() && !raw.utc.empty()) return clash("--at", "--utc");
    // A zone from the system's database brings its own offset and summer-time changes, which
    // --zone or --rule could contradict.
    if (!raw.tz.empty() && !raw.zone.empty()) return clash("--tz", "--zone");
    if (!raw.tz.empty() && !raw.rule.empty()) return clash("--tz", "--rule");
    // With the screen style both options choose o.mode, and the one read later would silently win.
    if (!raw.mode.empty() && !raw.size.empty()) return clash("--mode", "--size");
    if (!raw.days.empty() && !raw.every.empty()) return clash("--days", "--every");
    // True when exactly one of the two was given: a step without an end, or an end without a step.
    if (raw.every.empty() != raw.until.empty()) {
        std::fprintf(stderr, "%s: --every and --until go together: --every 1h --until 'YYYY-MM-DD HH:MM'\n",
                     kProgramName);
        return false;
    }
    const bool range = !raw.days.empty() || !raw.every.empty();
    // True for a chart without --days, whether or not --every is there, so it only matters
    // together with range. "map --every 1h" gets past the next test, while "map --days 3" and
    // "tonight --every 1h" are refused.
    const bool chartSeries = isChart(o.product) && raw.days.empty();
    if (range && !chartSeries && o.product != ToolProduct::Positions && o.product != ToolProduct::RiseSet &&
        o.product != ToolProduct::Distances) {
        std::fprintf(stderr,
                     "%s: --days and --every make the tables positions, riseset and distances (--every a "
                     "series of charts too)\n",
                     kProgramName);
        return false;
    }
    // Tables may go to standard output without -o, but a chart's file type follows the ending of
    // its name, so a chart has to have one.
    if (isChart(o.product) && o.outputPath.empty()) {
        std::fprintf(stderr,
                     "%s: %s needs -o FILE ending in .png, .svg or .pdf (- for PNG on standard output)\n",
                     kProgramName, productName(o.product));
        return false;
    }
    // The product's name takes the place of the second option, so the message reads "--format and
    // map cannot be given together".
    if (isChart(o.product) && !raw.format.empty()) return clash("--format", productName(o.product));
    // A notice only; the map is still drawn as asked. Right ascension falls from left to right, so
    // a window of 2,10 runs from 2h down through 0h to 10h, 16 hours wide, and the message offers
    // 10,2 for the 8 hours between. A window of 2,20 also crosses 0h but is only 6 hours wide, so
    // nothing is said.
    if (o.window && o.window->raLeftHours < o.window->raRightHours && mapWidthHours(*o.window) > 12.0)
        std::fprintf(stderr,
                     "%s: --window %s: right ascension falls from the left edge to the right, so the map "
                     "spans %g hours across 0h (%g,%g for the %g hours between)\n",
                     kProgramName, quoted(raw.window).c_str(), mapWidthHours(*o.window),
                     o.window->raRightHours, o.window->raLeftHours, 24.0 - mapWidthHours(*o.window));
    return chartOptionsConsistent(raw, o);
}

// Reads the options of the almanac products whatever the product is. Those not given leave the
// values already in a.
bool readAlmanacOptions(const RawOptions& raw, AlmanacOptions& a) {
    auto date = [](const std::string& text, std::optional<CivilMoment>& slot) {
        CivilMoment m;
        // A date is read by the reader of moments with midnight added, so dates and moments follow
        // the same rules for years and calendar days.
        if (!readMoment(text + " 00:00", m)) return false;
        slot = m;
        return true;
    };
    if (!raw.from.empty() && !date(raw.from, a.fromDate)) {
        refuse("--from", raw.from, "a local date YYYY-MM-DD, years 1000 to 9999");
        return false;
    }
    if (!raw.to.empty() && !date(raw.to, a.toDate)) {
        refuse("--to", raw.to, "a local date YYYY-MM-DD, years 1000 to 9999");
        return false;
    }
    // Can write straight into a, because readReal changes its target only on success.
    if (!raw.within.empty() && !readReal(raw.within, 0.01, 20.0, a.withinDegrees)) {
        refuse("--within", raw.within, "degrees 0.01 to 20");
        return false;
    }
    if (!raw.minAltitude.empty() && !readReal(raw.minAltitude, 0.0, 80.0, a.minAltitudeDegrees)) {
        refuse("--min-altitude", raw.minAltitude, "degrees 0 to 80");
        return false;
    }
    a.objectNames = raw.objects;
    return true;
}

// --every and --until for a chart: from a moment given, to files the -o
// pattern names apart.
bool readSeriesOptions(ToolOptions& o) {
    // Tables with --every pass through here unchanged; their step and end stay in everySeconds and
    // until. For a chart, consistent has already made sure that the two come as a pair and that -o
    // was given.
    if (!isChart(o.product) || !o.everySeconds || !o.until) return true;
    auto refuseSeries = [](const char* why) {
        std::fprintf(stderr, "%s: %s\n", kProgramName, why);
        return false;
    };
    // At most one of the two is set, as --at and --utc together were refused before. A table may
    // start from now, but a chart series has to be given its start.
    const std::optional<CivilMoment>& start = o.localMoment ? o.localMoment : o.utcMoment;
    if (!start) return refuseSeries("--every needs the first chart's moment in --at or --utc");
    // Without a conversion in the name, each chart of the series would be written over the one
    // before.
    if (o.outputPath.find('%') == std::string::npos)
        return refuseSeries(
            "--every needs -o with the moment in its name ('chart-%Y%m%d.png', strftime's conversions), so "
            "that each chart has a file of its own");
    const ChartSeries series{*o.everySeconds, *o.until};
    // The moments are worked out only to learn whether there are any; an empty list stands for
    // both an end before the start and a series that is too long.
    if (seriesMoments(*start, series).empty())
        return refuseSeries("--until is before the first moment, or the series would pass 100000 charts");
    // Set only after the checks, so a series that is present is known to have at least one moment.
    o.series = series;
    return true;
}

// These set their value names as they are added, unlike the options in addOptions, which take
// theirs from a table.
void addAlmanacOptions(CLI::App& app, RawOptions& raw) {
    app.add_option("--from", raw.from, "events: the first local date, YYYY-MM-DD (default today)")
        ->type_name("DATE");
    app.add_option("--to", raw.to, "events: the last local date, YYYY-MM-DD (default a month on)")
        ->type_name("DATE");
    app.add_option("--within", raw.within,
                   "events: two planets closer than this are a conjunction (default 2)")
        ->type_name("DEGREES");
    app.add_option("--min-altitude", raw.minAltitude,
                   "tonight: the lowest altitude worth looking at (default 20)")
        ->type_name("DEGREES");
    app.add_option("--object", raw.objects,
                   "tonight: an object of the catalogue besides the bright ones (M51, "
                   "NGC7000, Vega); positions: rows for the catalogue objects whose names match "
                   "(* and ? are wild); may be given again")
        ->type_name("NAME");
}

// --outlines and --no-outlines as given.
struct OutlineFlags {
    // Two flags, not one, so that neither given can be told apart from --no-outlines.
    bool on = false, off = false;
};

// Registers the options and binds them to raw and outlines, which must both outlive the parse.
// Values are bound as strings even where a number is wanted, so CLI11 does not judge them itself
// and the refusal stays with the readers.
void addOptions(CLI::App& app, RawOptions& raw, OutlineFlags& outlines) {
    app.add_option("what", raw.product, "what to make: " + productList())->required();
    app.add_option("-o,--output", raw.output,
                   "the file to write; a chart's type follows its ending (.png, .svg, .pdf), a table's "
                   "form too (.txt, .csv, .json); - or no -o for a table is standard output");
    app.add_option("--format", raw.format,
                   "a table's form: text (default), csv, json, or ics (tonight, events)");
    app.add_option("--at", raw.at,
                   "the moment, local time of the place: 'YYYY-MM-DD HH:MM[:SS]' (default now)");
    app.add_option("--utc", raw.utc, "the moment as Greenwich time: 'YYYY-MM-DD HH:MM[:SS]'");
    app.add_option("--days", raw.days,
                   "a table for the same local time on N dates, one row per body and date");
    app.add_option("--every", raw.every,
                   "with --until: a table, or a chart, every step (30m, 1h, 1d) from the moment; each chart "
                   "goes to the file the -o pattern names for its moment ('chart-%Y%m%d.png')");
    app.add_option("--until", raw.until,
                   "with --every: the last moment, as --at (or as --utc when given), or a date (its end)");
    app.add_option("--lat", raw.lat, "latitude: 45.05N, 33.9S, or signed degrees (north positive)");
    app.add_option("--lon", raw.lon, "longitude: 93.21W, 18.4E, or signed degrees (EAST positive)");
    app.add_option("--zone", raw.zone, "time zone, hours ahead of Greenwich (east positive): -6, 1, 5:30");
    app.add_option("--rule", raw.rule, "summer-time rule: usa, european, australian or none");
    app.add_option("--tz", raw.tz, "time zone by name from the system's database (Europe/Paris)");
    app.add_option("--settings", raw.settings, "start from a save file of the program (FILE.mnu)");
    app.add_option("--direction", raw.direction, "horizon view direction: N, NE, ..., or degrees of azimuth");
    app.add_option("--angle", raw.angle, "zenith view: lowest altitude shown, degrees 0 to 89");
    app.add_option("--window", raw.window,
                   "sky map edges RA1,RA2,DEC1,DEC2: left (east) and right (west) in hours, RA falling "
                   "left to right (24,0 is the whole sky), top and bottom in degrees");
    app.add_option("--cutoffs", raw.cutoffs, "the three star magnitude cut-offs M1,M2,M3");
    CLI::Option* outlinesOn =
        app.add_flag("--outlines", outlines.on,
                     "draw the constellation outlines on a sky chart (the chart style always does)");
    // The exclusion makes CLI11 refuse both flags together, so at most one of them is set after a
    // successful parse.
    app.add_flag("--no-outlines", outlines.off, "the chart style without its constellation lines")
        ->excludes(outlinesOn);
    app.add_option("--symbols", raw.symbols, "symbol and colour set 0, 1 or 2");
    app.add_option("--mode", raw.mode, "display mode: " + modeNameList());
    app.add_option("--size", raw.size,
                   "chart size in pixels (any WxH); with --style screen a display size: " + modeSizeList());
    app.add_option("--data", raw.data, "the folder of starfile and cometfil");
    app.add_option("--ephemeris", raw.ephemeris,
                   "accurate (apparent places of date, default) or classic (the program's own model)");
    // The kind of value each option takes, as the help shows it.
    static constexpr std::pair<const char*, const char*> kValueNames[] = {
        {"what", "WHAT"},
        {"--output", "FILE"},
        {"--format", "FORMAT"},
        {"--at", "'DATE TIME'"},
        {"--utc", "'DATE TIME'"},
        {"--lat", "DEGREES"},
        {"--lon", "DEGREES"},
        {"--zone", "HOURS"},
        {"--rule", "RULE"},
        {"--tz", "NAME"},
        {"--days", "N"},
        {"--every", "STEP"},
        {"--until", "'DATE TIME'"},
        {"--settings", "FILE.mnu"},
        {"--direction", "DIRECTION"},
        {"--angle", "DEGREES"},
        {"--window", "RA1,RA2,DEC1,DEC2"},
        {"--cutoffs", "M1,M2,M3"},
        {"--symbols", "SET"},
        {"--mode", "MODE"},
        {"--size", "WxH"},
        {"--data", "DIR"},
        {"--ephemeris", "MODEL"},
    };
    // get_option throws for a name that was not registered, and this runs outside the try block of
    // parseToolOptions. Each row of the table therefore needs its option added above.
    for (const auto& [option, valueName] : kValueNames) app.get_option(option)->type_name(valueName);
    addAlmanacOptions(app, raw);
    addChartOptions(app, raw.chart);
}

// An option given with an empty value ('--lat ""') is refused, not taken as
// one left out.
bool valuesGiven(const CLI::App& app) {
    // Walks the options registered with CLI11 and not RawOptions, because there an empty string
    // looks the same as an option left out. The chart and almanac options are covered this way
    // too.
    for (const CLI::Option* option : app.get_options()) {
        if (option->count() == 0) continue;
        for (const std::string& value : option->results())
            if (value.empty()) {
                refuse(option->get_name(), value, "needs a value");
                return false;
            }
    }
    return true;
}

// The long names of the options, for suggestions.
std::vector<std::string> optionNames(const CLI::App& app) {
    std::vector<std::string> names;
    // CLI11 keeps long names without their dashes, so they are put back to compare with what was
    // typed. The positional "what" has no long name and adds nothing.
    for (const CLI::Option* option : app.get_options())
        for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
    return names;
}

// Words that are no option and no value of one: the first that looks like
// an option is named, with the option it was probably meant to be.
void refuseExtras(const CLI::App& app) {
    // Must not be empty, since front() is taken below when no word has a dash; parseToolOptions
    // checks that before calling.
    const std::vector<std::string> extras = app.remaining();
    // A lone "-" does not count as an option, hence the length test. With the leftovers "foo" and
    // "--latt" it is "--latt" that gets named, as the likelier cause.
    const auto dashed = std::find_if(extras.begin(), extras.end(), [](const std::string& word) {
        return word.size() > 1 && word[0] == '-';
    });
    const std::string first = dashed != extras.end() ? *dashed : extras.front();
    if (dashed == extras.end()) {
        std::fprintf(stderr, "%s: %s was not expected: a value goes after its option (see --help)\n",
                     kProgramName, quoted(first).c_str());
        return;
    }
    const std::string nearest = nearestOption(first, optionNames(app));
    std::fprintf(stderr, "%s: %s is not an option%s (see --help)\n", kProgramName, quoted(first).c_str(),
                 nearest.empty() ? "" : ("; did you mean " + nearest + "?").c_str());
}

// CLI11's own refusal (an unknown option, a missing value) as one line.
int cliRefusal(const CLI::ParseError& e) {
    // Trailing line ends are stripped so that the hint about --help stays on the same line.
    std::string what = e.what();
    while (!what.empty() && what.back() == '\n') what.pop_back();
    std::fprintf(stderr, "%s: %s (see --help)\n", kProgramName,
                 plat::printableText(what, 2 * plat::kShownSettingBytes).c_str());
    return 0;
}

}  // namespace

// Lists the tables and takes everything else as a chart. A new table product must be added here,
// or consistent would demand -o for it and refuse --format.
bool isChart(ToolProduct product) {
    return product != ToolProduct::Positions && product != ToolProduct::RiseSet &&
           product != ToolProduct::Distances && product != ToolProduct::Tonight &&
           product != ToolProduct::Events;
}

// Also decides in loadObjects whether the star file is read: for other products its path is
// cleared.
bool drawsStars(ToolProduct product) {
    return product == ToolProduct::Horizon || product == ToolProduct::Zenith || product == ToolProduct::Map;
}

bool isAlmanac(ToolProduct product) {
    return product == ToolProduct::Tonight || product == ToolProduct::Events;
}

// The names are string literals, so the pointer stays good for the whole run. A product without a
// row gives "", not null, so the result can go straight to printf.
const char* productName(ToolProduct product) {
    for (const ProductName& p : kProducts)
        if (p.product == product) return p.name;
    return "";
}

// Returns Run when options is ready to use, Done when help or the version was printed, and Refused
// otherwise. After Refused, options may hold some of the values and should not be used.
ParseOutcome parseToolOptions(int argumentCount, char** arguments, ToolOptions& options) {
    CLI::App app{"Charts and tables of the sky from the command line.", kProgramName};
    app.set_version_flag("--version", std::string(kProgramName) + " " + CELOVINE_VERSION_TEXT);
    RawOptions raw;
    OutlineFlags outlines;
    addOptions(app, raw, outlines);
    // Bound straight to options, without a raw text, as a flag has no value to read.
    app.add_flag("--verbose", options.verbose, "say on standard error the place and moment used");
    app.allow_extras();  // named by refuseExtras, with a suggestion
    // In CLI11 the calls for help and for the version are themselves kinds of ParseError, so their
    // handlers must stand before the general one, or --help would be reported as a refusal.
    try {
        app.parse(argumentCount, arguments);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", app.help().c_str());
        return ParseOutcome::Done;
    } catch (const CLI::CallForVersion&) {
        std::printf("%s %s\n", kProgramName, CELOVINE_VERSION_TEXT);
        return ParseOutcome::Done;
    } catch (const CLI::ParseError& e) {
        cliRefusal(e);
        return ParseOutcome::Refused;
    }
    if (!app.remaining().empty()) {
        refuseExtras(app);
        return ParseOutcome::Refused;
    }
    // Left empty when neither flag was given, so that each style can keep its own default;
    // drawSkyChart, for one, takes empty as no outlines.
    if (outlines.on || outlines.off) options.outlines = outlines.on;
    // The order matters and || keeps it: empty values are refused before readValues would take
    // them as not given, consistent needs the product and window that readValues sets, and the
    // series check relies on the pairs consistent has accepted.
    if (!valuesGiven(app) || !readValues(raw, options) || !consistent(raw, options) ||
        !readSeriesOptions(options))
        return ParseOutcome::Refused;
    return ParseOutcome::Run;
}
