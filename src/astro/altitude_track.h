// A body's or a fixed object's altitude over one night for one observer:
// the apparent place is computed at knots a fixed step apart and
// interpolated between them, so that the many altitudes a search asks for
// cost a sidereal time each instead of a full ephemeris.
#pragma once

#include <vector>

#include "astro/event_search.h"
#include "core/date_time.h"
#include "core/geo_place.h"
#include "core/sky_point.h"

struct TrackPlace {
    double raHours = 0;  // topocentric, true equator and equinox of date
    double decDegrees = 0;
    double distanceAu = 0;  // 0 for a fixed object
};

struct AltitudeTrack {
    int body = -1;  // BodyId, -1 for a fixed object
    DayNumber startUt = 0;
    double knotDays = 1.0 / 24.0;
    GeoPlace place;
    std::vector<TrackPlace> knots;
    std::vector<double> equinoxHours;  // apparent minus mean sidereal time
};

// Body 0..10 (BodyId, not the Earth) over [startUt, startUt + spanDays].
AltitudeTrack bodyTrack(int body, DayNumber startUt, double spanDays, const GeoPlace& place);

// A fixed object at its place of J2000, carried to the equator of date
// (precession, nutation, aberration).
AltitudeTrack fixedTrack(const SkyPoint& j2000, DayNumber startUt, double spanDays, const GeoPlace& place);

// Geometric altitude (no refraction) of the centre at the moment dUt, and
// the place interpolated there.
double trackAltitude(const AltitudeTrack& track, DayNumber dUt);
TrackPlace trackPlace(const AltitudeTrack& track, DayNumber dUt);
// Azimuth from north through east, degrees 0..360.
double trackAzimuth(const AltitudeTrack& track, DayNumber dUt);

// The moments inside [fromUt, toUt] where the altitude passes altitudeDegrees
// in the given direction, to about a second.
std::vector<DayNumber> altitudeCrossings(const AltitudeTrack& track, double altitudeDegrees,
                                         Crossing direction, DayNumber fromUt, DayNumber toUt);

// The upper culminations inside [fromUt, toUt] (moment and altitude).
std::vector<Extremum> transits(const AltitudeTrack& track, DayNumber fromUt, DayNumber toUt);
