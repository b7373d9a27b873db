// One frame a moment for turning places in the sky into places on the
// horizon, by the chosen model. The classic model keeps its own linear
// sidereal time; the accurate model turns the Earth by the Greenwich apparent
// sidereal time of UT1 (IAU 2000B, from ERFA), with the observer's geodetic
// latitude on the WGS84 ellipsoid, so that its topocentric apparent places of
// date stand where they are seen (no refraction, polar motion neglected).
#pragma once

#include "astro/horizontal_frame.h"
#include "core/date_time.h"
#include "core/ephemeris_model.h"

// Greenwich apparent sidereal time (hours, 0..24) of the moment that the
// program's day count d names (UT, taken as UT1, read by the true calendar).
double apparentSiderealHours(DayNumber d);

// Local sidereal time (hours, 0..24) by the model for an observer at
// longitude (degrees, positive west) at the moment d (the day count, time of
// day included) whose Greenwich decimal hours are greenwichHours.
double localSiderealHoursBy(EphemerisModel model, double longitudeDeg, DayNumber d, double greenwichHours);

// The frame of an observer at the place by the model. The classic model's is
// horizontalFrame's.
HorizontalFrame skyFrame(EphemerisModel model, const GeoPlace& place, DayNumber d, double greenwichHours);

// A place in the sky to altitude and azimuth (degrees, azimuth from North
// through East) for the observer at the place by the model; the classic
// model's is equatorialToHorizontal's to the last bit.
HorizonPoint equatorialToHorizontalBy(EphemerisModel model, const SkyPoint& sky, const GeoPlace& place,
                                      DayNumber d, double greenwichHours);

// The inverse by the model: altitude and azimuth to right ascension (hours,
// 0..24) and declination (degrees). At a celestial pole the hour angle is
// taken as 0.
SkyPoint horizontalToEquatorialBy(EphemerisModel model, const HorizonPoint& horizon, const GeoPlace& place,
                                  DayNumber d, double greenwichHours);
