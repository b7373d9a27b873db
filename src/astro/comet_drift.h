// How far a comet's geocentric direction can move in a given time, so that a
// display can keep a comet's place while the move cannot reach a pixel.
#pragma once

#include "astro/comets.h"

// A bound (AU a day) on the speed of the comet on its orbit relative to the
// Earth: the orbit's greatest speed (at perihelion) plus the Earth's.
double cometRelativeSpeedBoundAuPerDay(const CometOrbit& orbit);

// The most the comet's geocentric direction (radians) can turn in `days`
// days (either way) from a place `earthDistanceAu` from the Earth, for a
// relative speed bound from cometRelativeSpeedBoundAuPerDay; a small
// allowance for the solvers' tolerance is included. Infinite when the comet
// could pass the Earth within the time.
double cometDriftBoundRad(double speedBoundAuPerDay, double earthDistanceAu, double days);
