// The accurate ephemeris and the classic model against reference places and
// rise/set times from an independent modern ephemeris (tests/astro/data, made
// by tools/ephemeris_reference from astronomy-engine).
#include "astro/accurate_ephemeris.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "astro/accurate_rise_set.h"
#include "astro/coordinates.h"
#include "astro/delta_t.h"
#include "astro/solar_system.h"
#include "core/body_id.h"

namespace {

const std::string kDataDir = std::string(CELOVINE_SOURCE_DIR) + "/tests/astro/data/";

struct ReferencePlace {
    int year = 0;
    DayNumber dUt = 0;
    double latitude = 0, longitudeWest = 0;
    int body = 0;
    double raHours = 0, decDegrees = 0, geoRaHours = 0, geoDecDegrees = 0;
};

int bodyFromName(const std::string& name) {
    for (int body = Sun; body <= Moon; ++body)
        if (name == fullBodyName(body)) return body;
    return -1;
}

// DayNumber of an ISO moment "YYYY-MM-DDTHH:MM:SSZ".
DayNumber dayNumberOfIso(const std::string& iso, int& year) {
    int month, day, hour, minute, second;
    std::sscanf(iso.c_str(), "%d-%d-%dT%d:%d:%dZ", &year, &month, &day, &hour, &minute, &second);
    // Days from 1979 December 31 by the civil calendar (valid 1900..2100).
    auto daysFromCivil = [](int y, int m, int d) {
        y -= m <= 2;
        const int era = y / 400, yoe = y - era * 400;
        const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy;
    };
    return daysFromCivil(year, month, day) - daysFromCivil(1979, 12, 31) +
           (hour + minute / 60.0 + second / 3600.0) / 24.0;
}

std::vector<ReferencePlace> readPlaces() {
    std::ifstream in(kDataDir + "ephemeris_positions.txt");
    std::vector<ReferencePlace> places;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string moment, placeName, bodyName;
        ReferencePlace p;
        double longitudeEast;
        fields >> moment >> placeName >> p.latitude >> longitudeEast >> bodyName >> p.raHours >>
            p.decDegrees >> p.geoRaHours >> p.geoDecDegrees;
        p.dUt = dayNumberOfIso(moment, p.year);
        p.longitudeWest = -longitudeEast;
        p.body = bodyFromName(bodyName);
        places.push_back(p);
    }
    return places;
}

// Angle between two places on the sphere, degrees.
double separationDegrees(double ra1Hours, double dec1Degrees, double ra2Hours, double dec2Degrees) {
    const double d2r = M_PI / 180.0;
    const double a1 = ra1Hours * 15 * d2r, a2 = ra2Hours * 15 * d2r, d1 = dec1Degrees * d2r,
                 d2 = dec2Degrees * d2r;
    const double x = std::cos(d1) * std::cos(d2) * std::cos(a1 - a2) + std::sin(d1) * std::sin(d2);
    const double y =
        std::hypot(std::cos(d2) * std::sin(a1 - a2),
                   std::cos(d1) * std::sin(d2) - std::sin(d1) * std::cos(d2) * std::cos(a1 - a2));
    return std::atan2(y, x) / d2r;
}

struct BodyTolerance {
    int body;
    double accurateDegrees;  // largest error of the accurate model, 1900..2100
    double classicDegrees;   // largest error of the classic model, 1950..2050
};

// The accurate model's tolerances are the reference's own accuracy for the
// outer planets: astronomy-engine truncates VSOP87, and Saturn, Uranus and
// Neptune differ from libnova's full series by up to about 20 seconds of arc.
constexpr BodyTolerance kTolerances[] = {
    {Sun, 0.005, 0.055},    {Moon, 0.005, 0.24},   {Mercury, 0.005, 3.3},  {Venus, 0.005, 1.1},
    {Mars, 0.005, 2.7},     {Jupiter, 0.005, 1.1}, {Saturn, 0.0065, 1.35}, {Uranus, 0.0065, 1.45},
    {Neptune, 0.0065, 1.6}, {Pluto, 0.01, 6.0},
};

TEST(AccurateEphemerisTest, PlacesAgreeWithTheReference) {
    const std::vector<ReferencePlace> places = readPlaces();
    ASSERT_EQ(places.size(), 1500u);
    std::map<int, double> largest;
    for (const ReferencePlace& p : places) {
        const AccurateSky sky = accurateSky(p.dUt, p.latitude, p.longitudeWest);
        const AccuratePlace place = accuratePlace(sky, p.body);
        const double error = separationDegrees(place.raHours, place.decDegrees, p.raHours, p.decDegrees);
        largest[p.body] = std::max(largest[p.body], error);
    }
    for (const BodyTolerance& t : kTolerances)
        EXPECT_LT(largest[t.body], t.accurateDegrees) << fullBodyName(t.body);
}

// The classic model is kept as it is: this catches a change that makes it worse.
TEST(AccurateEphemerisTest, ClassicModelStaysWithinItsKnownErrors) {
    std::map<int, double> largest;
    for (const ReferencePlace& p : readPlaces()) {
        if (p.year < 1950 || p.year >= 2050) continue;
        double lambda, beta, phase, ra, dec;
        bodyEclipticPosition(p.body, p.dUt, lambda, beta, phase);
        eclipticToEquatorial(lambda, beta, ra, dec);
        largest[p.body] =
            std::max(largest[p.body], separationDegrees(ra, dec, p.geoRaHours, p.geoDecDegrees));
    }
    for (const BodyTolerance& t : kTolerances)
        EXPECT_LT(largest[t.body], t.classicDegrees) << fullBodyName(t.body);
}

// The symbol arguments and magnitudes keep the classic model's meaning and
// agree with it to within the classic model's own errors.
TEST(AccurateEphemerisTest, PhasesAndMagnitudesFollowTheClassicConventions) {
    for (DayNumber d : {3654.5, 9000.25, 16000.75}) {
        const AccurateSky sky = accurateSky(d, 45.05, 93.21);
        for (int body = Sun; body <= Moon; ++body) {
            if (body == Earth) continue;
            double lambda, beta, classicPhase;
            bodyEclipticPosition(body, d, lambda, beta, classicPhase);
            const AccuratePlace place = accuratePlace(sky, body);
            const double difference = std::remainder(place.phaseDegrees - classicPhase, 360.0);
            EXPECT_LT(std::fabs(difference), body == Moon ? 1.0 : 4.0) << fullBodyName(body) << " " << d;
            EXPECT_NEAR(accurateMagnitude(sky, body), bodyMagnitude(body, d), 0.3)
                << fullBodyName(body) << " " << d;
        }
        EXPECT_EQ(accuratePlace(sky, Earth).raHours, 0);
    }
}

TEST(AccurateEphemerisTest, DeltaTKnownValues) {
    struct Case {
        const char* label;
        double julianUt;
        double seconds;
        double tolerance;
    } cases[] = {
        {"1900", 2415020.5, -2.7, 1.0},  {"1950", 2433282.5, 29.1, 1.0}, {"2000", 2451544.5, 63.8, 1.0},
        {"2020", 2458849.5, 69.4, 4.0},  // observed 69.4; the fitted trend runs a little higher
        {"2100", 2488069.5, 203.0, 5.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(deltaTSeconds(c.julianUt), c.seconds, c.tolerance) << c.label;
}

TEST(AccurateRiseSetTest, TimesAgreeWithTheReferenceWithinAMinute) {
    std::ifstream in(kDataDir + "ephemeris_riseset.txt");
    std::string line;
    int compared = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string date, placeName, bodyName, riseIso, setIso;
        double latitude, longitudeEast;
        int zone, year;
        fields >> date >> placeName >> latitude >> longitudeEast >> zone >> bodyName >> riseIso >> setIso;
        const DayNumber start = dayNumberOfIso(date + "T00:00:00Z", year) + zone / 24.0;
        const int body = bodyFromName(bodyName);
        const RiseSetEvents found = findAccurateRiseSet(body, start, 1.0, latitude, -longitudeEast);
        const struct {
            bool found;
            DayNumber moment;
            std::string reference;
            const char* kind;
        } events[] = {{found.hasRise, found.riseUt, riseIso, " rise"},
                      {found.hasSet, found.setUt, setIso, " set"}};
        for (const auto& e : events) {
            ASSERT_EQ(e.found, e.reference != "-") << line << e.kind;
            if (!e.found) continue;
            EXPECT_NEAR(e.moment, dayNumberOfIso(e.reference, year), 1.0 / 1440.0) << line << e.kind;
            ++compared;
        }
    }
    EXPECT_GT(compared, 1000);
}

TEST(AccurateRiseSetTest, StandardAltitudes) {
    EXPECT_NEAR(standardAltitudeDegrees(Sun, 1.0), -50.0 / 60.0, 1e-12);
    EXPECT_NEAR(standardAltitudeDegrees(Mars, 1.0), -34.0 / 60.0, 1e-12);
    EXPECT_NEAR(standardAltitudeDegrees(Moon, 384400.0 / 149597870.7), -(34.0 + 15.54) / 60.0, 0.01);
}

}  // namespace
