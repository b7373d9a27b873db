// The centre of a finder chart: "RA,DEC" (hours, degrees) or an object by
// the names find searches (the comets, the Sun, the Moon and the planets,
// then the catalogue in file order), case ignored, * and ? as in find; a
// catalogue name also matches by its first word ("m31" finds
// "M31 Andromeda"). The place is where the chart shows the object (for the
// accurate model, of date).
#pragma once

#include <string>

#include "core/date_time.h"
#include "core/ephemeris_model.h"

struct ChartCentre {
    double raHours = 0, decDeg = 0;
    std::string name;  // as found ("M31 Andromeda"); empty for RA,DEC
};

// False with the reason in error when nothing matches.
bool findChartCentre(const std::string& text, DayNumber d, EphemerisModel model, double latitudeDeg,
                     double longitudeDeg, ChartCentre& centre, std::string& error);
