// Zones of the system's database read through the C library: names known
// and refused, and the changes of a year to the second.
#include "platform/zone_database.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// Seconds since 1970 of a minute given in UTC. timegm ignores the local zone, where mktime would
// apply it. The fields count years from 1900 and months from 0, so March 2026 is 126 and 2; the
// seconds stay 0 from the initialiser.
int64_t utcSeconds(int year, int month, int day, int hour, int minute) {
    std::tm t{};
    t.tm_year = year - 1900, t.tm_mon = month - 1, t.tm_mday = day, t.tm_hour = hour, t.tm_min = minute;
    return static_cast<int64_t>(timegm(&t));
}

TEST(ZoneDatabaseTest, NamesOfZonesAndOfOtherThings) {
    if (!plat::zones::zoneKnown("Europe/Paris")) GTEST_SKIP() << "no time-zone database";
    const struct {
        const char* name;
        bool known;
    } cases[] = {
        {"Europe/Paris", true},      {"Asia/Kolkata", true}, {"UTC", true}, {"Mars/Olympus", false},
        {"zone.tab", false},         {"Europe", false},      {"", false},   {"/etc/passwd", false},
        {"../../etc/passwd", false},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::zones::zoneKnown(c.name), c.known) << c.name;
    // An unknown zone gives an empty list, unlike a known zone without changes, which still gives
    // its state at the start.
    EXPECT_TRUE(plat::zones::zoneChanges("Mars/Olympus", 2026, 2026).empty());
}

TEST(ZoneDatabaseTest, ChangesOfAYearToTheSecond) {
    if (!plat::zones::zoneKnown("America/St_Johns")) GTEST_SKIP() << "no time-zone database";
    const char* before = std::getenv("TZ");
    // Copied before the zones are read, because a change of the environment may invalidate the
    // pointer from getenv. Later, the pointer is just compared with null.
    const std::string kept = before ? before : "";
    const auto stJohns = plat::zones::zoneChanges("America/St_Johns", 2026, 2026);
    ASSERT_EQ(stJohns.size(), 3u) << "the state at the start and two changes";
    EXPECT_EQ(stJohns[0].offsetSeconds, -12600);
    // The clock changes at 02:00 local time: at -3:30 that is 05:30 UTC, and in November, at
    // -2:30, it is 04:30 UTC.
    EXPECT_EQ(stJohns[1].utcSeconds, utcSeconds(2026, 3, 8, 5, 30));
    EXPECT_EQ(stJohns[1].offsetSeconds, -9000);
    EXPECT_TRUE(stJohns[1].summer);
    EXPECT_EQ(stJohns[1].abbreviation, "NDT");
    EXPECT_EQ(stJohns[2].utcSeconds, utcSeconds(2026, 11, 1, 4, 30));

    const auto kolkata = plat::zones::zoneChanges("Asia/Kolkata", 2000, 2040);
    ASSERT_EQ(kolkata.size(), 1u);
    EXPECT_EQ(kolkata[0].offsetSeconds, 19800);
    EXPECT_FALSE(kolkata[0].summer);

    const char* after = std::getenv("TZ");
    // An unset TZ and an empty one both leave kept empty, so presence is compared on its own.
    EXPECT_EQ(after != nullptr, before != nullptr) << "the process's own TZ is put back";
    if (after != nullptr) {
        EXPECT_EQ(kept, after);
    }
}

}  // namespace
