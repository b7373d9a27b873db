// The chart style's other charts: the solar system from above the ecliptic
// (orbit lines, the planets named, the direction of the vernal equinox,
// and a legend of the planets drawn with a scale in AU) or edge on;
// Jupiter's four large moons as the program's display shows them (an
// inverting telescope: east to the right), with E and W marked and the
// moons named; and two objects' sizes side by side.
#pragma once

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "core/date_time.h"
#include "core/ephemeris_model.h"
#include "sky_tool/chart_labels.h"
#include "sky_tool/chart_options.h"
#include "sky_tool/chart_page.h"
#include "sky_tool/chart_title.h"

struct SolarChartRequest {
    const Catalogue* catalogue = nullptr;  // its comets are drawn
    DateTime moment{};                     // Greenwich
    EphemerisModel model = EphemerisModel::Classic;
    const int16_t* showBody = nullptr;
    bool showComets = true;
    double scaleAu = 21;    // top view: across the plot's shorter side; edge on: across its width
    double moonTilt = 0.2;  // Jupiter's moons: 0 edge on, 1 from above the pole
    int sizeObjectA = 0, sizeObjectB = 3;
    ChartTheme theme = ChartTheme::Night;
    LabelAmount labels = LabelAmount::Some;
    bool mirror = false, flip = false;
    ChartPage page;
    TitleText title;
};

struct SolarChart {
    ChartDrawing drawing;
    std::vector<ChartMark> marks;
    std::vector<LabelRequest> labelRequests;
    std::vector<PlacedLabel> labels;
};

SolarChart buildOrbitChart(const SolarChartRequest& request, bool edgeOn);
SolarChart buildJupiterChart(const SolarChartRequest& request);
SolarChart buildSizesChart(const SolarChartRequest& request);
