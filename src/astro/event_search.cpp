/*
 * Samples a function of time at a fixed step and hands each bracket that shows an event to a
 * refiner: false position for zeros, golden section for maxima. Neighbouring steps share a sample,
 * so a scan calls the function once per step plus the calls spent refining.
 */
#include "astro/event_search.h"

#include <cmath>

namespace {

constexpr int kMostRefinements = 100;
const double kGoldenFraction = (3.0 - std::sqrt(5.0)) / 2.0;  // 0.382

// Zero counts as positive, so a root exactly on a sample is found once: -1 to 0 is rising, 0 to 1
// is not.
bool crosses(double before, double after, Crossing direction) {
    const bool rising = before < 0 && after >= 0;
    const bool falling = before >= 0 && after < 0;
    if (direction == Crossing::Rising) return rising;
    if (direction == Crossing::Falling) return falling;
    return rising || falling;
}

}  // namespace

DayNumber refineZero(const TimeFunction& f, DayNumber lowUt, double fLow, DayNumber highUt, double fHigh,
                     double toleranceDays) {
    int lastSide = 0;
    for (int pass = 0; pass < kMostRefinements && highUt - lowUt > toleranceDays; ++pass) {
        // Where the chord meets zero: values -1 at 0 and 3 at 1 give 0.25. The opposite signs keep
        // the divisor from being zero.
        DayNumber t = (lowUt * fHigh - highUt * fLow) / (fHigh - fLow);
        // Keep the estimate off the ends so that the bracket always shrinks.
        const double margin = toleranceDays / 4;
        t = std::min(highUt - margin, std::max(lowUt + margin, t));
        const double ft = f(t);
        if ((ft < 0) == (fLow < 0)) {
            lowUt = t, fLow = ft;
            // Halved only when the low end moves twice running, which pulls the next estimate
            // toward the stale high end.
            if (lastSide == -1) fHigh /= 2;  // the Illinois step: the stale end's value halved
            lastSide = -1;
        } else {
            highUt = t, fHigh = ft;
            if (lastSide == 1) fLow /= 2;
            lastSide = 1;
        }
    }
    return std::abs(fLow) < std::abs(fHigh) ? lowUt : highUt;
}

std::vector<DayNumber> findZeros(const TimeFunction& f, const SearchSpan& span, Crossing direction,
                                 double jumpLimit) {
    std::vector<DayNumber> zeros;
    DayNumber before = span.fromUt;
    double valueBefore = f(before);
    while (before < span.toUt) {
        // The last step is cut short to land on toUt, which ends the loop.
        const DayNumber after = std::min(span.toUt, before + span.stepDays);
        const double valueAfter = f(after);
        if (crosses(valueBefore, valueAfter, direction) && std::abs(valueAfter - valueBefore) <= jumpLimit)
            zeros.push_back(refineZero(f, before, valueBefore, after, valueAfter, span.toleranceDays));
        before = after;
        valueBefore = valueAfter;
    }
    return zeros;
}

DayNumber refineMaximum(const TimeFunction& f, DayNumber lowUt, DayNumber highUt, double toleranceDays) {
    DayNumber a = lowUt, b = highUt;
    DayNumber x1 = a + kGoldenFraction * (b - a), x2 = b - kGoldenFraction * (b - a);
    double f1 = f(x1), f2 = f(x2);
    for (int pass = 0; pass < kMostRefinements && b - a > toleranceDays; ++pass) {
        if (f1 < f2) {
            // The old x2 already lies 0.382 of the way into the shortened bracket, so each pass
            // needs one new call of f.
            a = x1, x1 = x2, f1 = f2;
            x2 = b - kGoldenFraction * (b - a);
            f2 = f(x2);
        } else {
            b = x2, x2 = x1, f2 = f1;
            x1 = a + kGoldenFraction * (b - a);
            f1 = f(x1);
        }
    }
    return (a + b) / 2;
}

std::vector<Extremum> findMaxima(const TimeFunction& f, const SearchSpan& span) {
    std::vector<Extremum> maxima;
    DayNumber t0 = span.fromUt, t1 = std::min(span.toUt, t0 + span.stepDays);
    double f0 = f(t0), f1 = f(t1);
    while (t1 < span.toUt) {
        const DayNumber t2 = std::min(span.toUt, t1 + span.stepDays);
        const double f2 = f(t2);
        // Strict on the left only, so two equal top samples give one maximum. A peak needs a
        // sample on both sides, so a greatest value at an end of the span is not reported.
        if (f1 > f0 && f1 >= f2) {
            const DayNumber peak = refineMaximum(f, t0, t2, span.toleranceDays);
            if (peak >= span.fromUt && peak <= span.toUt) maxima.push_back({peak, f(peak)});
        }
        t0 = t1, f0 = f1;
        t1 = t2, f1 = f2;
    }
    return maxima;
}
