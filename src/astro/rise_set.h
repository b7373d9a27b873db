// Rising and setting at altitude 0 (no refraction or parallax), and the daily
// rise, set and time above the horizon that the rise/set report shows.
#pragma once

#include "core/date_time.h"
#include "core/geo_place.h"
#include "core/sky_point.h"

constexpr double kNeverRises = -99.9;
constexpr double kNeverSets = 99.9;
constexpr double kSunAllowanceHours = 0.03333333333333333;  // 2 minutes: earlier rise, later set

// Greenwich rise and set (decimal hours, 0..24) of a place in the sky for the
// observer at the place; d0 fixes the Greenwich date of the sidereal-to-solar
// conversion. Without a crossing both get kNeverRises or kNeverSets.
void riseSet(const SkyPoint& sky, const GeoPlace& place, DayNumber d0, double& riseHours, double& setHours);

enum class RiseSetKind { Crosses, NeverRises, NeverSets };

struct DailyRiseSet {
    RiseSetKind kind = RiseSetKind::Crosses;
    double localRiseHours = 0;  // local civil decimal hours, 0..24
    double localSetHours = 0;
    int upNow = -1;  // 1 up, 0 down, -1 undecided (rise and set equal)
    double hoursUp = 0;
    // The local date of each event, in days after the report's local date:
    // 1 when the hours are those of the next date's event (the classic
    // Moon, computed from its place of the next day; the accurate model
    // when the date has none), else 0.
    int riseDayOffset = 0;
    int setDayOffset = 0;
    // The upper crossing of the meridian, above the horizon or below it, in
    // local civil hours and dates after the report's (1 when the date has
    // none and the hours are the next date's).
    bool hasTransit = false;
    double localTransitHours = 0;
    int transitDayOffset = 0;
};

// The day's local rise and set of a body (BodyId 0..10 except the Earth) on
// the observer's local date of the Greenwich moment, whether it is up now and
// how long it stays up. Zone in hours positive west.
DailyRiseSet dailyRiseSet(int body, const DateTime& greenwich, int zone, const GeoPlace& place);
