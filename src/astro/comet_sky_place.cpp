/*
 * Chooses between the accurate and the classic comet model for place, distances and magnitude.
 * Each accurate result comes from accuratePlaceOf, while the classic routines take no observer, so
 * their results are the same for every place on Earth.
 */
#include "astro/comet_sky_place.h"

#include "astro/accurate_comets.h"
#include "astro/accurate_memo.h"
#include "astro/coordinates.h"

namespace {

AccuratePlace accuratePlaceOf(DayNumber d, const CometRecord& comet, const GeoPlace& observer) {
    return accurateCometPlace(memoSky(d, observer), cometOrbit(comet), nullptr);
}

}  // namespace

CometSkyPlace cometSkyPlace(EphemerisModel model, DayNumber d, const CometRecord& comet,
                            const GeoPlace& observer) {
    CometSkyPlace place;
    if (model == EphemerisModel::Accurate) {
        const AccuratePlace accurate = accuratePlaceOf(d, comet, observer);
        return {accurate.raHours, accurate.decDegrees, accurate.phaseDegrees};
    }
    // The classic distance in g includes the height above the ecliptic; cometDistancesBy gives the
    // in-plane one, so the two are not interchangeable.
    const CometGeocentric g = cometPosition(d, comet);
    eclipticToEquatorial(g.longitudeDeg, g.latitudeDeg, place.raHours, place.decDegrees);
    place.phaseDegrees = g.phaseAngleDeg;
    return place;
}

CometDistances cometDistancesBy(EphemerisModel model, DayNumber d, const CometRecord& comet,
                                const GeoPlace& observer) {
    if (model != EphemerisModel::Accurate) return cometDistances(d, comet);
    const AccuratePlace accurate = accuratePlaceOf(d, comet, observer);
    return {accurate.sunDistanceAu, accurate.earthDistanceAu};
}

double cometMagnitudeBy(EphemerisModel model, DayNumber d, const CometRecord& comet,
                        const GeoPlace& observer) {
    if (model != EphemerisModel::Accurate) return cometMagnitude(d, comet);
    // Both models end in the same formula: 1 AU from Sun and Earth gives 5, and 0.1 AU from the
    // Earth gives 0.
    return cometMagnitudeOfDistances(cometDistancesBy(model, d, comet, observer));
}
