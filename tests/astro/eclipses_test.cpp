// Eclipses against astronomy-engine's searches (tests/astro/data, made by
// tools/almanac_reference): every lunar and solar eclipse of 2000 to 2050
// found, none extra, of the same kind, with the contacts within a minute, and
// the local circumstances at four places.
#include "astro/eclipses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../../tools/ephemeris_reference/reference_tables.h"

namespace {

// Day numbers count days, so one minute is 1/1440; it serves both as a unit and as the tolerance.
constexpr double kMinute = 1.0 / 1440.0;
// Compared with the table's partial value, which is half the length of the phase, so phases up to
// 30 minutes long count as grazing.
constexpr double kGrazingMinutes = 15.0;
constexpr double kGroundToleranceKm = 30.0;

// The distance on the ground (km, a sphere) between two places.
double groundKm(double latitudeA, double longitudeA, double latitudeB, double longitudeB) {
    const double toRadians = M_PI / 180.0;
    // The spherical law of cosines. Only the difference of the longitudes enters, so east or west
    // may be positive as long as both places use the same sign.
    const double cosine = std::sin(latitudeA * toRadians) * std::sin(latitudeB * toRadians) +
                          std::cos(latitudeA * toRadians) * std::cos(latitudeB * toRadians) *
                              std::cos((longitudeA - longitudeB) * toRadians);
    // Rounding can lift the cosine of two equal places just above 1, where acos would return NaN;
    // the minimum prevents that. 6371 km is the Earth's mean radius.
    return 6371.0 * std::acos(std::min(1.0, cosine));
}

DayNumber isoDay(const std::string& iso) {
    int year = 0;
    // The helper also reports the year through its second argument, which is not needed here.
    return reference::dayNumberOfIso(iso, year);
}

// Collects the table's lines whose first word is the tag. The space after the tag keeps a longer
// word with the same beginning from matching. A file that cannot be opened gives an empty list,
// which then shows up where the tests compare sizes.
std::vector<std::string> linesStarting(const std::string& tag) {
    std::ifstream in(reference::kDataDir + "almanac_eclipses.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (line.rfind(tag + " ", 0) == 0) lines.push_back(line);
    return lines;
}

// The end is 0h of 1 January 2051, so that the whole of 2050 is covered.
const DayNumber kFrom = isoDay("2000-01-01T00:00:00Z"), kTo = isoDay("2051-01-01T00:00:00Z");

TEST(EclipsesTest, EveryLunarEclipseOf2000To2050WithItsContacts) {
    const std::vector<std::string> expected = linesStarting("lunar");
    const std::vector<LunarEclipse> found =
        findLunarEclipses(kFrom, kTo, GeoPlace{.latitudeDegrees = 48.85, .longitudeWestDegrees = -2.35});
    // Eclipses and lines are paired by position, so both lists must be in time order and equally
    // long. The assertion stops the test before an index could run past the shorter one.
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t k = 0; k < found.size(); ++k) {
        std::istringstream fields(expected[k]);
        std::string tag, peak, kind;
        double penumbral = 0, partial = 0, total = 0;
        // The three numbers are minutes from the peak to the end of each phase, half its length; 0
        // means that the phase does not occur.
        fields >> tag >> peak >> kind >> penumbral >> partial >> total;
        const LunarEclipse& e = found[k];
        // Adds the table's line to failure messages, so that the eclipse can be told from its
        // date.
        SCOPED_TRACE(expected[k]);
        EXPECT_EQ(eclipseKindName(e.kind), kind);
        EXPECT_NEAR(e.peakUt, isoDay(peak), kMinute);
        EXPECT_NEAR(e.peakUt - e.penumbralBeginUt, penumbral * kMinute, kMinute);
        EXPECT_NEAR(e.penumbralEndUt - e.peakUt, penumbral * kMinute, kMinute);
        // Must hold before the contact times are used, as those times have a meaning only when the
        // phase occurs.
        ASSERT_EQ(e.hasPartial, partial > 0);
        // A grazing umbral phase lasts minutes, and its contacts move by
        // minutes with kilometres of the Moon's distance: only its kind counts.
        if (e.hasPartial && partial > kGrazingMinutes) {
            // The whole phase is compared, not each contact: a partial value of 90 expects 180
            // minutes between the contacts, within one minute.
            EXPECT_NEAR(e.partialEndUt - e.partialBeginUt, 2 * partial * kMinute, kMinute);
        }
        ASSERT_EQ(e.hasTotal, total > 0);
        if (e.hasTotal) {
            EXPECT_NEAR(e.totalEndUt - e.totalBeginUt, 2 * total * kMinute, kMinute);
        }
        EXPECT_GT(e.penumbralMagnitude, 0);
        // The umbral magnitude is the part of the Moon's diameter inside the umbra: above 0 some
        // of the Moon is in it, and from 1 on all of it.
        EXPECT_EQ(e.umbralMagnitude > 0, e.hasPartial);
        EXPECT_EQ(e.umbralMagnitude >= 1, e.hasTotal);
    }
}

TEST(EclipsesTest, EverySolarEclipseOf2000To2050WithItsKindAndCentre) {
    const std::vector<std::string> expected = linesStarting("solar");
    const std::vector<SolarEclipse> found = findSolarEclipses(kFrom, kTo);
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t k = 0; k < found.size(); ++k) {
        std::istringstream fields(expected[k]);
        // Latitude and longitude are read as text, because the table writes a dash for an eclipse
        // without a centre.
        std::string tag, peak, kind, latitude, longitude;
        fields >> tag >> peak >> kind >> latitude >> longitude;
        const SolarEclipse& e = found[k];
        SCOPED_TRACE(expected[k]);
        EXPECT_EQ(eclipseKindName(e.kind), kind);
        EXPECT_NEAR(e.peakUt, isoDay(peak), kMinute);
        ASSERT_EQ(e.hasCentre, latitude != "-");
        // Must come before std::stod, which throws on a dash.
        if (!e.hasCentre) continue;
        // The distance on the ground is the same measure at every latitude, while a tolerance in
        // degrees of longitude would shrink towards the poles. The table's longitude is used as it
        // stands, so it must have the same sign convention as the result.
        EXPECT_LE(groundKm(e.centreLatitudeDegrees, e.centreLongitudeDegrees, std::stod(latitude),
                           std::stod(longitude)),
                  kGroundToleranceKm);
    }
}

// The hybrid eclipses of 2000 to 2050, total along part of the central path
// and annular along the rest, as the canons list them (Espenak and Meeus,
// Five Millennium Canon of Solar Eclipses); astronomy-engine calls each
// total or annular. 2013 November 3 is annular only in the path's first seconds.
TEST(EclipsesTest, TheHybridEclipsesOf2000To2050) {
    const std::vector<std::string> hybrids = {"2005-04-08", "2013-11-03", "2023-04-20",
                                              "2031-11-14", "2049-11-25", "2050-05-20"};
    std::vector<std::string> found;
    for (const SolarEclipse& e : findSolarEclipses(kFrom, kTo)) {
        if (!e.hybrid) continue;
        // Day numbers are whole at 0h, so the floor drops the time of day, and a peak at any hour
        // matches its date. The list's dates are set at noon, well away from the day's edges.
        const DayNumber day = std::floor(e.peakUt);
        for (const std::string& date : hybrids)
            if (std::floor(isoDay(date + "T12:00:00Z")) == day) found.push_back(date);
        // Hybrid is a flag beside the kind, which stays total or annular; that is why the kinds
        // can still be compared with the table above.
        EXPECT_TRUE(e.kind == EclipseKind::Total || e.kind == EclipseKind::Annular);
    }
    EXPECT_EQ(found, hybrids);
}

TEST(EclipsesTest, LocalCircumstancesAtFourPlaces) {
    // The search is done once, as it does not depend on the place; the local circumstances are
    // then worked out from each eclipse found.
    const std::vector<SolarEclipse> global = findSolarEclipses(kFrom, kTo);
    for (const char* place : {"Paris", "Dallas", "Sydney", "Oslo"}) {
        std::vector<std::string> expected;
        double latitude = 0, longitudeEast = 0;
        for (const std::string& line : linesStarting("local")) {
            std::istringstream fields(line);
            std::string tag, name;
            double lineLatitude = 0, lineLongitude = 0;
            fields >> tag >> name >> lineLatitude >> lineLongitude;
            if (name != place) continue;
            expected.push_back(line);
            // The place's coordinates come from its own lines in the table, so they have to be
            // read before the search below can use them.
            latitude = lineLatitude, longitudeEast = lineLongitude;
        }
        std::vector<LocalSolarEclipse> found;
        for (const SolarEclipse& e : global) {
            // The table counts longitude east and GeoPlace counts it west, hence the minus sign.
            const LocalSolarEclipse local = localSolarEclipse(
                e, GeoPlace{.latitudeDegrees = latitude, .longitudeWestDegrees = -longitudeEast});
            // Most eclipses can be missed by a given place; keeping the seen ones leaves a list
            // that pairs with the place's lines by position.
            if (local.seen) found.push_back(local);
        }
        SCOPED_TRACE(place);
        ASSERT_EQ(found.size(), expected.size());
        for (std::size_t k = 0; k < found.size(); ++k) {
            std::istringstream fields(expected[k]);
            std::string tag, name, kind, partialBegin, centralBegin, peak, centralEnd, partialEnd;
            // The fields must be read in the table's order, so that each time lands in its own
            // variable. The coordinates are read again here to get past them.
            fields >> tag >> name >> latitude >> longitudeEast >> kind >> partialBegin >> centralBegin >>
                peak >> centralEnd >> partialEnd;
            const LocalSolarEclipse& e = found[k];
            SCOPED_TRACE(expected[k]);
            EXPECT_EQ(eclipseKindName(e.kind), kind);
            EXPECT_NEAR(e.partialBeginUt, isoDay(partialBegin), kMinute);
            EXPECT_NEAR(e.peakUt, isoDay(peak), kMinute);
            EXPECT_NEAR(e.partialEndUt, isoDay(partialEnd), kMinute);
            // A dash stands for no total or annular phase at this place, so the central time is
            // converted to a day number only after this check.
            ASSERT_EQ(e.hasCentral, centralBegin != "-");
            if (e.hasCentral) {
                EXPECT_NEAR(e.centralBeginUt, isoDay(centralBegin), kMinute);
            }
            EXPECT_GT(e.magnitude, 0);
            // In a total eclipse the Moon can look slightly larger than the Sun, so the magnitude
            // may exceed 1 by a little.
            EXPECT_LE(e.magnitude, 1.1);
        }
    }
}

}  // namespace
