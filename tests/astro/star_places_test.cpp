// Stars brought to their apparent places of date, against reference places
// and horizon places (tests/astro/data/star_places.txt, made by
// tools/ephemeris_reference from JPL DE405 through skyfield, with the
// catalogue places and motions of swe-basic-data).
#include "astro/star_places.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../../tools/ephemeris_reference/reference_tables.h"
#include "astro/calendar.h"
#include "astro/sky_frame.h"

namespace {

using reference::separationDegrees;

TEST(StarPlacesTest, ApparentAndHorizonPlacesAgreeWithTheReference) {
    int compared = 0;
    for (const std::string& line : reference::dataLines("star_places.txt")) {
        std::istringstream fields(line);
        std::string moment, name;
        double latitude, longitudeEast, ra0, dec0, refRa, refDec, refAltitude, refAzimuth;
        StarMotion motion;
        fields >> moment >> latitude >> longitudeEast >> name >> ra0 >> dec0 >> motion.raCosDecMasPerYear >>
            motion.decMasPerYear >> refRa >> refDec >> refAltitude >> refAzimuth;
        int year;
        const DayNumber d = reference::dayNumberOfIso(moment, year);
        const GeoPlace place{.latitudeDegrees = latitude, .longitudeWestDegrees = -longitudeEast};
        const AccurateSky sky = accurateSky(d, place);
        double ra, dec;
        apparentStarPlace(starFrame(sky), ra0, dec0, motion, ra, dec);
        EXPECT_LT(separationDegrees(ra, dec, refRa, refDec), 0.0005) << line;
        const HorizonPoint seen =
            equatorialToHorizontalBy(EphemerisModel::Accurate, SkyPoint{.raHours = ra, .decDegrees = dec},
                                     place, d, (d - std::floor(d)) * 24);
        EXPECT_NEAR(seen.altitudeDegrees, refAltitude, 0.005) << line;
        EXPECT_NEAR(
            std::remainder(seen.azimuthDegrees - refAzimuth, 360.0) * std::cos(refAltitude * M_PI / 180), 0.0,
            0.005)
            << line;
        ++compared;
    }
    EXPECT_EQ(compared, 384);
}

TEST(StarPlacesTest, CataloguePlaceIsTheInverseOfTheApparentPlace) {
    const StarFrame frame = starFrame(accurateSky(
        dayNumber(7, 27, 2027, 0, 0, 0), GeoPlace{.latitudeDegrees = 51.48, .longitudeWestDegrees = 0}));
    for (const double dec : {-89.5, -40.0, 0.0, 12.0, 66.5, 89.9}) {
        for (const double ra : {0.0, 5.5, 12.25, 23.99}) {
            double apparentRa, apparentDec, backRa, backDec;
            apparentStarPlace(frame, ra, dec, {}, apparentRa, apparentDec);
            catalogueStarPlace(frame, apparentRa, apparentDec, backRa, backDec);
            EXPECT_LT(separationDegrees(backRa, backDec, ra, dec), 1e-8) << ra << " " << dec;
        }
    }
}

// Sirius moves 36 seconds of arc from 2000 to 2027 (Hipparcos motion).
TEST(StarPlacesTest, ProperMotionMovesTheStar) {
    const StarFrame frame = starFrame(accurateSky(dayNumber(1, 1, 2027, 12, 0, 0),
                                                  GeoPlace{.latitudeDegrees = 0, .longitudeWestDegrees = 0}));
    double ra, dec, restRa, restDec;
    apparentStarPlace(frame, 6.75247702, -16.7161159, {-546.01, -1223.07}, ra, dec);
    apparentStarPlace(frame, 6.75247702, -16.7161159, {}, restRa, restDec);
    EXPECT_NEAR(separationDegrees(ra, dec, restRa, restDec) * 3600, 36.2, 0.3);
}

// Regression of Jupiter drawn 0.40 degrees from Regulus at their conjunction
// of 2027: both are now of date. The reference offset is JPL DE405's through
// skyfield (tools/ephemeris_reference/make_jpl_reference.py).
TEST(StarPlacesTest, JupiterStandsBesideRegulusWhereTheSkyHasIt) {
    const AccurateSky sky = accurateSky(dayNumber(7, 27, 2027, 0, 0, 0),
                                        GeoPlace{.latitudeDegrees = 51.48, .longitudeWestDegrees = 0});
    double ra, dec;
    apparentStarPlace(starFrame(sky), 10.13953083, 11.9672088, {-248.73, 5.59}, ra, dec);
    const AccuratePlace jupiter = accuratePlace(sky, 5);
    EXPECT_NEAR(jupiter.decDegrees - dec, 0.42929, 0.0005);
    EXPECT_NEAR((jupiter.raHours - ra) * 15 * std::cos(dec * M_PI / 180), 0.11127, 0.0005);
}

}  // namespace
