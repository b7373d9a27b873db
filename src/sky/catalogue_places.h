// Where the sky views place the catalogue's objects and the constellation
// figures, by the model: the classic model at the catalogue's J2000 places as
// they stand in the file, the accurate model at their apparent places of date
// (with the stars' motions), in the one frame of its Sun, Moon and planets.
#pragma once

#include <cstdint>

#include "astro/star_places.h"
#include "core/date_time.h"
#include "core/ephemeris_model.h"

struct ShownObjects;

// The terms of one moment for turning catalogue places into shown places.
struct CataloguePlacer {
    bool ofDate = false;  // false: the catalogue's places are shown as they are
    StarFrame frame;
};

// The placer of the model at the moment d (the program's day count).
CataloguePlacer cataloguePlacer(EphemerisModel model, DayNumber d);

// The shown place (right ascension hours, declination degrees) of a catalogue
// place; recordIndex names the star whose motion applies (-1 for none).
void shownPlace(const CataloguePlacer& placer, int32_t recordIndex, double raHours, double decDegrees,
                double& shownRaHours, double& shownDecDegrees);

// The inverse for a point of the view: the catalogue place (an object at
// rest) that shows there.
void cataloguePlace(const CataloguePlacer& placer, double shownRaHours, double shownDecDegrees,
                    double& raHours, double& decDegrees);

// Brings the gathered objects to the model's places for the moment d. The
// accurate places are made again only when the moment has moved by a day or
// more since they were last made (the stars' apparent places move less than
// a second of arc a day); the classic model leaves the catalogue's places.
void placeShownObjectsAt(ShownObjects& shown, EphemerisModel model, DayNumber d);
