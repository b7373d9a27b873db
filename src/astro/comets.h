// Comet positions from the elements of the comet file: Kepler's equation for
// periodic comets, Barker's equation for parabolic ones.
#pragma once

#include "core/date_time.h"

struct CometRecord;

// Eccentric anomaly E (radians) for eccentricity 0 <= e < 1 and mean anomaly M (radians).
double solveKepler(double e, double meanAnomalyRad);
// The real root s of s^3 + 3s = W, by Newton's iteration.
double solveBarker(double w);
// The same root in closed form (Cardano); agrees with solveBarker to 1e-9.
double solveBarkerClosedForm(double w);

struct CometHeliocentric {
    double longitudeDeg = 0;  // l', heliocentric ecliptic longitude, 0..360
    double radiusAu = 0;      // r', radius vector projected on the ecliptic
    double heightAu = 0;      // z, height above the ecliptic
    double latitudeDeg = 0;   // psi, heliocentric latitude
};

struct CometGeocentric {
    double longitudeDeg = 0;     // lambda, geocentric ecliptic longitude, 0..540 (not reduced above 360)
    double latitudeDeg = 0;      // beta
    double phaseAngleDeg = 0;    // lambda - l', 0..360
    double earthDistanceAu = 0;  // from the Earth (the Earth as earthPlace puts it)
};

struct CometDistances {
    double sunAu = 0;    // r'
    double earthAu = 0;  // plane distance from the Earth
};

// Days from the comet's perihelion to D (negative before perihelion).
double daysSincePerihelion(DayNumber d, const CometRecord& comet);
CometHeliocentric cometHeliocentric(DayNumber d, const CometRecord& comet);
CometGeocentric cometPosition(DayNumber d, const CometRecord& comet);

// What a display that places the same comets pass after pass computes once:
// the constants of each orbit, the Earth's place once a pass, and for each
// periodic comet the last solution of Kepler's equation, from which the next
// pass's starts. The places equal those of the functions above to 1e-9
// degrees (the solvers' tolerance).
struct CometOrbit {
    bool periodic = true;
    DayNumber perihelionDay = 0;
    double perihelionYear = 0;  // T as the file gives it, a decimal year
    double perihelionLongitudeDeg = 0, nodeLongitudeDeg = 0;
    double sinInclination = 0, cosInclination = 1;
    double eccentricity = 0;
    double periodDays = 0;                       // P in days (periodic)
    double anomalyFactor = 1;                    // sqrt((1 + e) / (1 - e)) (periodic)
    double semiLatusRectum = 0;                  // a (1 - e^2), AU (periodic)
    double perihelionDistance = 0;               // q, AU (parabolic)
    double perihelionDistanceToThreeHalves = 0;  // q sqrt(q) (parabolic)
};
CometOrbit cometOrbit(const CometRecord& comet);

struct EarthPlace {
    double longitudeDeg = 0;  // heliocentric, 0..360
    double radiusAu = 1;
};
EarthPlace earthPlace(DayNumber d);

struct KeplerMemory {
    bool known = false;
    double meanAnomalyRad = 0;
    double eccentricAnomalyRad = 0;
};

// memory may be null (a cold start).
// True anomaly (degrees) and radius vector (AU) t days after perihelion, by
// Kepler's equation (started from memory when given) or Barker's.
void cometAnomaly(double t, const CometOrbit& orbit, KeplerMemory* memory, double& nuDeg, double& rAu);
CometHeliocentric cometHeliocentric(DayNumber d, const CometOrbit& orbit, KeplerMemory* memory);
CometGeocentric cometPosition(DayNumber d, const CometOrbit& orbit, const EarthPlace& earth,
                              KeplerMemory* memory);
CometDistances cometDistances(DayNumber d, const CometRecord& comet);
double cometMagnitude(DayNumber d, const CometRecord& comet);
// The magnitude formula of cometMagnitude for the given distances.
double cometMagnitudeOfDistances(const CometDistances& distances);
