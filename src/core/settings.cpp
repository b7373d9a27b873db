/*
 * Folds the daylight switches into one rule: off wins, then European, then Australian, else USA.
 */
#include "core/settings.h"

DaylightRule daylightRule(const Settings& s) {
    if (s.daylightCorrection == 0) return DaylightRule::Disabled;
    if (s.europeanDaylight == 1) return DaylightRule::European;
    if (s.australianDaylight == 1) return DaylightRule::Australian;
    return DaylightRule::USA;
}
