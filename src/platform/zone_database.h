// The system's time-zone database (tzdata), read through the C library: the
// zones it names and each zone's offsets from Greenwich over the years.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat::zones {

// From utcSeconds (seconds since 1970, Greenwich) on, local time is
// Greenwich time + offsetSeconds.
struct Change {
    int64_t utcSeconds = 0;
    int offsetSeconds = 0;
    bool summer = false;
    std::string abbreviation;
};

// True when the name is a zone of the database: a zone file under its folder
// (TZDIR, else /usr/share/zoneinfo), named relative to it.
bool zoneKnown(const std::string& name);

// The zone's state at the start of firstYear and each change up to the end
// of lastYear, to the second. Changes closer together than a day count as
// one. Empty when the zone is not known.
std::vector<Change> zoneChanges(const std::string& name, int firstYear, int lastYear);

}  // namespace plat::zones
