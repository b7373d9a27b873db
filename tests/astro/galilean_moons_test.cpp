// Jupiter's moons by the published theory against reference offsets from an
// independent modern ephemeris (tests/astro/data/galilean_offsets.txt, made by
// tools/ephemeris_reference from astronomy-engine).
#include "astro/galilean_moons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "../../tools/ephemeris_reference/reference_tables.h"

namespace {

// The theory of lower accuracy keeps each moon within a fraction of a
// Jupiter radius (71,492 km) over 1900..2100: a pixel or two on the screen.
TEST(GalileanMoonsTest, OffsetsAgreeWithTheReference) {
    const char* names[kGalileanMoonCount] = {"Io", "Europa", "Ganymede", "Callisto"};
    const double toleranceRadii[kGalileanMoonCount] = {0.05, 0.1, 0.15, 0.25};
    double largest[kGalileanMoonCount] = {};
    int rows = 0;
    for (const std::string& line : reference::dataLines("galilean_offsets.txt")) {
        std::istringstream fields(line);
        std::string moment;
        fields >> moment;
        int year;
        const GalileanOffsets offsets = galileanMoonOffsets(reference::dayNumberOfIso(moment, year));
        for (int i = 0; i < kGalileanMoonCount; ++i) {
            double x, y, z;
            fields >> x >> y >> z;
            const GalileanOffset& o = offsets.moon[i];
            largest[i] = std::max(largest[i], std::hypot(o.xRadii - x, o.yRadii - y, o.zRadii - z));
        }
        ++rows;
    }
    EXPECT_EQ(rows, 40);
    for (int i = 0; i < kGalileanMoonCount; ++i) EXPECT_LT(largest[i], toleranceRadii[i]) << names[i];
}

// The worked example of the theory's source: 1992 December 16 at 0h UT.
TEST(GalileanMoonsTest, WorkedExample) {
    const GalileanOffsets o = galileanMoonOffsets(4734.0);  // 1992-12-16 0h as a DayNumber
    const double expected[kGalileanMoonCount][2] = {{-3.44, 0.21}, {7.44, 0.25}, {1.24, 0.65}, {7.08, 1.10}};
    for (int i = 0; i < kGalileanMoonCount; ++i) {
        EXPECT_NEAR(o.moon[i].xRadii, expected[i][0], 0.01) << i;
        EXPECT_NEAR(o.moon[i].yRadii, expected[i][1], 0.01) << i;
    }
}

}  // namespace
