// The places, distances, magnitudes and rise/set times of the Sun, the Moon
// and the planets by the chosen model, for the displays that show them. The
// classic model gives exactly what its own routines give; the accurate one
// gives topocentric apparent places of date for the observer.
#pragma once

#include "astro/physical_data.h"
#include "astro/rise_set.h"
#include "core/date_time.h"
#include "core/ephemeris_model.h"
#include "core/geo_place.h"

// Where a body stands in the sky of one observer.
struct BodySkyPlace {
    double raHours = 0;     // 0..24
    double decDegrees = 0;  // -90..90
    double phaseDegrees =
        0;  // the symbol argument: the Moon's elongation, a planet's phase angle, 0 for the Sun
};

// Body 0..10 (BodyId; the Earth gives a zero place) at the Greenwich moment d.
BodySkyPlace bodySkyPlace(EphemerisModel model, int body, DayNumber d, const GeoPlace& observer);

// bodySkyPlace for a display pass: the accurate model reuses a body's last
// place for the observer while it has moved less than a second of arc since
// (accurate_memo.h); the classic model's is bodySkyPlace's.
BodySkyPlace passBodySkyPlace(EphemerisModel model, int body, DayNumber d, const GeoPlace& observer);

// Apparent magnitude of body 0..10 (999 for the Earth): the classic model's
// formulas, or the accurate model's physical data.
double bodyMagnitudeBy(EphemerisModel model, int body, DayNumber d, const GeoPlace& observer);

// The accurate model's phase angle, illuminated fraction, magnitude and
// apparent diameter of body 0..10 for the observer; false (and nothing
// filled in) in the classic model, which has only its symbol argument.
bool bodyPhysicalDataBy(EphemerisModel model, int body, DayNumber d, const GeoPlace& observer,
                        PhysicalData& data);

// Distances of body 0..9 from the Sun and from the Earth (AU). The classic
// model measures the latter in the ecliptic plane; the accurate one in space.
void bodyDistancesBy(EphemerisModel model, int body, DayNumber d, const GeoPlace& observer, double& fromSunAu,
                     double& fromEarthAu);

// A heliocentric place as the orbit views show it: longitude (degrees,
// 0..360) and radius vector (AU) in the orbit plane, and the height above
// the ecliptic (AU).
struct OrbitPlace {
    double longitudeDegrees = 0;
    double radiusAu = 0;
    double heightAu = 0;
};

// The place of body 1..9; the height only when withHeight (0 for the Earth).
OrbitPlace bodyOrbitPlaceBy(EphemerisModel model, int body, DayNumber d, bool withHeight);

// The rise/set report's values for body 0..10 (the Earth excepted) on the
// observer's local date of the Greenwich moment. Zone in hours positive west.
DailyRiseSet dailyRiseSetBy(EphemerisModel model, int body, const DateTime& greenwich, int zone,
                            const GeoPlace& observer);
