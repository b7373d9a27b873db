// A sky chart in the chart style: the horizon view, the zenith view or the
// sky map of one moment, with its grid, ecliptic, constellation figures,
// symbols, placed labels, title block and legend.
#pragma once

#include <vector>

#include "catalogue/catalogue.h"
#include "core/date_time.h"
#include "core/ephemeris_model.h"
#include "core/geo_place.h"
#include "core/sky_window.h"
#include "sky_tool/chart_labels.h"
#include "sky_tool/chart_objects.h"
#include "sky_tool/chart_options.h"
#include "sky_tool/chart_page.h"
#include "sky_tool/chart_projection.h"
#include "sky_tool/chart_title.h"

struct SkyChartRequest {
    const Catalogue* catalogue = nullptr;  // its objects and comets are drawn
    int16_t view = HorizonView;
    GeoPlace place;
    DateTime moment{};  // Greenwich
    EphemerisModel model = EphemerisModel::Classic;
    double viewDirectionDeg = 180, zenithAngleDeg = 0;
    SkyWindow window{};  // the sky map's
    const int16_t* showBody = nullptr;
    bool showComets = true, showStars = true;
    ChartTheme theme = ChartTheme::Night;
    double limitMag = 5.5;
    LabelAmount labels = LabelAmount::Some;
    ChartGrid grid = ChartGrid::AltAz;
    bool mirror = false, flip = false;
    bool figureLines = true;  // the constellation lines (their names follow the labels)
    ChartPage page;
    TitleText title;
};

// An object as the chart placed it.
struct PlacedObject {
    size_t object = 0;  // index in SkyChart::objects
    ChartMark mark;
};

struct SkyChart {
    ChartDrawing drawing;
    ChartView view;
    std::vector<ChartObject> objects;
    std::vector<PlacedObject> placed;
    std::vector<ChartMark> marks;  // of the placed objects, in the same order
    std::vector<LabelRequest> labelRequests;
    std::vector<PlacedLabel> labels;
};

SkyChart buildSkyChart(const SkyChartRequest& request);
