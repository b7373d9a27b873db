/*
 * Produces the complete output of the tonight plan or the events list as a string of bytes.
 * almanacOutput picks the product; each branch loads the catalogue, builds a request from the
 * settings and options, computes the result and writes it in the chosen format. When a branch
 * returns false, the reason is in error and bytes has not been touched.
 */
#include "sky_tool/almanac_run.h"

#include <cstdio>

#include "astro/calendar.h"
#include "shell/data_directory.h"
#include "sky_tool/almanac_clock.h"
#include "sky_tool/almanac_events.h"
#include "sky_tool/tonight_plan.h"

namespace {

constexpr int kDefaultEventDays = 31;

// Settings hold longitude and time zone positive west, and both pass on unchanged.
AlmanacPlace placeOfSettings(const Settings& settings) {
    return {{.latitudeDegrees = settings.latitude, .longitudeWestDegrees = settings.longitude},
            settings.timeZone};
}

// The output gives longitude positive east, hence the minus sign: 90.5 west becomes -90.5. The
// zone offset is the one in force at ut, so it can differ between summer and winter runs.
std::string placeJson(const AlmanacPlace& p, DayNumber ut) {
    char text[160];
    std::snprintf(text, sizeof text, R"({"latitude": %.6f, "longitude_east": %.6f, "zone_offset": "%s"})",
                  p.observer.latitudeDegrees, -p.observer.longitudeWestDegrees,
                  zoneOffsetText(ut, p.zoneHoursWest).c_str());
    return text;
}

// The Greenwich moment of a local date's midnight.
DayNumber localMidnightUt(const CivilMoment& date, int zoneHoursWest) {
    return greenwichOfLocal(CivilMoment{date.year, date.month, date.day, 0, 0, 0}, zoneHoursWest);
}

bool catalogue(const ToolOptions& o, std::vector<CatalogueTarget>& all, std::string& error) {
    return readCatalogueTargets(o.data.starFile, all, error);
}

bool tonightOutput(const ToolOptions& o, std::string& bytes, std::string& error) {
    const Settings& settings = o.settings;
    std::vector<CatalogueTarget> all;
    if (!catalogue(o, all, error)) return false;
    // The last list, of objects named with --object, starts empty and is filled below.
    TonightRequest request{placeOfSettings(settings),
                           dayOfDateTime(settings.moment),
                           o.almanac.minAltitudeDegrees,
                           brightMessierObjects(all),
                           {}};
    // An unknown name ends the run before the plan is computed. Targets are copied into the
    // request, so it does not depend on the catalogue vector.
    for (const std::string& name : o.almanac.objectNames) {
        const CatalogueTarget* target = findTarget(all, name);
        if (target == nullptr) {
            error = "--object '" + name + "': not in the catalogue (names like M51, NGC7000, Vega)";
            return false;
        }
        request.named.push_back(*target);
    }
    const TonightPlan plan = planTonight(request);
    if (o.format == TableFormat::Ics)
        bytes = icsCalendar(tonightCalendar(plan), request.momentUt);
    else if (o.format == TableFormat::Text)
        bytes = almanacText(tonightHeading(plan, request), tonightTables(plan, request, true));
    else if (o.format == TableFormat::Csv)
        bytes = almanacCsv(tonightTables(plan, request, false));
    else
        bytes = almanacJson(placeJson(request.place, request.momentUt), tonightTables(plan, request, false));
    return true;
}

bool eventsOutput(const ToolOptions& o, std::string& bytes, std::string& error) {
    const Settings& settings = o.settings;
    std::vector<CatalogueTarget> all;
    if (!catalogue(o, all, error)) return false;
    const int zone = settings.timeZone;
    const DateTime& now = settings.moment;
    // The default start is today by the local calendar: at 03:00 UTC on the 15th, a zone six hours
    // west is still on the 14th, and the span starts there.
    CivilMoment today = localCivil(dayOfDateTime(now), zone);
    today.hour = today.minute = today.second = 0;
    EventsRequest request;
    request.fromUt = localMidnightUt(o.almanac.fromDate.value_or(today), zone);
    // The date given with --to is included, so the span runs a day past its midnight. Without --to
    // it covers kDefaultEventDays from the start.
    request.toUt = o.almanac.toDate ? localMidnightUt(*o.almanac.toDate, zone) + 1.0
                                    : request.fromUt + kDefaultEventDays;
    // The same date for both options gives a span of one day and is accepted. A --to one ordinary
    // day earlier gives toUt equal to fromUt, which is why equality is refused too.
    if (request.toUt <= request.fromUt) {
        error = "--to is before --from";
        return false;
    }
    request.withinDegrees = o.almanac.withinDegrees;
    request.zoneHoursWest = zone;
    request.place =
        GeoPlace{.latitudeDegrees = settings.latitude, .longitudeWestDegrees = settings.longitude};
    request.stars = firstMagnitudeStars(all);
    const std::vector<DescribedEvent> events = findEvents(request);
    // Summer time may begin or end within the span, so the offset is stated for its start only.
    const std::vector<std::string> heading = {"Events from " + localText(request.fromUt, zone) + " to " +
                                              localText(request.toUt, zone) + " (local time, " +
                                              zoneOffsetText(request.fromUt, zone) + " at the start)"};
    // The text table shows local times for a reader, while CSV and JSON carry UTC. JSON also gets
    // the place, with the zone offset at the start of the span.
    if (o.format == TableFormat::Ics)
        bytes = icsCalendar(eventsCalendar(events), request.fromUt);
    else if (o.format == TableFormat::Text)
        bytes = almanacText(heading, {eventsTable(events, request, true)});
    else if (o.format == TableFormat::Csv)
        bytes = almanacCsv({eventsTable(events, request, false)});
    else
        bytes = almanacJson(placeJson(placeOfSettings(settings), request.fromUt),
                            {eventsTable(events, request, false)});
    return true;
}

}  // namespace

bool almanacOutput(const ToolOptions& options, std::string& bytes, std::string& error) {
    // A product other than Tonight is handled as the events list.
    if (options.product == ToolProduct::Tonight) return tonightOutput(options, bytes, error);
    return eventsOutput(options, bytes, error);
}
