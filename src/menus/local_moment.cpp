// The Greenwich moment from the local date and hour of the settings.
#include "menus/local_moment.h"

#include "astro/calendar.h"
#include "core/settings.h"

void applyLocalTimeToMoment(Settings& s) {
    localToGreenwich(s.localMonth, s.localDay, s.localYear, s.localHour, s.timeZone, s.moment.month,
                     s.moment.day, s.moment.year, s.moment.hour);
}
