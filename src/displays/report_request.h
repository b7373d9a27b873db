// What the three text reports take from the settings when they start.
#pragma once

#include <cstdint>

#include "core/body_id.h"
#include "core/date_time.h"
#include "core/ephemeris_model.h"
#include "core/geo_place.h"

// The moment is the report's own copy, read from the clock or stepped on
// every refresh.
struct ReportRequest {
    DateTime moment{};  // Greenwich
    int16_t timeZone = 0;
    int16_t updateMode = 0;
    int16_t updateRate = 1;
    int16_t showBody[kBodyCount] = {};
    GeoPlace place;  // the observer
    int16_t symbolSet = 0;
    EphemerisModel ephemeris = EphemerisModel::Classic;
};
