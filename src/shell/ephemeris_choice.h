// The model of the Sun, the Moon and the planets, chosen by CELOVINE_EPHEMERIS.
#pragma once

#include "core/ephemeris_model.h"

// Reads CELOVINE_EPHEMERIS: "classic" gives the classic model, "accurate" the
// accurate ephemeris, unset or empty the given default (the program's is the
// classic model). Any other value ends the program with one line on standard
// error naming the variable, the value and the accepted values, and status 1.
EphemerisModel chooseEphemeris(EphemerisModel unset = EphemerisModel::Classic);

// The line the title screen adds under its status lines for the accurate
// model; nullptr for the classic one, whose title screen stays as it is.
const char* ephemerisStatusLine(EphemerisModel model);
