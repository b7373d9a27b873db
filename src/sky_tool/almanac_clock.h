// The almanac's moments as texts: Greenwich moments (DayNumbers) in ISO 8601
// UTC and in the local civil time of the run's zone and summer-time rule.
#pragma once

#include <string>

#include "core/date_time.h"
#include "sky_tool/tool_values.h"

// The civil date and time of a DayNumber, rounded to the whole second, and
// back, by the Gregorian calendar in every year, as the ephemeris counts
// days (the program's own day count keeps every fourth year a leap year
// outside 1901 to 2099, which the almanac does not follow).
CivilMoment civilOfDay(DayNumber d);
DayNumber dayOfCivil(const CivilMoment& m);
DayNumber dayOfDateTime(const DateTime& t);

// "2027-01-05T17:04:09Z".
std::string utcText(DayNumber ut);
// The local civil moment in the program's zone (a zone of the database
// named with --tz, else the zone in hours positive west with the program's
// summer-time rule), and the Greenwich moment of a local reading.
CivilMoment localCivil(DayNumber ut, int zoneHoursWest);
DayNumber greenwichOfLocal(const CivilMoment& local, int zoneHoursWest);
// "2027-01-05 18:04" local time.
std::string localText(DayNumber ut, int zoneHoursWest);
// The zone's offset at that moment, "UTC+05:30".
std::string zoneOffsetText(DayNumber ut, int zoneHoursWest);
// "18:04" local time.
std::string localClockText(DayNumber ut, int zoneHoursWest);
