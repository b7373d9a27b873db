// The almanac's searches against astronomy-engine's (tests/astro/data, made
// by tools/almanac_reference): the Moon's phases, the seasons, the apsides,
// the elongations and conjunctions of the planets and the twilights.
#include <gtest/gtest.h>
#include <libnova/earth.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../../tools/ephemeris_reference/reference_tables.h"
#include "astro/accurate_ephemeris.h"
#include "astro/almanac_places.h"
#include "astro/delta_t.h"
#include "astro/event_search.h"
#include "astro/moon_phases.h"
#include "astro/planet_events.h"
#include "astro/sampled_sky.h"
#include "astro/seasons_apsides.h"
#include "astro/twilight.h"
#include "core/body_id.h"

namespace {

constexpr double kMinute = 1.0 / 1440.0;

// The second argument of dayNumberOfIso has to be a variable; what it holds afterwards is ignored,
// so a moment can be written inline in the tests' expressions.
DayNumber isoDay(const std::string& iso) {
    int year = 0;
    return reference::dayNumberOfIso(iso, year);
}

// The kind is a position within one family of AlmanacKind, counted from the family's first member,
// not an AlmanacKind itself. The line is kept whole so that a failure can show it.
struct ReferenceEvent {
    DayNumber ut = 0;
    int kind = 0;
    std::string line;
};

// Lines "moment kind" (or "body moment kind ...", picked by body).
std::vector<ReferenceEvent> referenceEvents(const std::string& file, const std::string& body = "") {
    std::vector<ReferenceEvent> events;
    for (const std::string& line : reference::dataLines(file)) {
        std::istringstream fields(line);
        std::string first, moment;
        int kind = 0;
        fields >> first;
        // With a body given, the first field is its name and other bodies' lines are passed over;
        // without one, the first field is already the moment. Asked for "Earth", a line starting
        // with "Moon" is dropped before its moment is read.
        if (!body.empty() && first != body) continue;
        if (body.empty())
            moment = first;
        else
            fields >> moment;
        fields >> kind;
        events.push_back({isoDay(moment), kind, line});
    }
    return events;
}

// Every reference event found once, of its kind, and no others; the
// largest difference in time is returned (days).
double largestDifference(const std::vector<ReferenceEvent>& expected, const std::vector<AlmanacEvent>& found,
                         AlmanacKind firstKind) {
    // EXPECT rather than ASSERT: gtest's fatal checks can only stand in a function that returns
    // void, and this one returns the difference.
    EXPECT_EQ(found.size(), expected.size());
    double worst = 0;
    // The loop goes on after a wrong count, so it is bounded by the shorter list. Events are
    // paired by position: both lists have to be in time order, and one missed event shifts each
    // later pair, which shows as a very large difference.
    for (std::size_t k = 0; k < std::min(found.size(), expected.size()); ++k) {
        // The table's kinds count from 0 within a family, so firstKind is subtracted: a found
        // NewMoon in the phase test gives 0. The family's enumerators must stay consecutive and in
        // the table's order.
        EXPECT_EQ(static_cast<int>(found[k].kind) - static_cast<int>(firstKind), expected[k].kind)
            << expected[k].line;
        worst = std::max(worst, std::abs(found[k].ut - expected[k].ut));
    }
    // The difference is kept in days and printed in seconds: 0.0005 day shows as 43.2 s.
    std::printf("largest difference: %.1f s over %zu events\n", worst * 86400, found.size());
    return worst;
}

// The Moon's theories (the program's ERFA MOON98 and the reference's) differ
// by up to half a minute of arc, which moves a phase by up to a minute.
TEST(AlmanacSearchTest, FindsEveryMoonPhaseWithinAMinute) {
    const auto expected = referenceEvents("almanac_moon_phases.txt");
    const auto found = findMoonPhases(isoDay("2020-01-01T00:00:00Z"), isoDay("2031-01-01T00:00:00Z"));
    // The Moon gains about 12.2 degrees a day on the Sun, or half a second of arc per second of
    // time, so 30 seconds of arc between the theories is about 59 s. The bound of 65 s leaves a
    // little over that.
    EXPECT_LE(largestDifference(expected, found, AlmanacKind::NewMoon), 65.0 / 86400.0);
}

TEST(AlmanacSearchTest, FindsEverySeasonWithinAMinute) {
    const auto expected = referenceEvents("almanac_seasons.txt");
    const auto found = findSeasons(isoDay("2000-01-01T00:00:00Z"), isoDay("2051-01-01T00:00:00Z"));
    // The Sun moves about 2.5 seconds of arc in a minute, so this bound holds its longitude to
    // about that much.
    EXPECT_LE(largestDifference(expected, found, AlmanacKind::MarchEquinox), kMinute);
}

// The distances change so slowly at their extremes that a hundred-millionth
// of an AU moves the Earth's by a minute, and ten km the Moon's by several:
// there astronomy-engine's shortened series are off by up to two hours for
// the Earth and nine minutes for the Moon. So the Earth's apsides are held to
// a minute against libnova's full VSOP87, an independent theory, and both to
// the reference's own accuracy against it (every event found, none extra).
TEST(AlmanacSearchTest, FindsEveryApsis) {
    const DayNumber from = isoDay("2000-01-01T00:00:00Z"), to = isoDay("2051-01-01T00:00:00Z");
    const std::vector<AlmanacEvent> earth = findEarthApsides(from, to);
    EXPECT_LE(
        largestDifference(referenceEvents("almanac_apsides.txt", "Earth"), earth, AlmanacKind::Perihelion),
        150 * kMinute);
    // The search counts days of UT from the program's own epoch, while libnova's series wants a
    // Julian day in dynamical time, so the epoch and then Delta T (seconds made days) are added.
    // Delta T is over a minute in these years, so leaving it out would use up the whole tolerance
    // below.
    const TimeFunction vsop87 = [](DayNumber t) {
        const double julianUt = kDayNumberEpochJulian + t;
        return ln_get_earth_solar_dist(julianUt + deltaTSeconds(julianUt) / 86400.0);
    };
    for (const AlmanacEvent& e : earth) {
        // The refinement looks only for a maximum. At perihelion the distance is smallest, so its
        // sign is turned: 0.983 AU becomes -0.983, which is above the -0.984 of the days around
        // it.
        const double sign = e.kind == AlmanacKind::Aphelion ? 1 : -1;
        const TimeFunction signedDistance = [&](DayNumber t) { return sign * vsop87(t); };
        // The bracket of three days either side is centred on the event found, and 1e-5 day is 0.9
        // s, far finer than the minute being tested.
        EXPECT_NEAR(refineMaximum(signedDistance, e.ut - 3, e.ut + 3, 1e-5), e.ut, kMinute);
    }
    const auto moon = referenceEvents("almanac_apsides.txt", "Moon");
    const auto moonFound = findMoonApsides(isoDay("2020-01-01T00:00:00Z"), isoDay("2031-01-01T00:00:00Z"));
    EXPECT_LE(largestDifference(moon, moonFound, AlmanacKind::Perigee), 10 * kMinute);
}

TEST(AlmanacSearchTest, MoonPhaseNamesLitFractionAndAge) {
    const auto phases = findMoonPhases(isoDay("2027-01-01T00:00:00Z"), isoDay("2027-02-01T00:00:00Z"));
    for (const AlmanacEvent& e : phases) {
        // A moment 8.6 s after the event, not before it: the age starts again at new moon, and
        // just before it would be about 29.5 days instead of almost 0.
        const MoonPhase at = moonPhaseAt(e.ut + 1e-4);
        SCOPED_TRACE(at.name);
        switch (e.kind) {
            case AlmanacKind::NewMoon:
                EXPECT_STREQ(at.name, "New Moon");
                EXPECT_LT(at.litPercent, 1.0);
                EXPECT_LT(at.ageDays, 0.01);
                break;
            case AlmanacKind::FullMoon:
                EXPECT_STREQ(at.name, "Full Moon");
                EXPECT_GT(at.litPercent, 99.0);
                break;
            // Both quarters come here; half the disc is lit at either.
            default:
                EXPECT_NEAR(at.litPercent, 50.0, 1.0);
        }
    }
    // Three days after new moon the Moon is some 37 degrees from the Sun, well within the
    // crescent. The choice finds the new moon when the month's first phase is that or the last
    // quarter; another month put in above must keep to this.
    const MoonPhase crescent =
        moonPhaseAt(phases[0].kind == AlmanacKind::NewMoon ? phases[0].ut + 3 : phases[1].ut + 3);
    EXPECT_TRUE(std::string(crescent.name) == "Waxing Crescent" ||
                std::string(crescent.name) == "Waning Crescent");
}

// A twilight line: the eight moments or "-", by astronomy-engine.
struct TwilightCase {
    std::string line;
    // Local mean noon before the night, from which the search for its twilights starts.
    DayNumber noonUt = 0;
    double latitude = 0, longitudeWest = 0;
    // Kept as text, as "-" stands for a moment that doesn't occur and has no day number. The order
    // is that of the found array in the test below.
    std::string moments[8];
};

std::vector<TwilightCase> twilightCases() {
    std::vector<TwilightCase> cases;
    for (const std::string& line : reference::dataLines("almanac_twilight.txt")) {
        std::istringstream fields(line);
        TwilightCase c;
        std::string date, place;
        double longitudeEast = 0;
        // The place name is read only to get past it, and must be a single word, as >> stops at a
        // space.
        fields >> date >> place >> c.latitude >> longitudeEast;
        for (std::string& m : c.moments) fields >> m;
        c.line = line;
        c.longitudeWest = -longitudeEast;
        // The table gives longitudes east and the program counts them west. At 10.75 degrees east
        // the west longitude is -10.75, and -10.75 / 360 day puts noon 43 minutes early, at 11:17
        // UT.
        c.noonUt = isoDay(date + "T12:00:00Z") + c.longitudeWest / 360.0;
        cases.push_back(c);
    }
    return cases;
}

TEST(AlmanacSearchTest, TwilightsWithinAMinuteAndTheNightsWithoutThem) {
    int neverEnds = 0;
    for (const TwilightCase& c : twilightCases()) {
        const NightTwilight night = nightTwilight(
            c.noonUt, GeoPlace{.latitudeDegrees = c.latitude, .longitudeWestDegrees = c.longitudeWest});
        // In the table's column order: down through the evening to full dark, then back up through
        // the morning. Changing the order here compares each moment with another's column.
        const NightMoment found[8] = {night.sunset,
                                      night.civilEnd,
                                      night.nauticalEnd,
                                      night.astronomicalEnd,
                                      night.astronomicalStart,
                                      night.nauticalStart,
                                      night.civilStart,
                                      night.sunrise};
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE(c.line + " column " + std::to_string(k));
            // Fatal, since past this point a mismatch would compare a moment that was not found,
            // or parse "-" as a date.
            ASSERT_EQ(found[k].found, c.moments[k] != "-");
            if (!found[k].found) {
                // Counts missing moments, not nights: a night whose astronomical twilight never
                // ends adds two, its end and its start.
                ++neverEnds;
                continue;
            }
            EXPECT_NEAR(found[k].ut, isoDay(c.moments[k]), kMinute);
        }
    }
    EXPECT_GT(neverEnds, 0) << "the table holds summer nights at 60 degrees whose twilight never ends";
}

TEST(AlmanacSearchTest, TheDarkPartOfANightIsTheDeepestTwilightReached) {
    // Oslo's local mean noon, by the same longitude correction as twilightCases makes.
    const DayNumber summer = isoDay("2027-06-21T12:00:00Z") - 10.75 / 360.0;
    // Filled by darkInterval and used again for each night, so they are checked only after a call
    // that returned true.
    DayNumber from = 0, to = 0;
    double limit = 0;
    ASSERT_TRUE(darkInterval(
        nightTwilight(summer, GeoPlace{.latitudeDegrees = 59.91, .longitudeWestDegrees = -10.75}), summer,
        from, to, limit));
    EXPECT_EQ(limit, kCivilTwilightDegrees);  // Oslo at midsummer: only civil twilight ends
    EXPECT_GT(to, from);
    const DayNumber winter = isoDay("2027-12-21T12:00:00Z");
    ASSERT_TRUE(
        darkInterval(nightTwilight(winter, GeoPlace{.latitudeDegrees = 45.0, .longitudeWestDegrees = 0.0}),
                     winter, from, to, limit));
    EXPECT_EQ(limit, kAstronomicalTwilightDegrees);
    // 0.4 day is 9.6 hours.
    EXPECT_GT(to - from, 0.4);
    // The midnight sun: no dark at all.
    const DayNumber north = isoDay("2027-06-21T12:00:00Z");
    EXPECT_FALSE(
        darkInterval(nightTwilight(north, GeoPlace{.latitudeDegrees = 70.0, .longitudeWestDegrees = 0.0}),
                     north, from, to, limit));
}

TEST(EventSearchTest, ZerosAndMaximaOfAKnownFunction) {
    const TimeFunction wave = [](DayNumber t) { return std::sin(t); };
    // The range, the step and the tolerance. The sine's zeros are pi apart, so a step of 0.5 can't
    // hold two of them, and starting at 1.0 leaves out the zero at 0.
    const auto rising = findZeros(wave, {1.0, 20.0, 0.5, 1e-9}, Crossing::Rising);
    ASSERT_EQ(rising.size(), 3u);  // 2 pi, 4 pi, 6 pi
    EXPECT_NEAR(rising[0], 2 * M_PI, 1e-8);
    EXPECT_NEAR(rising[2], 6 * M_PI, 1e-8);
    // The falling zeros at pi, 3 pi and 5 pi join the three rising ones; 7 pi, 21.99, is past the
    // end.
    EXPECT_EQ(findZeros(wave, {1.0, 20.0, 0.5, 1e-9}, Crossing::Either).size(), 6u);
    const auto maxima = findMaxima(wave, {0.0, 20.0, 0.5, 1e-7});
    // At 0.5 pi, 2.5 pi and 4.5 pi; the next, 6.5 pi or 20.42, is out of range.
    ASSERT_EQ(maxima.size(), 3u);
    EXPECT_NEAR(maxima[1].ut, 2.5 * M_PI, 1e-6);
    // A maximum is flat, so its value is far better known than its time: an error of 1e-6 in t
    // costs only 5e-13 here.
    EXPECT_NEAR(maxima[1].value, 1.0, 1e-12);
    // A wrapped angle's jump from +180 to -180 is not a crossing.
    const TimeFunction angle = [](DayNumber t) { return std::remainder(t * 100.0, 360.0); };
    // The angle wraps at 1.8, 5.4 and 9.0, each time falling by about 350 degrees over a step of
    // 0.1, where steady motion changes it by 10. The limit of 180 tells the two apart.
    EXPECT_EQ(findZeros(angle, {0.5, 10.0, 0.1}, Crossing::Falling, 180).size(), 0u);
    EXPECT_EQ(findZeros(angle, {0.5, 10.0, 0.1}, Crossing::Rising, 180).size(), 2u);  // 3.6, 7.2
}

}  // namespace

namespace {

// Here the kind is the table's own word, such as "rel0", which the test's cases match as text.
struct PlanetReference {
    int body = 0;
    DayNumber ut = 0;
    std::string kind, line;
};

std::vector<PlanetReference> planetReferences() {
    std::vector<PlanetReference> all;
    for (const std::string& line : reference::dataLines("almanac_planet_events.txt")) {
        std::istringstream fields(line);
        std::string name, moment, kind;
        fields >> name >> moment >> kind;
        all.push_back({reference::bodyFromName(name), isoDay(moment), kind, line});
    }
    return all;
}

// The reference's events of one kind for one body beside ours, in time order.
void expectWithinTenMinutes(const std::vector<PlanetReference>& expected,
                            const std::vector<AlmanacEvent>& found, const std::string& label) {
    SCOPED_TRACE(label);
    // Stops before the loop can index past the shorter list. It leaves only this function, so the
    // caller still goes on to the other bodies and kinds.
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t k = 0; k < found.size(); ++k)
        EXPECT_NEAR(found[k].ut, expected[k].ut, 10 * kMinute) << expected[k].line;
}

TEST(AlmanacSearchTest, ElongationsOppositionsAndConjunctionsWithinTenMinutes) {
    const DayNumber from = isoDay("2020-01-01T00:00:00Z"), to = isoDay("2031-01-01T00:00:00Z");
    const std::vector<PlanetReference> references = planetReferences();
    const std::vector<AlmanacEvent> elongations = findGreatestElongations(from, to);
    const std::vector<AlmanacEvent> alignments = findSolarAlignments(from, to);
    struct Case {
        const char* kind;
        AlmanacKind inner, outer;
        // A reference to one of the two result lists above, which have to outlive the cases.
        const std::vector<AlmanacEvent>& found;
    };
    // The rel number is the planet's heliocentric longitude from the Earth's. At 0 an inner planet
    // stands between us and the Sun, while an outer one is opposite the Sun; at 180 either is
    // beyond the Sun. Elongations name the same kind twice, as the side doesn't depend on inner or
    // outer.
    const Case cases[] = {
        {"elongation-east", AlmanacKind::GreatestEastElongation, AlmanacKind::GreatestEastElongation,
         elongations},
        {"elongation-west", AlmanacKind::GreatestWestElongation, AlmanacKind::GreatestWestElongation,
         elongations},
        {"rel0", AlmanacKind::InferiorConjunction, AlmanacKind::Opposition, alignments},
        {"rel180", AlmanacKind::SuperiorConjunction, AlmanacKind::SolarConjunction, alignments},
    };
    for (const Case& c : cases)
        for (int body : {Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune}) {
            std::vector<PlanetReference> expected;
            for (const PlanetReference& r : references)
                if (r.body == body && r.kind == c.kind) expected.push_back(r);
            // The table has no rows of some kinds for some bodies, such as an outer planet's
            // greatest elongation, so there is nothing to compare.
            if (expected.empty()) continue;
            std::vector<AlmanacEvent> found;
            // Relies on the body numbers: of the planets looped over, only Mercury and Venus are
            // not above Venus.
            const AlmanacKind kind = body <= Venus ? c.inner : c.outer;
            for (const AlmanacEvent& e : c.found)
                if (e.body == body && e.kind == kind) found.push_back(e);
            expectWithinTenMinutes(expected, found, std::string(c.kind) + " " + fullBodyName(body));
        }
}

// Jupiter and Saturn's great conjunction of 2020 December 21, 0.1 degrees
// apart, and Mars' stations around its opposition of 2020 October 13.
TEST(AlmanacSearchTest, AGreatConjunctionAndMarsStations) {
    const auto conjunctions =
        findPlanetConjunctions(isoDay("2020-12-01T00:00:00Z"), isoDay("2021-01-01T00:00:00Z"), 2.0);
    // Fatal, as the lines below index the first event.
    ASSERT_EQ(conjunctions.size(), 1u);
    // The pair is reported in a fixed order, Jupiter as body and Saturn as other.
    EXPECT_EQ(conjunctions[0].body, Jupiter);
    EXPECT_EQ(conjunctions[0].other, Saturn);
    EXPECT_NEAR(conjunctions[0].ut, isoDay("2020-12-21T18:00:00Z"), 0.3);
    // The separation in degrees, about 6 minutes of arc.
    EXPECT_NEAR(conjunctions[0].value, 0.102, 0.01);
    std::vector<AlmanacEvent> mars;
    // The search covers the other planets too, so Mars' stations are picked out, still in time
    // order.
    for (const AlmanacEvent& e : findStations(isoDay("2020-08-01T00:00:00Z"), isoDay("2020-12-31T00:00:00Z")))
        if (e.body == Mars) mars.push_back(e);
    ASSERT_EQ(mars.size(), 2u);
    EXPECT_EQ(mars[0].kind, AlmanacKind::StationRetrograde);  // 2020 September 9
    // Half a day is allowed, as the planet hardly moves around a station and a tiny difference in
    // place shifts the instant much.
    EXPECT_NEAR(mars[0].ut, isoDay("2020-09-09T22:00:00Z"), 0.5);
    EXPECT_EQ(mars[1].kind, AlmanacKind::StationDirect);  // 2020 November 14
    EXPECT_NEAR(mars[1].ut, isoDay("2020-11-14T00:00:00Z"), 0.5);
}

}  // namespace

namespace {

// The grids a year of events is searched on give the full ephemeris' events
// to within a minute or two.
TEST(AlmanacSearchTest, SampledPlacesGiveTheSameEvents) {
    const DayNumber from = isoDay("2027-01-01T00:00:00Z"), to = isoDay("2028-01-01T00:00:00Z");
    // The grids celovine-sky's events use: a day for Mercury to Mars, two days
    // for Jupiter and beyond, six hours for the Moon and the Sun.
    const DirectionSource sampled =
        sampledDirections({sampleSky({Mercury, Venus, Mars}, from, to, 1.0),
                           sampleSky({Jupiter, Saturn, Uranus, Neptune}, from, to, 2.0),
                           sampleSky({Moon, Sun}, from, to, 0.25)});
    // The Earth is among the bodies because an alignment is a planet's longitude measured against
    // the Earth's.
    const LongitudeSource longitudes = sampledHeliocentricLongitudes(
        {Earth, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune}, from, to, 2.0);
    struct Case {
        const char* label;
        // The same search over the same range, once with its default source of places and once on
        // the grids.
        std::vector<AlmanacEvent> exact, fromGrid;
        double toleranceDays;
    };
    // The tolerances follow how sharply each event is marked: 6 s for phases and seasons, where an
    // angle passes its mark at a steady rate, but ten minutes for stations, where the motion
    // itself passes slowly through zero.
    const Case cases[] = {
        {"phases", findMoonPhases(from, to), findMoonPhases(from, to, sampled), 0.1 * kMinute},
        {"seasons", findSeasons(from, to), findSeasons(from, to, sampled), 0.1 * kMinute},
        {"alignments", findSolarAlignments(from, to), findSolarAlignments(from, to, longitudes), 2 * kMinute},
        {"elongations", findGreatestElongations(from, to), findGreatestElongations(from, to, sampled),
         2 * kMinute},
        {"stations", findStations(from, to), findStations(from, to, sampled), 10 * kMinute},
        {"conjunctions", findPlanetConjunctions(from, to, 5.0),
         findPlanetConjunctions(from, to, 5.0, sampled), 2 * kMinute},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A different count ends the whole test here, as events are paired by position and the
        // pairs would no longer match.
        ASSERT_EQ(c.exact.size(), c.fromGrid.size());
        for (std::size_t k = 0; k < c.exact.size(); ++k) {
            EXPECT_EQ(c.exact[k].kind, c.fromGrid[k].kind);
            EXPECT_NEAR(c.exact[k].ut, c.fromGrid[k].ut, c.toleranceDays);
        }
    }
}

}  // namespace
