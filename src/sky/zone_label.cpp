/*
 * Puts a Greenwich moment on the clock of the program's zone and names that zone. isoLocal and
 * zoneLabelAt take the same path: the DateTime becomes a count of seconds, zoneStateAt gives the
 * offset in force at that second, and the offset is added before the count turns back into a
 * DateTime. Offsets here are seconds, positive east, while the settings and ZoneSpec count
 * positive west, so the sign turns where the two meet.
 */
#include "sky/zone_label.h"

#include <cstdio>
#include <cstdlib>

#include "astro/civil_instant.h"

std::string isoOffset(int offsetSeconds) {
    // The digits come from the absolute value and the sign from the input, so -19800 gives 330
    // minutes and "-05:30". Seconds short of a whole minute are dropped.
    const int minutes = std::abs(offsetSeconds) / 60;
    char text[16];
    std::snprintf(text, sizeof text, "%c%02d:%02d", offsetSeconds < 0 ? '-' : '+', minutes / 60 % 100,
                  minutes % 60);
    return text;
}

namespace {

std::string isoDateTime(const DateTime& t, const std::string& offset) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text + offset;
}

}  // namespace

std::string isoLocal(const DateTime& greenwich, int zoneHoursWest) {
    const int64_t utc = civilSeconds(greenwich);
    const int offset = zoneStateAt(programZoneSpec(zoneHoursWest), utc).offsetSeconds;
    return isoDateTime(civilDateTime(utc + offset), isoOffset(offset));
}

std::string isoUtc(const DateTime& greenwich) {
    return isoDateTime(greenwich, "Z");
}

const char* ruleOptionName(DaylightRule rule) {
    switch (rule) {
        case DaylightRule::USA:
            return "usa";
        case DaylightRule::European:
            return "european";
        case DaylightRule::Australian:
            return "australian";
        default:
            return "none";
    }
}

ZoneLabel zoneLabelAt(int zoneHoursWest, const DateTime& greenwich) {
    const ZoneSpec zone = programZoneSpec(zoneHoursWest);
    const int64_t utc = civilSeconds(greenwich);
    const ZoneState state = zoneStateAt(zone, utc);
    ZoneLabel label;
    // Takes the summer hour back off, so the label's standard time stays the same all year.
    const int standardSeconds = state.offsetSeconds - (state.summer ? int(kSecondsPerHourCivil) : 0);
    // A settings zone has no history, and its minutes west change sign here: 360 gives -6.0 and
    // "UTC-06:00".
    label.standardHoursEast = zone.history ? standardSeconds / 3600.0 : -zone.zoneMinutesWest / 60.0;
    label.zone = zone.history ? zone.history->name : "UTC" + isoOffset(-zone.zoneMinutesWest * 60);
    label.rule = zone.history ? "zone database" : ruleOptionName(zone.rule);
    label.utcOffset = isoOffset(state.offsetSeconds);
    label.abbreviation = state.abbreviation;
    label.summer = state.summer;
    label.local = civilDateTime(utc + state.offsetSeconds);
    return label;
}
