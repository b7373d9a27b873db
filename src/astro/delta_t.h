// Delta T, the difference TT - UT between the uniform time of the ephemerides
// and the time of the Earth's rotation.
#pragma once

// TT - UT in seconds for a moment given as a Julian date (UT). The
// polynomials of Espenak and Meeus (NASA, 2006), fitted to the observed
// values up to 2005 and to the predicted trend after it; outside 1860..2150
// the long-term parabola -20 + 32 u^2 (u in centuries from 1820). Neither
// ERFA nor libnova gives a usable value here: ERFA has none, and libnova's
// drifts by a minute from 2010 on, which moves the Moon by half a minute of arc.
double deltaTSeconds(double julianUt);
