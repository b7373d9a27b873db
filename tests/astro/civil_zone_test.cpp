// Local readings and instants in a zone: the program's own zones and a
// named zone's history, half-hour offsets, skipped and repeated readings.
#include "astro/civil_zone.h"

#include <gtest/gtest.h>

#include "astro/calendar.h"
#include "astro/civil_instant.h"

namespace {

// Serves for both UTC instants and local readings: it turns date and time into seconds and applies
// no zone.
int64_t at(int year, int month, int day, int hour, int minute) {
    return civilSeconds(year, month, day, hour, minute, 0);
}

// Adelaide's 2026 as the database gives it: standard time 9:30 ahead,
// summer time 10:30 ahead from 2:00 standard time of 4 October, ending at
// 3:00 summer time of 5 April.
ZoneSpec adelaide() {
    auto h = std::make_shared<ZoneHistory>();
    h->name = "Australia/Adelaide";
    // Each stretch gives the UTC second at which it begins, its offset in seconds ahead of
    // Greenwich, whether it is summer time, and its abbreviation; the stretches run in time order.
    // The October change at 2:00 standard time is 2:00 less 9:30, so 16:30 UTC on the day before.
    h->stretches = {{at(2025, 10, 4, 16, 30), 37800, true, "ACDT"},
                    {at(2026, 4, 4, 16, 30), 34200, false, "ACST"},
                    {at(2026, 10, 3, 16, 30), 37800, true, "ACDT"}};
    // The zone's own offset is in minutes west, so 9:30 ahead is -570: the opposite sign and
    // another unit than in the stretches.
    return ZoneSpec{-570, DaylightRule::Disabled, h};
}

TEST(CivilZoneTest, HistoryGivesEachInstantItsOffset) {
    const ZoneSpec z = adelaide();
    const struct {
        const char* label;
        int64_t utc;
        int offsetSeconds;
        const char* abbreviation;
    } cases[] = {
        {"before the first change: its state", at(2000, 1, 1, 0, 0), 37800, "ACDT"},
        {"the second before the April change", at(2026, 4, 4, 16, 29) + 59, 37800, "ACDT"},
        {"the April change", at(2026, 4, 4, 16, 30), 34200, "ACST"},
        {"winter", at(2026, 7, 1, 0, 0), 34200, "ACST"},
        {"after the last change: its state", at(2040, 7, 1, 0, 0), 37800, "ACDT"},
    };
    for (const auto& c : cases) {
        const ZoneState s = zoneStateAt(z, c.utc);
        EXPECT_EQ(s.offsetSeconds, c.offsetSeconds) << c.label;
        EXPECT_EQ(s.abbreviation, c.abbreviation) << c.label;
    }
}

TEST(CivilZoneTest, LocalReadingsSkippedRepeatedAndUnique) {
    // A skipped reading is converted with the offset from before the change: 2:30 less 9:30 is
    // 17:00 UTC on the day before. A repeated one gives both instants, the earlier first: 2:30
    // less 10:30 is 16:00, and less 9:30 is 17:00. For unique and skipped readings the two
    // instants are equal.
    const struct {
        const char* label;
        ZoneSpec zone;
        int64_t local;
        LocalReading reading;
        int64_t utc, laterUtc;
    } cases[] = {
        {"Adelaide winter noon", adelaide(), at(2026, 7, 1, 12, 0), LocalReading::Unique,
         at(2026, 7, 1, 2, 30), at(2026, 7, 1, 2, 30)},
        {"Adelaide's skipped 2:30", adelaide(), at(2026, 10, 4, 2, 30), LocalReading::Skipped,
         at(2026, 10, 3, 17, 0), at(2026, 10, 3, 17, 0)},
        {"Adelaide's repeated 2:30", adelaide(), at(2026, 4, 5, 2, 30), LocalReading::Repeated,
         at(2026, 4, 4, 16, 0), at(2026, 4, 4, 17, 0)},
        {"USA 2026 skipped 2:30", ZoneSpec{360, DaylightRule::USA, nullptr}, at(2026, 3, 8, 2, 30),
         LocalReading::Skipped, at(2026, 3, 8, 8, 30), at(2026, 3, 8, 8, 30)},
        {"USA 2026 repeated 1:30", ZoneSpec{360, DaylightRule::USA, nullptr}, at(2026, 11, 1, 1, 30),
         LocalReading::Repeated, at(2026, 11, 1, 6, 30), at(2026, 11, 1, 7, 30)},
        {"India, no summer time", ZoneSpec{-330, DaylightRule::Disabled, nullptr}, at(2026, 1, 1, 0, 0),
         LocalReading::Unique, at(2025, 12, 31, 18, 30), at(2025, 12, 31, 18, 30)},
    };
    for (const auto& c : cases) {
        const LocalInstant i = resolveLocal(c.zone, c.local);
        EXPECT_EQ(i.reading, c.reading) << c.label;
        EXPECT_EQ(i.utcSeconds, c.utc) << c.label;
        EXPECT_EQ(i.laterUtcSeconds, c.laterUtc) << c.label;
    }
}

// A zone standing in for the settings' one takes over every conversion,
// minutes included, and the settings' zone is back when it is cleared.
TEST(CivilZoneTest, ProgramZoneStandsInForTheSettingsZone) {
    setProgramZone(adelaide());
    // The 6 is the settings' zone and must have no effect while the program zone is set: 2:30 plus
    // 9:30 gives 12:00.
    const DateTime local = localDateTime(DateTime{7, 1, 2026, 2, 30, 0}, 6);
    EXPECT_EQ(local, (DateTime{7, 1, 2026, 12, 0, 0}));
    EXPECT_EQ(greenwichDateTime(local, 6), (DateTime{7, 1, 2026, 2, 30, 0}));
    DateHour l;
    // January has the summer offset, so Greenwich midnight is 10:30 in Adelaide, returned as 10.5.
    EXPECT_DOUBLE_EQ(greenwichToLocal(DateTime{1, 1, 2026, 0, 0, 0}, 6, l), 10.5);
    EXPECT_EQ(isDaylightTime(1, 1, 2026), 1);
    EXPECT_EQ(isDaylightTime(7, 1, 2026), 0);
    // Hours west again, so standard time 9:30 ahead comes out as -9.5.
    EXPECT_DOUBLE_EQ(zoneHoursWestOnDate(6, 7, 1, 2026), -9.5);
    // The program zone outlives the test, so it must be cleared here or later conversions would
    // still use Adelaide's. The 6 then counts again: 12:30 - 6 = 6:30.
    setProgramZone(std::nullopt);
    EXPECT_EQ(localDateTime(DateTime{1, 1, 2026, 12, 30, 0}, 6), (DateTime{1, 1, 2026, 6, 30, 0}));
}

}  // namespace
