// Whether summer time is in force on a local date under the run's rule.
#pragma once

#include <cstdint>

bool daylightInForce(int16_t month, int16_t day, int16_t year);
