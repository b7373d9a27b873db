// A sky shifted by hours from another places the Moon where a sky made
// afresh for the moment does, which lets the rise/set tracks make a full sky
// only every six hours.
#include <gtest/gtest.h>

#include "../../tools/ephemeris_reference/reference_tables.h"
#include "astro/accurate_ephemeris.h"
#include "core/body_id.h"

namespace {

struct ShiftCase {
    const char* label;
    double daysUt;  // Gregorian days since 1980 January 0.0 UT
    GeoPlace place;
};

TEST(ShiftedSkyTest, PlacesTheMoonAsAFreshSkyDoes) {
    constexpr ShiftCase kCases[] = {
        {"Minneapolis 2026", 16872.25, {45.05, 93.21}},
        {"Tromso 1990", 3654.9, {69.65, -18.96}},
        {"Quito 2100", 43830.5, {-0.22, 78.51}},
        {"McMurdo 1900", -29219.1, {-77.85, -166.67}},
    };
    for (const ShiftCase& c : kCases) {
        const AccurateSky base = accurateSkyOfGregorianDays(c.daysUt, c.place);
        for (const double hours : {-6.0, -2.0, 1.0, 4.0, 6.0}) {
            const double daysUt = c.daysUt + hours / 24.0;
            const AccuratePlace shifted = accuratePlace(shiftedSky(base, daysUt), Moon);
            const AccuratePlace fresh = accuratePlace(accurateSkyOfGregorianDays(daysUt, c.place), Moon);
            const double arcsec = reference::separationDegrees(shifted.raHours, shifted.decDegrees,
                                                               fresh.raHours, fresh.decDegrees) *
                                  3600;
            EXPECT_LT(arcsec, 0.1) << c.label << " shifted " << hours << " h";
        }
    }
}

}  // namespace
