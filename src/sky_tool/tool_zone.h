// A time zone of the system's database (--tz) turned into the program's
// terms for one moment: the standard zone in whole hours west and the
// summer-time rule that agrees with the database over that year.
#pragma once

#include <ctime>
#include <string>

#include "sky_tool/tool_values.h"

struct DatabaseZone {
    int zoneHoursWest = 0;
    int daylightCorrection = 0, european = 0, australian = 0;
    CivilMoment utc;  // the moment in Greenwich time
};

// True when the name is a zone of the database (a file under its folder).
bool zoneNameKnown(const std::string& name);
// The zone at a moment given in its local time (localGiven) or in Greenwich
// time; false with the reason when the zone's offset is not whole hours.
bool zoneAtMoment(const std::string& name, const CivilMoment& moment, bool localGiven, DatabaseZone& out,
                  std::string& error);
// The present moment in Greenwich time.
CivilMoment utcNow();
