// The Sun's evening and morning through one night: sunset, the ends of
// civil, nautical and astronomical twilight, their starts before dawn, and
// sunrise, for one observer.
#pragma once

#include "core/date_time.h"
#include "core/geo_place.h"

// Civil, nautical and astronomical twilight end when the Sun's centre is
// this far below the horizon (geometric, no refraction).
constexpr double kCivilTwilightDegrees = -6.0;
constexpr double kNauticalTwilightDegrees = -12.0;
constexpr double kAstronomicalTwilightDegrees = -18.0;

struct NightMoment {
    bool found = false;  // false: it does not happen that night
    DayNumber ut = 0;    // the Greenwich moment
};

struct NightTwilight {
    NightMoment sunset, civilEnd, nauticalEnd, astronomicalEnd;
    NightMoment astronomicalStart, nauticalStart, civilStart, sunrise;
    double lowestSunDegrees = 0;  // the Sun's lowest and highest centre altitudes in the span
    double highestSunDegrees = 0;
};

// The night in the day from the Greenwich moment startUt (a local noon) to
// startUt + 1, for the observer at the place. Sunset and sunrise are for the upper
// limb with the standard refraction, as almanacs give them.
NightTwilight nightTwilight(DayNumber startUt, const GeoPlace& place);

// The dark part of that night: from the end to the start of the deepest
// twilight the Sun reaches (astronomical, else nautical, else civil); false
// when the Sun never goes below the civil limit.
bool darkInterval(const NightTwilight& night, DayNumber startUt, DayNumber& fromUt, DayNumber& toUt,
                  double& sunLimitDegrees);
