// The settings' local time and their Greenwich moment, in a zone whole
// hours off Greenwich and in one half an hour off.
#include "menus/local_moment.h"

#include <gtest/gtest.h>

#include "astro/calendar.h"
#include "astro/civil_zone.h"
#include "core/settings.h"

namespace {

Settings localAt(int hour, int minute) {
    Settings s;
    s.timeZone = -5;
    s.localMonth = 3, s.localDay = 15, s.localYear = 2026, s.localHour = int16_t(hour);
    s.moment.minute = int16_t(minute), s.moment.second = 0;
    return s;
}

// Regression: with a zone half an hour off (Asia/Kolkata by CELOVINE_TZ) the
// time form and the save file took the local clock's minute as Greenwich's,
// and a typed 21:30 became 16:30 Greenwich time instead of 16:00.
TEST(LocalMomentTest, HalfHourZonesTakeTheLocalClocksMinutes) {
    setProgramZone(ZoneSpec{-330, DaylightRule::Disabled, nullptr});
    Settings s = localAt(21, 30);
    applyLocalTimeToMoment(s);
    EXPECT_EQ(s.moment, (DateTime{3, 15, 2026, 16, 0, 0}));
    useLocalMinutes(s);
    EXPECT_EQ(s.moment.minute, 30) << "the form shows the local clock's minute";
    applyLocalTimeToMoment(s);
    EXPECT_EQ(s.moment, (DateTime{3, 15, 2026, 16, 0, 0})) << "and gives the same moment back";
    setProgramZone(std::nullopt);
}

TEST(LocalMomentTest, WholeHourZonesShareTheMinutes) {
    const DaylightRule saved = programDaylightRule();
    setProgramDaylightRule(DaylightRule::USA);
    Settings s = localAt(21, 30);
    applyLocalTimeToMoment(s);
    setProgramDaylightRule(saved);
    EXPECT_EQ(s.moment.hour, 15) << "five hours east, with the U.S. summer hour";
    EXPECT_EQ(s.moment.minute, 30);
    useLocalMinutes(s);
    EXPECT_EQ(s.moment.minute, 30);
}

}  // namespace
