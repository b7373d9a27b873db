"""Writes tests/astro/data/comet_places.txt, the reference the accurate
model's comets are held to: for a few comets of data/cometfil and moments
around their perihelia, the heliocentric place (J2000 equator) by
python3-skyfield's two-body Kepler orbit (universal variables, its own
solver) from the file's elements, taken as referred to the mean ecliptic and
equinox of J2000, and the topocentric apparent place of date seen from JPL
DE405's Earth (the casacore table of Debian's casacore-data-jpl-de405, read
by tools/ephemeris_reference/de405_casacore.py) through skyfield's light
time, deflection, aberration and IAU 2006/2000A precession-nutation.

The orbit's motion is the file's: a periodic comet's mean motion is
360 / (P * 365.2422) degrees a day, given skyfield as the GM that makes it
with the file's a; a parabolic comet's is that of the constant 0.0364911624
(3 k / sqrt 2). The perihelion T, a decimal year whose fraction counts the
days of that year, is read by the Gregorian calendar as TT. The moment is
UT1 with Delta T as the model has it.

    cd tools/comet_reference
    /usr/bin/python3 make_comet_reference.py > ../../tests/astro/data/comet_places.txt
"""

import math
import os
import sys
from datetime import datetime, timedelta, timezone

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'ephemeris_reference'))

from make_jpl_reference import Ephemeris, timescale  # noqa: E402
from skyfield.api import wgs84  # noqa: E402
from skyfield.constants import AU_KM, DAY_S  # noqa: E402
from skyfield.data.spice import inertial_frames  # noqa: E402
from skyfield.keplerlib import _KeplerOrbit  # noqa: E402

COMET_FILE = os.path.join(HERE, '..', '..', 'data', 'cometfil')
TROPICAL_YEAR_DAYS = 365.2422
GAUSS_K = 0.0364911624 * math.sqrt(2.0) / 3.0
# The comets: short and long periods, near-parabolic ellipses, parabolas.
COMETS = ['1P/Halley', '2P/Encke', '29P/Schwassmann', 'Hale-Bopp', 'Hyakutake', 'Kohoutek', 'McNaught',
          'PANSTARRS-2011L4']
DAYS_FROM_PERIHELION = [-120.25, -20.5, 0.0, 35.75, 200.125]
PLACES = [('Minneapolis', 45.05, -93.21), ('Santiago', -33.45, -70.67)]


def read_comets():
    comets = {}
    for line in open(COMET_FILE):
        fields = line.split()
        if not fields or fields[0] == '*':
            continue
        if fields[0].lower() == 'p':
            t, peri, node, period, axis, e, incl = map(float, fields[1:8])
            comets[fields[8]] = dict(T=t, argument=peri - node, node=node, incl=incl, e=e, axis=axis,
                                     motion=2 * math.pi / (period * TROPICAL_YEAR_DAYS))
        else:
            t, q, argument, node, incl = map(float, fields[1:6])
            comets[fields[6]] = dict(T=t, argument=argument, node=node, incl=incl, e=1.0, q=q)
    return comets


def perihelion_tt(ts, year):
    whole = math.floor(year)
    start = datetime(int(whole), 1, 1)
    length = (datetime(int(whole) + 1, 1, 1) - start).days
    moment = start + timedelta(days=(year - whole) * length)
    seconds = moment.second + moment.microsecond / 1e6
    return ts.tt(moment.year, moment.month, moment.day, moment.hour, moment.minute, seconds)


def orbit(ts, c):
    if c['e'] < 1.0:
        p = c['axis'] * (1.0 - c['e'] ** 2)
        gm_au3_d2 = c['motion'] ** 2 * c['axis'] ** 3
    else:
        p = 2.0 * c['q']
        gm_au3_d2 = GAUSS_K ** 2
    gm_km3_s2 = gm_au3_d2 * AU_KM ** 3 / DAY_S ** 2
    kepler = _KeplerOrbit._from_periapsis(p, c['e'], c['incl'], c['node'], c['argument'],
                                          perihelion_tt(ts, c['T']), gm_km3_s2, 10, None)
    kepler._rotation = inertial_frames['ECLIPJ2000'].T
    return kepler


def main():
    import skyfield
    ts = timescale()
    ephemeris = Ephemeris('de405')
    sun, earth = ephemeris['sun'], ephemeris['earth']
    comets = read_comets()
    print('# Places of comets from the elements of data/cometfil (taken as of the mean ecliptic and')
    print('# equinox of J2000): heliocentric by python3-skyfield %s\'s Kepler orbit with the file\'s mean'
          % skyfield.__version__)
    print('# motion; topocentric apparent places of date (light time, deflection, aberration, IAU 2006/2000A)')
    print('# from JPL DE405\'s Earth (casacore-data-jpl-de405, tools/ephemeris_reference/de405_casacore.py),')
    print('# no refraction; the moment is UT1, Delta T as the model has it.')
    print('# By tools/comet_reference/make_comet_reference.py.')
    print('# comet moment_ut1 place latitude longitude_east ra_hours dec_degrees helio_x_au helio_y_au helio_z_au')
    for name in COMETS:
        c = comets[name]
        kepler = orbit(ts, c)
        t_peri = perihelion_tt(ts, c['T'])
        for days in DAYS_FROM_PERIHELION:
            tt = ts.tt_jd(t_peri.tt + days)
            moment = datetime(2000, 1, 1, 12, tzinfo=timezone.utc) + timedelta(days=tt.ut1 - 2451545.0)
            moment = moment.replace(microsecond=0)
            t = ts.ut1(moment.year, moment.month, moment.day, moment.hour, moment.minute, moment.second)
            helio = kepler.at(t).position.au
            for place, latitude, longitude in PLACES:
                observer = earth + wgs84.latlon(latitude, longitude)
                apparent = observer.at(t).observe(sun + kepler).apparent()
                ra, dec, _ = apparent.radec('date')
                print('%s %s %s %.2f %.2f %.7f %.6f %.9f %.9f %.9f' % (
                    name, moment.strftime('%Y-%m-%dT%H:%M:%SZ'), place, latitude, longitude, ra.hours,
                    dec.degrees, helio[0], helio[1], helio[2]))


if __name__ == '__main__':
    main()
