// Tonight's plan for one place: when it gets dark and light again, the
// Moon, and for each planet and bright deep-sky object when it rises,
// culminates and sets and when it is best seen in the dark.
#pragma once

#include <string>
#include <vector>

#include "astro/twilight.h"
#include "core/geo_place.h"
#include "sky_tool/almanac_objects.h"
#include "sky_tool/almanac_table.h"
#include "sky_tool/ics_calendar.h"

struct AlmanacPlace {
    GeoPlace observer;
    int zoneHoursWest = 0;
};

struct TonightRequest {
    AlmanacPlace place;
    DayNumber momentUt = 0;  // the night that holds this moment; after sunrise, the coming one
    double minAltitudeDegrees = 20;
    std::vector<CatalogueTarget> deepSky;  // the bright Messier objects: listed when up in the dark
    std::vector<CatalogueTarget> named;    // --object: always listed
};

// One object's night.
struct ObjectNight {
    std::string name, type;
    double magnitude = 0;
    NightMoment rise, transit, set;
    double transitAltitudeDegrees = 0;
    NightMoment windowFrom, windowTo, best;  // above the minimum altitude in the dark
    double bestAltitudeDegrees = 0;
    double bestAzimuthDegrees = 0;
    std::string note;  // "always up", "does not rise", "not above the minimum altitude in the dark"
};

struct MoonNight {
    NightMoment rise, set;
    double litPercent = 0, ageDays = 0;
    std::string phaseName;
    // Where it stands at the moment asked for when that falls in the dark,
    // else at the start of the dark (degrees; azimuth from north through east).
    DayNumber seenUt = 0;
    double altitudeDegrees = 0, azimuthDegrees = 0;
    bool up = false;
};

struct TonightPlan {
    DayNumber startUt = 0;  // the local noon the night's day starts at
    NightTwilight twilight;
    bool hasDark = false;
    DayNumber darkFromUt = 0, darkToUt = 0;
    double darkSunLimitDegrees = 0;
    MoonNight moon;
    // The planets, the objects named and the bright deep-sky objects up in
    // the dark, by the start of their window; those without one last.
    std::vector<ObjectNight> objects;
};

TonightPlan planTonight(const TonightRequest& request);

// The plan as tables ("night", "moon", "objects"): local clock times for the
// text form, UTC ISO moments for CSV and JSON.
std::vector<AlmanacTable> tonightTables(const TonightPlan& plan, const TonightRequest& request,
                                        bool localTimes);
// The heading lines of the text form: the place, the date, how dark it gets.
std::vector<std::string> tonightHeading(const TonightPlan& plan, const TonightRequest& request);
// The plan's moments and windows as calendar events.
std::vector<CalendarEvent> tonightCalendar(const TonightPlan& plan);
