// Local civil time in a zone: the offset from Greenwich at each instant and
// the instant of a local reading. A zone is either the program's own kind
// (a standard offset and one of the summer-time rules) or a zone's history
// from the system's time-zone database (see sky/named_zone.h), half-hour
// and quarter-hour offsets included.
//
// The program's zone is the whole-hour zone of the settings with the
// program's summer-time rule; a zone set with setProgramZone (a database
// zone by name, or an offset that is not whole hours) stands in for it in
// every conversion, whatever zone a caller passes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/date_time.h"

// From fromUtcSeconds (civilSeconds of Greenwich time) on, local time is
// Greenwich time + offsetSeconds; summer tells summer time from standard.
struct ZoneStretch {
    int64_t fromUtcSeconds = 0;
    int offsetSeconds = 0;
    bool summer = false;
    std::string abbreviation;  // the database's, "CEST"; empty for the program's zones
};

// A named zone's stretches in time order; the first holds for all earlier
// instants, the last for all later ones.
struct ZoneHistory {
    std::string name;
    std::vector<ZoneStretch> stretches;
};

// A zone: a history when it has one, else the standard offset in minutes
// (positive west, as the program keeps zones) with the summer-time rule.
struct ZoneSpec {
    int zoneMinutesWest = 0;
    DaylightRule rule = DaylightRule::Disabled;
    std::shared_ptr<const ZoneHistory> history;
};

// The zone's offset at an instant.
struct ZoneState {
    int offsetSeconds = 0;  // local time - Greenwich time
    bool summer = false;
    std::string abbreviation;
};
ZoneState zoneStateAt(const ZoneSpec& zone, int64_t utcSeconds);

// How a local reading maps to instants: one instant, none (the hour the
// spring change skips: the instant given is that of the reading on the
// clock before the change, which the clock after it shows later) or two
// (the hour the autumn change repeats: the first pass, and laterUtcSeconds
// the second).
enum class LocalReading { Unique, Skipped, Repeated };
struct LocalInstant {
    int64_t utcSeconds = 0;
    LocalReading reading = LocalReading::Unique;
    int64_t laterUtcSeconds = 0;
};
// A local reading (civilSeconds of the local clock) as an instant.
LocalInstant resolveLocal(const ZoneSpec& zone, int64_t localSeconds);

// The instant of the zone's latest change of offset at or before an
// instant, looked for a day back; nullopt when there is none in that day.
std::optional<int64_t> latestChange(const ZoneSpec& zone, int64_t utcSeconds);

// The zone that stands in for the settings' whole-hour zone from start-up;
// nullopt goes back to the settings' zone and the program's rule.
void setProgramZone(std::optional<ZoneSpec> zone);
const std::optional<ZoneSpec>& programZone();
// The zone conversions use for the settings' zone (hours, positive west).
ZoneSpec programZoneSpec(int zoneHoursWest);

// A Greenwich date and time as the local date and time in the program's
// zone, and back (the first pass of a repeated reading, a skipped one as
// the clock before the change reads it; reading says which).
DateTime localDateTime(const DateTime& greenwich, int zoneHoursWest);
DateTime greenwichDateTime(const DateTime& local, int zoneHoursWest, LocalReading* reading = nullptr);
