// The Greenwich moment from the local date and hour of the settings.
#include "menus/local_moment.h"

#include "shell/settings.h"

// Placeholder until the calendar's conversion is wired: the zone only.
void applyLocalTimeToMoment() {
    Settings& s = settings;
    s.moment.month = s.localMonth;
    s.moment.day = s.localDay;
    s.moment.year = s.localYear;
    s.moment.hour = static_cast<int16_t>(s.localHour + s.timeZone);
}
