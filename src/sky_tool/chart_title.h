// A chart's title block (what it shows; the place; the moment in local
// time with its zone and in UTC; the model) and its legend (star sizes by
// magnitude and the symbols).
#pragma once

#include <string>
#include <vector>

#include "sky_tool/chart_drawing.h"
#include "sky_tool/chart_page.h"
#include "sky_tool/chart_themes.h"

struct TitleText {
    std::string heading;             // "Horizon view, facing south"
    std::vector<std::string> lines;  // place, moment, model
};

void drawTitle(ChartDrawing& d, const ChartPage& page, const TitleText& title, const ChartPalette& palette);

// What a legend shows beside the magnitudes: which symbols the chart has.
struct LegendContent {
    bool magnitudes = true;
    double brightestMag = -1, limitMag = 5.5;
    bool deepSky = true, bodies = true, figures = true, ecliptic = true;
};
void drawLegend(ChartDrawing& d, const ChartPage& page, const LegendContent& legend,
                const ChartPalette& palette);

// "51.48° N, 0.00° W" from degrees (longitude positive west).
std::string placeText(double latitudeDeg, double longitudeWestDeg);
