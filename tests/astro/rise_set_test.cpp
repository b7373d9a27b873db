/*
 * Checks horizon crossings at two levels: riseSet for a fixed sky point, and dailyRiseSet for a
 * body at a given moment, zone and place. The daily tests share a fixture that holds the
 * program-wide daylight rule off, so local time is the UT moment less the zone. West is positive
 * for both longitude and zone.
 */
#include "astro/rise_set.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/calendar.h"
#include "astro/coordinates.h"
#include "core/body_id.h"

namespace {

TEST(RiseSetTest, GeometricCrossings) {
    double rise, set;
    riseSet(SkyPoint{.raHours = 6.0, .decDegrees = 0.0},
            GeoPlace{.latitudeDegrees = 45.0, .longitudeWestDegrees = 0.0}, 3654.0, rise, set);
    // The results are clock hours, so each is turned into sidereal time at its own moment. Folding
    // into one turn keeps the gap positive when the set comes earlier in the day than the rise: 8
    // - 20 = -12 becomes 12.
    const double lstGap =
        reduceRange(localSiderealTime(greenwichSiderealTime(set, 3654.0 + set / 24), 0) -
                        localSiderealTime(greenwichSiderealTime(rise, 3654.0 + rise / 24), 0),
                    24);
    EXPECT_NEAR(lstGap, 12.0, 0.1) << "declination 0: up for 12 sidereal hours";

    // At latitude 60 a declination of -35 culminates at 90 - 60 - 35 = -5 degrees; +35 gets no
    // lower than 5. Both outputs then carry the same marker instead of an hour.
    riseSet(SkyPoint{.raHours = 6.0, .decDegrees = -35.0},
            GeoPlace{.latitudeDegrees = 60.0, .longitudeWestDegrees = 0.0}, 3654.0, rise, set);
    EXPECT_EQ(rise, kNeverRises);
    EXPECT_EQ(set, kNeverRises);
    riseSet(SkyPoint{.raHours = 6.0, .decDegrees = 35.0},
            GeoPlace{.latitudeDegrees = 60.0, .longitudeWestDegrees = 0.0}, 3654.0, rise, set);
    EXPECT_EQ(rise, kNeverSets);
    EXPECT_EQ(set, kNeverSets);
}

class DailyRiseSetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved = programDaylightRule();
        setProgramDaylightRule(DaylightRule::Disabled);
    }
    // The rule outlives the test, so it must be put back or later tests would run without daylight
    // time.
    void TearDown() override { setProgramDaylightRule(saved); }
    DaylightRule saved = DaylightRule::USA;
};

TEST_F(DailyRiseSetTest, CircumpolarCases) {
    const DateTime noon{6, 21, 1990, 12, 0, 0};
    const DailyRiseSet summerSun =
        dailyRiseSet(Sun, noon, 0, GeoPlace{.latitudeDegrees = 80.0, .longitudeWestDegrees = 0.0});
    EXPECT_EQ(summerSun.kind, RiseSetKind::NeverSets);
    EXPECT_EQ(summerSun.upNow, 1);
    EXPECT_EQ(summerSun.hoursUp, 24);
    const DailyRiseSet polarNight =
        dailyRiseSet(Sun, noon, 0, GeoPlace{.latitudeDegrees = -80.0, .longitudeWestDegrees = 0.0});
    EXPECT_EQ(polarNight.kind, RiseSetKind::NeverRises);
    EXPECT_EQ(polarNight.hoursUp, 0);
}

TEST_F(DailyRiseSetTest, SunAllowanceAndUpFlag) {
    // Minneapolis, 1990 March 21 local noon (zone 6): day and night near equal.
    const DateTime noon{3, 21, 1990, 18, 0, 0};
    const DailyRiseSet sun =
        dailyRiseSet(Sun, noon, 6, GeoPlace{.latitudeDegrees = 45.05, .longitudeWestDegrees = 93.21});
    ASSERT_EQ(sun.kind, RiseSetKind::Crosses);
    EXPECT_NEAR(sun.localRiseHours, 6.2, 0.3);
    EXPECT_NEAR(sun.localSetHours, 18.5, 0.3);
    EXPECT_EQ(sun.upNow, 1);
    // Plain subtraction works only because this set falls later in the local day than the rise.
    EXPECT_NEAR(sun.hoursUp, sun.localSetHours - sun.localRiseHours, 1e-12);
    EXPECT_NEAR(sun.hoursUp, 12.1 + 4 * kSunAllowanceHours / 2, 0.4);

    // 6h UT less zone 6 is local midnight.
    const DateTime midnight{3, 22, 1990, 6, 0, 0};
    EXPECT_EQ(
        dailyRiseSet(Sun, midnight, 6, GeoPlace{.latitudeDegrees = 45.05, .longitudeWestDegrees = 93.21})
            .upNow,
        0);
}

TEST_F(DailyRiseSetTest, EveryBodyGivesLocalTimesInOneDay) {
    // 13:30 local time in zone -10.
    const DateTime moment{11, 5, 1991, 3, 30, 0};
    for (int body = Sun; body <= Moon; ++body) {
        if (body == Earth) continue;
        const DailyRiseSet r = dailyRiseSet(
            body, moment, -10, GeoPlace{.latitudeDegrees = -33.87, .longitudeWestDegrees = -151.21});
        if (r.kind != RiseSetKind::Crosses) continue;
        EXPECT_GE(r.localRiseHours, 0) << body;
        EXPECT_LE(r.localRiseHours, 24) << body;
        EXPECT_GE(r.localSetHours, 0) << body;
        EXPECT_LE(r.localSetHours, 24) << body;
        EXPECT_GT(r.hoursUp, 0) << body;
        EXPECT_LE(r.hoursUp, 24) << body;
    }
}

}  // namespace
