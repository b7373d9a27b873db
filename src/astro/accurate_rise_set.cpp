#include "astro/accurate_rise_set.h"

#include <erfa.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "astro/accurate_ephemeris.h"
#include "astro/calendar.h"
#include "astro/gregorian_days.h"
#include "astro/planet_path.h"
#include "core/body_id.h"

namespace {

constexpr double kRefractionDegrees = 34.0 / 60.0;
constexpr double kSunSemiDiameterDegrees = 16.0 / 60.0;
constexpr double kMoonRadiusKm = 1737.4;
constexpr double kKmPerAu = 149597870.7;
constexpr double kSkyKnotDays = 2.0 / 24.0;  // the sky set-up every two hours, shared by every body's track
constexpr int kMoonKnotSkies = 1;            // the Moon's full place every two hours, straight lines between
constexpr int kSunKnotSkies = 3;             // the Sun's every six hours
constexpr int kPlanetKnotSkies = 6;          // the planets' every twelve hours
constexpr double kSampleDays = 1.0 / 72.0;   // 20 minutes: a turn of the height shows between samples
constexpr double kEventToleranceDays = 0.5 / 86400.0;
constexpr double kHoursPerDay = 24.0;
constexpr double kDegreesPerRadian = 180.0 / M_PI;

// The body's apparent place at knots two to twelve hours apart over a stretch of time (moments
// in Gregorian days, gregorianDays), with the equation of the equinoxes, so that its altitude at any moment
// between costs a sidereal time and an interpolation instead of a full ephemeris.
struct Track {
    int body = 0;
    DayNumber startUt = 0;
    double knotDays = kSkyKnotDays;
    GeoPlace place;
    std::vector<AccuratePlace> knots;
    std::vector<double> equinoxHours;  // apparent minus mean sidereal time
};

// The skies of a stretch every two hours, kept from the last track of the same
// stretch and observer: the rise/set table asks the same ones for every body.
// Those of the Sun's and the planets' knots are made afresh; those between,
// which only the Moon's knots take, are shifted from the last one before
// (unless shifting is false: the first way, every sky afresh).
const std::vector<AccurateSky>& knotSkies(DayNumber startUt, int count, const GeoPlace& place,
                                          bool shifting) {
    static DayNumber keptStart = NAN;
    static GeoPlace keptPlace{.latitudeDegrees = NAN, .longitudeWestDegrees = NAN};
    static bool keptShifting = false;
    static std::vector<AccurateSky> kept;
    if (!(keptStart == startUt && keptPlace == place && keptShifting == shifting)) kept.clear();
    for (int k = static_cast<int>(kept.size()); k < count; ++k) {
        const double daysUt = startUt + k * kSkyKnotDays;
        const int fromFull = shifting ? k % kSunKnotSkies : 0;
        kept.push_back(fromFull == 0 ? accurateSkyOfGregorianDays(daysUt, place)
                                     : shiftedSky(kept[k - fromFull], daysUt));
    }
    keptStart = startUt;
    keptPlace = place;
    keptShifting = shifting;
    return kept;
}

Track makeTrack(int body, DayNumber startUt, double spanDays, const GeoPlace& place, PlanetSource planets) {
    const int step = body == Moon ? kMoonKnotSkies : body == Sun ? kSunKnotSkies : kPlanetKnotSkies;
    Track track{body, startUt, step * kSkyKnotDays, place, {}, {}};
    const int knotCount = static_cast<int>(std::ceil(spanDays / track.knotDays)) + 2;
    const std::vector<AccurateSky>& skies =
        knotSkies(startUt, (knotCount - 1) * step + 1, place, planets != planetHeliocentric);
    for (int k = 0; k < knotCount; ++k) {
        const AccurateSky& sky = skies[k * step];
        track.knots.push_back(accuratePlace(sky, body, k > 0 ? track.knots.back().lightDays : 0, planets));
        const double meanHours = eraGmst00(sky.ut1, sky.ut2, sky.tt1, sky.tt2) * kDegreesPerRadian / 15.0;
        track.equinoxHours.push_back(std::remainder(sky.apparentSiderealHours - meanHours, kHoursPerDay));
    }
    return track;
}

// The sky and the body's place at the moment dUt (Gregorian days), interpolated
// between the track's knots.
void skyAndPlaceAt(const Track& track, double dUt, AccurateSky& sky, AccuratePlace& place) {
    const double position = (dUt - track.startUt) / track.knotDays;
    const int k = std::min(static_cast<int>(track.knots.size()) - 2, std::max(0, static_cast<int>(position)));
    const double f = position - k;
    const AccuratePlace& a = track.knots[k];
    const AccuratePlace& b = track.knots[k + 1];
    place = a;
    place.raHours = a.raHours + f * std::remainder(b.raHours - a.raHours, kHoursPerDay);
    place.decDegrees = a.decDegrees + f * (b.decDegrees - a.decDegrees);
    place.distanceAu = a.distanceAu + f * (b.distanceAu - a.distanceAu);

    sky = AccurateSky{};
    sky.ut1 = sky.tt1 = kDayNumberEpochJulian;
    sky.ut2 = sky.tt2 = dUt;  // TT - UT matters nothing to the mean sidereal time at this scale
    const double equinox = track.equinoxHours[k] + f * (track.equinoxHours[k + 1] - track.equinoxHours[k]);
    sky.apparentSiderealHours =
        eraGmst00(sky.ut1, sky.ut2, sky.tt1, sky.tt2) * kDegreesPerRadian / 15.0 + equinox;
    sky.place = track.place;
}

// Altitude above the body's standard altitude (degrees) at the moment dUt.
double heightAboveStandard(const Track& track, DayNumber dUt) {
    AccurateSky sky;
    AccuratePlace place;
    skyAndPlaceAt(track, dUt, sky, place);
    return accurateAltitude(sky, place) - standardAltitudeDegrees(track.body, place.distanceAu);
}

// The moment of the height's extreme within [low, high], where the samples
// showed one turn, by golden section; a maximum when highest is true.
double turningPoint(const Track& track, double low, double high, bool highest) {
    constexpr double kGolden = 0.6180339887498949;
    const double sign = highest ? 1.0 : -1.0;
    while (high - low > kEventToleranceDays) {
        const double a = high - kGolden * (high - low), b = low + kGolden * (high - low);
        if (sign * heightAboveStandard(track, a) < sign * heightAboveStandard(track, b))
            low = a;
        else
            high = b;
    }
    return (low + high) / 2;
}

// The ends of [from, to] and every turn of the height between them (upper
// and lower culminations, found on 20-minute samples and refined). Between
// two neighbours the height runs one way only, so it crosses the horizon
// there at most once, however briefly the body dips below or peeps above.
std::vector<double> monotoneStretches(const Track& track, DayNumber from, DayNumber to) {
    std::vector<double> bounds{from};
    double previous = heightAboveStandard(track, from);
    double current = heightAboveStandard(track, from + kSampleDays);
    for (double t = from + kSampleDays; t + kSampleDays <= to; t += kSampleDays) {
        const double next = heightAboveStandard(track, t + kSampleDays);
        const bool peak = current > previous && current >= next;
        const bool trough = current < previous && current <= next;
        if (peak || trough) bounds.push_back(turningPoint(track, t - kSampleDays, t + kSampleDays, peak));
        previous = current;
        current = next;
    }
    bounds.push_back(to);
    std::sort(bounds.begin(), bounds.end());
    return bounds;
}

// The crossing of the standard altitude within [low, high], where the height
// is monotone and changes sign, by halving.
double crossingWithin(const Track& track, double low, double high, bool rising) {
    while (high - low > kEventToleranceDays) {
        const double middle = (low + high) / 2;
        ((heightAboveStandard(track, middle) >= 0) == rising ? high : low) = middle;
    }
    return (low + high) / 2;
}

// The first crossing of the standard altitude in the given direction within
// [from, to).
bool findCrossing(const Track& track, const std::vector<double>& stretches, bool rising, double& eventUt) {
    for (size_t k = 0; k + 1 < stretches.size(); ++k) {
        const double before = heightAboveStandard(track, stretches[k]);
        const double after = heightAboveStandard(track, stretches[k + 1]);
        if (rising ? before < 0 && after >= 0 : before >= 0 && after < 0) {
            eventUt = crossingWithin(track, stretches[k], stretches[k + 1], rising);
            return true;
        }
    }
    return false;
}

// Local apparent hour angle (hours, -12..12) of the body at the moment dUt:
// 0 at the upper culmination, growing by about an hour an hour.
double hourAngleHours(const Track& track, double dUt) {
    AccurateSky sky;
    AccuratePlace place;
    skyAndPlaceAt(track, dUt, sky, place);
    return std::remainder(sky.apparentSiderealHours - sky.place.longitudeWestDegrees / 15.0 - place.raHours,
                          kHoursPerDay);
}

// The first upper culmination (hour angle 0) within [from, to): the samples
// find where the hour angle goes from negative to positive (its jump at
// 12 hours goes the other way) and halving refines it.
bool findTransit(const Track& track, double from, double to, double& eventUt) {
    double before = hourAngleHours(track, from);
    if (before == 0) {
        eventUt = from;
        return true;
    }
    for (double t = from; t < to; t += kSampleDays) {
        const double high = std::min(t + kSampleDays, to);
        const double after = hourAngleHours(track, high);
        if (before < 0 && after >= 0) {
            double low = t, top = high;
            while (top - low > kEventToleranceDays) {
                const double middle = (low + top) / 2;
                (hourAngleHours(track, middle) >= 0 ? top : low) = middle;
            }
            eventUt = (low + top) / 2;
            return eventUt < to;
        }
        before = after;
    }
    return false;
}

}  // namespace

double standardAltitudeDegrees(int body, double distanceAu) {
    if (body == Sun) return -kRefractionDegrees - kSunSemiDiameterDegrees;
    if (body == Moon && distanceAu > 0)
        return -kRefractionDegrees - std::asin(kMoonRadiusKm / (distanceAu * kKmPerAu)) * kDegreesPerRadian;
    return -kRefractionDegrees;
}

RiseSetEvents findAccurateRiseSet(int body, DayNumber startUt, double spanDays, const GeoPlace& place) {
    const double start = gregorianDays(startUt);
    const Track track = makeTrack(body, start, spanDays, place, planetPathHeliocentric);
    const std::vector<double> stretches = monotoneStretches(track, start, start + spanDays);
    RiseSetEvents events;
    events.hasRise = findCrossing(track, stretches, true, events.riseUt);
    events.hasSet = findCrossing(track, stretches, false, events.setUt);
    if (events.hasRise) events.riseUt = dayNumberOfGregorianDays(events.riseUt);
    if (events.hasSet) events.setUt = dayNumberOfGregorianDays(events.setUt);
    return events;
}

DailyRiseSet accurateDailyRiseSet(int body, const DateTime& greenwich, int zone, const GeoPlace& place,
                                  PlanetSource planets) {
    DateHour local;
    greenwichToLocal(greenwich, zone, local);
    const int16_t month = local.month, day = local.day, year = local.year;
    const double offsetHours = zoneHoursWestOnDate(zone, month, day, year);
    const double dayStart = gregorianDays(dayNumber(month, day, year, 0, 0, 0)) + offsetHours / kHoursPerDay;
    Track track = makeTrack(body, dayStart, 1.0, place, planets);
    const bool upNow = heightAboveStandard(track, gregorianDays(dayNumber(greenwich))) >= 0;

    // The date's first rise and set; where the date has none of one kind, the
    // next date's (the first within two days is then that one).
    std::vector<double> stretches = monotoneStretches(track, dayStart, dayStart + 1.0);
    double rise, set;
    bool hasRise = findCrossing(track, stretches, true, rise);
    bool hasSet = findCrossing(track, stretches, false, set);
    if (!hasRise || !hasSet) {
        track = makeTrack(body, dayStart, 2.0, place, planets);
        stretches = monotoneStretches(track, dayStart, dayStart + 2.0);
        hasRise = findCrossing(track, stretches, true, rise);
        hasSet = findCrossing(track, stretches, false, set);
    }

    DailyRiseSet result;
    result.upNow = upNow ? 1 : 0;

    // The date's upper culmination; the Moon, which comes back to the
    // meridian some fifty minutes later each day, skips one date a month and
    // then gives the next date's.
    double transit;
    result.hasTransit = findTransit(track, dayStart, dayStart + 1.0, transit);
    if (!result.hasTransit) {
        const Track longer = makeTrack(body, dayStart, 2.0, place, planets);
        result.hasTransit = findTransit(longer, dayStart, dayStart + 2.0, transit);
    }
    if (result.hasTransit) {
        result.localTransitHours = std::fmod((transit - dayStart) * kHoursPerDay, kHoursPerDay);
        result.transitDayOffset = static_cast<int>(std::floor(transit - dayStart));
    }
    if (!hasRise || !hasSet) {
        result.kind = upNow ? RiseSetKind::NeverSets : RiseSetKind::NeverRises;
        result.hoursUp = upNow ? kHoursPerDay : 0.0;
        return result;
    }
    result.localRiseHours = std::fmod((rise - dayStart) * kHoursPerDay, kHoursPerDay);
    result.localSetHours = std::fmod((set - dayStart) * kHoursPerDay, kHoursPerDay);
    result.riseDayOffset = static_cast<int>(std::floor(rise - dayStart));
    result.setDayOffset = static_cast<int>(std::floor(set - dayStart));
    result.hoursUp = result.localSetHours > result.localRiseHours
                         ? result.localSetHours - result.localRiseHours
                         : kHoursPerDay - result.localRiseHours + result.localSetHours;
    return result;
}
