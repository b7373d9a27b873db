// Searches over time for the almanac: the moments a smooth function of time
// crosses zero and the moments it is greatest or least. The function is
// sampled on a fixed step, and each bracket the samples show is refined, so
// the step must be short enough that no two events fall between two samples.
#pragma once

#include <functional>
#include <vector>

#include "core/date_time.h"

using TimeFunction = std::function<double(DayNumber)>;

enum class Crossing { Rising, Falling, Either };

// The span searched and how it is sampled: [fromUt, toUt] in days, samples
// every stepDays, events refined to toleranceDays.
struct SearchSpan {
    DayNumber fromUt = 0;
    DayNumber toUt = 0;
    double stepDays = 1;
    double toleranceDays = 1.0 / 86400.0;
};

// A zero of f between two moments where f has opposite signs (f(lowUt) and
// f(highUt) given), found by false position with the Illinois step.
DayNumber refineZero(const TimeFunction& f, DayNumber lowUt, double fLow, DayNumber highUt, double fHigh,
                     double toleranceDays);

// Every moment in the span where f crosses zero in the given direction. A
// jump across zero (an angle wrapping from +180 to -180) is told from a
// crossing by jumpLimit: a step whose two values differ by more is skipped.
std::vector<DayNumber> findZeros(const TimeFunction& f, const SearchSpan& span, Crossing direction,
                                 double jumpLimit = 1e300);

// The moment in [lowUt, highUt] where f is greatest (golden-section search;
// f must have one peak there).
DayNumber refineMaximum(const TimeFunction& f, DayNumber lowUt, DayNumber highUt, double toleranceDays);

struct Extremum {
    DayNumber ut = 0;
    double value = 0;
};

// Every local maximum of f inside the span (for the minima, search -f).
std::vector<Extremum> findMaxima(const TimeFunction& f, const SearchSpan& span);
