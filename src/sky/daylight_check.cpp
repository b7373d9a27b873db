// Summer time for the time line, under the rule the start-up switches chose.
#include "sky/daylight_check.h"

bool daylightInForce(int16_t, int16_t, int16_t) {
    // The calendar's summer-time rules take over here once they are available.
    return false;
}
