// Placing a shown comet from its remembered place or afresh.
#include "sky/comet_places.h"

#include "astro/accurate_comets.h"
#include "astro/accurate_memo.h"
#include "astro/comet_drift.h"
#include "astro/coordinates.h"

namespace {

// The point from the remembered place while the comet cannot have moved off
// the pixel it gives; false when it may have.
bool placeFromMemory(const ViewFrame& f, DayNumber d, const ShownComet& c, ScreenPoint& point) {
    const CometPlaceMemory& m = c.place;
    if (!m.known) return false;
    const double slack = cometDriftBoundRad(c.speedBoundAuPerDay, m.earthDistanceAu, d - m.day);
    return placeAllWithin(f, m.direction, m.raHours, m.decDeg, slack, point);
}

// The accurate model's place computed afresh (Kepler's equation started from
// the last answer) and remembered.
ScreenPoint placeAccurately(const ViewFrame& f, DayNumber d, ShownComet& c, const GeoPlace& observer) {
    const AccurateSky& sky = memoSky(d, observer);
    const AccuratePlace place = accurateCometPlace(sky, c.orbit, &c.kepler);
    CometPlaceMemory& m = c.place;
    m.known = true;
    m.day = d;
    m.raHours = place.raHours;
    m.decDeg = place.decDegrees;
    m.direction = equatorialDirection(SkyPoint{.raHours = m.raHours, .decDegrees = m.decDeg});
    m.earthDistanceAu = place.earthDistanceAu;
    return placeEquatorial(f, m.raHours, m.decDeg);
}

// The place computed afresh (Kepler's equation started from the last answer)
// and remembered.
ScreenPoint placeAfresh(const ViewFrame& f, DayNumber d, ShownComet& c, const EarthPlace& earth) {
    const CometGeocentric g = cometPosition(d, c.orbit, earth, &c.kepler);
    CometPlaceMemory& m = c.place;
    m.known = true;
    m.day = d;
    m.direction = equatorialDirectionOfEcliptic(g.longitudeDeg, g.latitudeDeg);
    eclipticToEquatorial(g.longitudeDeg, g.latitudeDeg, m.raHours, m.decDeg);
    m.earthDistanceAu = g.earthDistanceAu;
    return placeEcliptic(f, g.longitudeDeg, g.latitudeDeg);
}

}  // namespace

ScreenPoint placeShownComet(const ViewFrame& f, DayNumber d, ShownComet& comet, CometPassEarth& earth) {
    ScreenPoint point;
    if (placeFromMemory(f, d, comet, point)) return point;
    if (earth.model == EphemerisModel::Accurate) return placeAccurately(f, d, comet, earth.observer);
    if (!earth.known) {
        earth.place = earthPlace(d);
        earth.known = true;
    }
    return placeAfresh(f, d, comet, earth.place);
}
