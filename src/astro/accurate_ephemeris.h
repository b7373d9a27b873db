// The accurate ephemeris: apparent places of the Sun, the Moon and the
// planets as a naked-eye observer sees them, offered beside the classic
// model. The Earth comes from ERFA's EPV00, the Moon from ERFA's MOON98,
// Mercury to Neptune from libnova's VSOP87 and Pluto from libnova's Pluto
// theory (outside its years, 1885-2099, from a fitted table, pluto_place.h);
// ERFA gives precession-nutation (IAU 2000B), sidereal time and aberration.
// Nothing here is used unless the accurate model is chosen.
#pragma once

#include "core/date_time.h"
#include "core/geo_place.h"

// Julian date of DayNumber 0 (1980 January 0.0, 1979 December 31 at 0h).
constexpr double kDayNumberEpochJulian = 2444238.5;

// What one moment and one observer share for every body: the times, the
// Earth's place and motion, the matrix to the true equator of date, and the
// observer's place. Made once a pass by `accurateSky`.
struct AccurateSky {
    double ut1 = 0, ut2 = 0;  // UT and TT as two-part Julian dates
    double tt1 = 0, tt2 = 0;
    double earthHelioAu[3] = {};    // heliocentric Earth, ICRS axes
    double earthVelocityC[3] = {};  // barycentric velocity of the Earth, units of c
    double toDate[3][3] = {};       // ICRS to true equator and equinox of date
    double toEclipticOfDate[3][3] = {};
    double observerAu[3] = {};         // geocentric observer, true equator of date
    double apparentSiderealHours = 0;  // Greenwich apparent sidereal time, 0..24
    GeoPlace place;
};

struct AccuratePlace {
    double raHours = 0;              // topocentric, true equator and equinox of date, 0..24
    double decDegrees = 0;           // -90..90
    double distanceAu = 0;           // from the observer
    double sunDistanceAu = 0;        // from the Sun (0 for the Sun)
    double earthDistanceAu = 0;      // from the Earth's centre
    double phaseDegrees = 0;         // the symbol argument: the Moon's elongation lambdaSun - lambda,
                                     // a planet's lambda - l, both 0..360; 0 for the Sun
    double phaseAngleDegrees = 0;    // the angle Sun - body - Earth, 0..180; 0 for the Sun
    double geocentricJ2000[3] = {};  // the body from the Earth's centre, AU, J2000 axes (light time applied)
    double lightDays = 0;            // the light time from the body to the Earth's centre, days
};

// The shared terms for the Greenwich moment dUt (the program's day count,
// taken as UT and read by the true Gregorian calendar, gregorianDays) and an
// observer at sea level at the place.
AccurateSky accurateSky(DayNumber dUt, const GeoPlace& place);
// The same for a moment given as Gregorian days since 1980 January 0.0 UT.
AccurateSky accurateSkyOfGregorianDays(double daysUt, const GeoPlace& place);

// The sky of the moment daysUt (Gregorian days, as above) made from base's,
// a few hours away: the times, the sidereal time (base's equation of the
// equinoxes kept) and the observer's place made for the moment, base's
// Earth and matrices kept. Within six hours of base it places the Moon,
// which takes nothing else of the sky, within 0.1" of a sky made afresh;
// a body placed from the Earth's place needs a sky of its own.
AccurateSky shiftedSky(const AccurateSky& base, double daysUt);

// Topocentric apparent place of body 0..10 (BodyId; the Earth gives a zero
// place): light time, annual aberration (not for the Moon, which shares the
// Earth's motion), precession and nutation of date, and the observer's
// parallax. No refraction. lightDaysGuess, the light time of a place of the
// body made up to several hours before (its lightDays), saves the series a
// second evaluation, at a cost of under a second of arc; 0 makes it afresh.
AccuratePlace accuratePlace(const AccurateSky& sky, int body, double lightDaysGuess = 0);

// Heliocentric position (AU, J2000 equator) of planet 1..9 at the TT Julian
// date ttJulian: libnova's series, or something standing in for them (an
// interpolated path, planet_path.h).
using PlanetSource = void (*)(int body, double ttJulian, double position[3]);
void planetHeliocentric(int body, double ttJulian, double position[3]);

// accuratePlace with the planets taken from source; a source other than the
// series makes both light-time passes whatever the guess.
AccuratePlace accuratePlace(const AccurateSky& sky, int body, double lightDaysGuess, PlanetSource source);

// A body that is not one of BodyId's, placed as a planet is (a comet).
constexpr int kCometBody = 11;

// The topocentric apparent place of body (BodyId, or kCometBody) from its
// geocentric position (AU, J2000 axes, light time applied) and its
// heliocentric one at the moment the light left it: annual aberration (not
// for the Moon), precession and nutation of date, the observer's parallax,
// and the distances and phase conventions of accuratePlace.
AccuratePlace apparentPlace(const AccurateSky& sky, int body, const double geocentric[3],
                            const double heliocentric[3], double lightDays);

// Altitude (degrees) of an apparent place for the sky's observer, without refraction.
double accurateAltitude(const AccurateSky& sky, const AccuratePlace& place);

// Heliocentric place of body 1..9 (the Earth included) for the orbit views,
// in the mean ecliptic and equinox of J2000: longitude (degrees, 0..360),
// radius vector (AU) and height above the ecliptic, r tan(latitude) (AU),
// as the classic model gives them. Other bodies give zeros.
void accurateOrbitPlace(int body, DayNumber dUt, double& lDegrees, double& rAu, double& heightAu);

// Apparent magnitude of body 0..10 by the accurate model's physical data
// (physical_data.h): 999 for the Earth.
double accurateMagnitude(const AccurateSky& sky, int body);
