// Stepping of a display's own copy of the Greenwich moment by the update mode
// (1 seconds .. 6 years, 7 sidereal day, 8 lunar day) and rate (-60..60).
#pragma once

#include <cstdint>

#include "core/date_time.h"

// Applies one step and leaves every field in range. A two-digit year is first
// read as one of the 1900s. The moment is held inside the calendar's years:
// a step past 9999 December 31 10:59:59 stops there, one before 1000
// January 1 12:00:00 stops there, so that a long run keeps a valid moment
// whose local date, in any zone, is inside the calendar too.
// An illegal mode adds nothing, normalises, and returns false (the caller
// reports it); a legal one returns true.
bool stepClock(DateTime& moment, int mode, int rate);
