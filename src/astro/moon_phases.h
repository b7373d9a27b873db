// The Moon's phases: the moments of new moon, first quarter, full moon and
// last quarter, and the phase, lit fraction and age at any moment.
#pragma once

#include <vector>

#include "astro/almanac_event.h"
#include "astro/sampled_sky.h"

// The principal phases between the Greenwich moments fromUt and toUt
// (DayNumbers), in time order, good to about a second.
std::vector<AlmanacEvent> findMoonPhases(DayNumber fromUt, DayNumber toUt,
                                         const DirectionSource& source = exactDirections());

// The Moon as the observer's evening sees it at the Greenwich moment dUt.
struct MoonPhase {
    double elongationDegrees = 0;  // lambdaMoon - lambdaSun, 0..360
    double litPercent = 0;         // 0..100
    double ageDays = 0;            // since the last new moon
    const char* name = "";         // "New Moon", "Waxing Crescent", ..., "Waning Crescent"
};
MoonPhase moonPhaseAt(DayNumber dUt, const DirectionSource& source = exactDirections());
