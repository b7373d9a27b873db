// The planets' events between two moments: oppositions and conjunctions with
// the Sun, greatest elongations of Mercury and Venus, stations, conjunctions
// of two planets, and the Moon passing the planets and bright stars.
#pragma once

#include <vector>

#include "astro/almanac_event.h"
#include "astro/sampled_sky.h"

// The Moon passes a planet or a star when it comes within this of it.
constexpr double kMoonPassDegrees = 5.0;

// Oppositions and conjunctions with the Sun of Mercury to Neptune: the
// moments their heliocentric ecliptic longitude and the Earth's agree or
// differ by 180 degrees.
std::vector<AlmanacEvent> findSolarAlignments(DayNumber fromUt, DayNumber toUt,
                                              const LongitudeSource& source = exactHeliocentricLongitudes());

// Greatest elongations east and west of Mercury and Venus; value: the
// Sun-planet angle, degrees.
std::vector<AlmanacEvent> findGreatestElongations(DayNumber fromUt, DayNumber toUt,
                                                  const DirectionSource& source = exactDirections());

// The moments Mercury to Neptune stand still in geocentric ecliptic
// longitude, turning retrograde or direct.
std::vector<AlmanacEvent> findStations(DayNumber fromUt, DayNumber toUt,
                                       const DirectionSource& source = exactDirections());

// Two of Mercury to Neptune at their closest, when within withinDegrees;
// value: the separation, degrees.
std::vector<AlmanacEvent> findPlanetConjunctions(DayNumber fromUt, DayNumber toUt, double withinDegrees,
                                                 const DirectionSource& source = exactDirections());

// A star to look for near the Moon: J2000 place.
struct BrightStar {
    double raJ2000Hours = 0;
    double decJ2000Degrees = 0;
};

// The Moon at its closest to each planet (Mercury to Neptune) and each star
// when within kMoonPassDegrees, seen from the Earth's centre; value: the
// separation, degrees; other: the star's index in stars.
// The stars' places are taken of date at the middle of the span.
std::vector<AlmanacEvent> findMoonPasses(DayNumber fromUt, DayNumber toUt,
                                         const std::vector<BrightStar>& stars,
                                         const DirectionSource& source = exactDirections());
