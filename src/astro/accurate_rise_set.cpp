#include "astro/accurate_rise_set.h"

#include <erfa.h>

#include <cmath>
#include <vector>

#include "astro/accurate_ephemeris.h"
#include "astro/calendar.h"
#include "core/body_id.h"

namespace {

constexpr double kRefractionDegrees = 34.0 / 60.0;
constexpr double kSunSemiDiameterDegrees = 16.0 / 60.0;
constexpr double kMoonRadiusKm = 1737.4;
constexpr double kKmPerAu = 149597870.7;
constexpr double kKnotDays = 1.0 / 24.0;    // full places an hour, straight lines between them
constexpr double kSampleDays = 1.0 / 72.0;  // 20 minutes: no rise and set fall between two samples
constexpr double kEventToleranceDays = 0.5 / 86400.0;
constexpr double kHoursPerDay = 24.0;
constexpr double kDegreesPerRadian = 180.0 / M_PI;

// The body's apparent place at hourly knots over a stretch of time, with
// the equation of the equinoxes, so that its altitude at any moment between
// costs a sidereal time and an interpolation instead of a full ephemeris.
struct Track {
    int body = 0;
    DayNumber startUt = 0;
    double latitudeDegrees = 0, longitudeDegrees = 0;
    std::vector<AccuratePlace> knots;
    std::vector<double> equinoxHours;  // apparent minus mean sidereal time
};

Track makeTrack(int body, DayNumber startUt, double spanDays, double latitudeDegrees,
                double longitudeDegrees) {
    Track track{body, startUt, latitudeDegrees, longitudeDegrees, {}, {}};
    const int knotCount = static_cast<int>(std::ceil(spanDays / kKnotDays)) + 2;
    for (int k = 0; k < knotCount; ++k) {
        const AccurateSky sky = accurateSky(startUt + k * kKnotDays, latitudeDegrees, longitudeDegrees);
        track.knots.push_back(accuratePlace(sky, body));
        const double meanHours = eraGmst00(sky.ut1, sky.ut2, sky.tt1, sky.tt2) * kDegreesPerRadian / 15.0;
        track.equinoxHours.push_back(std::remainder(sky.apparentSiderealHours - meanHours, kHoursPerDay));
    }
    return track;
}

// Altitude above the body's standard altitude (degrees) at the moment dUt.
double heightAboveStandard(const Track& track, DayNumber dUt) {
    const double position = (dUt - track.startUt) / kKnotDays;
    const int k = std::min(static_cast<int>(track.knots.size()) - 2, std::max(0, static_cast<int>(position)));
    const double f = position - k;
    const AccuratePlace& a = track.knots[k];
    const AccuratePlace& b = track.knots[k + 1];
    AccuratePlace place = a;
    place.raHours = a.raHours + f * std::remainder(b.raHours - a.raHours, kHoursPerDay);
    place.decDegrees = a.decDegrees + f * (b.decDegrees - a.decDegrees);
    place.distanceAu = a.distanceAu + f * (b.distanceAu - a.distanceAu);

    AccurateSky sky;
    sky.ut1 = sky.tt1 = kDayNumberEpochJulian;
    sky.ut2 = sky.tt2 = dUt;  // TT - UT matters nothing to the mean sidereal time at this scale
    const double equinox = track.equinoxHours[k] + f * (track.equinoxHours[k + 1] - track.equinoxHours[k]);
    sky.apparentSiderealHours =
        eraGmst00(sky.ut1, sky.ut2, sky.tt1, sky.tt2) * kDegreesPerRadian / 15.0 + equinox;
    sky.latitudeDegrees = track.latitudeDegrees;
    sky.longitudeDegrees = track.longitudeDegrees;
    return accurateAltitude(sky, place) - standardAltitudeDegrees(track.body, place.distanceAu);
}

// The first crossing of the standard altitude in the given direction within
// [from, to), found on 20-minute samples and refined by halving.
bool findCrossing(const Track& track, DayNumber from, DayNumber to, bool rising, DayNumber& eventUt) {
    double before = from, heightBefore = heightAboveStandard(track, from);
    for (double after = from + kSampleDays; before < to; after += kSampleDays) {
        const double heightAfter = heightAboveStandard(track, after);
        if (rising ? heightBefore < 0 && heightAfter >= 0 : heightBefore >= 0 && heightAfter < 0) {
            double low = before, high = after;
            while (high - low > kEventToleranceDays) {
                const double middle = (low + high) / 2;
                ((heightAboveStandard(track, middle) >= 0) == rising ? high : low) = middle;
            }
            eventUt = (low + high) / 2;
            return eventUt < to;
        }
        before = after;
        heightBefore = heightAfter;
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

RiseSetEvents findAccurateRiseSet(int body, DayNumber startUt, double spanDays, double latitudeDegrees,
                                  double longitudeDegrees) {
    const Track track = makeTrack(body, startUt, spanDays, latitudeDegrees, longitudeDegrees);
    RiseSetEvents events;
    events.hasRise = findCrossing(track, startUt, startUt + spanDays, true, events.riseUt);
    events.hasSet = findCrossing(track, startUt, startUt + spanDays, false, events.setUt);
    return events;
}

DailyRiseSet accurateDailyRiseSet(int body, const DateTime& greenwich, int zone, double latitudeDegrees,
                                  double longitudeDegrees) {
    int16_t month, day, year, hour;
    greenwichToLocal(greenwich.month, greenwich.day, greenwich.year, greenwich.hour, greenwich.minute,
                     greenwich.second, zone, month, day, year, hour);
    const double offsetHours = zoneHoursWestOnDate(zone, month, day, year);
    const DayNumber dayStart = dayNumber(month, day, year, 0, 0, 0) + offsetHours / kHoursPerDay;
    const Track track = makeTrack(body, dayStart, 2.0, latitudeDegrees, longitudeDegrees);

    // The date's first rise and set; where the date has none of one kind, the next date's.
    DayNumber rise, set;
    const bool hasRise = findCrossing(track, dayStart, dayStart + 2.0, true, rise);
    const bool hasSet = findCrossing(track, dayStart, dayStart + 2.0, false, set);
    const bool upNow = heightAboveStandard(track, dayNumber(greenwich)) >= 0;

    DailyRiseSet result;
    result.upNow = upNow ? 1 : 0;
    if (!hasRise || !hasSet) {
        result.kind = upNow ? RiseSetKind::NeverSets : RiseSetKind::NeverRises;
        result.hoursUp = upNow ? kHoursPerDay : 0.0;
        return result;
    }
    result.localRiseHours = std::fmod((rise - dayStart) * kHoursPerDay, kHoursPerDay);
    result.localSetHours = std::fmod((set - dayStart) * kHoursPerDay, kHoursPerDay);
    result.hoursUp = result.localSetHours > result.localRiseHours
                         ? result.localSetHours - result.localRiseHours
                         : kHoursPerDay - result.localRiseHours + result.localSetHours;
    return result;
}
