// The Greenwich moment from the local date and hour of the settings.
#include "menus/local_moment.h"

#include "astro/calendar.h"
#include "astro/civil_instant.h"
#include "astro/civil_zone.h"
#include "core/settings.h"

namespace {

// The settings share minute and second between the local and Greenwich
// copies of the moment, which holds while the zone is whole hours off
// Greenwich. A zone standing in for the settings' one may be half or a
// quarter of an hour off (India, Newfoundland); then the time form and the
// save file take the minute and second as the local clock's.
bool localMinutesDiffer(const Settings& s) {
    if (!programZone()) return false;
    const int offset = zoneStateAt(*programZone(), civilSeconds(s.moment)).offsetSeconds;
    return offset % int(kSecondsPerHourCivil) != 0;
}

}  // namespace

void applyLocalTimeToMoment(Settings& s) {
    if (localMinutesDiffer(s) && s.localYear >= 1000) {
        const DateTime local{s.localMonth, s.localDay,      s.localYear,
                             s.localHour,  s.moment.minute, s.moment.second};
        s.moment = greenwichDateTime(local, s.timeZone);
        return;
    }
    const DateHour g = localToGreenwich({s.localMonth, s.localDay, s.localYear, s.localHour}, s.timeZone);
    s.moment.month = g.month, s.moment.day = g.day, s.moment.year = g.year, s.moment.hour = g.hour;
}

void useLocalMinutes(Settings& s) {
    if (!localMinutesDiffer(s)) return;
    const DateTime local = localDateTime(s.moment, s.timeZone);
    s.moment.minute = local.minute;
    s.moment.second = local.second;
}
