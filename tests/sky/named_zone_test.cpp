// Zones by name against the C library's own reading of the database, every
// half hour for a day and a half either side of each 2026 change.
#include "sky/named_zone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "astro/civil_instant.h"
#include "platform/zone_database.h"

namespace {

// Puts the C library into a named zone for the length of a scope. The destructor also clears the
// program's own zone, which the test sets after building this object, so both are undone even when
// an ASSERT leaves the test early.
struct ZoneInForce {
    std::optional<std::string> saved;
    explicit ZoneInForce(const char* name) {
        // The value is copied into a string because setenv may invalidate the pointer from getenv.
        // An empty optional means TZ was not set at all, which differs from TZ set to an empty
        // text.
        if (const char* tz = std::getenv("TZ")) saved = tz;
        setenv("TZ", name, 1);
        // localtime_r is not required to look at TZ again, so the library has to be told here.
        tzset();
    }
    ~ZoneInForce() {
        if (saved)
            setenv("TZ", saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        setProgramZone(std::nullopt);
    }
};

DateTime libraryLocal(int64_t utcSeconds) {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm l{};
    localtime_r(&t, &l);
    return DateTime{int16_t(l.tm_mon + 1), int16_t(l.tm_mday), int16_t(l.tm_year + 1900),
                    int16_t(l.tm_hour),    int16_t(l.tm_min),  int16_t(l.tm_sec)};
}

std::string text(const DateTime& t) {
    char s[40];
    std::snprintf(s, sizeof s, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    return s;
}

// Regression: 58 of 568 such moments came out wrong when --tz stood for a
// whole-hour zone and one of the program's rules.
TEST(NamedZoneTest, EveryMomentAroundTheChangesReadsAsTheDatabaseReadsIt) {
    constexpr int64_t kStep = 30 * kSecondsPerMinute, kSpan = 36 * kSecondsPerHourCivil;
    for (const char* name : {"America/Chicago", "Australia/Sydney", "Pacific/Auckland", "America/Santiago",
                             "Australia/Adelaide", "America/St_Johns", "Europe/Dublin", "Asia/Kolkata"}) {
        // GTEST_SKIP returns from the test function, so one missing entry also ends the run for
        // the zones after it.
        if (!plat::zones::zoneKnown(name)) GTEST_SKIP() << "no time-zone database entry " << name;
        ZoneSpec zone;
        std::string error;
        ASSERT_TRUE(loadNamedZone(name, zone, error)) << error;
        const ZoneInForce inForce(name);
        setProgramZone(zone);
        int moments = 0;
        for (const plat::zones::Change& change : plat::zones::zoneChanges(name, 2026, 2026)) {
            for (int64_t t = change.utcSeconds - kSpan; t <= change.utcSeconds + kSpan;
                 t += kStep, ++moments) {
                const DateTime utc = civilDateTime(t);
                // The 6 is the same for all the zones while the expected local times differ, so
                // the zone set above has to take precedence over it.
                const DateTime local = localDateTime(utc, 6);
                ASSERT_EQ(text(local), text(libraryLocal(t))) << name << " at " << text(utc) << " UTC";
                LocalReading reading{};
                const DateTime back = greenwichDateTime(local, 6, &reading);
                // When clocks go back, one local time stands for two moments: in Chicago in autumn
                // 01:30 is both 06:30 and 07:30 UTC. Such a reading cannot promise the way back,
                // so only the others are compared.
                if (reading != LocalReading::Repeated) {
                    EXPECT_EQ(text(back), text(utc)) << name << " " << text(local);
                }
            }
        }
        // Without this the test would pass for a zone whose list of changes came back empty,
        // having compared nothing.
        EXPECT_GT(moments, 0) << name;
    }
}

}  // namespace
