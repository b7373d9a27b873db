// The Sun's seasons (equinoxes and solstices), the Earth's perihelion and
// aphelion, and the Moon's perigee and apogee between two moments.
#pragma once

#include <vector>

#include "astro/almanac_event.h"
#include "astro/sampled_sky.h"

// The moments the Sun's apparent ecliptic longitude of date passes 0, 90,
// 180 and 270 degrees between the Greenwich moments fromUt and toUt.
std::vector<AlmanacEvent> findSeasons(DayNumber fromUt, DayNumber toUt,
                                      const DirectionSource& source = exactDirections());

// The moments the Sun's apparent ecliptic longitude passes lambdaDegrees,
// referred to the equinox of J2000 (the longitude of date less the
// precession since then, 1.397 degrees a century), as meteor showers give it.
std::vector<DayNumber> findSunLongitudeJ2000(DayNumber fromUt, DayNumber toUt, double lambdaDegrees,
                                             const DirectionSource& source = exactDirections());

// The Earth nearest and farthest from the Sun; value: the distance in AU.
std::vector<AlmanacEvent> findEarthApsides(DayNumber fromUt, DayNumber toUt);

// The Moon nearest and farthest from the Earth's centre; value: the distance in km.
std::vector<AlmanacEvent> findMoonApsides(DayNumber fromUt, DayNumber toUt);
