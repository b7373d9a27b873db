// The Sun's seasons (equinoxes and solstices), the Earth's perihelion and
// aphelion, and the Moon's perigee and apogee between two moments.
#pragma once

#include <vector>

#include "astro/almanac_event.h"

// The moments the Sun's apparent ecliptic longitude of date passes 0, 90,
// 180 and 270 degrees between the Greenwich moments fromUt and toUt.
std::vector<AlmanacEvent> findSeasons(DayNumber fromUt, DayNumber toUt);

// The Earth nearest and farthest from the Sun; value: the distance in AU.
std::vector<AlmanacEvent> findEarthApsides(DayNumber fromUt, DayNumber toUt);

// The Moon nearest and farthest from the Earth's centre; value: the distance in km.
std::vector<AlmanacEvent> findMoonApsides(DayNumber fromUt, DayNumber toUt);
