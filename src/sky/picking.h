// Screen-to-sky inverses and nearest-object searches for pick mode: a pixel
// of a sky or orbit view turned back into a position, and the catalogue
// object, body or comet nearest to that position within the pick radius.
// The inverses use the same graphicsState() extents and margins as the
// forward projections.
#pragma once

#include <cstdint>

#include "astro/body_places.h"
#include "core/date_time.h"
#include "core/sky_window.h"

struct CatalogueObject;
struct CometRecord;

// A search's starting best distance, left as it is when nothing is found.
constexpr double kNoPickDistance = 999999.99;
// A candidate counts only when its pick distance is below this.
constexpr double kPickRadius = 3.0;

// Status 0, or -1 when the pixel is not on the view (outputs then unspecified).
int16_t unprojectHorizon(int16_t x, int16_t y, double viewDirectionDeg, double& altitudeDeg,
                         double& azimuthDeg);
int16_t unprojectZenith(int16_t x, int16_t y, double zenithViewAngleDeg, double& altitudeDeg,
                        double& azimuthDeg);
int16_t unprojectSkyMap(int16_t x, int16_t y, const SkyWindow& window, double& raHours, double& decDeg);
int16_t unprojectOrbitTop(int16_t x, int16_t y, int16_t orbitScale, double& angleDeg, double& distanceAu);

// Sky pick distance: 7.5 degrees per hour of right ascension plus the
// declination difference, or a third of the plain sum near the north pole
// (picked declination above 85). Right ascension is not wrapped at 0h.
double skyPickDistance(double raHours, double decDeg, double pickedRaHours, double pickedDecDeg);
// Orbit-view pick distance for an orbit scale (AU across the screen height):
// a third of the angle apart (the short way round; none for a candidate at
// the centre) plus the distance apart at 360 / scale degrees to the AU.
double orbitPickDistance(double angleDeg, double radiusAu, double pickedAngleDeg, double pickedRadiusAu,
                         int16_t orbitScale);

// The winners. distance is kNoPickDistance when nothing was inside the radius.
struct BodyPick {
    int16_t body = -1;  // BodyId, or -1
    double distance = kNoPickDistance;
    double raHours = 0, decDeg = 0;
    double phaseDeg = 0;  // 180 for the Sun, the Moon's elongation, a planet's phase angle
};

struct OrbitBodyPick {
    int16_t body = -1;  // BodyId 0..9, or -1
    double distance = kNoPickDistance;
    double angleDeg = 0, radiusAu = 0;  // l and r in the orbit plane
    double raHours = 0, decDeg = 0;
    double phaseDeg = 0;
};

struct CometPick {
    CometRecord* comet = nullptr;
    double distance = kNoPickDistance;
    double angleDeg = 0, radiusAu = 0;  // orbit views only: l' and r'
    double raHours = 0, decDeg = 0;
    int16_t kind = 0;     // 16 periodic, 17 parabolic
    double phaseDeg = 0;  // phase angle
};

// Walks the loaded objects after the list's sentinel, skipping hidden ones
// (kind 14). nullptr when none is inside the radius.
CatalogueObject* nearestCatalogueObject(const CatalogueObject* list, double raHours, double decDeg,
                                        double& distance);
// Bodies 0..10 but the Earth whose switch is not 0.
BodyPick nearestBody(const int16_t* showBody, DayNumber d, double raHours, double decDeg,
                     EphemerisModel model = EphemerisModel::Classic, const GeoPlace& observer = {});
// Bodies 0..9 whose switch is not 0, by their place in the orbit plane.
OrbitBodyPick nearestOrbitBody(const int16_t* showBody, int16_t orbitScale, DayNumber d, double angleDeg,
                               double radiusAu, EphemerisModel model = EphemerisModel::Classic);
// The comets of the list from its first (nullptr while comets are not shown),
// placed by the model for the observer.
CometPick nearestComet(CometRecord* comets, double raHours, double decDeg, DayNumber d,
                       EphemerisModel model = EphemerisModel::Classic, const GeoPlace& observer = {});
CometPick nearestOrbitComet(CometRecord* comets, int16_t orbitScale, double angleDeg, double radiusAu,
                            DayNumber d);
