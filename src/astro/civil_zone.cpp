/*
 * Converts between Greenwich and local time for a zone given by a rule or by a history.
 * zoneStateAt finds the offset at an instant; resolveLocal inverts it by testing candidate
 * offsets, and latestChange searches with it. The DateTime conversions get their zone from
 * programZoneSpec, which reads the one shared setting, so setProgramZone affects later calls.
 */
#include "astro/civil_zone.h"

#include <algorithm>

#include "astro/calendar.h"
#include "astro/civil_instant.h"
#include "astro/summer_time.h"

namespace {

std::optional<ZoneSpec> programZoneSetting;

ZoneState historyStateAt(const ZoneHistory& h, int64_t utcSeconds) {
    if (h.stretches.empty()) return {};
    auto after = std::upper_bound(h.stretches.begin(), h.stretches.end(), utcSeconds,
                                  [](int64_t t, const ZoneStretch& s) { return t < s.fromUtcSeconds; });
    // upper_bound finds the first stretch that starts after the instant, so the one before it
    // applies, and an instant equal to a start already belongs to the new stretch. Before the
    // first start there is nothing to step back to.
    const ZoneStretch& s = after == h.stretches.begin() ? *after : *(after - 1);
    return ZoneState{s.offsetSeconds, s.summer, s.abbreviation};
}

// Changes are never closer than this, so the offsets a day either side of a
// reading are all it can have.
constexpr int64_t kOffsetSearchSeconds = kSecondsPerDayCivil;

}  // namespace

ZoneState zoneStateAt(const ZoneSpec& zone, int64_t utcSeconds) {
    if (zone.history) return historyStateAt(*zone.history, utcSeconds);
    const bool summer = summerTimeAt(zone.rule, zone.zoneMinutesWest, utcSeconds);
    const int offsetSeconds =
        int(-zone.zoneMinutesWest * kSecondsPerMinute + (summer ? kSecondsPerHourCivil : 0));
    return ZoneState{offsetSeconds, summer, {}};
}

// The reading's instant under each offset the zone has near it; an instant
// whose own offset is the one assumed is a pass of the reading.
LocalInstant resolveLocal(const ZoneSpec& zone, int64_t localSeconds) {
    const int earlyOffset = zoneStateAt(zone, localSeconds - kOffsetSearchSeconds).offsetSeconds;
    const int lateOffset = zoneStateAt(zone, localSeconds + kOffsetSearchSeconds).offsetSeconds;
    // Take a change from -18000 to -14400 at 07:00 Greenwich. The reading 02:30 gives 07:30 by the
    // early offset and 06:30 by the late one; neither instant has the offset assumed, so the
    // reading is skipped and 07:30 is returned, which the clock shows as 03:30.
    const int64_t early = localSeconds - earlyOffset;
    const int64_t late = localSeconds - lateOffset;
    const bool earlyPasses = zoneStateAt(zone, early).offsetSeconds == earlyOffset;
    const bool latePasses = zoneStateAt(zone, late).offsetSeconds == lateOffset;
    if (earlyPasses && latePasses && early != late)
        return LocalInstant{std::min(early, late), LocalReading::Repeated, std::max(early, late)};
    if (earlyPasses) return LocalInstant{early, LocalReading::Unique, early};
    if (latePasses) return LocalInstant{late, LocalReading::Unique, late};
    return LocalInstant{early, LocalReading::Skipped, early};
}

std::optional<int64_t> latestChange(const ZoneSpec& zone, int64_t utcSeconds) {
    const int offset = zoneStateAt(zone, utcSeconds).offsetSeconds;
    int64_t before = utcSeconds - kOffsetSearchSeconds, after = utcSeconds;
    if (zoneStateAt(zone, before).offsetSeconds == offset) return std::nullopt;
    // The offset at after equals the current one and the offset at before differs; halving keeps
    // both true, so after ends on the first second of the current offset.
    while (after - before > 1) {
        const int64_t middle = before + (after - before) / 2;
        if (zoneStateAt(zone, middle).offsetSeconds == offset)
            after = middle;
        else
            before = middle;
    }
    return after;
}

void setProgramZone(std::optional<ZoneSpec> zone) {
    programZoneSetting = std::move(zone);
}

const std::optional<ZoneSpec>& programZone() {
    return programZoneSetting;
}

ZoneSpec programZoneSpec(int zoneHoursWest) {
    // A zone that has been set wins and zoneHoursWest is ignored.
    if (programZoneSetting) return *programZoneSetting;
    return ZoneSpec{zoneHoursWest * 60, programDaylightRule(), nullptr};
}

DateTime localDateTime(const DateTime& greenwich, int zoneHoursWest) {
    const int64_t utc = civilSeconds(greenwich);
    return civilDateTime(utc + zoneStateAt(programZoneSpec(zoneHoursWest), utc).offsetSeconds);
}

DateTime greenwichDateTime(const DateTime& local, int zoneHoursWest, LocalReading* reading) {
    // Unlike the way from Greenwich, a local reading can fit two instants or none, so the offset
    // cannot simply be looked up.
    const LocalInstant at = resolveLocal(programZoneSpec(zoneHoursWest), civilSeconds(local));
    if (reading != nullptr) *reading = at.reading;
    return civilDateTime(at.utcSeconds);
}
