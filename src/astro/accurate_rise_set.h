// Rising and setting by the accurate ephemeris, as almanacs give them: the
// moment the upper limb of the Sun or the Moon, or the centre of a planet,
// stands at the horizon with the standard refraction of 34 minutes of arc.
#pragma once

#include "astro/accurate_ephemeris.h"
#include "astro/planet_path.h"
#include "astro/rise_set.h"
#include "core/date_time.h"
#include "core/geo_place.h"

// Altitude (degrees) of the body's centre at its rise or set: -34' of
// refraction, less the semi-diameter for the Sun (16') and the Moon (from its
// topocentric distance, given in AU).
double standardAltitudeDegrees(int body, double distanceAu);

struct RiseSetEvents {
    bool hasRise = false;
    bool hasSet = false;
    DayNumber riseUt = 0;  // Greenwich moments, good to about a second
    DayNumber setUt = 0;
};

// The first rise and the first set of body 0..10 between the Greenwich
// moments startUt and startUt + spanDays (DayNumbers), for the observer at
// the place.
RiseSetEvents findAccurateRiseSet(int body, DayNumber startUt, double spanDays, const GeoPlace& place);

// The rise/set report's values by the accurate ephemeris for the observer's
// local civil date of the Greenwich moment: the first rise and the first set
// of that date (taken from the next date where the date has none of one
// kind), whether the body is up now, and how long it stays up. Zone in hours
// positive west. The planets' places come from their interpolated paths,
// shared between dates, and the Moon's knots between the Sun's take skies
// shifted from those; planetHeliocentric takes the series at every knot and
// every sky afresh instead (the first way, kept as the measure).
DailyRiseSet accurateDailyRiseSet(int body, const DateTime& greenwich, int zone, const GeoPlace& place,
                                  PlanetSource planets = planetPathHeliocentric);
