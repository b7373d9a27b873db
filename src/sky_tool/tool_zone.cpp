// Time zones from the system's database through the C library: the zone is
// put in TZ for the look-up and the process's own setting put back after.
#include "sky_tool/tool_zone.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "astro/calendar.h"
#include "platform/regular_file.h"

namespace {

constexpr long kSecondsPerHour = 3600;
constexpr int kMonths = 12;
constexpr int kMidMonthDay = 15;

// TZ set to a zone while the object lives.
struct ZoneInForce {
    std::optional<std::string> saved;
    explicit ZoneInForce(const std::string& name) {
        if (const char* tz = std::getenv("TZ")) saved = tz;
        ::setenv("TZ", name.c_str(), 1);
        ::tzset();
    }
    ~ZoneInForce() {
        if (saved)
            ::setenv("TZ", saved->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
};

std::string databaseFolder() {
    const char* dir = std::getenv("TZDIR");
    return dir != nullptr && *dir != '\0' ? dir : "/usr/share/zoneinfo";
}

std::tm brokenDown(const CivilMoment& m) {
    std::tm t{};
    t.tm_year = m.year - 1900, t.tm_mon = m.month - 1, t.tm_mday = m.day;
    t.tm_hour = m.hour, t.tm_min = m.minute, t.tm_sec = m.second;
    t.tm_isdst = -1;
    return t;
}

CivilMoment civil(const std::tm& t) {
    return CivilMoment{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

// The local time (in the zone in force) of a local civil noon of a date.
std::tm localNoon(int year, int month, int day) {
    std::tm t = brokenDown(CivilMoment{year, month, day, 12, 0, 0});
    const std::time_t seconds = std::mktime(&t);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    return local;
}

// How many of the dates (the moment's own and the middle of each month of
// its year) the rule and the database agree on; the moment's date counts
// for all when they disagree there.
int agreement(DaylightRule rule, const std::tm& atMoment) {
    const int year = atMoment.tm_year + 1900;
    const bool momentAgrees =
        (isDaylightTime(atMoment.tm_mon + 1, atMoment.tm_mday, year, rule) == 1) == (atMoment.tm_isdst > 0);
    int count = momentAgrees ? kMonths + 1 : 0;
    for (int month = 1; month <= kMonths; ++month) {
        const std::tm noon = localNoon(year, month, kMidMonthDay);
        count += (isDaylightTime(month, kMidMonthDay, year, rule) == 1) == (noon.tm_isdst > 0);
    }
    return count;
}

void chooseRule(const std::tm& atMoment, DatabaseZone& out) {
    constexpr DaylightRule kRules[] = {DaylightRule::Disabled, DaylightRule::USA, DaylightRule::European,
                                       DaylightRule::Australian};
    DaylightRule best = DaylightRule::Disabled;
    int bestCount = -1;
    for (DaylightRule rule : kRules) {
        const int count = agreement(rule, atMoment);
        if (count > bestCount) best = rule, bestCount = count;
    }
    out.daylightCorrection = best == DaylightRule::Disabled ? 0 : 1;
    out.european = best == DaylightRule::European ? 1 : 0;
    out.australian = best == DaylightRule::Australian ? 1 : 0;
}

// A file of the database that holds a zone: its first bytes are the zone
// format's magic. The folder holds tables too (iso3166.tab, zone.tab), which
// the C library would take as no zone at all, that is Greenwich time.
bool holdsZone(const std::string& path) {
    std::FILE* file = plat::openRegularFile(path.c_str(), "rb");
    if (file == nullptr) return false;
    char magic[4] = {};
    const bool zone =
        std::fread(magic, 1, sizeof magic, file) == sizeof magic && std::memcmp(magic, "TZif", 4) == 0;
    std::fclose(file);
    return zone;
}

}  // namespace

bool zoneNameKnown(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find("..") != std::string::npos) return false;
    return holdsZone(databaseFolder() + "/" + name);
}

bool zoneAtMoment(const std::string& name, const CivilMoment& moment, bool localGiven, DatabaseZone& out,
                  std::string& error) {
    ZoneInForce zone(name);
    std::tm t = brokenDown(moment);
    const std::time_t seconds = localGiven ? std::mktime(&t) : ::timegm(&t);
    std::tm local{}, utc{};
    ::localtime_r(&seconds, &local);
    ::gmtime_r(&seconds, &utc);
    const long standardEast = local.tm_gmtoff - (local.tm_isdst > 0 ? kSecondsPerHour : 0);
    if (standardEast % kSecondsPerHour != 0) {
        error =
            "its offset from Greenwich is not whole hours, which the program's time zones are; use "
            "--zone and --rule for the nearest whole hour";
        return false;
    }
    out.zoneHoursWest = static_cast<int>(-standardEast / kSecondsPerHour);
    out.utc = civil(utc);
    chooseRule(local, out);
    return true;
}

CivilMoment utcNow() {
    const std::time_t seconds = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    return civil(utc);
}
