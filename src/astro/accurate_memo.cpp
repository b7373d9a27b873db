#include "astro/accurate_memo.h"

#include <cmath>

#include "astro/planet_path.h"
#include "core/body_id.h"

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr int kBodies = Moon + 1;

// Largest apparent motion, seconds of arc a second of time, by BodyId: the
// Moon's orbital motion and its parallax turning with the Earth; the
// planets' fastest geocentric motion near conjunction.
constexpr double kLargestMotionArcsecPerSecond[kBodies] = {0.05, 0.12,  0.1,   0.0,   0.06, 0.02,
                                                           0.01, 0.005, 0.005, 0.005, 0.8};

struct SkyKey {
    double d = NAN;
    GeoPlace place{.latitudeDegrees = NAN, .longitudeWestDegrees = NAN};
    bool operator==(const SkyKey&) const = default;
};

struct MemoSky {
    SkyKey key;
    AccurateSky sky;
    bool made[kBodies] = {};
    AccuratePlace places[kBodies];
};

MemoSky exact;

struct HeldPlace {
    SkyKey key;  // the moment and observer it was made for
    AccuratePlace place;
};

HeldPlace held[kBodies];

// A clock stepping by minutes to a day or two a pass takes a planet's new
// place from its interpolated path (planet_path.h), whose few series
// evaluations serve many passes; its place is then within 0.3" of the
// series' (planetPathErrorAu over the planet's nearest distance), far
// under a pixel of the narrowest view. A longer step would need as many new
// evaluations as the series itself, which it then takes.
constexpr double kPathReachSteps = 2.0;

// The place of body for the pass at d, made afresh: from the planet's path
// when the last place was made for the observer a little before or after.
AccuratePlace freshPassPlace(int body, const HeldPlace& last, DayNumber d, const GeoPlace& place) {
    const bool sameObserver = last.key.place == place;
    const double reachDays = kPathReachSteps * planetPathStepDays(body);
    if (sameObserver && std::fabs(d - last.key.d) < reachDays)
        return accuratePlace(memoSky(d, place), body, 0, planetPathHeliocentric);
    return memoPlace(body, d, place);
}

}  // namespace

double placeHoldSeconds(int body) {
    if (body < Sun || body > Moon || body == Earth) return 0;
    return 1.0 / kLargestMotionArcsecPerSecond[body];
}

const AccurateSky& memoSky(DayNumber d, const GeoPlace& place) {
    const SkyKey key{d, place};
    if (!(exact.key == key)) {
        exact = MemoSky{};
        exact.key = key;
        exact.sky = accurateSky(d, place);
    }
    return exact.sky;
}

const AccuratePlace& memoPlace(int body, DayNumber d, const GeoPlace& place) {
    const AccurateSky& sky = memoSky(d, place);
    static const AccuratePlace kNone{};
    if (body < Sun || body > Moon) return kNone;
    if (!exact.made[body]) {
        exact.places[body] = accuratePlace(sky, body);
        exact.made[body] = true;
    }
    return exact.places[body];
}

const AccuratePlace& passPlace(int body, DayNumber d, const GeoPlace& place) {
    static const AccuratePlace kNone{};
    if (body < Sun || body > Moon) return kNone;
    HeldPlace& h = held[body];
    const bool sameObserver = h.key.place == place;
    if (!sameObserver || !(std::fabs(d - h.key.d) * kSecondsPerDay < placeHoldSeconds(body))) {
        h.place = freshPassPlace(body, h, d, place);
        h.key = SkyKey{d, place};
    }
    return h.place;
}
