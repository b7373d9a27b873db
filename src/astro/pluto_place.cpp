/*
 * Decides whether a date lies in the theory's years, and evaluates Pluto's place from tabled
 * Chebyshev series, one per axis for each equal span of days.
 */
#include "astro/pluto_place.h"

#include <cmath>

#include "astro/pluto_table.h"

namespace {

constexpr double kTheoryFirstJulian = 2409542.5;  // 1885 January 1
constexpr double kTheoryEndJulian = 2488069.5;    // 2100 January 1
constexpr double kTableMarginDays = 1.0;

// Sum of Chebyshev series terms[0..n) at tau (-1..1), by Clenshaw's recurrence.
double chebyshevSum(const double* terms, int n, double tau) {
    double next = 0, after = 0;
    for (int k = n - 1; k >= 1; --k) {
        const double current = 2 * tau * next - after + terms[k];
        after = next;
        next = current;
    }
    // The constant term enters whole, not halved, so the table's coefficients must follow that
    // convention.
    return tau * next - after + terms[0];
}

}  // namespace

bool plutoTheoryHolds(double ttJulian) {
    return ttJulian >= kTheoryFirstJulian && ttJulian < kTheoryEndJulian;
}

bool plutoTablePlace(double ttJulian, double eclipticAu[3]) {
    const double span = (ttJulian - kPlutoTableFirstJulian) / kPlutoTableSpanDays;
    const double marginSpans = kTableMarginDays / kPlutoTableSpanDays;
    if (!(span >= -marginSpans && span <= kPlutoTableSpans + marginSpans)) return false;
    // Clamping lets the margin days use the end series with tau slightly outside -1..1, and puts
    // the exact table end in the last span at tau = 1.
    const int index = std::fmin(std::fmax(std::floor(span), 0.0), kPlutoTableSpans - 1.0);
    const double tau = 2 * (span - index) - 1;
    for (int axis = 0; axis < 3; ++axis)
        eclipticAu[axis] = chebyshevSum(kPlutoTable[index][axis], kPlutoTableTerms, tau);
    return true;
}
