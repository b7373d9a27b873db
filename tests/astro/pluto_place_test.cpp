// Pluto's fitted table beyond the years of libnova's theory: it meets the
// theory where both hold, and answers only over its own years.
#include "astro/pluto_place.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>
#include <libnova/pluto.h>

#include <cmath>

namespace {

// The theory's own error grows to about 3 seconds of arc by 2099.
TEST(PlutoPlaceTest, TheTableMeetsTheTheoryWhereBothHold) {
    double largestArcsec = 0, largestRadialAu = 0;
    for (double tt = 2415020.5; tt < 2488000.0; tt += 997.3) {  // 1900 to 2099
        ln_helio_posn helio{};
        ln_get_pluto_helio_coords(tt, &helio);
        double theory[3], table[3];
        eraS2p(helio.L * ERFA_DD2R, helio.B * ERFA_DD2R, helio.R, theory);
        ASSERT_TRUE(plutoTablePlace(tt, table)) << tt;
        largestArcsec = std::fmax(largestArcsec, eraSepp(theory, table) * ERFA_DR2AS);
        largestRadialAu = std::fmax(largestRadialAu, std::fabs(eraPm(theory) - eraPm(table)));
    }
    EXPECT_LT(largestArcsec, 4.0);
    EXPECT_LT(largestRadialAu, 5e-4);
}

TEST(PlutoPlaceTest, TheTableAndTheTheoryAnswerOverTheirYears) {
    struct Case {
        const char* label;
        double ttJulian;
        bool theoryHolds, tableAnswers;
    } cases[] = {
        {"a day and a half before 1800", 2378495.0, false, false},
        {"half a day before 1800", 2378496.0, false, true},
        {"1884 December 31", 2409541.5, false, true},
        {"1885 January 1", 2409542.5, true, true},
        {"2099 December 31", 2488068.5, true, true},
        {"2100 January 1", 2488069.5, false, true},
        {"2200 December 31", 2524957.5, false, true},
        {"2203 September, past the table", 2525955.0, false, false},
    };
    for (const Case& c : cases) {
        double place[3];
        EXPECT_EQ(plutoTheoryHolds(c.ttJulian), c.theoryHolds) << c.label;
        EXPECT_EQ(plutoTablePlace(c.ttJulian, place), c.tableAnswers) << c.label;
    }
}

}  // namespace
