// The bound on a comet's apparent motion: the direction of a body at
// distance D that moves at most v relative to the observer turns at most
// v / D radians a unit of time, and in t the distance stays above D - v t.
#include "astro/comet_drift.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The Earth of earthPlace: its longitude advances at most 360/P (1 + 2 e)
// degrees a day at a radius of at most 1.017 AU, under 0.0186 AU a day.
constexpr double kEarthSpeedBoundAuPerDay = 0.02;
// Gauss's constant k (AU^1.5 a day), as the parabolic motion 3 k / sqrt 2 has it.
constexpr double kGauss = 0.0364911624 * std::numbers::sqrt2 / 3.0;
// The comet's speed from the bound is taken half again for safety.
constexpr double kSpeedSafety = 1.5;
// The solvers stop at a residual of 1e-10 and the quotients of the
// geocentric formulas round: places agree to well within this.
constexpr double kToleranceRad = 1e-6;

}  // namespace

double cometRelativeSpeedBoundAuPerDay(const CometOrbit& orbit) {
    double speed = 0;
    if (orbit.periodic) {
        // On an ellipse of mean motion n and semi-major axis a the speed is
        // n a sqrt((1 + e cos E) / (1 - e cos E)), greatest at perihelion.
        const double e = orbit.eccentricity;
        const double n = 2.0 * std::numbers::pi / orbit.periodDays;
        speed = n * orbit.semiLatusRectum / (1.0 - e * e) * orbit.anomalyFactor;
    } else {
        // On a parabola the speed is k sqrt(2 / r), greatest at r = q.
        speed = kGauss * std::sqrt(2.0 / orbit.perihelionDistance);
    }
    if (!std::isfinite(speed)) return std::numeric_limits<double>::infinity();
    return kSpeedSafety * std::fabs(speed) + kEarthSpeedBoundAuPerDay;
}

double cometDriftBoundRad(double speedBoundAuPerDay, double earthDistanceAu, double days) {
    const double travelAu = speedBoundAuPerDay * std::fabs(days);
    const double nearestAu = earthDistanceAu - travelAu;
    if (!(nearestAu > 0.5 * earthDistanceAu)) return std::numeric_limits<double>::infinity();
    return travelAu / nearestAu + kToleranceRad;
}
