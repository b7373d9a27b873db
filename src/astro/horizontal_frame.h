// The observer's frame for one moment: the terms of the equatorial to
// horizontal conversion that depend only on the observer and the moment
// (local sidereal time, latitude), computed once and then used for many
// objects. Angles in degrees, right ascension and sidereal time in hours.
#pragma once

#include "core/date_time.h"
#include "core/geo_place.h"
#include "core/sky_point.h"

struct HorizontalFrame {
    double localSiderealHours = 0;  // 0..24
    double sinLatitude = 0, cosLatitude = 1;
    double sinSidereal = 0, cosSidereal = 1;  // of the local sidereal time as an angle
};

// The frame of an observer at the place at the Greenwich decimal hours of
// the day number d.
HorizontalFrame horizontalFrame(const GeoPlace& place, DayNumber d, double greenwichHours);
// The frame of an observer at latitude (degrees) whose local sidereal time
// (hours, 0..24) is given.
HorizontalFrame horizontalFrameAt(double latitudeDeg, double localSiderealHours);

// equatorialToHorizontal through a frame: the same arithmetic in the same
// order, so the same altitude and azimuth (degrees) to the last bit.
HorizonPoint equatorialToHorizontal(const HorizontalFrame& frame, const SkyPoint& sky);

// The sines and cosines of an object's right ascension and declination,
// computed once where the object's place is fixed.
struct EquatorialDirection {
    double sinRa = 0, cosRa = 1;
    double sinDec = 0, cosDec = 1;
};
EquatorialDirection equatorialDirection(const SkyPoint& sky);
// The same for a place given by ecliptic longitude and latitude (degrees),
// turned by the fixed obliquity as eclipticToEquatorial turns it, without
// the right ascension and declination as angles. At a celestial pole the
// right ascension is taken as 0.
EquatorialDirection equatorialDirectionOfEcliptic(double lambdaDegrees, double betaDegrees);

// The object's direction in the horizon's axes as unit-vector components:
// east = cos(alt) sin(az), north = cos(alt) cos(az), up = sin(alt). No
// inverse trigonometry: a projection can take the screen point straight
// from these. It agrees with equatorialToHorizontal to rounding (about
// 1e-15; near the meridian, where that function's arc cosine is least
// precise, the components here are the more exact).
struct HorizontalDirection {
    double east = 0, north = 0, up = 0;
};
inline HorizontalDirection horizontalDirection(const HorizontalFrame& f, const EquatorialDirection& e) {
    // Hour angle H = LST - RA by the angle-difference formulas.
    const double sinH = f.sinSidereal * e.cosRa - f.cosSidereal * e.sinRa;
    const double cosH = f.cosSidereal * e.cosRa + f.sinSidereal * e.sinRa;
    const double cosDecCosH = e.cosDec * cosH;
    HorizontalDirection h;
    h.east = -e.cosDec * sinH;
    h.north = e.sinDec * f.cosLatitude - cosDecCosH * f.sinLatitude;
    h.up = e.sinDec * f.sinLatitude + cosDecCosH * f.cosLatitude;
    return h;
}
