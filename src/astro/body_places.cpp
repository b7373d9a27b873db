/*
 * Sends each request to the classic routines or to the accurate ephemeris, according to the model
 * passed in, and puts the answers into common structures. The accurate branches for places,
 * distances and physical data go through the memo, so that repeated questions about one moment and
 * observer can share work. Rise and set times and orbit places call their own accurate routines
 * directly.
 */
#include "astro/body_places.h"

#include <cmath>

#include "astro/accurate_ephemeris.h"
#include "astro/accurate_memo.h"
#include "astro/accurate_rise_set.h"
#include "astro/coordinates.h"
#include "astro/solar_system.h"
#include "core/body_id.h"

BodySkyPlace bodySkyPlace(EphemerisModel model, int body, DayNumber d, const GeoPlace& observer) {
    BodySkyPlace place;
    // The Earth and numbers outside the range get the default zero place before either model is
    // asked.
    if (body < Sun || body > Moon || body == Earth) return place;
    if (model == EphemerisModel::Accurate) {
        const AccuratePlace& accurate = memoPlace(body, d, observer);
        return {accurate.raHours, accurate.decDegrees, accurate.phaseDegrees};
    }
    double lambda, beta;
    bodyEclipticPosition(body, d, lambda, beta, place.phaseDegrees);
    // The classic route takes two steps: ecliptic position with phase first, then the conversion
    // to equatorial coordinates.
    eclipticToEquatorial(lambda, beta, place.raHours, place.decDegrees);
    return place;
}

double bodyMagnitudeBy(EphemerisModel model, int body, DayNumber d, const GeoPlace& observer) {
    if (model != EphemerisModel::Accurate) return bodyMagnitude(body, d);
    PhysicalData data;
    // The result needs no check, since false is returned only for the classic model, already dealt
    // with above.
    bodyPhysicalDataBy(model, body, d, observer, data);
    return data.magnitude;
}

BodySkyPlace passBodySkyPlace(EphemerisModel model, int body, DayNumber d, const GeoPlace& observer) {
    // The classic model and bodies without a place fall back to the plain function, which also
    // returns the zero place.
    if (model != EphemerisModel::Accurate || body < Sun || body > Moon || body == Earth)
        return bodySkyPlace(model, body, d, observer);
    const AccuratePlace& accurate = passPlace(body, d, observer);
    return {accurate.raHours, accurate.decDegrees, accurate.phaseDegrees};
}

bool bodyPhysicalDataBy(EphemerisModel model, int body, DayNumber d, const GeoPlace& observer,
                        PhysicalData& data) {
    if (model != EphemerisModel::Accurate) return false;
    const AccurateSky& sky = memoSky(d, observer);
    data = physicalData(sky, body, memoPlace(body, d, observer));
    return true;
}

void bodyDistancesBy(EphemerisModel model, int body, DayNumber d, const GeoPlace& observer, double& fromSunAu,
                     double& fromEarthAu) {
    // The Moon is numbered after Pluto, so its distances come from the classic routine in both
    // models.
    if (model != EphemerisModel::Accurate || body < Sun || body > Pluto) {
        bodyDistances(body, d, fromSunAu, fromEarthAu);
        return;
    }
    const AccurateSky& sky = memoSky(d, observer);
    if (body == Earth) {
        // The Earth has no place of its own as seen from itself, so its solar distance is the
        // length of the heliocentric vector in the sky.
        fromSunAu = std::hypot(sky.earthHelioAu[0], sky.earthHelioAu[1], sky.earthHelioAu[2]);
        fromEarthAu = 0;
        return;
    }
    const AccuratePlace& place = memoPlace(body, d, observer);
    fromSunAu = place.sunDistanceAu;
    fromEarthAu = place.earthDistanceAu;
}

DailyRiseSet dailyRiseSetBy(EphemerisModel model, int body, const DateTime& greenwich, int zone,
                            const GeoPlace& observer) {
    if (model == EphemerisModel::Accurate) return accurateDailyRiseSet(body, greenwich, zone, observer);
    return dailyRiseSet(body, greenwich, zone, observer);
}

OrbitPlace bodyOrbitPlaceBy(EphemerisModel model, int body, DayNumber d, bool withHeight) {
    OrbitPlace p;
    if (model == EphemerisModel::Accurate) {
        accurateOrbitPlace(body, d, p.longitudeDegrees, p.radiusAu, p.heightAu);
        // The accurate routine fills in the height regardless, so it is cleared here when unwanted
        // and for the Earth.
        if (!withHeight || body == Earth) p.heightAu = 0;
        return p;
    }
    if (withHeight && body != Earth) {
        double lambda = 0, beta = 0, phase = 0;
        // Called only for the height; the angles it also yields are dropped, and longitude and
        // radius come from the orbit routine below.
        planetPosition(d, body, lambda, beta, phase, p.heightAu);
    }
    planetOrbitPosition(d, body, p.longitudeDegrees, p.radiusAu);
    return p;
}
