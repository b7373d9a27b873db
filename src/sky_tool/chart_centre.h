// The centre of a finder chart: "RA,DEC" (hours, degrees) or an object by
// the names find searches (the comets, the Sun, the Moon and the planets,
// then the catalogue in file order), case ignored, * and ? as in find; a
// catalogue name also matches by its first word ("m31" finds
// "M31 Andromeda"). The place is where the chart shows the object (for the
// accurate model, of date).
#pragma once

#include <string>

#include "astro/body_places.h"
#include "core/catalogue_records.h"
#include "core/date_time.h"
#include "core/ephemeris_model.h"

struct ChartCentre {
    double raHours = 0, decDeg = 0;
    std::string name;  // as found ("M31 Andromeda"); empty for RA,DEC
};

// False with the reason in error when nothing matches.
// Comets are looked for in the list from comets.
bool findChartCentre(const std::string& text, const CometRecord* comets, DayNumber d, EphemerisModel model,
                     const GeoPlace& observer, ChartCentre& centre, std::string& error);
