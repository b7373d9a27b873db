// Zones are looked up by putting their name in TZ for the C library while
// the table is made, and putting the process's own setting back after.
#include "platform/zone_database.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "platform/regular_file.h"

namespace plat::zones {

namespace {

constexpr int64_t kSecondsPerDay = 86400;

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
    ZoneInForce(const ZoneInForce&) = delete;
    ZoneInForce& operator=(const ZoneInForce&) = delete;
};

std::string databaseFolder() {
    const char* dir = std::getenv("TZDIR");
    return dir != nullptr && *dir != '\0' ? dir : "/usr/share/zoneinfo";
}

// A zone file starts with the magic "TZif"; the database's folder also
// holds tables (zone.tab) that are no zones.
bool isZoneFile(const std::string& path) {
    std::FILE* f = openRegularFile(path.c_str(), "rb");
    if (f == nullptr) return false;
    char magic[4] = {};
    const bool zone = std::fread(magic, 1, 4, f) == 4 && magic[0] == 'T' && magic[1] == 'Z' &&
                      magic[2] == 'i' && magic[3] == 'f';
    std::fclose(f);
    return zone;
}

Change stateAt(int64_t utcSeconds) {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    ::localtime_r(&t, &local);
    return Change{utcSeconds, static_cast<int>(local.tm_gmtoff), local.tm_isdst > 0,
                  local.tm_zone != nullptr ? local.tm_zone : ""};
}

bool sameState(const Change& a, const Change& b) {
    return a.offsetSeconds == b.offsetSeconds && a.summer == b.summer && a.abbreviation == b.abbreviation;
}

// The first second after `before` whose state differs from it, up to `after`.
Change changeBetween(const Change& before, int64_t afterSeconds) {
    int64_t low = before.utcSeconds, high = afterSeconds;
    while (high - low > 1) {
        const int64_t middle = low + (high - low) / 2;
        if (sameState(stateAt(middle), before))
            low = middle;
        else
            high = middle;
    }
    return stateAt(high);
}

int64_t yearStart(int year) {
    std::tm t{};
    t.tm_year = year - 1900, t.tm_mon = 0, t.tm_mday = 1;
    return static_cast<int64_t>(::timegm(&t));
}

}  // namespace

bool zoneKnown(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find("..") != std::string::npos) return false;
    const std::string path = databaseFolder() + "/" + name;
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && isZoneFile(path);
}

std::vector<Change> zoneChanges(const std::string& name, int firstYear, int lastYear) {
    std::vector<Change> changes;
    if (!zoneKnown(name)) return changes;
    const ZoneInForce zone(name);
    const int64_t end = yearStart(lastYear + 1);
    changes.push_back(stateAt(yearStart(firstYear)));
    for (int64_t day = changes.front().utcSeconds + kSecondsPerDay; day <= end; day += kSecondsPerDay) {
        if (!sameState(stateAt(day), changes.back()))
            changes.push_back(changeBetween(stateAt(day - kSecondsPerDay), day));
    }
    return changes;
}

}  // namespace plat::zones
