// Reading the present moment from the system clock, apart from the calendar
// arithmetic so that the astronomy links without the platform.
#include "sky/clock_reading.h"

#include <algorithm>

#include "astro/calendar.h"
#include "astro/civil_zone.h"
#include "platform/clock.h"

namespace {

// A clock reading held inside the calendar's dates and times.
DateTime heldInRange(const plat::clock::CivilTime& t) {
    DateTime d;
    d.month = int16_t(std::clamp(t.month, 1, 12));
    d.year = int16_t(std::clamp(t.year, kFirstCalendarYear, kLastCalendarYear));
    d.day = int16_t(std::clamp(t.day, 1, monthLength(d.month, d.year)));
    d.hour = int16_t(std::clamp(t.hour, 0, 23));
    d.minute = int16_t(std::clamp(t.minute, 0, 59));
    d.second = int16_t(std::clamp(t.second, 0, 59));
    return d;
}

}  // namespace

// The system clock (or an instant the program froze it at) gives the
// instant itself, whatever zone the computer's clock is set to show; a frozen clock (CELOVINE_CLOCK) is the
// wall clock at the observer's place, so its summer time is decided from its own reading, as for a time typed
// in the Time form.
double readClock(int zone, DateTime& greenwich) {
    plat::clock::CivilTime frozen;
    const bool held = plat::clock::frozenGreenwichTime(frozen);
    const bool local = !held && plat::clock::frozenLocalTime(frozen);
    const DateTime now = heldInRange(held || local ? frozen : plat::clock::greenwichTime());
    greenwich = local ? greenwichDateTime(now, zone) : now;
    return decimalHours(greenwich.hour, greenwich.minute, greenwich.second);
}
