// Reading the present moment from the system clock for the displays that
// follow it (update mode 0) and for start-up.
#pragma once

#include <cstdint>

#include "core/date_time.h"

// The present moment in Greenwich time: the system clock's instant, or the
// frozen clock (CELOVINE_CLOCK) read as the local civil time of the zone
// (hours, positive west) and the program's summer-time rule. Returns the
// Greenwich decimal hours.
double readClock(int zone, DateTime& greenwich);
