// The accurate model's places kept between calls, so that a moment's sky
// set-up (the Earth, precession-nutation, sidereal time, the observer) is
// made once however many bodies and values are asked of it, and so that a
// display pass can reuse a body's place while it has moved less than the
// screen can show. Single-threaded, as the program is.
#pragma once

#include "astro/accurate_ephemeris.h"
#include "core/date_time.h"
#include "core/geo_place.h"

// The sky of the moment d (the program's day count) for the observer,
// made only when the moment or the observer differs from the last one asked.
const AccurateSky& memoSky(DayNumber d, const GeoPlace& place);

// The place of body 0..10 at exactly the moment d for the observer, made
// once for that moment and observer.
const AccuratePlace& memoPlace(int body, DayNumber d, const GeoPlace& place);

// The place of body 0..10 for a display pass at the moment d: the last place
// made for the observer while the body cannot have moved a second of arc
// since (by a bound on its apparent motion), else a new one. A clock that
// steps a planet past that by minutes to a day or two a pass gets its new
// place from the planet's interpolated path, within 0.3" of the series'.
const AccuratePlace& passPlace(int body, DayNumber d, const GeoPlace& place);

// How long (seconds of time) the body's apparent place stays within a
// second of arc: from a bound on its apparent motion, the observer's turn
// with the Earth (parallax) included.
double placeHoldSeconds(int body);
