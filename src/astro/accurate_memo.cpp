#include "astro/accurate_memo.h"

#include <cmath>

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
    double d = NAN, latitude = NAN, longitude = NAN;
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

}  // namespace

double placeHoldSeconds(int body) {
    if (body < Sun || body > Moon || body == Earth) return 0;
    return 1.0 / kLargestMotionArcsecPerSecond[body];
}

const AccurateSky& memoSky(DayNumber d, double latitudeDegrees, double longitudeDegrees) {
    const SkyKey key{d, latitudeDegrees, longitudeDegrees};
    if (!(exact.key == key)) {
        exact = MemoSky{};
        exact.key = key;
        exact.sky = accurateSky(d, latitudeDegrees, longitudeDegrees);
    }
    return exact.sky;
}

const AccuratePlace& memoPlace(int body, DayNumber d, double latitudeDegrees, double longitudeDegrees) {
    const AccurateSky& sky = memoSky(d, latitudeDegrees, longitudeDegrees);
    static const AccuratePlace kNone{};
    if (body < Sun || body > Moon) return kNone;
    if (!exact.made[body]) {
        exact.places[body] = accuratePlace(sky, body);
        exact.made[body] = true;
    }
    return exact.places[body];
}

const AccuratePlace& passPlace(int body, DayNumber d, double latitudeDegrees, double longitudeDegrees) {
    static const AccuratePlace kNone{};
    if (body < Sun || body > Moon) return kNone;
    HeldPlace& h = held[body];
    const bool sameObserver = h.key.latitude == latitudeDegrees && h.key.longitude == longitudeDegrees;
    if (!sameObserver || !(std::fabs(d - h.key.d) * kSecondsPerDay < placeHoldSeconds(body))) {
        h.key = SkyKey{d, latitudeDegrees, longitudeDegrees};
        h.place = memoPlace(body, d, latitudeDegrees, longitudeDegrees);
    }
    return h.place;
}
