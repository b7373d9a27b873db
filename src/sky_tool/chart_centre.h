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

// Where the names are looked for and placed: the comets' list, the moment,
// the model and the observer.
struct CentreSky {
    const CometRecord* comets = nullptr;
    DayNumber dayNumber = 0;
    EphemerisModel model = EphemerisModel::Classic;
    GeoPlace observer;
};

// False with the reason in error when nothing matches.
bool findChartCentre(const std::string& text, const CentreSky& sky, ChartCentre& centre, std::string& error);
