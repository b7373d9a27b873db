// The major annual meteor showers: each peak given by the Sun's ecliptic
// longitude (J2000), with the zenithal hourly rate at the peak. The values
// are the International Meteor Organization's, as its Meteor Shower Calendar
// publishes them each year (its working list of visual showers).
#pragma once

struct MeteorShower {
    const char* name;
    double peakSolarLongitudeDegrees;  // J2000 equinox
    int zenithalHourlyRate;
    double radiantRaHours, radiantDecDegrees;
};

inline constexpr MeteorShower kMeteorShowers[] = {
    {"Quadrantids", 283.15, 80, 15.33, 49.5}, {"Lyrids", 32.32, 18, 18.07, 33.3},
    {"Eta Aquariids", 45.5, 50, 22.53, -1.0}, {"Southern Delta Aquariids", 127.0, 25, 22.67, -16.4},
    {"Perseids", 140.0, 100, 3.2, 58.0},      {"Draconids", 195.4, 10, 17.47, 54.0},
    {"Orionids", 208.0, 20, 6.4, 15.5},       {"Leonids", 235.27, 15, 10.27, 21.6},
    {"Geminids", 262.2, 150, 7.47, 32.2},     {"Ursids", 270.7, 10, 14.47, 74.8},
};
