// A place on the Earth, the observer's: one sign convention everywhere.
#pragma once

// Latitude north positive (-90..90) and longitude west positive (-180..180),
// both in degrees. Build it with designated initializers
// (GeoPlace{.latitudeDegrees = ..., .longitudeWestDegrees = ...}) so that a
// swapped pair does not compile.
struct GeoPlace {
    double latitudeDegrees = 0;
    double longitudeWestDegrees = 0;
    bool operator==(const GeoPlace&) const = default;
};
