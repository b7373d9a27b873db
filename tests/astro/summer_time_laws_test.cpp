// The summer-time laws against the system's time-zone database (tzdata,
// read through the C library) over 1980 to 2040: the switching instants of a
// zone that follows each rule, and of one zone without summer time.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "astro/civil_instant.h"
#include "astro/summer_time.h"

namespace {

constexpr int kFirstYear = 1980;
constexpr int kLastYear = 2040;

// A change between standard and summer time: its Greenwich instant.
struct Change {
    int64_t utcSeconds;
    bool toSummer;
};

// The zone's changes in a year: whole days first, then the hour of a day
// whose state differs from the day before (every zone here changes on a
// whole Greenwich hour).
template <typename SummerAt>
std::vector<Change> changesInYear(int year, SummerAt summerAt) {
    std::vector<Change> changes;
    const int64_t first = civilSeconds(year, 1, 1, 0, 0, 0);
    const int64_t end = civilSeconds(year + 1, 1, 1, 0, 0, 0);
    bool before = summerAt(first - kSecondsPerHourCivil);
    for (int64_t day = first; day < end; day += kSecondsPerDayCivil) {
        if (summerAt(day + kSecondsPerDayCivil - kSecondsPerHourCivil) == before) continue;
        for (int64_t hour = day; hour < day + kSecondsPerDayCivil; hour += kSecondsPerHourCivil) {
            const bool now = summerAt(hour);
            if (now != before) changes.push_back({hour, now});
            before = now;
        }
    }
    return changes;
}

// Summer time by the database: TZ names the zone for the test's life.
class DatabaseZone {
  public:
    explicit DatabaseZone(const char* name) {
        if (const char* tz = std::getenv("TZ")) saved = tz;
        setenv("TZ", name, 1);
        tzset();
    }
    ~DatabaseZone() {
        if (saved)
            setenv("TZ", saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    bool summerAt(int64_t utcSeconds) const {
        const std::time_t t = static_cast<std::time_t>(utcSeconds);
        std::tm local{};
        localtime_r(&t, &local);
        return local.tm_isdst > 0;
    }

  private:
    std::optional<std::string> saved;
};

bool databaseHas(const std::string& name) {
    const char* dir = std::getenv("TZDIR");
    const std::string folder = dir != nullptr && *dir != '\0' ? dir : "/usr/share/zoneinfo";
    struct stat status {};
    return stat((folder + "/" + name).c_str(), &status) == 0;
}

struct ZoneCase {
    const char* zone;
    DaylightRule rule;
    int zoneHoursWest;
    // Years in which the zone's own history left the rule's dates (the
    // program keeps one rule for a whole family of places).
    std::set<int> otherYears;
};

const ZoneCase kZones[] = {
    {"America/Chicago", DaylightRule::USA, 6, {}},
    // 1980: France still changed on the first Sunday of April.
    {"Europe/Paris", DaylightRule::European, -1, {1980}},
    // Victoria's own dates: third Sundays of March 1986-1990 and of October
    // 1986-1987, the last Sunday of March 1995-2005 and 2007, the Olympic
    // start of 2000 (August) and the Commonwealth Games' end of 2006 (April).
    {"Australia/Melbourne",
     DaylightRule::Australian,
     -10,
     {1986, 1987, 1988, 1989, 1990, 1995, 1996, 1997, 1998, 1999, 2000, 2001, 2002, 2003, 2004, 2005, 2006,
      2007}},
    {"Asia/Tokyo", DaylightRule::Disabled, -9, {}},
};

// The date of a change on the wall clock just before it (standard time
// before the start, summer time before the end), as "YYYY-MM-DD".
std::string wallDate(const Change& c, int zoneHoursWest) {
    const int wallHoursWest = zoneHoursWest - (c.toSummer ? 0 : 1);
    const DateTime t = civilDateTime(c.utcSeconds - wallHoursWest * kSecondsPerHourCivil);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
    return text;
}

TEST(SummerTimeLawsTest, SwitchesAgreeWithTheZoneDatabase) {
    for (const ZoneCase& c : kZones) {
        if (!databaseHas(c.zone)) GTEST_SKIP() << "no time-zone database entry " << c.zone;
        const DatabaseZone database(c.zone);
        for (int year = kFirstYear; year <= kLastYear; ++year) {
            if (c.otherYears.count(year) != 0) continue;
            const auto expected = changesInYear(year, [&](int64_t t) { return database.summerAt(t); });
            const auto actual =
                changesInYear(year, [&](int64_t t) { return summerTimeAt(c.rule, c.zoneHoursWest * 60, t); });
            ASSERT_EQ(actual.size(), expected.size()) << c.zone << " " << year;
            // The program's own dates change at 0h of the date; the laws
            // after them at their hour.
            const SummerTimeLaw* law = summerTimeLaw(c.rule, year);
            const bool atMidnight = law != nullptr && law->start.minutes == 0;
            for (size_t i = 0; i < actual.size(); ++i) {
                EXPECT_EQ(actual[i].toSummer, expected[i].toSummer) << c.zone << " " << year;
                if (atMidnight)
                    EXPECT_EQ(wallDate(actual[i], c.zoneHoursWest), wallDate(expected[i], c.zoneHoursWest))
                        << c.zone << " " << year;
                else
                    EXPECT_EQ(actual[i].utcSeconds, expected[i].utcSeconds)
                        << c.zone << " " << year << " change on " << wallDate(expected[i], c.zoneHoursWest);
            }
        }
    }
}

TEST(SummerTimeLawsTest, EveryRuleHasOneLawForEachYear) {
    for (DaylightRule rule : {DaylightRule::USA, DaylightRule::European, DaylightRule::Australian}) {
        EXPECT_EQ(summerTimeLaw(rule, kFirstSummerTimeYear - 1), nullptr);
        for (int year = kFirstSummerTimeYear; year <= 9999; ++year) {
            int laws = 0;
            for (const SummerTimeLaw& law : kSummerTimeLaws)
                laws += law.rule == rule && year >= law.firstYear && year <= law.lastYear ? 1 : 0;
            ASSERT_EQ(laws, 1) << int(rule) << " " << year;
        }
    }
    EXPECT_EQ(summerTimeLaw(DaylightRule::Disabled, 2000), nullptr);
}

}  // namespace
