/*
 * Samples a body's apparent place at evenly spaced knots, then answers altitude and azimuth at any
 * moment by linear interpolation plus a fresh sidereal time. Places and equinox corrections sit in
 * two parallel vectors, filled together and read with the same knot index and fraction. The
 * crossing and culmination searches wrap the altitude as a function of time and hand it to the
 * general event search, so their cost is many cheap altitude calls.
 */
#include "astro/altitude_track.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>

#include "astro/accurate_ephemeris.h"
#include "astro/almanac_places.h"

namespace {

constexpr double kHoursPerDay = 24.0;
constexpr double kSampleDays = 1.0 / 72.0;  // 20 minutes: no two crossings of one altitude fall between
constexpr double kEventToleranceDays = 0.5 / 86400.0;

// Leaves both vectors empty; the caller must add at least two knots to each before the track can
// be read.
AltitudeTrack emptyTrack(int body, DayNumber startUt, const GeoPlace& place) {
    AltitudeTrack track;
    track.body = body;
    track.startUt = startUt;
    track.place = place;
    return track;
}

int knotCount(const AltitudeTrack& track, double spanDays) {
    // The extra two put a knot past the end of the span and guarantee a pair even for span 0. With
    // hourly knots, 0.4 day gives 10 + 2 = 12 knots, the last at 11/24 = 0.458 day.
    return static_cast<int>(std::ceil(spanDays / track.knotDays)) + 2;
}

double equationOfEquinoxesHours(const AccurateSky& sky) {
    const double meanHours = eraGmst00(sky.ut1, sky.ut2, sky.tt1, sky.tt2) * ERFA_DR2D / 15.0;
    // The remainder undoes a wrap at 24h: 0.0001 - 23.9999 becomes +0.0002 hours, which can then
    // be interpolated linearly.
    return std::remainder(sky.apparentSiderealHours - meanHours, kHoursPerDay);
}

double localHourAngleRadians(const AltitudeTrack& track, DayNumber dUt, const TrackPlace& place, int knot,
                             double fraction) {
    const double equinox =
        track.equinoxHours[knot] + fraction * (track.equinoxHours[knot + 1] - track.equinoxHours[knot]);
    // UT also stands in for TT here, since TT enters only the slow precession terms, where a
    // minute or so changes next to nothing.
    const double mean = eraGmst00(kDayNumberEpochJulian, dUt, kDayNumberEpochJulian, dUt) * ERFA_DR2D / 15.0;
    // The angle is not reduced to one turn, as it goes only into trigonometric functions. West
    // longitude is positive and so is subtracted.
    return (mean + equinox - track.place.longitudeWestDegrees / 15.0 - place.raHours) * 15.0 * ERFA_DD2R;
}

void knotAt(const AltitudeTrack& track, DayNumber dUt, int& knot, double& fraction) {
    const double position = (dUt - track.startUt) / track.knotDays;
    // The index is held so that knot + 1 exists, but the fraction is not: a moment on the last
    // knot gets fraction 1, and one outside the track is extrapolated from the nearest pair.
    knot = std::min(static_cast<int>(track.knots.size()) - 2, std::max(0, static_cast<int>(position)));
    fraction = position - knot;
}

}  // namespace

AltitudeTrack bodyTrack(int body, DayNumber startUt, double spanDays, const GeoPlace& place) {
    AltitudeTrack track = emptyTrack(body, startUt, place);
    for (int k = 0; k < knotCount(track, spanDays); ++k) {
        const AccurateSky sky = accurateSky(startUt + k * track.knotDays, place);
        const AccuratePlace place = accuratePlace(sky, body);
        track.knots.push_back({place.raHours, place.decDegrees, place.distanceAu});
        track.equinoxHours.push_back(equationOfEquinoxesHours(sky));
    }
    return track;
}

AltitudeTrack fixedTrack(const SkyPoint& j2000, DayNumber startUt, double spanDays, const GeoPlace& place) {
    AltitudeTrack track = emptyTrack(-1, startUt, place);
    // A fixed object's place of date changes by seconds of arc in a night: two knots do.
    const double span = std::max(spanDays, track.knotDays);
    // The step must equal the real spacing, because the lookup divides by it. For a span of 0.5
    // day, a moment 0.25 day after the start then gets fraction 0.5.
    track.knotDays = span;
    for (int k = 0; k < 2; ++k) {
        const AccurateSky sky = accurateSky(startUt + k * span, place);
        const ApparentDirection place = fixedApparent(sky, j2000.raHours, j2000.decDegrees);
        track.knots.push_back({place.raHours, place.decDegrees, 0.0});
        track.equinoxHours.push_back(equationOfEquinoxesHours(sky));
    }
    return track;
}

TrackPlace trackPlace(const AltitudeTrack& track, DayNumber dUt) {
    int k = 0;
    double f = 0;
    knotAt(track, dUt, k, f);
    const TrackPlace& a = track.knots[k];
    const TrackPlace& b = track.knots[k + 1];
    // Right ascension takes the short way round: from 23.9h to 0.1h the step is +0.2h, not -23.8h.
    // The result may therefore pass 24h, which the hour angle tolerates.
    return {a.raHours + f * std::remainder(b.raHours - a.raHours, kHoursPerDay),
            a.decDegrees + f * (b.decDegrees - a.decDegrees),
            a.distanceAu + f * (b.distanceAu - a.distanceAu)};
}

double trackAltitude(const AltitudeTrack& track, DayNumber dUt) {
    int k = 0;
    double f = 0;
    knotAt(track, dUt, k, f);
    const TrackPlace place = trackPlace(track, dUt);
    const double h = localHourAngleRadians(track, dUt, place, k, f);
    const double phi = track.place.latitudeDegrees * ERFA_DD2R, dec = place.decDegrees * ERFA_DD2R;
    const double sinAltitude = std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(h);
    // Rounding can push the sine just past 1 near the zenith, where asin would give NaN.
    return std::asin(std::max(-1.0, std::min(1.0, sinAltitude))) * ERFA_DR2D;
}

double trackAzimuth(const AltitudeTrack& track, DayNumber dUt) {
    int k = 0;
    double f = 0;
    knotAt(track, dUt, k, f);
    const TrackPlace place = trackPlace(track, dUt);
    double azimuth = 0, altitude = 0;
    eraHd2ae(localHourAngleRadians(track, dUt, place, k, f), place.decDegrees * ERFA_DD2R,
             track.place.latitudeDegrees * ERFA_DD2R, &azimuth, &altitude);
    return azimuth * ERFA_DR2D;
}

std::vector<DayNumber> altitudeCrossings(const AltitudeTrack& track, double altitudeDegrees,
                                         Crossing direction, DayNumber fromUt, DayNumber toUt) {
    // Subtracting the wanted altitude turns each crossing into a zero; the direction then picks
    // rising or setting ones.
    const TimeFunction above = [&](DayNumber t) { return trackAltitude(track, t) - altitudeDegrees; };
    return findZeros(above, {fromUt, toUt, kSampleDays, kEventToleranceDays}, direction);
}

std::vector<Extremum> transits(const AltitudeTrack& track, DayNumber fromUt, DayNumber toUt) {
    const TimeFunction altitude = [&](DayNumber t) { return trackAltitude(track, t); };
    // This finds the highest altitude, which for a body with changing declination, above all the
    // Moon, can differ slightly from the meridian passage.
    return findMaxima(altitude, {fromUt, toUt, kSampleDays, kEventToleranceDays});
}
