// A direction in the sky, in the equatorial frame of the equinox the caller
// works in or in the observer's horizon frame. Two records, so that a place
// of one frame cannot be passed where the other is meant.
#pragma once

// Right ascension in hours (0..24) and declination in degrees (-90..90).
struct SkyPoint {
    double raHours = 0;
    double decDegrees = 0;
};

// Altitude in degrees above the horizon (-90..90) and azimuth in degrees from
// North through East (0..360).
struct HorizonPoint {
    double altitudeDegrees = 0;
    double azimuthDegrees = 0;
};
