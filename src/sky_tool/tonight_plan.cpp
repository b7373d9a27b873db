/*
 * Plans one night for a place and words it as tables, heading lines and calendar events.
 * planTonight fixes the day from local mean noon to noon, then its twilight and dark interval, and
 * from these the Moon and the objects. Rises, sets and windows are found as altitude crossings on
 * a track made for each body. The output functions take the finished plan and compute no
 * positions, so the outputs agree with one another.
 */
#include "sky_tool/tonight_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/accurate_ephemeris.h"
#include "astro/accurate_rise_set.h"
#include "astro/altitude_track.h"
#include "astro/moon_phases.h"
#include "core/body_id.h"
#include "sky_tool/almanac_clock.h"

namespace {

// A night is searched over one whole day from noon, so that evening and morning both fall inside
// it.
constexpr double kNightDays = 1.0;
// Refraction lifts a point on the horizon by about 34 arcminutes, so it is seen there while still
// that far below. No disc radius is included; the Moon gets its own limit in moonNight.
constexpr double kRefractionHorizonDegrees = -34.0 / 60.0;
constexpr int kNightPlanets[] = {Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune};
constexpr const char* kCompassPoints[] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                          "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};

// The local mean noon (a Greenwich moment) that starts the night holding dUt.
DayNumber nightStart(DayNumber dUt, double longitudeWestDegrees) {
    // West longitude makes local noon later in UT: 90 degrees west gives 0.25 day, so noon is at
    // 18:00 UT. For a dUt of 100.1 the floor gives 99 and the night starts at 99.75; for 100.8 it
    // starts at 100.75.
    const double offsetDays = longitudeWestDegrees / 360.0;
    return std::floor(dUt - offsetDays - 0.5) + 0.5 + offsetDays;
}

NightMoment first(const std::vector<DayNumber>& moments) {
    return moments.empty() ? NightMoment{} : NightMoment{true, moments.front()};
}

// The rise, culmination and set of a track in the night's day: the set after
// the rise where there is one.
void riseTransitSet(const AltitudeTrack& track, DayNumber startUt, double horizonDegrees,
                    ObjectNight& night) {
    const DayNumber endUt = startUt + kNightDays;
    night.rise = first(altitudeCrossings(track, horizonDegrees, Crossing::Rising, startUt, endUt));
    const std::vector<DayNumber> sets =
        altitudeCrossings(track, horizonDegrees, Crossing::Falling, startUt, endUt);
    // The first set stands when none follows the rise, as for a body already up at noon that sets
    // in the evening and rises before dawn. With sets at 0.01 and 0.99 of the day and a rise at
    // 0.5, the loop takes 0.99.
    night.set = first(sets);
    for (DayNumber s : sets)
        if (night.rise.found && s > night.rise.ut) {
            night.set = {true, s};
            break;
        }
    // A day can pass without a culmination, since the Moon's come more than 24 hours apart. The
    // transit then stays not found.
    const std::vector<Extremum> peaks = transits(track, startUt, endUt);
    if (!peaks.empty()) {
        night.transit = {true, peaks.front().ut};
        night.transitAltitudeDegrees = peaks.front().value;
    }
}

// The longest stretch of the dark interval in which the track stands above
// the minimum altitude, and its highest moment.
void bestWindow(const AltitudeTrack& track, const TonightPlan& plan, double minimumDegrees,
                ObjectNight& night) {
    if (!plan.hasDark) return;
    std::vector<DayNumber> edges =
        altitudeCrossings(track, minimumDegrees, Crossing::Either, plan.darkFromUt, plan.darkToUt);
    // With the ends of the dark added, the track does not cross the minimum between two
    // neighbouring edges. The altitude at the middle therefore decides for the whole stretch.
    edges.insert(edges.begin(), plan.darkFromUt);
    edges.push_back(plan.darkToUt);
    double longest = 0;
    for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
        const DayNumber middle = (edges[k] + edges[k + 1]) / 2;
        // Of equal stretches the earlier is kept. In a dark from 20:00 to 05:00, an object that
        // sinks below the minimum at 22:00 and climbs back at 04:00 gets 20:00 to 22:00, two hours
        // against one.
        if (trackAltitude(track, middle) < minimumDegrees || edges[k + 1] - edges[k] <= longest) continue;
        longest = edges[k + 1] - edges[k];
        night.windowFrom = {true, edges[k]};
        night.windowTo = {true, edges[k + 1]};
    }
    if (!night.windowFrom.found) return;
    // Without a culmination inside the window the highest point is at one of its ends, so the two
    // are compared. A transit strictly inside replaces them.
    DayNumber best = trackAltitude(track, night.windowFrom.ut) > trackAltitude(track, night.windowTo.ut)
                         ? night.windowFrom.ut
                         : night.windowTo.ut;
    if (night.transit.found && night.transit.ut > night.windowFrom.ut && night.transit.ut < night.windowTo.ut)
        best = night.transit.ut;
    night.best = {true, best};
    night.bestAltitudeDegrees = trackAltitude(track, best);
    night.bestAzimuthDegrees = trackAzimuth(track, best);
}

// What the table's empty cells mean for the object.
std::string noteOf(const AltitudeTrack& track, const TonightPlan& plan, const ObjectNight& night) {
    // With neither rise nor set the track stays on one side of the horizon, so one altitude tells
    // which. This must be the horizon given to riseTransitSet. The test comes first, so an object
    // that is always up gets that note even when it has no window.
    if (!night.rise.found && !night.set.found)
        return trackAltitude(track, plan.startUt) > kRefractionHorizonDegrees ? "always up" : "does not rise";
    if (!night.windowFrom.found) return plan.hasDark ? "not high enough in the dark" : "no dark sky tonight";
    return "";
}

ObjectNight planetNight(int body, const TonightPlan& plan, const TonightRequest& r) {
    ObjectNight night;
    night.name = fullBodyName(body);
    night.type = "planet";
    const AltitudeTrack track = bodyTrack(body, plan.startUt, kNightDays, r.place.observer);
    riseTransitSet(track, plan.startUt, kRefractionHorizonDegrees, night);
    // Reads the transit that riseTransitSet has put into the night, so it must run after it.
    bestWindow(track, plan, r.minAltitudeDegrees, night);
    night.note = noteOf(track, plan, night);
    // A planet's brightness changes with time, so it is taken at the best moment, or at local mean
    // midnight when there is none.
    const DayNumber when = night.best.found ? night.best.ut : plan.startUt + kNightDays / 2;
    night.magnitude = accurateMagnitude(accurateSky(when, r.place.observer), body);
    return night;
}

// Goes the same way as planetNight, but with a track for a fixed J2000 place and the catalogue's
// own magnitude.
ObjectNight deepSkyNight(const CatalogueTarget& target, const TonightPlan& plan, const TonightRequest& r) {
    ObjectNight night;
    night.name = target.name;
    night.type = target.type;
    night.magnitude = target.magnitude;
    const AltitudeTrack track =
        fixedTrack(SkyPoint{.raHours = target.raJ2000Hours, .decDegrees = target.decJ2000Degrees},
                   plan.startUt, kNightDays, r.place.observer);
    riseTransitSet(track, plan.startUt, kRefractionHorizonDegrees, night);
    bestWindow(track, plan, r.minAltitudeDegrees, night);
    night.note = noteOf(track, plan, night);
    return night;
}

MoonNight moonNight(const TonightPlan& plan, const TonightRequest& r) {
    const AltitudeTrack track = bodyTrack(Moon, plan.startUt, kNightDays, r.place.observer);
    ObjectNight times;
    // The Moon's limit depends on its distance, here that at the track's first knot, so the track
    // needs at least one. times is only a holder for the results; its transit is not used.
    riseTransitSet(track, plan.startUt, standardAltitudeDegrees(Moon, track.knots.front().distanceAu), times);
    MoonNight moon;
    moon.rise = times.rise;
    moon.set = times.set;
    // The phase is for the middle of the dark, or local mean midnight without one, and so can be
    // for another moment than the position below.
    const MoonPhase phase =
        moonPhaseAt(plan.hasDark ? (plan.darkFromUt + plan.darkToUt) / 2 : plan.startUt + kNightDays / 2);
    moon.litPercent = phase.litPercent;
    moon.ageDays = phase.ageDays;
    moon.phaseName = phase.name;
    // The position is for the moment asked about if that lies in the dark, ends included.
    // Otherwise it is for the start of the dark, or for local mean midnight when there is none.
    const bool askedInDark = plan.hasDark && r.momentUt >= plan.darkFromUt && r.momentUt <= plan.darkToUt;
    moon.seenUt = askedInDark ? r.momentUt : plan.hasDark ? plan.darkFromUt : plan.startUt + kNightDays / 2;
    // Above the horizon as the rise and set count it: refraction and the upper limb.
    moon.altitudeDegrees = trackAltitude(track, moon.seenUt);
    // The limit is worked out again from the distance at this moment, not from the first knot's.
    moon.up = moon.altitudeDegrees > standardAltitudeDegrees(Moon, trackPlace(track, moon.seenUt).distanceAu);
    moon.azimuthDegrees = trackAzimuth(track, moon.seenUt);
    return moon;
}

// Objects with a window come first, by its start. Equal starts are common, since whatever is high
// enough at nightfall starts exactly at darkFromUt; the smaller magnitude, the brighter object,
// then leads.
bool lookEarlier(const ObjectNight& a, const ObjectNight& b) {
    if (a.windowFrom.found != b.windowFrom.found) return a.windowFrom.found;
    if (a.windowFrom.found && a.windowFrom.ut != b.windowFrom.ut) return a.windowFrom.ut < b.windowFrom.ut;
    return a.magnitude < b.magnitude;
}

std::string number(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    // A text of only minus, zeros and point has rounded to zero. For -0.04 to one decimal, "-0.0"
    // loses its first character and gives "0.0"; a text without a minus loses nothing.
    const std::string out = text;
    // No "-0.0": a value that rounds to zero is written as zero.
    return out.find_first_not_of("-0.") == std::string::npos ? out.substr(out[0] == '-') : out;
}

std::string compassPoint(double azimuthDegrees) {
    // The sixteen points are 22.5 degrees wide and centred on their directions, and % 16 brings
    // the last half sector back to north: 350 gives 16, so N, and 348 gives 15, NNW. The azimuth
    // must not be negative, because % keeps the sign.
    return kCompassPoints[static_cast<int>(std::floor(azimuthDegrees / 22.5 + 0.5)) % 16];
}

}  // namespace

TonightPlan planTonight(const TonightRequest& r) {
    TonightPlan plan;
    plan.startUt = nightStart(r.momentUt, r.place.observer.longitudeWestDegrees);
    plan.twilight = nightTwilight(plan.startUt, r.place.observer);
    // Asked in the morning after sunrise, "tonight" is the coming night.
    if (plan.twilight.sunrise.found && r.momentUt > plan.twilight.sunrise.ut) {
        // The night found began at yesterday's noon: asked at 09:00 after a sunrise at 06:00, the
        // plan moves to the coming noon, later than the moment itself. The twilight belongs to the
        // old day and has to be found again.
        plan.startUt += kNightDays;
        plan.twilight = nightTwilight(plan.startUt, r.place.observer);
    }
    plan.hasDark =
        darkInterval(plan.twilight, plan.startUt, plan.darkFromUt, plan.darkToUt, plan.darkSunLimitDegrees);
    // The Moon and the objects read the plan's start and dark interval, so they come after both
    // are settled.
    plan.moon = moonNight(plan, r);
    for (int body : kNightPlanets) plan.objects.push_back(planetNight(body, plan, r));
    // Named objects are kept even without a window, and their note says why. Those of the deepSky
    // list are dropped without one.
    for (const CatalogueTarget& target : r.named) plan.objects.push_back(deepSkyNight(target, plan, r));
    for (const CatalogueTarget& target : r.deepSky) {
        ObjectNight night = deepSkyNight(target, plan, r);
        if (night.windowFrom.found) plan.objects.push_back(night);
    }
    // Stable, so entries that compare equal stay in the order planets, named objects, deep-sky
    // list.
    std::stable_sort(plan.objects.begin(), plan.objects.end(), lookEarlier);
    return plan;
}

namespace {

// Writes a moment as a table cell, empty when it was not found. It holds the request by reference,
// so it must not outlive it.
struct MomentCells {
    const TonightRequest& request;
    bool local;
    std::string operator()(const NightMoment& m) const {
        if (!m.found) return "";
        return local ? localClockText(m.ut, request.place.zoneHoursWest) : utcText(m.ut);
    }
};

AlmanacTable nightTable(const TonightPlan& plan, const MomentCells& cell) {
    const NightTwilight& t = plan.twilight;
    // In the order of the night, from evening to morning. The pointers lead into the plan, which
    // outlives this function's use of them.
    const std::pair<const char*, const NightMoment*> rows[] = {
        {"sunset", &t.sunset},
        {"civil twilight ends", &t.civilEnd},
        {"nautical twilight ends", &t.nauticalEnd},
        {"astronomical twilight ends", &t.astronomicalEnd},
        {"astronomical twilight begins", &t.astronomicalStart},
        {"nautical twilight begins", &t.nauticalStart},
        {"civil twilight begins", &t.civilStart},
        {"sunrise", &t.sunrise},
    };
    AlmanacTable table{
        "night", {"event", cell.local ? "time" : "time_utc", "note"}, {false, false, false}, {}};
    for (const auto& [name, moment] : rows) {
        // The lowest Sun tells the two cases apart. At -4 degrees there is a sunset but no end of
        // nautical twilight, which "does not happen tonight"; so does the sunset missing in a
        // polar night, when the Sun is far lower than -1.
        std::string note;
        if (!moment->found)
            note = t.lowestSunDegrees > -1 ? "the Sun does not set" : "does not happen tonight";
        table.rows.push_back({name, cell(*moment), note});
    }
    return table;
}

AlmanacTable moonTable(const TonightPlan& plan, const MomentCells& cell) {
    const MoonNight& m = plan.moon;
    // Names, flags and cells go together by position, and the flags are true for the columns of
    // numbers. A new column has to be added in all three places.
    AlmanacTable table{"moon",
                       {cell.local ? "rise" : "rise_utc", cell.local ? "set" : "set_utc", "phase",
                        "lit_percent", "age_days", cell.local ? "at" : "at_utc", "altitude", "direction"},
                       {false, false, false, true, true, false, true, false},
                       {}};
    table.rows.push_back({cell(m.rise), cell(m.set), m.phaseName, number(m.litPercent, 0),
                          number(m.ageDays, 1), cell({true, m.seenUt}), number(m.altitudeDegrees, 0),
                          compassPoint(m.azimuthDegrees)});
    return table;
}

AlmanacTable objectsTable(const TonightPlan& plan, const MomentCells& cell) {
    const bool l = cell.local;
    AlmanacTable table{
        "objects",
        {"object", "type", "magnitude", l ? "rise" : "rise_utc", l ? "transit" : "transit_utc",
         "transit_altitude", l ? "set" : "set_utc", l ? "window_from" : "window_from_utc",
         l ? "window_to" : "window_to_utc", l ? "best" : "best_utc", "best_altitude", "direction", "note"},
        {false, false, true, false, false, true, false, false, false, false, true, false, false},
        {}};
    for (const ObjectNight& o : plan.objects) {
        // Altitudes and direction are left empty without their moment, as they would otherwise
        // show values that were not worked out.
        table.rows.push_back({o.name, o.type, number(o.magnitude, 1), cell(o.rise), cell(o.transit),
                              o.transit.found ? number(o.transitAltitudeDegrees, 0) : "", cell(o.set),
                              cell(o.windowFrom), cell(o.windowTo), cell(o.best),
                              o.best.found ? number(o.bestAltitudeDegrees, 0) : "",
                              o.best.found ? compassPoint(o.bestAzimuthDegrees) : "", o.note});
    }
    return table;
}

}  // namespace

std::vector<AlmanacTable> tonightTables(const TonightPlan& plan, const TonightRequest& request,
                                        bool localTimes) {
    const MomentCells cell{request, localTimes};
    return {nightTable(plan, cell), moonTable(plan, cell), objectsTable(plan, cell)};
}

std::vector<std::string> tonightHeading(const TonightPlan& plan, const TonightRequest& request) {
    const AlmanacPlace& p = request.place;
    char place[128];
    // Longitude is positive to the west, so the sign only picks the letter. Zero is written as N
    // and as E.
    std::snprintf(place, sizeof place, "Tonight at %.2f%c %.2f%c, from %s (local time, %s)",
                  std::abs(p.observer.latitudeDegrees), p.observer.latitudeDegrees >= 0 ? 'N' : 'S',
                  std::abs(p.observer.longitudeWestDegrees), p.observer.longitudeWestDegrees > 0 ? 'W' : 'E',
                  localText(plan.startUt, p.zoneHoursWest).substr(0, 10).c_str(),
                  zoneOffsetText(plan.startUt, p.zoneHoursWest).c_str());
    std::vector<std::string> heading = {place};
    // The tolerance, about a tenth of a second, takes up rounding in the difference of two day
    // numbers.
    const bool darkAllDay = plan.hasDark && plan.darkToUt - plan.darkFromUt >= kNightDays - 1e-6;
    if (darkAllDay) {
        heading.push_back("Dark all day: the Sun stays below the horizon (a polar night).");
    } else if (!plan.hasDark) {
        heading.push_back(
            "The sky does not get dark tonight: the Sun stays above 6 degrees below the horizon.");
    } else {
        // The limits are negative and the deepest is tried first, since a limit that passes the
        // astronomical test would pass the nautical one too.
        const char* depth = plan.darkSunLimitDegrees <= kAstronomicalTwilightDegrees ? "Dark"
                            : plan.darkSunLimitDegrees <= kNauticalTwilightDegrees
                                ? "No full darkness tonight; darkest (nautical twilight)"
                                : "No full darkness tonight; darkest (civil twilight)";
        heading.push_back(std::string(depth) + " from " + localClockText(plan.darkFromUt, p.zoneHoursWest) +
                          " to " + localClockText(plan.darkToUt, p.zoneHoursWest) + ".");
    }
    const MoonNight& m = plan.moon;
    char moon[192];
    const std::string at = localClockText(m.seenUt, p.zoneHoursWest);
    // Below 1 degree words replace the number, as 0.4 would read "0 degrees high".
    const std::string where =
        m.altitudeDegrees < 1 ? "on the horizon" : number(m.altitudeDegrees, 0) + " degrees high";
    if (m.up)
        std::snprintf(moon, sizeof moon, "Moon: %s, %.0f%% lit, %.1f days old; at %s %s in the %s.",
                      m.phaseName.c_str(), m.litPercent, m.ageDays, at.c_str(), where.c_str(),
                      compassPoint(m.azimuthDegrees).c_str());
    else
        std::snprintf(moon, sizeof moon, "Moon: %s, %.0f%% lit, %.1f days old; below the horizon at %s.",
                      m.phaseName.c_str(), m.litPercent, m.ageDays, at.c_str());
    heading.push_back(moon);
    char window[128];
    std::snprintf(window, sizeof window, "Windows: above %.0f degrees in the dark; sorted by when to look.",
                  request.minAltitudeDegrees);
    heading.push_back(window);
    return heading;
}

std::vector<CalendarEvent> tonightCalendar(const TonightPlan& plan) {
    std::vector<CalendarEvent> events;
    // The date comes from the night's start, not from the moment asked about, so asking at 22:00
    // or at 02:00 of one night gives the same UIDs.
    const std::string day = utcText(plan.startUt).substr(0, 10);
    // An event without a start is left out. Without an end it gets its start as end, which
    // icsCalendar writes as an instant.
    auto add = [&](const char* tag, const std::string& summary, const NightMoment& from,
                   const NightMoment& to) {
        if (!from.found) return;
        events.push_back({std::string(tag) + "-" + day + "@celovine-sky", from.ut, to.found ? to.ut : from.ut,
                          summary, ""});
    };
    add("sunset", "Sunset", plan.twilight.sunset, {});
    add("dark", "Dark sky", {plan.hasDark, plan.darkFromUt}, {plan.hasDark, plan.darkToUt});
    add("sunrise", "Sunrise", plan.twilight.sunrise, {});
    add("moonrise", "Moonrise (" + plan.moon.phaseName + ")", plan.moon.rise, {});
    add("moonset", "Moonset", plan.moon.set, {});
    for (const ObjectNight& o : plan.objects) {
        // Letters and digits are lowered and other characters become dashes: "NGC 7000" gives
        // "window-ngc-7000".
        std::string tag = "window-";
        for (char c : o.name)
            tag += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : '-';
        char summary[128];
        // Made for objects without a window too; add then drops the event because its start is not
        // found.
        std::snprintf(summary, sizeof summary, "%s: best seen (up to %.0f degrees, %s)", o.name.c_str(),
                      o.bestAltitudeDegrees, compassPoint(o.bestAzimuthDegrees).c_str());
        add(tag.c_str(), summary, o.windowFrom, o.windowTo);
    }
    return events;
}
