/*
 * Turns a Julian date into a decimal year and evaluates the polynomial whose span holds that year,
 * or a parabola outside the spans. Each polynomial is in nested form and counts years from its own
 * zero point.
 */
#include "astro/delta_t.h"

namespace {

constexpr double kJ2000Julian = 2451545.0;
constexpr double kDaysPerYear = 365.25;

double longTerm(double year) {
    const double u = (year - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
}

}  // namespace

double deltaTSeconds(double julianUt) {
    const double y = 2000.0 + (julianUt - kJ2000Julian) / kDaysPerYear;
    // The tests run in ascending order, so each branch needs only its upper limit.
    if (y < 1860.0 || y >= 2150.0) return longTerm(y);
    if (y < 1900.0) {
        const double t = y - 1860.0;
        return 7.62 + t * (0.5737 + t * (-0.251754 + t * (0.01680668 + t * (-0.0004473624 + t / 233174.0))));
    }
    if (y < 1920.0) {
        const double t = y - 1900.0;
        return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - t * 0.000197)));
    }
    if (y < 1941.0) {
        const double t = y - 1920.0;
        return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936));
    }
    if (y < 1961.0) {
        const double t = y - 1950.0;
        return 29.07 + t * (0.407 + t * (-1.0 / 233.0 + t / 2547.0));
    }
    if (y < 1986.0) {
        const double t = y - 1975.0;
        return 45.45 + t * (1.067 + t * (-1.0 / 260.0 - t / 718.0));
    }
    if (y < 2005.0) {
        const double t = y - 2000.0;
        return 63.86 +
               t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
    }
    if (y < 2050.0) {
        const double t = y - 2000.0;
        return 62.92 + t * (0.32217 + t * 0.005589);
    }
    // The linear term shrinks to 0 at 2150, where longTerm takes over without a step. At 2050 it
    // gives 149.28 - 56.28 = 93.00, matching the branch above.
    return longTerm(y) - 0.5628 * (2150.0 - y);
}
