#include "sky/named_zone.h"

#include <algorithm>
#include <cmath>

#include "platform/zone_database.h"

namespace {

// Some zones (Europe/Dublin) are kept with negative summer time: winter's
// clock is marked as the database's daylight time, below the standard time
// of summer. Summer time here is the clock ahead of the winter one, so a
// marked stretch below an unmarked neighbour is read the other way round.
void readNegativeSummerTime(std::vector<ZoneStretch>& stretches) {
    const size_t n = stretches.size();
    auto belowNeighbour = [&](size_t i, size_t j) {
        return j < n && stretches[i].summer && !stretches[j].summer &&
               stretches[j].offsetSeconds > stretches[i].offsetSeconds;
    };
    std::vector<bool> negative(n, false);
    for (size_t i = 0; i < n; ++i) negative[i] = belowNeighbour(i, i - 1) || belowNeighbour(i, i + 1);
    for (size_t i = 0; i < n; ++i) {
        const bool nextToNegative = (i > 0 && negative[i - 1]) || (i + 1 < n && negative[i + 1]);
        stretches[i].summer = negative[i] ? false : stretches[i].summer || nextToNegative;
    }
}

}  // namespace

bool loadNamedZone(const std::string& name, ZoneSpec& out, std::string& error) {
    const std::vector<plat::zones::Change> changes =
        plat::zones::zoneChanges(name, kNamedZoneFirstYear, kNamedZoneLastYear);
    if (changes.empty()) {
        error = "not a zone of the system's time-zone database (for example Europe/Paris, America/Chicago)";
        return false;
    }
    auto history = std::make_shared<ZoneHistory>();
    history->name = name;
    history->stretches.reserve(changes.size());
    for (const plat::zones::Change& c : changes)
        history->stretches.push_back(ZoneStretch{c.utcSeconds, c.offsetSeconds, c.summer, c.abbreviation});
    readNegativeSummerTime(history->stretches);
    int standardSeconds = history->stretches.back().offsetSeconds;
    for (const ZoneStretch& stretch : history->stretches)
        if (!stretch.summer) standardSeconds = stretch.offsetSeconds;
    out = ZoneSpec{-standardSeconds / 60, DaylightRule::Disabled, std::move(history)};
    return true;
}

int16_t nearestSettingsZone(int zoneMinutesWest) {
    const int hours = static_cast<int>(std::lround(zoneMinutesWest / 60.0));
    return static_cast<int16_t>(std::clamp(hours, kEastmostSettingsZone, kWestmostSettingsZone));
}
