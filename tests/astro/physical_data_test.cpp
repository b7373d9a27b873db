// The accurate model's physical data against geocentric reference values
// from an independent modern ephemeris (tests/astro/data/physical_data.txt,
// made by tools/ephemeris_reference from astronomy-engine), and the
// published magnitude formulas at their known points.
#include "astro/physical_data.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "../../tools/ephemeris_reference/reference_tables.h"
#include "core/body_id.h"

namespace {

// Magnitudes: the reference takes the Astronomical Almanac's formulas of
// 2005 (Hilton) and its own model of Saturn's rings, which differ from
// Mallama and Hilton 2018 by up to about a quarter of a magnitude for Mercury
// and Venus far from full phase, and a fifth for Saturn.
double magnitudeTolerance(int body) {
    if (body == Mercury || body == Venus) return 0.3;
    if (body == Saturn) return 0.2;
    return body == Moon ? 0.05 : 0.15;
}

TEST(PhysicalDataTest, AgreesWithTheReference) {
    int compared = 0;
    for (const std::string& line : reference::dataLines("physical_data.txt")) {
        std::istringstream fields(line);
        std::string moment, name;
        double phaseAngle, fraction, magnitude, diameter;
        fields >> moment >> name >> phaseAngle >> fraction >> magnitude >> diameter;
        int year;
        const int body = reference::bodyFromName(name);
        AccurateSky sky = accurateSky(reference::dayNumberOfIso(moment, year),
                                      GeoPlace{.latitudeDegrees = 0, .longitudeWestDegrees = 0});
        for (double& x : sky.observerAu) x = 0;  // seen from the Earth's centre, as the reference
        const PhysicalData data = physicalData(sky, body, accuratePlace(sky, body));
        // The reference turns its light-time places by aberration as well: a
        // few hundredths of a degree of phase angle for Mercury and Venus, and
        // its distances are geometric, not light-time ones.
        EXPECT_NEAR(data.phaseAngleDegrees, phaseAngle, 0.05) << line;
        EXPECT_NEAR(data.illuminatedFraction, fraction, 3e-4) << line;
        EXPECT_NEAR(data.diameterArcsec, diameter, diameter * 3e-4 + 0.001) << line;
        EXPECT_NEAR(data.magnitude, magnitude, magnitudeTolerance(body)) << line;
        ++compared;
    }
    EXPECT_EQ(compared, 400);
}

// At 1 AU and full phase the formulas give the planets' absolute magnitudes
// V(1,0) as Mallama and Hilton tabulate them; the Moon at its mean distance, full,
// is -12.73.
TEST(PhysicalDataTest, FormulasGiveTheirTabulatedValues) {
    const struct {
        int body;
        double phaseAngle, magnitude;
    } cases[] = {
        {Mercury, 0, -0.613}, {Venus, 0, -4.384},  {Mars, 0, -1.601}, {Jupiter, 0, -9.395},
        {Uranus, 0, -7.110},  {Neptune, 0, -7.00}, {Pluto, 0, -1.01},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(planetMagnitude(c.body, 1, 1, c.phaseAngle, 0, 25), c.magnitude, 0.01)
            << fullBodyName(c.body) << " " << c.phaseAngle;
    EXPECT_NEAR(planetMagnitude(Neptune, 1, 1, 0, 0, -30), -6.89, 1e-9);  // before its rise of 1980-2000
    EXPECT_NEAR(moonMagnitude(1, 384400, 0), -12.73, 1e-9);
    EXPECT_EQ(planetMagnitude(Earth, 1, 1, 0, 0, 0), 999.0);
}

}  // namespace
