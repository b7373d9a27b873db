// Reading the present moment from the system clock, apart from the calendar
// arithmetic so that the astronomy links without the platform.
#include "sky/clock_reading.h"

#include <algorithm>

#include "astro/calendar.h"
#include "platform/clock.h"

double readClock(int zone, int16_t& month, int16_t& day, int16_t& year, int16_t& hour, int16_t& minute,
                 int16_t& second) {
    const plat::clock::CivilTime now = plat::clock::localTime();
    month = int16_t(std::clamp(now.month, 1, 12));
    year = int16_t(std::clamp(now.year, kFirstCalendarYear, kLastCalendarYear));
    day = int16_t(std::clamp(now.day, 1, monthLength(month, year)));
    minute = int16_t(std::clamp(now.minute, 0, 59));
    second = int16_t(std::clamp(now.second, 0, 59));
    // The clock shows local civil time: summer time is decided from its own
    // reading, as for a time typed in the Time form.
    const int16_t localMonth = month, localDay = day, localYear = year;
    localToGreenwich(localMonth, localDay, localYear, std::clamp(now.hour, 0, 23), zone, month, day, year,
                     hour);
    return decimalHours(hour, minute, second);
}

double readClock(int zone, DateTime& greenwich) {
    return readClock(zone, greenwich.month, greenwich.day, greenwich.year, greenwich.hour, greenwich.minute,
                     greenwich.second);
}
