// Screen-to-sky inverses of the sky and orbit projections, and the
// nearest-object searches of pick mode.
#include "sky/picking.h"

#include <cmath>

#include "astro/comet_sky_place.h"
#include "astro/comets.h"
#include "astro/coordinates.h"
#include "astro/solar_system.h"
#include "catalogue/catalogue_files.h"
#include "core/body_id.h"
#include "devices/graphics.h"

namespace {

bool inUnitRange(double value) {
    return value >= -1.0 && value <= 1.0;  // false for NaN too
}

// An angle in degrees brought into [0, 360).
double fullCircle(double angleDeg) {
    double a = std::fmod(angleDeg, 360.0);
    if (a < 0) a += 360.0;
    return a >= 360.0 ? 0.0 : a;
}

// The angle of (u, v) round the whole circle, counter-clockwise from +u.
double polarAngle(double u, double v, double& radius) {
    double theta = 0;
    rectToPolar(u, v, theta, radius);
    return v < 0 ? 360.0 - theta : theta;
}

// Keeps the nearer of a candidate: strictly inside the radius and strictly
// nearer than the best so far, so the first one met wins a tie.
bool nearer(double d, double best) {
    return d < kPickRadius && d < best;
}

}  // namespace

// Horizon view inverse. x, y pixels; vd the view direction (degrees).
// Altitude 0..90 and azimuth in vd - 90 .. vd + 90 (not reduced); -1 off the
// visible quarter sphere. The halves of the width are integer halves, as the
// forward projection's pixels are laid out.
int16_t unprojectHorizon(int16_t x, int16_t y, double vd, double& altitudeDeg, double& azimuthDeg) {
    const int maxX = graphicsState().maxX, maxY = graphicsState().maxY;
    const int halfWidth = (maxX - 20) / 2;
    if (halfWidth <= 0 || maxY - 40 <= 0) return -1;
    const double u = static_cast<double>(x - maxX / 2) / halfWidth;
    const double v = static_cast<double>(maxY - y - 30) / (maxY - 40);
    if (!inUnitRange(v)) return -1;
    altitudeDeg = asinDegrees(v);
    if (altitudeDeg < 0) return -1;
    const double w = u / cosDegrees(altitudeDeg);
    if (!inUnitRange(w)) return -1;
    azimuthDeg = vd + 90.0 - acosDegrees(w);
    return 0;
}

// Zenith view inverse with the zenith view angle A (degrees): the circle's
// centre is the zenith (altitude 90), its rim altitude A; North is up and
// East to the left. Azimuth 0..360; -1 outside the circle.
int16_t unprojectZenith(int16_t x, int16_t y, double zenithViewAngleDeg, double& altitudeDeg,
                        double& azimuthDeg) {
    const double maxX = graphicsState().maxX, maxY = graphicsState().maxY;
    const double across = maxY * graphicsState().pixelAspect - 40, down = maxY - 40;
    if (!(across > 0) || !(down > 0)) return -1;
    const double u = -(x - maxX / 2) * 2 / across;
    const double v = (y - maxY / 2) * 2 / down;
    double rho = 0;
    const double angle = polarAngle(u, v, rho);
    if (!(rho <= 1.0)) return -1;
    azimuthDeg = fullCircle(angle + 90.0);
    altitudeDeg = acosDegrees(rho * cosDegrees(zenithViewAngleDeg));
    return 0;
}

// Sky map inverse: right ascension (hours, 0..24) and declination (degrees)
// of a pixel strictly inside the map area; -1 on its edge or outside. A
// window across 0h (raLeft < raRight), or the whole circle (equal edges), is
// unwrapped by adding 24 to raLeft.
int16_t unprojectSkyMap(int16_t x, int16_t y, const SkyWindow& w, double& raHours, double& decDeg) {
    const double maxX = graphicsState().maxX, maxY = graphicsState().maxY;
    const double m = maxX * 0.12;
    if (!(x > m && x < maxX - m && y > 10 && y < maxY - 30)) return -1;
    if (maxX - 2 * m <= 0 || maxY - 40 <= 0) return -1;
    const double k = std::trunc(x - m);
    const double left = crossesZeroHours(w.raLeft, w.raRight) ? w.raLeft + 24 : w.raLeft;
    raHours = left - k / (maxX - 2 * m) * (left - w.raRight);
    if (raHours >= 24) raHours -= 24;
    decDeg = w.decTop - (y - 10) / (maxY - 40) * (w.decTop - w.decBottom);
    return 0;
}

// Orbit view from above: the angle (0..360 degrees, counter-clockwise from
// the right) and distance (AU) from the Sun at the screen's centre, for an
// orbit scale of AU across the screen height. Every pixel has a place; an
// orbit scale of 0 or less has none and gives -1.
int16_t unprojectOrbitTop(int16_t x, int16_t y, int16_t orbitScale, double& angleDeg, double& distanceAu) {
    if (orbitScale <= 0) return -1;
    const double maxX = graphicsState().maxX, maxY = graphicsState().maxY;
    const double k = maxY / orbitScale;
    if (!(k > 0)) return -1;
    const double u = (x - maxX / 2) / k;
    const double v = (maxY - y - maxY / 2) / k;
    angleDeg = polarAngle(u, v, distanceAu);
    return 0;
}

double skyPickDistance(double ra, double dec, double pickedRa, double pickedDec) {
    const double dRa = std::fabs(ra - pickedRa), dDec = std::fabs(dec - pickedDec);
    if (pickedDec > 85) return (dRa + dDec) / 3;
    return 7.5 * dRa + dDec;
}

// The angle is measured the short way round, so that points either side of
// angle 0 are as near as any others; a candidate at the centre (the Sun) has
// no angle, and only its distance counts.
double orbitPickDistance(double angleDeg, double radiusAu, double pickedAngleDeg, double pickedRadiusAu,
                         int16_t orbitScale) {
    if (orbitScale <= 0) return kNoPickDistance;
    double apart = std::fmod(std::fabs(angleDeg - pickedAngleDeg), 360.0);
    if (apart > 180) apart = 360 - apart;
    if (radiusAu == 0) apart = 0;
    return (apart + std::fabs(radiusAu - pickedRadiusAu) * 360.0 / orbitScale) / 3;
}

// The shown catalogue object nearest (raHours, decDeg) within the pick
// radius; distance receives its pick distance (kNoPickDistance for none).
CatalogueObject* nearestCatalogueObject(const CatalogueObject* list, double raHours, double decDeg,
                                        double& distance) {
    distance = kNoPickDistance;
    CatalogueObject* best = nullptr;
    for (CatalogueObject* o = list ? list->next : nullptr; o; o = o->next) {
        if (o->kind == kKindHidden) continue;
        const double d = skyPickDistance(o->rightAscension, o->declination, raHours, decDeg);
        if (nearer(d, distance)) {
            distance = d;
            best = o;
        }
    }
    return best;
}

// The body nearest (raHours, decDeg) at D among those whose switch is on
// (any non-zero entry), the Earth never.
BodyPick nearestBody(const int16_t* showBody, DayNumber d, double raHours, double decDeg,
                     EphemerisModel model, const GeoPlace& observer) {
    BodyPick best;
    for (int16_t body = 0; body < kBodyCount; ++body) {
        if (body == Earth || !showBody || showBody[body] == 0) continue;
        const BodySkyPlace place = bodySkyPlace(model, body, d, observer);
        const double ra = place.raHours, dec = place.decDegrees, phase = place.phaseDegrees;
        const double dist = skyPickDistance(ra, dec, raHours, decDeg);
        if (!nearer(dist, best.distance)) continue;
        best = BodyPick{body, dist, ra, dec, body == Sun ? 180.0 : phase};
    }
    return best;
}

// The body 0..9 nearest the orbit-plane point (angleDeg, radiusAu); for the
// winner also its sky position and phase. The Earth has no sky position
// (0, 0, phase 0); the Sun sits at the centre, its sky place taken at
// ecliptic longitude and latitude 0.
OrbitBodyPick nearestOrbitBody(const int16_t* showBody, int16_t orbitScale, DayNumber d, double angleDeg,
                               double radiusAu, EphemerisModel model) {
    OrbitBodyPick best;
    for (int16_t body = 0; body <= Pluto; ++body) {
        if (!showBody || showBody[body] == 0) continue;
        const OrbitPlace place = body != Sun ? bodyOrbitPlaceBy(model, body, d, false) : OrbitPlace{};
        const double dist =
            orbitPickDistance(place.longitudeDegrees, place.radiusAu, angleDeg, radiusAu, orbitScale);
        if (!nearer(dist, best.distance)) continue;
        best.body = body;
        best.distance = dist;
        best.angleDeg = place.longitudeDegrees;
        best.radiusAu = place.radiusAu;
    }
    if (best.body < 0 || best.body == Earth) return best;
    if (model == EphemerisModel::Accurate) {
        const BodySkyPlace place = bodySkyPlace(model, best.body, d, {});
        best.raHours = place.raHours;
        best.decDeg = place.decDegrees;
        best.phaseDeg = place.phaseDegrees;
        return best;
    }
    double lambda = 0, beta = 0, height = 0;
    best.phaseDeg = 0;
    if (best.body != Sun) planetPosition(d, best.body, lambda, beta, best.phaseDeg, height);
    eclipticToEquatorial(lambda, beta, best.raHours, best.decDeg);
    return best;
}

namespace {

void skyPlaceOfComet(const CometRecord& comet, DayNumber d, EphemerisModel model, const GeoPlace& observer,
                     CometPick& pick) {
    const CometSkyPlace place = cometSkyPlace(model, d, comet, observer);
    pick.raHours = place.raHours;
    pick.decDeg = place.decDegrees;
    pick.phaseDeg = place.phaseDegrees;
    pick.kind = comet.kind;
}

}  // namespace

// The comet of the list nearest (raHours, decDeg) at D; none for an empty
// list (nullptr while comets are not shown).
CometPick nearestComet(CometRecord* comets, double raHours, double decDeg, DayNumber d, EphemerisModel model,
                       const GeoPlace& observer) {
    CometPick best;
    for (CometRecord* c = comets; c; c = c->next) {
        const CometSkyPlace place = cometSkyPlace(model, d, *c, observer);
        const double dist = skyPickDistance(place.raHours, place.decDegrees, raHours, decDeg);
        if (!nearer(dist, best.distance)) continue;
        best.comet = c;
        best.distance = dist;
    }
    if (best.comet) skyPlaceOfComet(*best.comet, d, model, observer, best);
    return best;
}

// The comet nearest the orbit-plane point; its l' and r', sky place and
// phase angle for the winner. None while comets are not shown.
CometPick nearestOrbitComet(CometRecord* comets, int16_t orbitScale, double angleDeg, double radiusAu,
                            DayNumber d) {
    CometPick best;
    for (CometRecord* c = comets; c; c = c->next) {
        const CometHeliocentric h = cometHeliocentric(d, *c);
        const double dist = orbitPickDistance(h.longitudeDeg, h.radiusAu, angleDeg, radiusAu, orbitScale);
        if (!nearer(dist, best.distance)) continue;
        best.comet = c;
        best.distance = dist;
        best.angleDeg = h.longitudeDeg;
        best.radiusAu = h.radiusAu;
    }
    if (best.comet) skyPlaceOfComet(*best.comet, d, EphemerisModel::Classic, {}, best);
    return best;
}
