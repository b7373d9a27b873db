/*
 * Gathers the sky events of a span, words them for a reader and turns them into a table or
 * calendar entries. findEvents samples the places of the bodies once, runs the searches over a
 * span widened at both ends, and keeps what falls between fromUt and toUt. Simple events are
 * worded by described, while eclipses, occultations and shower peaks have builders of their own,
 * because their texts need more than an AlmanacEvent holds. eventsTable and eventsCalendar work
 * from the finished, sorted list.
 */
#include "sky_tool/almanac_events.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "astro/almanac_places.h"
#include "astro/eclipses.h"
#include "astro/meteor_showers.h"
#include "astro/moon_phases.h"
#include "astro/occultations.h"
#include "astro/planet_events.h"
#include "astro/sampled_sky.h"
#include "astro/seasons_apsides.h"
#include "core/body_id.h"
#include "sky_tool/almanac_clock.h"

namespace {

// Searches reach this far past each end of the span, so that an event on
// an end is found; what falls outside is dropped after.
constexpr double kSpanMarginDays = 2.0;
constexpr double kPlanetStepDays = 1.0;
constexpr double kOuterPlanetStepDays = 2.0;  // Jupiter and beyond move and turn slowly
// The Moon moves about 13 degrees a day, so it needs a much finer grid than the planets: a quarter
// day is a little over 3 degrees.
constexpr double kMoonStepDays = 0.25;
constexpr double kLongitudeStepDays = 2.0;
// Longer than a lunation of about 29.5 days, so a whole one fits before the earliest moment
// searched.
constexpr double kMonthDays = 32.0;

struct KindText {
    AlmanacKind kind;
    const char* tag;
    const char* text;  // %s: the body's name
};

// Kinds whose wording is fixed but for one name. Conjunctions and the Moon's close passes are not
// here, since their summaries carry a distance and often a second name; described writes those
// itself.
constexpr KindText kKindTexts[] = {
    {AlmanacKind::NewMoon, "new-moon", "New Moon"},
    {AlmanacKind::FirstQuarter, "first-quarter", "First Quarter Moon"},
    {AlmanacKind::FullMoon, "full-moon", "Full Moon"},
    {AlmanacKind::LastQuarter, "last-quarter", "Last Quarter Moon"},
    {AlmanacKind::MarchEquinox, "march-equinox", "March equinox"},
    {AlmanacKind::JuneSolstice, "june-solstice", "June solstice"},
    {AlmanacKind::SeptemberEquinox, "september-equinox", "September equinox"},
    {AlmanacKind::DecemberSolstice, "december-solstice", "December solstice"},
    {AlmanacKind::Perihelion, "perihelion", "Earth at perihelion"},
    {AlmanacKind::Aphelion, "aphelion", "Earth at aphelion"},
    {AlmanacKind::Perigee, "perigee", "Moon at perigee"},
    {AlmanacKind::Apogee, "apogee", "Moon at apogee"},
    {AlmanacKind::Opposition, "opposition", "%s at opposition"},
    {AlmanacKind::SolarConjunction, "solar-conjunction", "%s in conjunction with the Sun"},
    {AlmanacKind::InferiorConjunction, "inferior-conjunction", "%s at inferior conjunction"},
    {AlmanacKind::SuperiorConjunction, "superior-conjunction", "%s at superior conjunction"},
    {AlmanacKind::GreatestEastElongation, "elongation-east", "%s at greatest elongation east (evening sky)"},
    {AlmanacKind::GreatestWestElongation, "elongation-west", "%s at greatest elongation west (morning sky)"},
    {AlmanacKind::StationRetrograde, "station-retrograde", "%s stationary, turning retrograde"},
    {AlmanacKind::StationDirect, "station-direct", "%s stationary, turning direct"},
};

// The pattern goes to snprintf as its format, so it must come from kKindTexts and hold at most one
// %s. A pattern without %s ignores the name. Results are cut at 159 characters.
std::string format(const char* pattern, const std::string& a) {
    char text[160];
    std::snprintf(text, sizeof text, pattern, a.c_str());
    return text;
}

// Lower-cases letters and turns each other character that is not a digit into a hyphen, one for
// one: "M31 Andromeda" gives "m31-andromeda". The result goes into tags, and through them into
// calendar UIDs.
std::string slug(const std::string& name) {
    std::string out;
    for (char c : name)
        out += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : '-';
    return out;
}

std::string degrees(double value) {
    char text[32];
    // The two escaped bytes are the degree sign in UTF-8.
    std::snprintf(text, sizeof text, "%.1f\xC2\xB0", value);
    return text;
}

// Words one event from the searches. The table gives tag and summary where the kind has a row, and
// the later blocks add figures or write the kinds without one. The meaning of e.value follows the
// kind: AU for the Earth's apsides, kilometres for the Moon's, degrees for elongations and close
// approaches. A new AlmanacKind needs a row or a block here, or its texts stay empty.
DescribedEvent described(const AlmanacEvent& e, const EventsRequest& r) {
    DescribedEvent d{e, "", "", ""};
    for (const KindText& k : kKindTexts)
        if (k.kind == e.kind) {
            d.tag = k.tag;
            // A negative body means the event has none, so no name is looked up for it.
            d.summary = format(k.text, e.body >= 0 ? fullBodyName(e.body) : "");
            if (e.body >= Mercury && e.body <= Pluto && e.body != Earth)
                d.tag += "-" + slug(fullBodyName(e.body));
        }
    // Stays empty for kinds without a distance, so that appending it below changes nothing.
    char figure[96] = "";
    if (e.kind == AlmanacKind::Perihelion || e.kind == AlmanacKind::Aphelion)
        std::snprintf(figure, sizeof figure, "%.6f AU from the Sun", e.value);
    if (e.kind == AlmanacKind::Perigee || e.kind == AlmanacKind::Apogee)
        std::snprintf(figure, sizeof figure, "%.0f km from the Earth", e.value);
    if (e.kind == AlmanacKind::GreatestEastElongation || e.kind == AlmanacKind::GreatestWestElongation)
        d.details = degrees(e.value) + " from the Sun";
    d.details += figure;
    if (e.kind == AlmanacKind::Conjunction) {
        d.tag = "conjunction-" + slug(fullBodyName(e.body)) + "-" + slug(fullBodyName(e.other));
        d.summary =
            std::string(fullBodyName(e.body)) + " " + degrees(e.value) + " from " + fullBodyName(e.other);
    }
    if (e.kind == AlmanacKind::MoonNearPlanet || e.kind == AlmanacKind::MoonNearStar) {
        // The meaning of e.other depends on the kind: a body number for a planet, an index into
        // r.stars for a star. The index holds because findEvents hands the searches its stars in
        // the order of r.stars.
        const std::string name =
            e.kind == AlmanacKind::MoonNearPlanet ? fullBodyName(e.other) : r.stars[e.other].name;
        d.tag = "moon-" + slug(name);
        d.summary = "Moon " + degrees(e.value) + " from " + name;
        d.details = "at their closest, seen from the Earth's centre";
    }
    return d;
}

// Describes a shower's peak with the Moon's lit share at that moment, since moonlight hides faint
// meteors. The shower must be a reference into kMeteorShowers and not a copy, because its index is
// worked out from its address.
DescribedEvent showerPeak(const MeteorShower& shower, DayNumber ut, const DirectionSource& source) {
    const MoonPhase moon = moonPhaseAt(ut, source);
    char details[128];
    std::snprintf(details, sizeof details, "about %d meteors an hour under a dark sky; the Moon %.0f%% lit",
                  shower.zenithalHourlyRate, moon.litPercent);
    // The -1 stands for no body, and the shower's index goes where other kinds keep their second
    // body.
    AlmanacEvent e{ut, AlmanacKind::MeteorShower, -1, static_cast<int>(&shower - kMeteorShowers), 0};
    return {e, "shower-" + slug(shower.name), std::string(shower.name) + " meteor shower peak", details};
}

// "Total", "Annular"... for a summary's first word.
std::string capitalKindName(EclipseKind kind) {
    std::string name = eclipseKindName(kind);
    // The name was copied into a string first, so only the copy is changed.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

std::string clock(DayNumber ut, const EventsRequest& r) {
    return localClockText(ut, r.zoneHoursWest);
}

std::string span(DayNumber fromUt, DayNumber toUt, const EventsRequest& r) {
    return clock(fromUt, r) + " to " + clock(toUt, r);
}

// Builds the text from the outer phase inwards: penumbra, umbra, totality. The last two are
// written only where the eclipse has them, so a penumbral eclipse shows a single span. Clock times
// are local. The penumbral contacts become the calendar span whether or not the Moon is up at the
// place.
DescribedEvent lunarEclipseEvent(const LunarEclipse& e, const EventsRequest& r) {
    char figures[96];
    std::snprintf(figures, sizeof figures, "umbral magnitude %.3f, penumbral %.3f; ", e.umbralMagnitude,
                  e.penumbralMagnitude);
    std::string details = figures;
    details += "in the penumbra " + span(e.penumbralBeginUt, e.penumbralEndUt, r);
    if (e.hasPartial) details += ", in the umbra " + span(e.partialBeginUt, e.partialEndUt, r);
    if (e.hasTotal) details += ", total " + span(e.totalBeginUt, e.totalEndUt, r);
    details += ", greatest " + clock(e.peakUt, r) + " (local time); ";
    details += e.visible ? "visible from here" : "not visible from here: the Moon is below the horizon";
    // The event is dated by the greatest eclipse, which decides whether it belongs to the span and
    // where it sorts; the penumbral contacts do not count for that.
    AlmanacEvent event{e.peakUt, AlmanacKind::LunarEclipse, Moon, static_cast<int>(e.kind),
                       e.umbralMagnitude};
    return {event,   "lunar-eclipse",    capitalKindName(e.kind) + " lunar eclipse",
            details, e.penumbralBeginUt, e.penumbralEndUt};
}

// Joins two views of one eclipse: its kind and central line for the Earth as a whole, and what the
// request's place sees of it. The two can differ, so a summary may say "Total solar eclipse" while
// the details say it is partial from here.
DescribedEvent solarEclipseEvent(const SolarEclipse& e, const EventsRequest& r) {
    const LocalSolarEclipse local = localSolarEclipse(e, r.place);
    std::string details;
    if (e.hasCentre) {
        char centre[96];
        // The letter carries the sign, so the figures are absolute: latitude -12.3 reads 12.3S,
        // and longitude is positive east.
        std::snprintf(centre, sizeof centre, "central line at %.1f%c %.1f%c at greatest; ",
                      std::abs(e.centreLatitudeDegrees), e.centreLatitudeDegrees >= 0 ? 'N' : 'S',
                      std::abs(e.centreLongitudeDegrees), e.centreLongitudeDegrees >= 0 ? 'E' : 'W');
        details += centre;
    }
    if (!local.seen) {
        details += "not seen from here";
    } else {
        char seen[128];
        std::snprintf(seen, sizeof seen,
                      "seen from here: %s, magnitude %.3f, Sun %.0f\xC2\xB0 high at greatest; ",
                      eclipseKindName(local.kind), local.magnitude, local.peakSunAltitudeDegrees);
        details += seen;
        details += "from " + span(local.partialBeginUt, local.partialEndUt, r) + ", greatest " +
                   clock(local.peakUt, r);
        if (local.hasCentral) details += ", central " + span(local.centralBeginUt, local.centralEndUt, r);
        details += " (local time)";
    }
    // The moment is the greatest eclipse for the whole Earth, while the magnitude is the one at
    // this place.
    AlmanacEvent event{e.peakUt, AlmanacKind::SolarEclipse, Sun, static_cast<int>(e.kind), local.magnitude};
    const std::string kind = e.hybrid ? "Hybrid" : capitalKindName(e.kind);
    DescribedEvent d{event, "solar-eclipse", kind + " solar eclipse", details};
    // Where the eclipse is not seen, both ends stay 0, and eventsCalendar falls back to the moment
    // of greatest eclipse.
    if (local.seen) d.beginUt = local.partialBeginUt, d.endUt = local.partialEndUt;
    return d;
}

DescribedEvent occultationEvent(const Occultation& o, const EventsRequest& r) {
    // As in described, pass.other is a body number for a planet and an index into r.stars for a
    // star.
    const std::string name =
        o.pass.kind == AlmanacKind::MoonNearPlanet ? fullBodyName(o.pass.other) : r.stars[o.pass.other].name;
    char heights[96];
    std::snprintf(heights, sizeof heights, " (local time); the Moon %.0f\xC2\xB0 high%s",
                  o.moonAltitudeDegrees, o.sunAltitudeDegrees > 0 ? ", in daylight" : "");
    // An occultation is dated by the star's or planet's disappearance, not by the closest approach
    // of the pass it came from.
    AlmanacEvent event{o.disappearanceUt, AlmanacKind::Occultation, Moon, o.pass.other, 0};
    return {
        event, "occultation-" + slug(name), "The Moon hides " + name,
        "disappears " + clock(o.disappearanceUt, r) + ", reappears " + clock(o.reappearanceUt, r) + heights};
}

void addAll(std::vector<AlmanacEvent>& into, const std::vector<AlmanacEvent>& found) {
    into.insert(into.end(), found.begin(), found.end());
}

}  // namespace

// Runs in three stages: sample the sky, search and describe, then sort. The span is half-open,
// with fromUt in it and toUt not, so two spans that meet share no event. Each group is filtered by
// its event moment after the search, because the searches cover the margins too.
std::vector<DescribedEvent> findEvents(const EventsRequest& r) {
    const DayNumber from = r.fromUt - kSpanMarginDays, to = r.toUt + kSpanMarginDays;
    // The places, computed once on grids and interpolated for every search;
    // the search for a shower's Moon reaches a month before the span.
    const DirectionSource places =
        sampledDirections({sampleSky({Mercury, Venus, Mars}, from, to, kPlanetStepDays),
                           sampleSky({Jupiter, Saturn, Uranus, Neptune}, from, to, kOuterPlanetStepDays),
                           sampleSky({Moon, Sun}, from - kMonthDays, to, kMoonStepDays)});
    // Alignments with the Sun are found from longitudes around the Sun, so the Earth is sampled
    // along with the planets it is compared with.
    const LongitudeSource longitudes = sampledHeliocentricLongitudes(
        {Earth, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune}, from, to, kLongitudeStepDays);
    std::vector<AlmanacEvent> found;
    addAll(found, findMoonPhases(from, to, places));
    addAll(found, findSeasons(from, to, places));
    addAll(found, findEarthApsides(from, to));
    addAll(found, findMoonApsides(from, to));
    addAll(found, findSolarAlignments(from, to, longitudes));
    addAll(found, findGreatestElongations(from, to, places));
    addAll(found, findStations(from, to, places));
    addAll(found, findPlanetConjunctions(from, to, r.withinDegrees, places));
    std::vector<BrightStar> stars;
    // The order of r.stars must be kept, since passes and occultations refer to a star by its
    // index.
    for (const CatalogueTarget& s : r.stars) stars.push_back({s.raJ2000Hours, s.decJ2000Degrees});
    // The passes are kept apart as well as added to the list, because findOccultations below
    // starts from them. One pass can therefore give two events: the close approach and the
    // occultation.
    const std::vector<AlmanacEvent> passes = findMoonPasses(from, to, stars, places);
    addAll(found, passes);

    std::vector<DescribedEvent> events;
    for (const AlmanacEvent& e : found)
        if (e.ut >= r.fromUt && e.ut < r.toUt) events.push_back(described(e, r));
    std::vector<DescribedEvent> seen;
    for (const LunarEclipse& e : findLunarEclipses(from, to, r.place, places))
        seen.push_back(lunarEclipseEvent(e, r));
    for (const SolarEclipse& e : findSolarEclipses(from, to, places)) seen.push_back(solarEclipseEvent(e, r));
    for (const Occultation& o : findOccultations(passes, stars, r.place))
        seen.push_back(occultationEvent(o, r));
    // An eclipse is judged by its greatest moment: one that begins before toUt but peaks after it
    // is left out.
    for (const DescribedEvent& d : seen)
        if (d.event.ut >= r.fromUt && d.event.ut < r.toUt) events.push_back(d);
    // The Sun returns to a given longitude once a year, so a long span can hold several peaks of
    // one shower, and a short one often none.
    for (const MeteorShower& shower : kMeteorShowers)
        for (DayNumber ut : findSunLongitudeJ2000(from, to, shower.peakSolarLongitudeDegrees, places))
            if (ut >= r.fromUt && ut < r.toUt) events.push_back(showerPeak(shower, ut, places));
    // Events at the same moment keep the order in which they were added: those of the first list,
    // then lunar eclipses, solar eclipses, occultations and showers.
    std::stable_sort(events.begin(), events.end(), [](const DescribedEvent& a, const DescribedEvent& b) {
        return a.event.ut < b.event.ut;
    });
    return events;
}

// The flag changes the column's name and its values together. Local times are rounded to the
// minute, UTC times to the second.
AlmanacTable eventsTable(const std::vector<DescribedEvent>& events, const EventsRequest& r, bool localTimes) {
    AlmanacTable table{
        "events", {localTimes ? "local_time" : "time_utc", "event", "details"}, {false, false, false}, {}};
    for (const DescribedEvent& d : events)
        table.rows.push_back({localTimes ? localText(d.event.ut, r.zoneHoursWest) : utcText(d.event.ut),
                              d.summary, d.details});
    return table;
}

std::vector<CalendarEvent> eventsCalendar(const std::vector<DescribedEvent>& events) {
    std::vector<CalendarEvent> calendar;
    for (const DescribedEvent& d : events) {
        // The UID: what happened and the day it happened, the same in every run.
        const std::string uid = d.tag + "-" + utcText(d.event.ut).substr(0, 10) + "@celovine-sky";
        // Events such as the Moon's phases have no details, and the colon is left out for them.
        const std::string description = d.details.empty() ? d.summary : d.summary + ": " + d.details;
        // An eclipse or an occultation spans its contacts; the UID keeps the event's own day.
        const bool spans = d.endUt > d.beginUt;
        // An entry without a span starts and ends at the event's moment. The description adds that
        // moment in UTC, since the start of an eclipse entry is its first contact and not its
        // peak.
        calendar.push_back({uid, spans ? d.beginUt : d.event.ut, spans ? d.endUt : d.event.ut, d.summary,
                            description + ". Time " + utcText(d.event.ut)});
    }
    return calendar;
}
