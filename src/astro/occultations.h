// Occultations by the Moon of the planets and bright stars as one observer
// sees them: the Moon's limb passing in front of the object, from the
// observer's own place (the Moon's parallax moves it by up to a degree).
#pragma once

#include <vector>

#include "astro/almanac_event.h"
#include "astro/planet_events.h"
#include "core/geo_place.h"

struct Occultation {
    AlmanacEvent pass;  // the geocentric passing it was found from
    DayNumber disappearanceUt = 0, reappearanceUt = 0;
    double moonAltitudeDegrees = 0;  // at the middle
    double sunAltitudeDegrees = 0;
};

// Of the Moon's passes (findMoonPasses), those close enough that the Moon
// covers the planet or star for the observer at the place while the Moon stands
// above the horizon.
std::vector<Occultation> findOccultations(const std::vector<AlmanacEvent>& passes,
                                          const std::vector<BrightStar>& stars, const GeoPlace& place);
