// The accurate model's kept places: the same numbers as made afresh for the
// exact moment, and a pass's reused or interpolated place never a second of
// arc from the place of its own moment.
#include "astro/accurate_memo.h"

#include <gtest/gtest.h>

#include "../../tools/ephemeris_reference/reference_tables.h"
#include "astro/body_places.h"
#include "astro/calendar.h"
#include "core/body_id.h"

namespace {

TEST(AccurateMemoTest, TheExactMomentGivesTheFreshPlace) {
    const DayNumber d = dayNumber(7, 27, 2027, 3, 0, 0);
    for (int body = Sun; body <= Moon; ++body) {
        const AccuratePlace fresh = accuratePlace(
            accurateSky(d, GeoPlace{.latitudeDegrees = 51.48, .longitudeWestDegrees = 0}), body);
        EXPECT_EQ(memoPlace(body, d, GeoPlace{.latitudeDegrees = 51.48, .longitudeWestDegrees = 0}).raHours,
                  fresh.raHours)
            << fullBodyName(body);
        EXPECT_EQ(
            memoPlace(body, d, GeoPlace{.latitudeDegrees = 51.48, .longitudeWestDegrees = 0}).decDegrees,
            fresh.decDegrees)
            << fullBodyName(body);
    }
}

struct ClockStep {
    double seconds;
    double boundArcsec;
};

// A live display a second a pass and the clock stepped by ten seconds or a
// minute reuse places while they move under a second of arc; a clock
// stepped by an hour or a day a pass takes the planets from their
// interpolated paths, within 0.3" of the series'. Either way the place
// shown stays within the bound of the moment's own.
TEST(AccurateMemoTest, APassShowsEachBodyWithinItsBoundOfTheMomentsPlace) {
    constexpr ClockStep kSteps[] = {{1, 1.0}, {10, 1.0}, {60, 1.0}, {3600, 0.3}, {86400, 0.3}};
    for (const ClockStep& step : kSteps) {
        const DayNumber start = dayNumber(3, 11, 2026, 3, 0, 0);
        for (int pass = 0; pass < 200; ++pass) {
            const DayNumber d = start + pass * step.seconds / 86400.0;
            for (int body = Sun; body <= Moon; ++body) {
                if (body == Earth) continue;
                const BodySkyPlace shown =
                    passBodySkyPlace(EphemerisModel::Accurate, body, d, {69.65, -18.96});
                const AccuratePlace exact = accuratePlace(
                    accurateSky(d, GeoPlace{.latitudeDegrees = 69.65, .longitudeWestDegrees = -18.96}), body);
                ASSERT_LT(reference::separationDegrees(shown.raHours, shown.decDegrees, exact.raHours,
                                                       exact.decDegrees) *
                              3600,
                          step.boundArcsec)
                    << fullBodyName(body) << " pass " << pass << " step " << step.seconds;
            }
        }
    }
}

}  // namespace
