#include "astro/moon_phases.h"

#include <cmath>

#include "astro/almanac_places.h"
#include "astro/event_search.h"
#include "core/body_id.h"

namespace {

constexpr double kSearchStepDays = 1.0;   // the phase advances about 12 degrees a day
constexpr double kWrapJumpDegrees = 180;  // a step across the wrap at +-180 is no crossing
constexpr double kSynodicMonthDays = 29.530589;
// The principal phase's name holds while the elongation is within this of it
// (about half a day either side).
constexpr double kPrincipalHalfWidthDegrees = 6.1;

constexpr AlmanacKind kPrincipal[] = {AlmanacKind::NewMoon, AlmanacKind::FirstQuarter, AlmanacKind::FullMoon,
                                      AlmanacKind::LastQuarter};

constexpr const char* kPrincipalNames[] = {"New Moon", "First Quarter", "Full Moon", "Last Quarter"};
constexpr const char* kBetweenNames[] = {"Waxing Crescent", "Waxing Gibbous", "Waning Gibbous",
                                         "Waning Crescent"};

const char* phaseName(double elongationDegrees) {
    const int nearest = static_cast<int>(std::floor(elongationDegrees / 90.0 + 0.5)) % 4;
    const double offset = std::remainder(elongationDegrees - nearest * 90.0, 360.0);
    if (std::abs(offset) <= kPrincipalHalfWidthDegrees) return kPrincipalNames[nearest];
    return kBetweenNames[static_cast<int>(elongationDegrees / 90.0) % 4];
}

}  // namespace

double elongationDegrees(const DirectionSource& source, DayNumber t) {
    return std::fmod(source(Moon, t).lambdaDegrees - source(Sun, t).lambdaDegrees + 720.0, 360.0);
}

std::vector<AlmanacEvent> findMoonPhases(DayNumber fromUt, DayNumber toUt, const DirectionSource& source) {
    std::vector<AlmanacEvent> events;
    const SearchSpan span{fromUt, toUt, kSearchStepDays};
    // One pass: the elongation past each quarter, taken modulo 90, rises
    // through zero at every quarter.
    const TimeFunction pastQuarter = [&](DayNumber t) {
        return std::remainder(elongationDegrees(source, t), 90.0);
    };
    for (DayNumber ut : findZeros(pastQuarter, span, Crossing::Rising, kWrapJumpDegrees / 4)) {
        const int quarter = static_cast<int>(std::floor(elongationDegrees(source, ut) / 90.0 + 0.5)) % 4;
        events.push_back({ut, kPrincipal[quarter], Moon, -1, 0});
    }
    return events;
}

MoonPhase moonPhaseAt(DayNumber dUt, const DirectionSource& source) {
    MoonPhase phase;
    phase.elongationDegrees = elongationDegrees(source, dUt);
    phase.litPercent = 100.0 * litFraction(source(Moon, dUt));
    phase.name = phaseName(phase.elongationDegrees);
    // The last new moon: searched back over a little more than a month.
    const std::vector<AlmanacEvent> before = findMoonPhases(dUt - kSynodicMonthDays - 1, dUt, source);
    for (const AlmanacEvent& e : before)
        if (e.kind == AlmanacKind::NewMoon) phase.ageDays = dUt - e.ut;
    return phase;
}
