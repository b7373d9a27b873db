#include "astro/accurate_ephemeris.h"

#include <erfa.h>
#include <erfam.h>
#include <libnova/earth.h>
#include <libnova/jupiter.h>
#include <libnova/mars.h>
#include <libnova/mercury.h>
#include <libnova/neptune.h>
#include <libnova/pluto.h>
#include <libnova/saturn.h>
#include <libnova/uranus.h>
#include <libnova/venus.h>

#include <cmath>

#include "astro/delta_t.h"
#include "astro/gregorian_days.h"
#include "astro/physical_data.h"
#include "astro/pluto_place.h"
#include "astro/solar_system.h"
#include "core/body_id.h"

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kLightDaysPerAu = ERFA_AULT / ERFA_DAYSEC;
constexpr double kJ2000Julian = 2451545.0;
constexpr int kLightTimePasses = 2;  // the second pass leaves under a millisecond of light time

using HelioFunction = void (*)(double, ln_helio_posn*);

// libnova's theories by BodyId 1..9: VSOP87 for Mercury to Neptune (the
// Earth's used only by the orbit views; the sky takes ERFA's), its Pluto
// theory for Pluto. Both give the mean
// ecliptic and equinox of J2000.
constexpr HelioFunction kHelioTheory[] = {
    nullptr,
    ln_get_mercury_helio_coords,
    ln_get_venus_helio_coords,
    ln_get_earth_helio_coords,
    ln_get_mars_helio_coords,
    ln_get_jupiter_helio_coords,
    ln_get_saturn_helio_coords,
    ln_get_uranus_helio_coords,
    ln_get_neptune_helio_coords,
    ln_get_pluto_helio_coords,
};

// Heliocentric place of planet 1..9 at TT (Julian date): libnova's theory,
// for Pluto outside its theory's years the fitted table's (pluto_place.h).
ln_helio_posn heliocentricPlace(int body, double ttJulian) {
    ln_helio_posn helio{};
    double ecliptic[3];
    if (body == Pluto && !plutoTheoryHolds(ttJulian) && plutoTablePlace(ttJulian, ecliptic)) {
        double longitude, latitude;
        eraP2s(ecliptic, &longitude, &latitude, &helio.R);
        helio.L = eraAnp(longitude) * ERFA_DR2D;
        helio.B = latitude * ERFA_DR2D;
        return helio;
    }
    kHelioTheory[body](ttJulian, &helio);
    return helio;
}

// Geocentric position (AU, J2000 equator) of body 0..10 where it was when the
// light seen at the sky's moment left it; heliocentric gets the body's own
// distance from the Sun at that time (0 for the Sun, the Moon's through the Earth's).
void geocentricAstrometric(const AccurateSky& sky, int body, PlanetSource source, double position[3],
                           double heliocentric[3], double& lightDays) {
    double earth[3];
    eraCp(const_cast<double*>(sky.earthHelioAu), earth);
    if (body == Sun) {
        eraSxp(-1.0, earth, position);
        eraZp(heliocentric);
        return;
    }
    // A known light time (from a place made a little earlier) leaves one pass
    // to make; an interpolated path makes both cheaply.
    const int passes = lightDays > 0 && source == planetHeliocentric ? 1 : kLightTimePasses;
    if (!(lightDays > 0)) lightDays = 0;
    for (int pass = 0; pass < passes; ++pass) {
        if (body == Moon) {
            double pv[2][3];
            eraMoon98(sky.tt1, sky.tt2 - lightDays, pv);
            eraCp(pv[0], position);
            eraPpp(earth, position, heliocentric);
        } else {
            source(body, sky.tt1 + sky.tt2 - lightDays, heliocentric);
            eraPmp(heliocentric, earth, position);
        }
        lightDays = eraPm(position) * kLightDaysPerAu;
    }
}

// Ecliptic longitude of date (degrees, 0..360) of a J2000-equator vector.
double eclipticLongitude(const AccurateSky& sky, const double vector[3]) {
    double ecliptic[3], longitude, latitude;
    eraRxp(const_cast<double(*)[3]>(sky.toEclipticOfDate), const_cast<double*>(vector), ecliptic);
    eraC2s(ecliptic, &longitude, &latitude);
    return eraAnp(longitude) * ERFA_DR2D;
}

// The symbol argument in the classic model's conventions.
double phaseOf(const AccurateSky& sky, int body, const double geocentric[3], const double heliocentric[3]) {
    if (body == Sun) return 0.0;
    const double lambda = eclipticLongitude(sky, geocentric);
    if (body == Moon) {
        double sun[3];
        eraSxp(-1.0, const_cast<double*>(sky.earthHelioAu), sun);
        return std::fmod(eclipticLongitude(sky, sun) - lambda + 360.0, 360.0);
    }
    return std::fmod(lambda - eclipticLongitude(sky, heliocentric) + 360.0, 360.0);
}

// The sidereal time of the sky's moment and the observer on the WGS84
// ellipsoid, turned from the Earth's frame by it (polar motion neglected).
void turnObserver(AccurateSky& sky, double gastRadians) {
    sky.apparentSiderealHours = gastRadians * ERFA_DR2D / 15.0;
    double itrsMetres[3], metres[3], spin[3][3];
    eraGd2gc(ERFA_WGS84, -sky.place.longitudeWestDegrees * ERFA_DD2R, sky.place.latitudeDegrees * ERFA_DD2R,
             0.0, itrsMetres);
    eraIr(spin);
    eraRz(-gastRadians, spin);
    eraRxp(spin, itrsMetres, metres);
    eraSxp(1.0 / ERFA_DAU, metres, sky.observerAu);
}

}  // namespace

void planetHeliocentric(int body, double ttJulian, double position[3]) {
    const ln_helio_posn helio = heliocentricPlace(body, ttJulian);
    double ecliptic[3];
    eraS2p(helio.L * ERFA_DD2R, helio.B * ERFA_DD2R, helio.R, ecliptic);
    double toEcliptic[3][3];
    eraIr(toEcliptic);
    eraRx(eraObl06(kJ2000Julian, 0.0), toEcliptic);
    eraTrxp(toEcliptic, ecliptic, position);
}

AccurateSky accurateSky(DayNumber dUt, const GeoPlace& place) {
    return accurateSkyOfGregorianDays(gregorianDays(dUt), place);
}

AccurateSky accurateSkyOfGregorianDays(double daysUt, const GeoPlace& place) {
    AccurateSky sky;
    sky.ut1 = sky.tt1 = kDayNumberEpochJulian;
    sky.ut2 = daysUt;
    sky.tt2 = daysUt + deltaTSeconds(kDayNumberEpochJulian + daysUt) / kSecondsPerDay;
    sky.place = place;

    double helio[2][3], bary[2][3];
    eraEpv00(sky.tt1, sky.tt2, helio, bary);
    eraCp(helio[0], sky.earthHelioAu);
    eraSxp(kLightDaysPerAu, bary[1], sky.earthVelocityC);

    eraPnm00b(sky.tt1, sky.tt2, sky.toDate);
    eraEcm06(sky.tt1, sky.tt2, sky.toEclipticOfDate);
    turnObserver(sky, eraGst00b(sky.ut1, sky.ut2));
    return sky;
}

AccurateSky shiftedSky(const AccurateSky& base, double daysUt) {
    AccurateSky sky = base;
    sky.ut2 = daysUt;
    sky.tt2 = base.tt2 + (daysUt - base.ut2);
    // The equation of the equinoxes kept from base, the mean sidereal time
    // made afresh (both with UT for TT, as eraGst00b takes them).
    const double equinoxRadians =
        base.apparentSiderealHours * 15.0 * ERFA_DD2R - eraGmst00(base.ut1, base.ut2, base.ut1, base.ut2);
    turnObserver(sky, eraAnp(eraGmst00(sky.ut1, sky.ut2, sky.ut1, sky.ut2) + equinoxRadians));
    return sky;
}

AccuratePlace accuratePlace(const AccurateSky& sky, int body, double lightDaysGuess) {
    return accuratePlace(sky, body, lightDaysGuess, planetHeliocentric);
}

AccuratePlace accuratePlace(const AccurateSky& sky, int body, double lightDaysGuess, PlanetSource source) {
    if (body < Sun || body > Moon || body == Earth) return {};
    double geocentric[3], heliocentric[3], lightDays = lightDaysGuess;
    geocentricAstrometric(sky, body, source, geocentric, heliocentric, lightDays);
    return apparentPlace(sky, body, geocentric, heliocentric, lightDays);
}

AccuratePlace apparentPlace(const AccurateSky& sky, int body, const double geocentric[3],
                            const double heliocentric[3], double lightDays) {
    double earthDistance, direction[3], apparent[3];
    eraPn(const_cast<double*>(geocentric), &earthDistance, direction);
    if (body == Moon) {
        eraCp(direction, apparent);
    } else {
        double velocity[3];
        eraCp(const_cast<double*>(sky.earthVelocityC), velocity);
        const double bm1 = std::sqrt(1.0 - eraPm(velocity) * eraPm(velocity));
        eraAb(direction, velocity, eraPm(const_cast<double*>(sky.earthHelioAu)), bm1, apparent);
    }
    double ofDate[3], topocentric[3];
    eraRxp(const_cast<double(*)[3]>(sky.toDate), apparent, ofDate);
    eraSxp(earthDistance, ofDate, ofDate);
    eraPmp(ofDate, const_cast<double*>(sky.observerAu), topocentric);

    AccuratePlace place;
    double raRadians, decRadians;
    eraC2s(topocentric, &raRadians, &decRadians);
    place.raHours = eraAnp(raRadians) * ERFA_DR2D / 15.0;
    place.decDegrees = decRadians * ERFA_DR2D;
    place.distanceAu = eraPm(topocentric);
    place.earthDistanceAu = earthDistance;
    place.sunDistanceAu = eraPm(const_cast<double*>(heliocentric));
    place.phaseDegrees = phaseOf(sky, body, geocentric, heliocentric);
    if (body != Sun)
        place.phaseAngleDegrees =
            eraSepp(const_cast<double*>(heliocentric), const_cast<double*>(geocentric)) * ERFA_DR2D;
    eraCp(const_cast<double*>(geocentric), place.geocentricJ2000);
    place.lightDays = lightDays;
    return place;
}

double accurateAltitude(const AccurateSky& sky, const AccuratePlace& place) {
    const double hourAngleRadians =
        (sky.apparentSiderealHours - sky.place.longitudeWestDegrees / 15.0 - place.raHours) * 15.0 *
        ERFA_DD2R;
    const double latitude = sky.place.latitudeDegrees * ERFA_DD2R, dec = place.decDegrees * ERFA_DD2R;
    const double sinAltitude =
        std::sin(latitude) * std::sin(dec) + std::cos(latitude) * std::cos(dec) * std::cos(hourAngleRadians);
    return std::asin(sinAltitude) * ERFA_DR2D;
}

double accurateMagnitude(const AccurateSky& sky, int body) {
    return physicalData(sky, body, accuratePlace(sky, body)).magnitude;
}

void accurateOrbitPlace(int body, DayNumber dUt, double& lDegrees, double& rAu, double& heightAu) {
    lDegrees = rAu = heightAu = 0;
    if (body < Mercury || body > Pluto) return;
    const double julianUt = kDayNumberEpochJulian + gregorianDays(dUt);
    const ln_helio_posn helio = heliocentricPlace(body, julianUt + deltaTSeconds(julianUt) / kSecondsPerDay);
    lDegrees = std::fmod(helio.L + 360.0, 360.0);
    rAu = helio.R;
    heightAu = helio.R * std::tan(helio.B * ERFA_DD2R);
}
