// What a caller chooses for one drawing of a sky view: the view, the
// observer, the moment, where the view looks and the model that places
// things. viewFrame turns it into the pass's constants.
#pragma once

#include <cstdint>

#include "core/date_time.h"
#include "core/ephemeris_model.h"
#include "core/geo_place.h"
#include "core/sky_window.h"

struct ViewSetup {
    int16_t view = HorizonView;
    GeoPlace place;
    DayNumber dayNumber = 0;        // the moment, time of day included
    double greenwichHours = 0;      // the same moment's Greenwich decimal hours
    double viewDirectionDeg = 180;  // horizon view: the azimuth at the centre
    double zenithViewAngleDeg = 0;  // zenith view: the lowest altitude shown
    SkyWindow window{};             // sky map
    EphemerisModel model = EphemerisModel::Classic;
};
