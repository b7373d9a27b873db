// Reading the chart style's options.
#include "sky_tool/chart_options.h"

#include <strings.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "sky_tool/chart_papers.h"
#include "sky_tool/tool_values.h"

namespace {

// Turns the chart options from text into typed values in two steps: CLI11 stores the raw texts and
// flags, and readChartOptions checks them after parsing. Words are looked up in tables and numbers
// are held to a range; an empty text means the option was not given and leaves its default alone.
// The first text refused prints one line, and the false returned here is passed straight up, so
// later options are not looked at. The pixel size is read by a separate function that prints
// nothing.
bool refuse(const char* option, const std::string& text, const std::string& accepted) {
    std::fprintf(stderr, "celovine-sky: %s %s: %s\n", option, quoted(text).c_str(), accepted.c_str());
    return false;
}

bool readNumber(const std::string& text, double low, double high, double& value) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so "150dpi" is refused by the end test.
    // Empty text needs its own test, since its end is also '\0'. isfinite refuses "nan", which
    // would pass both range comparisons.
    if (text.empty() || *end != '\0' || !std::isfinite(v) || v < low || v > high) return false;
    value = v;
    return true;
}

// "A4", "a4-landscape", "letter-portrait".
bool readPaper(const std::string& text, ChartOptions& o) {
    std::string name = text;
    bool landscape = false;
    for (const char* ending : {"-landscape", "-portrait"}) {
        const std::string e = ending;
        // The name must be longer than the ending, so a bare "-landscape" is not cut down to
        // nothing. "a4-landscape" has 12 characters, loses 10 and leaves "a4".
        if (name.size() > e.size() && strcasecmp(name.c_str() + name.size() - e.size(), ending) == 0) {
            // Compares the loop's own spelling, not the user's, so "A4-LANDSCAPE" also turns the
            // page.
            landscape = e == "-landscape";
            name.resize(name.size() - e.size());
        }
    }
    for (const PaperSize& paper : kPaperSizes)
        if (strcasecmp(paper.name, name.c_str()) == 0) {
            // Points into the constant table, so nothing has to be freed or kept alive.
            o.paper = &paper;
            o.landscape = landscape;
            return true;
        }
    return false;
}

// N is deduced from the table's length. The match is exact in case, unlike that of paper names,
// and value changes only on a match.
template <typename T, size_t N>
bool readWord(const std::string& text, const std::pair<const char*, T> (&words)[N], T& value) {
    for (const auto& [word, meaning] : words)
        if (text == word) {
            value = meaning;
            return true;
        }
    return false;
}

// The accepted words are repeated in the refusals in readWords and in the help texts; a new word
// has to be added there too.
constexpr std::pair<const char*, ChartStyle> kStyles[] = {{"chart", ChartStyle::Chart},
                                                          {"screen", ChartStyle::Screen}};
constexpr std::pair<const char*, ChartTheme> kThemes[] = {
    {"print", ChartTheme::Print}, {"night", ChartTheme::Night}, {"red", ChartTheme::Red}};
constexpr std::pair<const char*, LabelAmount> kLabels[] = {
    {"none", LabelAmount::None}, {"some", LabelAmount::Some}, {"all", LabelAmount::All}};
constexpr std::pair<const char*, ChartGrid> kGrids[] = {
    {"altaz", ChartGrid::AltAz}, {"radec", ChartGrid::RaDec}, {"none", ChartGrid::None}};

bool readWords(const RawChartOptions& raw, ChartOptions& o) {
    // Theme and grid are optional fields, which cannot bind to readWord's T&, so they are read
    // into plain values and copied only if given. An empty optional still tells later code that
    // the default applies.
    ChartTheme theme{};
    ChartGrid grid{};
    if (!raw.style.empty() && !readWord(raw.style, kStyles, o.style))
        return refuse("--style", raw.style, "chart or screen");
    if (!raw.theme.empty() && !readWord(raw.theme, kThemes, theme))
        return refuse("--theme", raw.theme, "print, night or red");
    if (!raw.theme.empty()) o.theme = theme;
    if (!raw.labels.empty() && !readWord(raw.labels, kLabels, o.labels))
        return refuse("--labels", raw.labels, "none, some or all");
    if (!raw.grid.empty() && !readWord(raw.grid, kGrids, grid))
        return refuse("--grid", raw.grid, "altaz, radec or none");
    if (!raw.grid.empty()) o.grid = grid;
    return true;
}

bool readNumbers(const RawChartOptions& raw, ChartOptions& o) {
    // Shared by the three numbers below, so each is copied out before the next is read.
    double value = 0;
    if (!raw.paper.empty() && !readPaper(raw.paper, o))
        return refuse("--paper", raw.paper, "A4, A3, A5, letter or legal, with -landscape or -portrait");
    if (!raw.dpi.empty() && !readNumber(raw.dpi, 10, 1200, value))
        return refuse("--dpi", raw.dpi, "dots per inch, 10 to 1200");
    if (!raw.dpi.empty()) o.dpi = value;
    if (!raw.limit.empty() && !readNumber(raw.limit, -2, 20, value))
        return refuse("--limit", raw.limit, "the faintest magnitude shown, -2 to 20");
    // The test for a given text is needed here too: after "--dpi 300" without --limit, value still
    // holds 300.
    if (!raw.limit.empty()) o.limitMag = value;
    if (!raw.field.empty() && !readNumber(raw.field, 0.1, 180, value))
        return refuse("--fov", raw.field, "the field of view in degrees, 0.1 to 180");
    if (!raw.field.empty()) o.fieldDeg = value;
    return true;
}

}  // namespace

// CLI11 keeps references to raw's members and writes them while parsing, so raw must outlive the
// parse.
void addChartOptions(CLI::App& app, RawChartOptions& raw) {
    app.add_option("--style", raw.style,
                   "chart (default: a chart to read and print) or screen (the program's own screen)")
        ->type_name("STYLE");
    app.add_option("--paper", raw.paper, "chart page: A4, A3, A5, letter, legal; add -landscape to turn it")
        ->type_name("PAPER");
    app.add_option("--dpi", raw.dpi, "dots per inch of a PNG on paper (default 150)")->type_name("DPI");
    app.add_option("--theme", raw.theme, "print (black on white, default for PDF), night (default), red")
        ->type_name("THEME");
    app.add_option("--limit", raw.limit, "the faintest star magnitude drawn on a chart")->type_name("MAG");
    app.add_option("--labels", raw.labels, "names on a chart: none, some (default) or all")
        ->type_name("LABELS");
    app.add_option("--grid", raw.grid, "coordinate grid: altaz, radec or none")->type_name("GRID");
    app.add_option("--center", raw.centre,
                   "map: centre on an object (M31, Vega, Mars) or RA,DEC (hours,degrees)")
        ->type_name("NAME");
    app.add_option("--fov", raw.field, "map: the field of view in degrees (with --center)")
        ->type_name("DEGREES");
    app.add_flag("--mirror", raw.mirror, "chart: left and right swapped, as a star diagonal shows it");
    app.add_flag("--flip", raw.flip, "chart: top and bottom swapped (with --mirror: turned, as a telescope)");
    app.add_option("--place-name", raw.placeName, "the place's name for a chart's title")->type_name("NAME");
}

bool readChartOptions(const RawChartOptions& raw, ChartOptions& o) {
    // On false, o may already hold some of the new values.
    if (!readWords(raw, o) || !readNumbers(raw, o)) return false;
    o.mirror = raw.mirror;
    o.flip = raw.flip;
    // Copied unchecked; whether it names an object or a position is not decided here.
    o.centre = raw.centre;
    o.placeName = raw.placeName;
    return true;
}

bool readPixelSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    char* end = nullptr;
    const long w = std::strtol(text.c_str(), &end, 10);
    // Base 10 makes "0x900" a width of 0, not a hexadecimal number. The number must end exactly at
    // the x, so "12a0x900" fails here.
    if (end != text.c_str() + x) return false;
    const long h = std::strtol(text.c_str() + x + 1, &end, 10);
    // strtol returns its extreme values on overflow, which the range refuses before the casts to
    // int. A missing width reads as 0 and is refused as too small.
    if (*end != '\0' || x + 1 == text.size() || w < 16 || h < 16 || w > 20000 || h > 20000) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
