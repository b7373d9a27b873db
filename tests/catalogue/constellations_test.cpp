// The constellation tables and the name lookup.
#include "catalogue/constellations.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "catalogue/catalogue_files.h"
#include "catalogue/constellation_tables.h"
#include "test_catalogue.h"

namespace {

// Looks names up with constellationMeaning, checks the limits of the two tables, then runs the
// names of a loaded catalogue through the same lookup. A name that is not found comes back as
// nullptr, and matching is exact: lower case or a trailing space is enough to miss. The last test
// fills the catalogue from testCatalogue() before it scans, and clears it at the end.
TEST(ConstellationNameTest, Meanings) {
    const struct {
        const char* latin;
        const char* english;  // nullptr: not in the table
    } cases[] = {{"Lacerta", "Lizard"}, {"Ursa Minor", "Little Dipper"},
                 {"Cepheus", "King"},   {"Scutum", "Sheild"},
                 {"Volpecula", "Fox"},  {"lacerta", nullptr},
                 {"Lacerta ", nullptr}, {"Carina", nullptr},
                 {"", nullptr}};
    for (const auto& c : cases) {
        const char* got = constellationMeaning(c.latin);
        if (c.english == nullptr) {
            EXPECT_EQ(got, nullptr) << c.latin;
        } else {
            ASSERT_NE(got, nullptr) << c.latin;
            EXPECT_STREQ(got, c.english) << c.latin;
        }
    }
}

TEST(ConstellationNameTest, TablesHaveTheirShape) {
    EXPECT_EQ(std::size(kConstellationNames), 85u);
    // Fatal on a mismatch, so row 37 further down is read only when the table has it.
    ASSERT_EQ(std::size(kConstellationOutlines), 43u);
    for (const ConstellationOutline& row : kConstellationOutlines) {
        EXPECT_GE(row.count, 1) << row.name;
        EXPECT_LE(row.count, kOutlinePointsMax) << row.name;
        for (int i = 0; i < row.count; ++i) {
            const OutlinePoint& p = row.points[i];
            // A negative raHours marks a break between strokes, not a position, so neither
            // coordinate is checked.
            if (p.raHours < 0) continue;
            EXPECT_LE(p.raHours, 24.0f) << row.name << " point " << i;
            EXPECT_LE(std::abs(p.decDeg), 90.0f) << row.name << " point " << i;
        }
    }
    const ConstellationOutline& hercules = kConstellationOutlines[37];
    EXPECT_STREQ(hercules.name, "Hercules1");
    EXPECT_LT(hercules.points[hercules.count - 2].raHours, 0.0f);  // ends with a break and one point
}

// Every constellation the shipped catalogue names is either in the table or
// one of the three the table lacks.
TEST(ConstellationNameTest, ShippedCatalogueUsesTheTablesSpelling) {
    const std::set<std::string> absent = {"Carina", "Lupus", "Lynx"};
    loadCatalogue(testCatalogue(), "", std::string(CELOVINE_SOURCE_DIR) + "/data/starfile", true,
                  kNoMagnitudeLimit, 32767);
    std::set<std::string> unknown;
    // Names go into a set, so many stars of one constellation count once.
    ASSERT_EQ(scanStarRecords([&](int32_t, const StarRecord& r) {
                  if (constellationMeaning(r.constellation) == nullptr) unknown.insert(r.constellation);
                  return true;
              }),
              0);
    // Equality works both ways: a new unknown name fails, and so does one of the three being found
    // or no longer used.
    EXPECT_EQ(unknown, absent);
    clearCatalogue(testCatalogue());
}

}  // namespace
