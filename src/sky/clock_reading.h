// Reading the present moment from the system clock for the displays that
// follow it (update mode 0) and for start-up; the program's summer-time rule
// decides whether the local clock is an hour ahead.
#pragma once

#include <cstdint>

#include "core/date_time.h"

// The present moment: the system clock read as local civil time, turned into
// Greenwich time for the zone. Returns the Greenwich decimal hours.
double readClock(int zone, int16_t& month, int16_t& day, int16_t& year, int16_t& hour, int16_t& minute,
                 int16_t& second);
double readClock(int zone, DateTime& greenwich);
