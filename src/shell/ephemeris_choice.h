// The model of the Sun, the Moon and the planets, chosen by CELOVINE_EPHEMERIS.
#pragma once

#include "core/ephemeris_model.h"

// Reads CELOVINE_EPHEMERIS: unset or empty or "classic" gives the classic
// model, "accurate" the accurate ephemeris. Any other value ends the program
// with one line on standard error naming the variable, the value and the
// accepted values, and status 1.
EphemerisModel chooseEphemeris();

// The line the title screen adds under its status lines for the accurate
// model; nullptr for the classic one, whose title screen stays as it is.
const char* ephemerisStatusLine(EphemerisModel model);
