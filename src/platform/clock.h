// Clocks: the local civil date and time (CELOVINE_CLOCK freezes it at a given
// value for reproducible runs), a monotonic timer and delays.
#pragma once

#include <cstdint>

namespace plat::clock {

struct CivilTime {
    int year = 1980, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int hundredths = 0;
};

// The local civil time; frozen at CELOVINE_CLOCK ("YYYY-MM-DD HH:MM:SS") when set.
CivilTime localTime();
// Parses a CELOVINE_CLOCK value; false when malformed or out of range.
bool parseClockSetting(const char* text, CivilTime& out);

double monotonicMs();                 // milliseconds since an arbitrary start, sub-ms resolution
void delayMs(unsigned milliseconds);  // polls input (and the break hook) while it waits

}  // namespace plat::clock
