// The accurate model's comets against tests/astro/data/comet_places.txt
// (made by tools/comet_reference from the same elements with skyfield's
// Kepler orbit and JPL DE405's Earth).
#include "astro/accurate_comets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "../../tools/ephemeris_reference/reference_tables.h"
#include "core/catalogue_records.h"

namespace {

// The comets of the shipped comet file by name, read as its loader reads a line.
std::map<std::string, CometRecord> shippedComets() {
    std::ifstream in(std::string(CELOVINE_SOURCE_DIR) + "/data/cometfil");
    std::map<std::string, CometRecord> comets;
    std::string line;
    while (std::getline(in, line)) {
        CometRecord c;
        char name[64] = {};
        if (line[0] == 'p') {
            std::sscanf(line.c_str(), "%*c %lf %lf %lf %lf %lf %lf %lf %63s", &c.perihelionDate,
                        &c.perihelionLongitude, &c.nodeLongitude, &c.period, &c.semiMajorAxis,
                        &c.eccentricity, &c.inclination, name);
        } else if (line[0] == 'c') {
            double argument = 0;
            c.kind = kKindParabolicComet;
            std::sscanf(line.c_str(), "%*c %lf %lf %lf %lf %lf %63s", &c.perihelionDate,
                        &c.perihelionDistance, &argument, &c.nodeLongitude, &c.inclination, name);
            c.perihelionLongitude = argument + c.nodeLongitude;
        }
        comets[name] = c;
    }
    return comets;
}

struct CometReference {
    std::string label;
    CometRecord comet;
    DayNumber dUt = 0;
    double latitude = 0, longitudeWest = 0;
    double raHours = 0, decDegrees = 0;
    double helioAu[3] = {};
};

std::vector<CometReference> readCometPlaces() {
    const std::map<std::string, CometRecord> comets = shippedComets();
    std::ifstream in(reference::kDataDir + "comet_places.txt");
    std::vector<CometReference> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, moment, place;
        CometReference r;
        double longitudeEast = 0;
        int year = 0;
        fields >> name >> moment >> place >> r.latitude >> longitudeEast >> r.raHours >> r.decDegrees >>
            r.helioAu[0] >> r.helioAu[1] >> r.helioAu[2];
        r.label = line;
        r.comet = comets.at(name);
        r.dUt = reference::dayNumberOfIso(moment, year);
        r.longitudeWest = -longitudeEast;
        rows.push_back(r);
    }
    return rows;
}

// The orbit from the elements agrees with skyfield's two-body orbit to a
// few hundred kilometres (the solvers' tolerance and the elements' digits);
// the apparent place, which adds the Earth, light time, aberration and the
// frame of date, to a fraction of a second of arc.
TEST(AccurateCometsTest, PlacesAgreeWithTheReference) {
    const std::vector<CometReference> rows = readCometPlaces();
    ASSERT_EQ(rows.size(), 80u);
    for (const CometReference& r : rows) {
        const AccurateSky sky = accurateSky(
            r.dUt, GeoPlace{.latitudeDegrees = r.latitude, .longitudeWestDegrees = r.longitudeWest});
        const CometOrbit orbit = cometOrbit(r.comet);
        double helio[3];
        cometHeliocentricJ2000(orbit, sky.tt1 + sky.tt2, nullptr, helio);
        const double errorAu =
            std::hypot(helio[0] - r.helioAu[0], helio[1] - r.helioAu[1], helio[2] - r.helioAu[2]);
        const AccuratePlace place = accurateCometPlace(sky, orbit, nullptr);
        const double errorArcsec =
            reference::separationDegrees(place.raHours, place.decDegrees, r.raHours, r.decDegrees) * 3600;
        EXPECT_LT(errorAu, 2e-6) << r.label;
        EXPECT_LT(errorArcsec, 0.6) << r.label;
    }
}

}  // namespace
