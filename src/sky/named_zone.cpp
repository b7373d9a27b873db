#include "sky/named_zone.h"

#include "platform/zone_database.h"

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
    out = ZoneSpec{-changes.back().offsetSeconds / 60, DaylightRule::Disabled, std::move(history)};
    return true;
}
