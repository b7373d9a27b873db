// The stick-figure outlines of the constellations drawn over a sky display,
// through the same projections as the objects.
#pragma once

#include <cstdint>

#include "core/date_time.h"
#include "core/ephemeris_model.h"
#include "sky/sky_style.h"

// Draws (draw 1) or erases (any other value) the figure named figureName on
// the graphics screen through the projections with the style; an unknown
// name draws nothing.
void drawOutline(const SkyStyle& style, int16_t view, const char* figureName, int16_t draw,
                 double longitudeDeg, double latitudeDeg, double viewDirectionDeg, DayNumber dayNumber,
                 double timeOfDayHours, double raLeftHours, double raRightHours, double decTopDeg,
                 double decBottomDeg, int16_t enlargedStars, EphemerisModel model = EphemerisModel::Classic);
// Every figure of the outline table in table order.
void drawAllOutlines(const SkyStyle& style, int16_t view, int16_t draw, double longitudeDeg,
                     double latitudeDeg, double viewDirectionDeg, DayNumber dayNumber, double timeOfDayHours,
                     double raLeftHours, double raRightHours, double decTopDeg, double decBottomDeg,
                     int16_t enlargedStars, EphemerisModel model = EphemerisModel::Classic);
