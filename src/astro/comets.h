// Comet positions from the elements of the comet file: Kepler's equation for
// periodic comets, Barker's equation for parabolic ones.
#pragma once

#include "core/date_time.h"

struct CometRecord;

// Eccentric anomaly E (radians) for eccentricity 0 <= e < 1 and mean anomaly M (radians).
double solveKepler(double e, double meanAnomalyRad);
// The real root s of s^3 + 3s = W.
double solveBarker(double w);

struct CometHeliocentric {
    double longitudeDeg = 0;  // l', heliocentric ecliptic longitude, 0..360
    double radiusAu = 0;      // r', radius vector projected on the ecliptic
    double heightAu = 0;      // z, height above the ecliptic
    double latitudeDeg = 0;   // psi, heliocentric latitude
};

struct CometGeocentric {
    double longitudeDeg = 0;   // lambda, geocentric ecliptic longitude, 0..540 (not reduced above 360)
    double latitudeDeg = 0;    // beta
    double phaseAngleDeg = 0;  // lambda - l', 0..360
};

struct CometDistances {
    double sunAu = 0;    // r'
    double earthAu = 0;  // plane distance from the Earth
};

// Days from the comet's perihelion to D (negative before perihelion).
double daysSincePerihelion(DayNumber d, const CometRecord& comet);
CometHeliocentric cometHeliocentric(DayNumber d, const CometRecord& comet);
CometGeocentric cometPosition(DayNumber d, const CometRecord& comet);
CometDistances cometDistances(DayNumber d, const CometRecord& comet);
double cometMagnitude(DayNumber d, const CometRecord& comet);
