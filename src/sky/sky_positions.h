// Where the sky display finds the Sun, the Moon and the planets, and how it
// steps its clock: the astronomy engine's calls, gathered in one place.
#pragma once

#include <cstdint>

#include "core/date_time.h"

// Ecliptic longitude and latitude (degrees) of body index 0..10 (not 3) at D,
// and the value its symbol takes (the Moon's elongation, the planets' phase
// angle, 0 for the Sun). False when the body has no position.
bool bodyEcliptic(int index, DayNumber d, double& lambdaDeg, double& betaDeg, double& symbolValue);
// One step of the update mode and rate; an illegal mode prints the console
// message and leaves the moment as it was, normalised.
void stepSkyClock(DateTime& moment, int16_t updateMode, int16_t updateRate);
