"""Writes the reference tables the accurate model is held to, from JPL DE405
(the casacore table of Debian's casacore-data-jpl-de405, read by
de405_casacore.py; 1960-2059) or, with "swiss", from the Swiss Ephemeris
files of Debian's swe-basic-data (read by swiss_ephemeris.py through
libswe2.0; 1800-2199), through python3-skyfield, which does the light time, the
deflection of light, the annual and diurnal aberration, IAU 2006/2000A
precession-nutation, the Earth's rotation and the observer on WGS84; no
refraction and no polar motion, as the model defines its horizon places. The
moment is taken as UT1 with Delta T as the model has it, so that the tables
measure the ephemeris and the frame, not the two Delta T's.

    cd tools/ephemeris_reference
    /usr/bin/python3 make_jpl_reference.py horizon > ../../tests/astro/data/de405_horizon_places.txt
    /usr/bin/python3 make_jpl_reference.py horizon swiss > ../../tests/astro/data/swiss_horizon_places.txt
    /usr/bin/python3 make_jpl_reference.py stars   > ../../tests/astro/data/star_places.txt
    /usr/bin/python3 make_jpl_reference.py polar   > ../../tests/astro/data/polar_riseset.txt
    /usr/bin/python3 make_jpl_reference.py positions > ../../tests/astro/data/de405_positions.txt
    /usr/bin/python3 make_jpl_reference.py riseset > ../../tests/astro/data/de405_riseset.txt
    /usr/bin/python3 make_jpl_reference.py positions swiss > ../../tests/astro/data/swiss_positions.txt
    /usr/bin/python3 make_jpl_reference.py riseset swiss > ../../tests/astro/data/swiss_riseset.txt
    /usr/bin/python3 make_jpl_reference.py zenith    # the cases of the zenith view's pixel test
"""

import sys
from datetime import datetime, timedelta, timezone

import numpy as np
from skyfield.api import Star, load, wgs84
from skyfield.constants import AU_KM
from skyfield.vectorlib import VectorFunction

from de405_casacore import De405

DE405_CODES = {'sun': 10, 'mercury': 1, 'venus': 2, 'earth': 399, 'moon': 301, 'mars': 4, 'jupiter': 5,
               'saturn': 6, 'uranus': 7, 'neptune': 8, 'pluto': 9}
BODIES = ['Sun', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto', 'Moon']


class Segment(VectorFunction):
    """A body from the solar system barycentre by the chosen ephemeris, for skyfield."""

    center = 0

    def __init__(self, ephemeris, name):
        self.ephemeris, self.name, self.target = ephemeris, name, DE405_CODES[name]

    def _at(self, t):
        position, velocity = self.ephemeris.source.barycentric(self.name, t.whole + t.tdb_fraction)
        return position / AU_KM, velocity / AU_KM, None, None


class Ephemeris:
    """What skyfield asks of an ephemeris: its bodies by name, the deflecting
    ones ('sun', 'jupiter barycenter', 'saturn barycenter') among them; and
    the whole years it covers and the words that name it in a table's header."""

    def __init__(self, kind):
        if kind == 'swiss':
            from swiss_ephemeris import SwissEphemeris  # needs libswe2.0, installed by hand
            self.source = SwissEphemeris()
            self.years = (1800, 2199)
            self.description = ['From the Swiss Ephemeris %s files of swe-basic-data (read by' % self.source.version,
                                'tools/ephemeris_reference/swiss_ephemeris.py through libswe2.0)']
        else:
            self.source = De405()
            self.years = (1960, 2059)
            self.description = ['From JPL DE405 (casacore-data-jpl-de405, read by',
                                'tools/ephemeris_reference/de405_casacore.py)']
        self.kind = kind

    def __getitem__(self, name):
        return Segment(self, name.replace(' barycenter', ''))


def model_delta_t_seconds(year):
    """TT - UT (s) as the model takes it: Espenak and Meeus (2006), the long-term
    parabola -20 + 32 u^2 (u in centuries from 1820) outside 1860..2150."""
    y = year
    long_term = -20.0 + 32.0 * ((y - 1820.0) / 100.0) ** 2
    if y < 1860.0 or y >= 2150.0:
        return long_term
    if y < 1900.0:
        t = y - 1860.0
        return 7.62 + t * (0.5737 + t * (-0.251754 + t * (0.01680668 + t * (-0.0004473624 + t / 233174.0))))
    if y < 1920.0:
        t = y - 1900.0
        return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - t * 0.000197)))
    if y < 1941.0:
        t = y - 1920.0
        return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936))
    if y < 1961.0:
        t = y - 1950.0
        return 29.07 + t * (0.407 + t * (-1.0 / 233.0 + t / 2547.0))
    if y < 1986.0:
        t = y - 1975.0
        return 45.45 + t * (1.067 + t * (-1.0 / 260.0 - t / 718.0))
    if y < 2005.0:
        t = y - 2000.0
        return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))))
    if y < 2050.0:
        t = y - 2000.0
        return 62.92 + t * (0.32217 + t * 0.005589)
    return long_term - 0.5628 * (2150.0 - y)


def timescale():
    ts = load.timescale(builtin=True)
    years = np.vectorize(lambda tt: model_delta_t_seconds(2000.0 + (tt - 2451545.0) / 365.25))
    ts.delta_t_function = years
    return ts


# A fixed linear congruential sequence, so that every run writes the same table.
class Moments:
    def __init__(self, years):
        self.seed = 19800101
        self.first_year, self.last_year = years

    def unit(self):
        self.seed = (self.seed * 1103515245 + 12345) % 2147483648
        return self.seed / 2147483648

    def take(self, count):
        start = datetime(self.first_year, 1, 1, tzinfo=timezone.utc)
        seconds = (datetime(self.last_year, 12, 31, tzinfo=timezone.utc) - start).total_seconds()
        return [start + timedelta(seconds=int(self.unit() * seconds)) for _ in range(count)]


def iso(moment):
    return moment.strftime('%Y-%m-%dT%H:%M:%SZ')


def ut1(ts, moment):
    return ts.ut1(moment.year, moment.month, moment.day, moment.hour, moment.minute, moment.second)


def header(lines):
    for line in lines:
        print('# ' + line)


def source(ephemeris, mode):
    import skyfield
    command = mode + (' swiss' if ephemeris.kind == 'swiss' else '')
    return [ephemeris.description[0], ephemeris.description[1] + ' through python3-skyfield %s,' % skyfield.__version__,
            'Delta T as the model has it (Espenak and Meeus 2006), UT1 = the moment, by',
            'tools/ephemeris_reference/make_jpl_reference.py %s.' % command]


# name, latitude (north positive), longitude (east positive), zone (hours west)
PLACES = [('Minneapolis', 45.05, -93.21, 6), ('Greenwich', 51.48, 0.0, 0), ('Sydney', -33.87, 151.21, -10),
          ('Tromso', 69.65, 18.96, -1), ('Quito', -0.18, -78.47, 5), ('CapeTown', -33.92, 18.42, -2)]


def positions(ephemeris, ts):
    """Apparent places of date of the bodies, topocentric and geocentric."""
    header(['Apparent places, true equator and equinox of date, with light time, deflection and aberration, no',
            'refraction: topocentric (observer at sea level, WGS84) and geocentric.'] + source(ephemeris, 'positions') +
           ['moment_utc place latitude longitude_east body ra_hours dec_degrees geo_ra_hours geo_dec_degrees'])
    earth = ephemeris['earth']
    for k, moment in enumerate(Moments(ephemeris.years).take(150)):
        name, lat, lon, _ = PLACES[k % len(PLACES)]
        t = ut1(ts, moment)
        for body in BODIES:
            target = ephemeris[body.lower()]
            ra, dec, _ = (earth + wgs84.latlon(lat, lon)).at(t).observe(target).apparent().radec(epoch='date')
            geo_ra, geo_dec, _ = earth.at(t).observe(target).apparent().radec(epoch='date')
            print('%s %s %g %g %s %.7f %.6f %.7f %.6f' % (iso(moment), name, lat, lon, body, ra.hours, dec.degrees,
                                                         geo_ra.hours, geo_dec.degrees))


def horizon(ephemeris, ts):
    """Horizon places of the bodies at moments of 1960 to 2059 and places from
    the equator to 78 degrees north and south."""
    header(['Horizon places of the bodies for an observer at sea level (WGS84), without refraction: altitude',
            'and azimuth (degrees, from North through East) of the topocentric apparent place of date.'] +
           source(ephemeris, 'horizon') + ['moment_utc latitude longitude_east body altitude_degrees azimuth_degrees'])
    sites = [(22.94, -107.38), (51.48, 0.0), (-33.87, 151.21), (69.65, 18.96), (-0.18, -78.47),
             (78.22, 15.65), (-77.85, 166.67), (35.68, 139.69)]
    earth = ephemeris['earth']
    for k, moment in enumerate(Moments(ephemeris.years).take(96)):
        lat, lon = sites[k % len(sites)]
        observer = earth + wgs84.latlon(lat, lon)
        t = ut1(ts, moment)
        for body in BODIES:
            alt, az, _ = observer.at(t).observe(ephemeris[body.lower()]).apparent().altaz()
            print('%s %g %g %s %.6f %.6f' % (iso(moment), lat, lon, body, alt.degrees, az.degrees))


def read_sef_stars(names):
    """Bright stars from sefstars.txt of Debian's swe-basic-data (ICRS, epoch J2000,
    proper motions in mas a year, the one in right ascension times cos(dec))."""
    stars = []
    with open('/usr/share/libswe/ephe/sefstars.txt', encoding='latin1') as f:
        lines = [line for line in f if not line.startswith('#')]
    for name in names:
        f = [x.strip() for x in next(line for line in lines if line.split(',')[0].strip() == name).split(',')]
        sign = -1 if f[6].startswith('-') else 1
        stars.append((name, float(f[3]) + float(f[4]) / 60 + float(f[5]) / 3600,
                      sign * (abs(float(f[6])) + float(f[7]) / 60 + float(f[8]) / 3600), f[9], f[10]))
    return stars


def stars(ephemeris, ts):
    """Apparent places of date of bright stars, geocentric, and their horizon places."""
    names = ['Sirius', 'Canopus', 'Arcturus', 'Vega', 'Capella', 'Rigel', 'Procyon', 'Betelgeuse',
             'Altair', 'Regulus', 'Polaris', 'Acrux', 'Antares', 'Spica', 'Fomalhaut', 'Deneb']
    header(['Apparent places of date of bright stars (true equator and equinox of date, with annual aberration,',
            'geocentric) and their horizon places for an observer at sea level (WGS84) without refraction.',
            'Catalogue places and proper motions (ICRS, J2000; milliarcseconds a year, the one in right',
            "ascension times cos(declination)) from sefstars.txt of Debian's swe-basic-data, no parallax."] +
           source(ephemeris, 'stars') + ['moment_utc latitude longitude_east star ra_j2000_hours dec_j2000_degrees '
                              'pm_ra_cos_dec pm_dec ra_hours dec_degrees altitude_degrees azimuth_degrees'])
    sites = [(51.48, 0.0), (-33.87, 151.21), (69.65, 18.96), (22.94, -107.38)]
    earth = ephemeris['earth']
    catalogue = read_sef_stars(names)
    for k, moment in enumerate(Moments(ephemeris.years).take(24)):
        lat, lon = sites[k % len(sites)]
        t = ut1(ts, moment)
        for name, ra, dec, pm_ra, pm_dec in catalogue:
            star = Star(ra_hours=ra, dec_degrees=dec, ra_mas_per_year=float(pm_ra),
                        dec_mas_per_year=float(pm_dec))
            ra_date, dec_date, _ = earth.at(t).observe(star).apparent().radec(epoch='date')
            alt, az, _ = (earth + wgs84.latlon(lat, lon)).at(t).observe(star).apparent().altaz()
            print('%s %g %g %s %.8f %.7f %s %s %.7f %.6f %.6f %.6f' %
                  (iso(moment), lat, lon, name, ra, dec, pm_ra, pm_dec, ra_date.hours, dec_date.degrees,
                   alt.degrees, az.degrees))


REFRACTION_DEGREES = 34.0 / 60.0
SUN_SEMIDIAMETER_DEGREES = 16.0 / 60.0
MOON_RADIUS_KM = 1737.4


def height_above_event(observer, target, body, t):
    """Altitude of the centre above its altitude at rise and set: -34' of
    refraction, less 16' for the Sun, less the Moon's topocentric semi-diameter."""
    alt, _, distance = observer.at(t).observe(target).apparent().altaz()
    event = -REFRACTION_DEGREES
    if body == 'Sun':
        event -= SUN_SEMIDIAMETER_DEGREES
    elif body == 'Moon':
        event -= np.degrees(np.arcsin(MOON_RADIUS_KM / distance.km))
    return alt.degrees - event


def first_events(ts, observer, target, body, start):
    """The first rise and the first set (datetimes, or None) in the 24 hours
    from start: minute samples, each crossing refined to a tenth of a second."""
    t0 = ut1(ts, start).ut1
    samples = t0 + np.arange(0, 1441) / 1440.0
    heights = height_above_event(observer, target, body, ts.ut1_jd(samples))
    found = {}
    for k in np.nonzero(np.sign(heights[:-1]) != np.sign(heights[1:]))[0]:
        kind = 'rise' if heights[k + 1] > 0 else 'set'
        if kind in found:
            continue
        low, high = samples[k], samples[k + 1]
        while (high - low) * 86400 > 0.1:
            middle = 0.5 * (low + high)
            above = height_above_event(observer, target, body, ts.ut1_jd(middle)) > 0
            if above == (kind == 'rise'):
                high = middle
            else:
                low = middle
        found[kind] = start + timedelta(seconds=round((0.5 * (low + high) - t0) * 86400))
    return found.get('rise'), found.get('set')


def rise_set(ephemeris, ts):
    """Rise and set within the 24 hours from local standard midnight at places on every continent."""
    header(['Rise and set times (UTC) within the 24 hours from local standard midnight of the date (WGS84, sea',
            'level): the moment the centre stands at -34 minutes of arc of refraction, less 16\' for the Sun and',
            'the Moon\'s topocentric semi-diameter; "-" where there is none.'] + source(ephemeris, 'riseset') +
           ['local_date place latitude longitude_east zone_hours_west body rise_utc set_utc'])
    earth = ephemeris['earth']
    for k, moment in enumerate(Moments(ephemeris.years).take(60)):
        name, lat, lon, zone = PLACES[k % len(PLACES)]
        observer = earth + wgs84.latlon(lat, lon)
        midnight = datetime(moment.year, moment.month, moment.day, tzinfo=timezone.utc) + timedelta(hours=zone)
        for body in BODIES:
            events = first_events(ts, observer, ephemeris[body.lower()], body, midnight)
            print('%s %s %g %g %d %s %s' % (moment.strftime('%Y-%m-%d'), name, lat, lon, zone, body,
                                           ' '.join(iso(e) if e else '-' for e in events)))


def zenith(ephemeris, ts):
    """Bodies within a few seconds of arc of the zenith, for the zenith view
    narrowed to the cap above 89.9 degrees (tests/sky/catalogue_places_test.cpp)."""
    cases = [('Jupiter', datetime(2026, 3, 11, 3, tzinfo=timezone.utc), 22.94, -107.38),
             ('Moon', datetime(2031, 5, 20, 18, tzinfo=timezone.utc), 19.03, -97.39),
             ('Sun', datetime(2024, 6, 20, 18, tzinfo=timezone.utc), 23.44, -89.56)]
    header(source(ephemeris, 'zenith') + ['body moment_utc latitude longitude_east altitude_degrees azimuth_degrees'])
    for body, moment, lat, lon in cases:
        alt, az, _ = (ephemeris['earth'] + wgs84.latlon(lat, lon)).at(ut1(ts, moment)).observe(
            ephemeris[body.lower()]).apparent().altaz()
        print('%s %s %g %g %.6f %.4f' % (body, iso(moment), lat, lon, alt.degrees, az.degrees))


def polar(ephemeris, ts):
    """Rise and set at 60 to 80 degrees of latitude, where a body can set and rise
    again within minutes or graze the horizon."""
    header(['Rise and set times (UTC) within the 24 hours from 0h UT of the date at 60 to 80 degrees of',
            'latitude (WGS84, sea level): the moment the centre stands at -34 minutes of arc of refraction, less',
            "16' for the Sun and the Moon's topocentric semi-diameter; \"-\" where there is none."] +
           source(ephemeris, 'polar') + ['start_utc latitude longitude_east body rise_utc set_utc'])
    sites = [(69.65, 18.96), (78.22, 15.65), (-77.85, 166.67), (64.84, -147.72), (60.17, 24.94)]
    earth = ephemeris['earth']
    starts = []
    for k in range(40):
        lat, lon = sites[k % len(sites)]
        starts.append((datetime(2020 + k % 10, (k * 7) % 12 + 1, 1 + (k * 11) % 28, tzinfo=timezone.utc), lat, lon,
                       BODIES))
    # Jupiter sets and rises again four minutes later at Tromso in the night after 2026-07-16.
    starts.append((datetime(2026, 7, 16, 23, tzinfo=timezone.utc), 69.65, 18.96, ['Jupiter']))
    for start, lat, lon, bodies in starts:
        observer = earth + wgs84.latlon(lat, lon)
        for body in bodies:
            events = first_events(ts, observer, ephemeris[body.lower()], body, start)
            print('%s %g %g %s %s' % (iso(start), lat, lon, body, ' '.join(iso(e) if e else '-' for e in events)))


if __name__ == '__main__':
    modes = {'horizon': horizon, 'stars': stars, 'polar': polar, 'positions': positions, 'riseset': rise_set,
             'zenith': zenith}
    if len(sys.argv) not in (2, 3) or sys.argv[1] not in modes or sys.argv[2:] not in ([], ['swiss']):
        sys.exit('usage: make_jpl_reference.py ' + '|'.join(modes) + ' [swiss]')
    modes[sys.argv[1]](Ephemeris(sys.argv[2] if len(sys.argv) == 3 else 'de405'), timescale())
