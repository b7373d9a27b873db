/*
 * Lists the UTC moments of a table: one, the same local clock time on successive dates, or even
 * steps up to an end. tableMoments tries --days first, then needs both --every and --until for
 * steps, and otherwise gives the first moment alone.
 */
#include "sky_tool/table_moments.h"

#include "astro/calendar.h"
#include "astro/civil_instant.h"
#include "astro/civil_zone.h"

namespace {

DateTime dateTimeOf(const CivilMoment& m) {
    return DateTime{int16_t(m.month), int16_t(m.day),    int16_t(m.year),
                    int16_t(m.hour),  int16_t(m.minute), int16_t(m.second)};
}

bool inCalendar(const DateTime& t) {
    return t.year >= kFirstCalendarYear && t.year <= kLastCalendarYear;
}

void sameClockOnEachDate(const DateTime& first, int zoneHoursWest, int days, std::vector<DateTime>& out) {
    const ZoneSpec zone = programZoneSpec(zoneHoursWest);
    const DateTime local = localDateTime(first, zoneHoursWest);
    out.push_back(first);
    for (int k = 1; k < days; ++k) {
        // Days are added to the local reading, and each reading is turned into UTC by itself.
        // Across a clock change the UTC moments are then 23 or 25 hours apart while the local time
        // stays.
        const int64_t reading = civilSeconds(local) + k * kSecondsPerDayCivil;
        const DateTime utc = civilDateTime(resolveLocal(zone, reading).utcSeconds);
        // UTC and local dates can fall in different years around New Year, so both are checked.
        // The list ends early here without an error.
        if (!inCalendar(utc) || !inCalendar(civilDateTime(reading))) break;
        out.push_back(utc);
    }
}

}  // namespace

bool tableMoments(const ToolOptions& o, const DateTime& first, int zoneHoursWest, std::vector<DateTime>& out,
                  std::string& error) {
    out.clear();
    if (o.days) {
        sameClockOnEachDate(first, zoneHoursWest, *o.days, out);
        return true;
    }
    if (!o.everySeconds || !o.until) {
        out.push_back(first);
        return true;
    }
    const DateTime until = dateTimeOf(*o.until);
    const int64_t last =
        o.utcMoment ? civilSeconds(until) : civilSeconds(greenwichDateTime(until, zoneHoursWest));
    const int64_t start = civilSeconds(first);
    const std::string given = "--until '" + momentText(*o.until) + "'";
    if (last < start) {
        error = given + ": it is before the table's first moment";
        return false;
    }
    // A quotient of n means n + 1 moments, as both ends count: 3600 seconds by 600 gives 6 and 7
    // moments. Equality is therefore already one too many.
    if ((last - start) / *o.everySeconds >= kMostTableMoments) {
        error = given + ": more than " + std::to_string(kMostTableMoments) +
                " moments at that step; give a longer --every or an earlier --until";
        return false;
    }
    for (int64_t t = start; t <= last; t += *o.everySeconds) out.push_back(civilDateTime(t));
    return true;
}
