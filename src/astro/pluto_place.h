// Pluto beyond the years of libnova's Pluto theory, which is fitted to
// 1885-2099 and drifts off outside them (half a degree by 1800 and 2190):
// there its heliocentric place comes from Chebyshev series fitted to a
// modern ephemeris (pluto_table.h, 1800 to 2203).
#pragma once

// Whether libnova's Pluto theory holds at the TT Julian date ttJulian.
bool plutoTheoryHolds(double ttJulian);

// Pluto's heliocentric place (AU, mean ecliptic and equinox of J2000) at the
// TT Julian date ttJulian from the table; a day beyond either end the end
// span's series still serves. False outside that.
bool plutoTablePlace(double ttJulian, double eclipticAu[3]);
