// What names the zone a moment is shown in: the zone (a database name, or
// the offset of the settings' zone), the summer-time rule that decides its
// summer hour, and the state at the moment.
#pragma once

#include <string>

#include "astro/civil_zone.h"

struct ZoneLabel {
    std::string zone;              // "Europe/Paris", or "UTC-06:00" for an offset
    std::string rule;              // "usa", "european", "australian", "none", or "zone database"
    double standardHoursEast = 0;  // the zone's standard time ahead of Greenwich
    std::string utcOffset;         // in force at the moment, ISO 8601: "+02:00"
    std::string abbreviation;      // the database's ("CEST"), else empty
    bool summer = false;
    DateTime local;  // the moment on the zone's clock
};

// The label of the program's zone (the settings' zone, in hours positive
// west, unless another stands in for it) at a Greenwich moment.
ZoneLabel zoneLabelAt(int zoneHoursWest, const DateTime& greenwich);

// A Greenwich moment as ISO 8601 writes it: on the program's zone's clock
// with its offset ("2026-03-15T12:00:00-05:00"), or in Greenwich time
// ("2026-03-15T17:00:00Z").
std::string isoLocal(const DateTime& greenwich, int zoneHoursWest);
std::string isoUtc(const DateTime& greenwich);

// An offset from Greenwich as ISO 8601 writes it: "+05:30", "-06:00".
std::string isoOffset(int offsetSeconds);
// The rule's name as celovine-sky's --rule takes it.
const char* ruleOptionName(DaylightRule rule);
