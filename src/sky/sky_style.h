// What the sky's drawing takes from the settings: the symbol set (the
// symbols' sizes and colours), the zenith view angle (the zenith view shows
// the sky above it) and the faintest magnitude cut-off (the faint end of the
// grey ramp). Each run of a view takes it from the settings of the program
// that runs it.
#pragma once

#include <cstdint>

#include "core/settings.h"

// A record made without settings holds the settings' defaults.
struct SkyStyle {
    int16_t symbolSet = Settings{}.symbolSet;                   // 0..2; another value draws as 0
    double zenithViewAngleDeg = Settings{}.zenithViewAngle;     // altitude of the zenith view's rim, degrees
    double faintestMagnitude = Settings{}.magnitudeCutoffs[2];  // the third magnitude cut-off
};

inline SkyStyle skyStyleOf(const Settings& s) {
    return SkyStyle{s.symbolSet, s.zenithViewAngle, s.magnitudeCutoffs[2]};
}
