// A comet's place in the sky, its distances and its magnitude by the chosen
// model, for the displays that show comets. The classic model gives what its
// comet routines give (cometPosition's longitude and latitude turned to the
// equator, cometDistances, cometMagnitude); the accurate one gives the
// topocentric apparent place of date for the observer (accurate_comets.h),
// in the frame of its planets, and the distances in space.
#pragma once

#include "astro/body_places.h"
#include "astro/comets.h"
#include "core/ephemeris_model.h"

struct CometSkyPlace {
    double raHours = 0;       // 0..24
    double decDegrees = 0;    // -90..90
    double phaseDegrees = 0;  // lambda - l', 0..360
};

CometSkyPlace cometSkyPlace(EphemerisModel model, DayNumber d, const CometRecord& comet,
                            const GeoPlace& observer);

// The distances from the Sun and from the Earth (AU): the classic model's
// r' and plane distance, the accurate model's in space.
CometDistances cometDistancesBy(EphemerisModel model, DayNumber d, const CometRecord& comet,
                                const GeoPlace& observer);

// 5 + 5 log10(distance from the Earth) + 10.55 log10(distance from the Sun),
// with the model's distances.
double cometMagnitudeBy(EphemerisModel model, DayNumber d, const CometRecord& comet,
                        const GeoPlace& observer);
