// The options of celovine-sky's chart style: the style itself, the page
// (pixels or paper and resolution), the theme, the magnitude limit, the
// labels, the grid, a finder chart's centre and field, and the telescope's
// mirror and flip.
#pragma once

#include <optional>
#include <string>

namespace CLI {
class App;
}

enum class ChartStyle { Chart, Screen };
enum class ChartTheme { Print, Night, Red };
enum class LabelAmount { None, Some, All };
enum class ChartGrid { AltAz, RaDec, None };

struct PaperSize {
    const char* name;
    double widthPt, heightPt;  // portrait
};

struct ChartOptions {
    ChartStyle style = ChartStyle::Chart;
    std::optional<int> widthPx, heightPx;  // --size WxH
    const PaperSize* paper = nullptr;      // --paper; nullptr: a page of pixels
    bool landscape = false;
    std::optional<double> dpi;
    std::optional<ChartTheme> theme;
    std::optional<double> limitMag;
    LabelAmount labels = LabelAmount::Some;
    std::optional<ChartGrid> grid;
    bool mirror = false, flip = false;
    std::string centre;  // --center: an object's name or "RA,DEC"
    std::optional<double> fieldDeg;
    std::string placeName;
};

// The texts as given, read after parsing.
struct RawChartOptions {
    std::string style, paper, dpi, theme, limit, labels, grid, centre, field, placeName;
    bool mirror = false, flip = false;
};

void addChartOptions(CLI::App& app, RawChartOptions& raw);
// Reads the texts into options; false after one line on standard error
// naming the option and what it accepts.
bool readChartOptions(const RawChartOptions& raw, ChartOptions& options);
// --size in the chart style: "WxH" in pixels, 16 to 20000 each.
bool readPixelSize(const std::string& text, int& width, int& height);
