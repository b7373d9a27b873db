"""JPL DE405 read straight from the casacore table of Debian's
casacore-data-jpl-de405 (/usr/share/casacore/data/ephemerides/DE405), with
no casacore library: the table's keywords (table.dat, big-endian AipsIO
records) give the first record's date, the record length in days, the
Earth-Moon mass ratio and the coefficient layout; the records themselves
(table.f0i, one array of 1018 little-endian doubles a 32-day record, the
record's Chebyshev coefficients in DE405's order) are read by their offsets.

    /usr/bin/python3 de405_casacore.py    # prints the checks against DE405 values

Positions are in km, barycentric (the Moon geocentric), ICRF axes, at a
moment given as a TDB Julian date; velocities in km a day.
"""

import struct
import sys

import numpy as np

TABLE_DIR = '/usr/share/casacore/data/ephemerides/DE405/'
RECORD_DOUBLES = 1018
ARRAY_STRIDE_BYTES = 8160  # a 12-byte array header, the doubles and 4 bytes of padding
FIRST_ARRAY_BYTES = 16
MJD_JULIAN = 2400000.5

# DE405's bodies in its own order: index 1..11 of the coefficient layout.
MERCURY, VENUS, EMB, MARS, JUPITER, SATURN, URANUS, NEPTUNE, PLUTO, MOON, SUN = range(1, 12)

# The layout every DE405 file has (first coefficient, coefficients, sub-intervals),
# checked against the one the table carries.
STANDARD_LAYOUT = [(3, 14, 4), (171, 10, 2), (231, 13, 2), (309, 11, 1), (342, 8, 1), (366, 7, 1),
                   (387, 6, 1), (405, 6, 1), (423, 6, 1), (441, 13, 8), (753, 11, 2), (819, 10, 4),
                   (899, 10, 4)]


class AipsReader:
    """Reads big-endian AipsIO values one after the other."""

    def __init__(self, data, offset=0):
        self.data, self.offset = data, offset

    def u32(self):
        value = struct.unpack_from('>I', self.data, self.offset)[0]
        self.offset += 4
        return value

    def i32(self):
        value = struct.unpack_from('>i', self.data, self.offset)[0]
        self.offset += 4
        return value

    def f64(self):
        value = struct.unpack_from('>d', self.data, self.offset)[0]
        self.offset += 8
        return value

    def string(self):
        length = self.u32()
        text = self.data[self.offset:self.offset + length].decode('latin1')
        self.offset += length
        return text


TP_INT, TP_DOUBLE, TP_STRING = 5, 8, 11


def read_table_keywords(data):
    """The table's keywords: {name: value} for its scalar keywords."""
    start = data.index(b'\x00\x00\x00\x0bTableRecord')
    r = AipsReader(data, start)
    assert r.string() == 'TableRecord'
    r.u32(), r.u32()  # version, object length
    assert r.string() == 'RecordDesc'
    r.u32()  # version
    fields = []
    for _ in range(r.u32()):
        name, kind = r.string(), r.u32()
        r.string()  # comment
        fields.append((name, kind))
    r.u32()  # the record's kind
    readers = {TP_INT: r.i32, TP_DOUBLE: r.f64, TP_STRING: r.string}
    return {name: readers[kind]() for name, kind in fields}


def read_layout(data):
    """The coefficient layout the table carries: its 3 x 13 integer array."""
    r = AipsReader(data, data.index(b'\x00\x00\x00\x0aArray<Int>'))
    assert r.string() == 'Array<Int>'
    r.u32()  # version
    assert r.u32() == 1 and r.u32() == 39  # one axis of 39
    values = [r.i32() for _ in range(r.u32())]
    return list(zip(values[0:13], values[13:26], values[26:39]))


class De405:
    def __init__(self, directory=TABLE_DIR):
        with open(directory + 'table.dat', 'rb') as f:
            description = f.read()
        keywords = read_table_keywords(description)
        assert keywords['DENUM'] == 405, keywords['DENUM']
        self.layout = read_layout(description)
        assert self.layout == STANDARD_LAYOUT, self.layout
        self.emrat = keywords['EMRAT']
        self.au_km = keywords['AU']
        self.record_days = keywords['dMJD']
        with open(directory + 'table.f0i', 'rb') as f:
            raw = f.read()
        count = (len(raw) - FIRST_ARRAY_BYTES - 12 - 8 * RECORD_DOUBLES) // ARRAY_STRIDE_BYTES + 1
        records = []
        for k in range(count):
            offset = FIRST_ARRAY_BYTES + k * ARRAY_STRIDE_BYTES
            ndim, length = struct.unpack_from('<ii', raw, offset + 4)
            assert (ndim, length) == (1, RECORD_DOUBLES), (k, ndim, length)
            records.append(np.frombuffer(raw, '<f8', RECORD_DOUBLES, offset + 12))
        self.records = np.array(records)
        # The MJD column names each record by the start of its span; the
        # first is one record after the MJD0 keyword (the checks below fail
        # by a planet's motion in 32 days if this is wrong).
        self.first_julian = keywords['MJD0'] + self.record_days + MJD_JULIAN
        self.last_julian = self.first_julian + count * self.record_days

    def _chebyshev(self, body, tdb):
        """Position (km) and velocity (km/day) of DE405 body 1..11 at TDB Julian date(s)."""
        tdb = np.asarray(tdb, dtype=float)
        if np.any(tdb < self.first_julian) or np.any(tdb > self.last_julian):
            raise ValueError('moment outside DE405 of the table: %s' % tdb)
        nsub = self.layout[body - 1][2]
        span = (np.atleast_1d(tdb) - self.first_julian) / self.record_days
        index = np.minimum(np.floor(span).astype(int), len(self.records) - 1)
        within = (span - index) * nsub
        sub = np.minimum(np.floor(within).astype(int), nsub - 1)
        position, velocity = self.evaluate(body, index, sub, 2.0 * (within - sub) - 1.0)
        if tdb.ndim == 0:
            return position[:, 0], velocity[:, 0]
        return position, velocity

    def evaluate(self, body, index, sub, tau):
        """The Chebyshev series of body 1..11 in records index, sub-intervals sub,
        at tau (-1..1 over the sub-interval): positions (km) and velocities (km/day)."""
        first, ncoef, nsub = self.layout[body - 1]
        offsets = (first - 3) + sub * 3 * ncoef
        coefficients = np.array([self.records[i, o:o + 3 * ncoef].reshape(3, ncoef)
                                 for i, o in zip(index, offsets)])
        t = np.asarray(tau, dtype=float)
        polynomials = np.zeros((len(t), ncoef))
        slopes = np.zeros((len(t), ncoef))
        polynomials[:, 0] = 1.0
        polynomials[:, 1] = t
        slopes[:, 1] = 1.0
        for n in range(2, ncoef):
            polynomials[:, n] = 2 * t * polynomials[:, n - 1] - polynomials[:, n - 2]
            slopes[:, n] = 2 * polynomials[:, n - 1] + 2 * t * slopes[:, n - 1] - slopes[:, n - 2]
        position = np.einsum('kcn,kn->ck', coefficients, polynomials)
        velocity = np.einsum('kcn,kn->ck', coefficients, slopes) * (2.0 * nsub / self.record_days)
        return position, velocity

    def barycentric(self, name, tdb):
        """Position (km) and velocity (km/day) from the solar system barycentre of
        'sun', 'mercury' .. 'pluto' (their systems' barycentres), 'earth', 'moon'."""
        if name in ('earth', 'moon'):
            emb, emb_v = self._chebyshev(EMB, tdb)
            moon, moon_v = self._chebyshev(MOON, tdb)
            share = 1.0 / (1.0 + self.emrat) if name == 'earth' else -self.emrat / (1.0 + self.emrat)
            return emb - share * moon, emb_v - share * moon_v
        return self._chebyshev(BODIES[name], tdb)


BODIES = {'mercury': MERCURY, 'venus': VENUS, 'mars': MARS, 'jupiter': JUPITER, 'saturn': SATURN,
          'uranus': URANUS, 'neptune': NEPTUNE, 'pluto': PLUTO, 'sun': SUN}

# Check values: DE405 states computed by NOVAS from JPL's own DE405 file, as
# quoted in python3-skyfield's test suite (skyfield/tests/test_against_novas.py:
# test_position_and_velocity, test_moon_geocentric_date0..2,
# test_mercury_geocentric_date0..1): the Earth's barycentric position (AU of
# 149597870.700 km) at TT 2451545.0 to 10 m, and geocentric distances (AU of
# DE405, 149597870.691 km) to 14 m.
EARTH_J2000_AU = (-0.18427156190936703, 0.8847815016994275, 0.3838199425739002)
GEOCENTRIC_DISTANCES_AU = [('moon', 2440423.345833333, 0.0026034424248854585),
                           ('moon', 2448031.5, 0.0024815092296598847),
                           ('moon', 2451545.0, 0.002690202988513297),
                           ('mercury', 2440423.345833333, 1.3278115470600746),
                           ('mercury', 2448031.5, 0.6507044512046538)]


def tdb_of_tt(tt):
    """TDB Julian date of a TT Julian date (skyfield's TDB - TT series)."""
    from skyfield.timelib import tdb_minus_tt
    return tt + tdb_minus_tt(tt) / 86400.0


def check(ephemeris):
    """Compares the reader with the check values and the records with each
    other where they meet; returns the largest error in metres."""
    worst = 0.0
    earth, _ = ephemeris.barycentric('earth', tdb_of_tt(2451545.0))
    error_m = np.linalg.norm(earth / 149597870.700 - EARTH_J2000_AU) * 149597870700.0
    print('Earth at J2000: %.1f m' % error_m)
    worst = max(worst, error_m)
    for name, tt, distance_au in GEOCENTRIC_DISTANCES_AU:
        tdb = tdb_of_tt(tt)
        target, _ = ephemeris.barycentric(name, tdb)
        earth, _ = ephemeris.barycentric('earth', tdb)
        error_m = abs(np.linalg.norm(target - earth) - distance_au * ephemeris.au_km) * 1000.0
        print('%s from the Earth at TT %.6f: %.1f m' % (name, tt, error_m))
        worst = max(worst, error_m)
    count = len(ephemeris.records)
    for body, name in ((MOON, 'moon'), (MERCURY, 'mercury'), (SUN, 'sun')):
        nsub = ephemeris.layout[body - 1][2]
        ends, _ = ephemeris.evaluate(body, np.arange(count - 1), np.full(count - 1, nsub - 1),
                                     np.ones(count - 1))
        starts, _ = ephemeris.evaluate(body, np.arange(1, count), np.zeros(count - 1, int),
                                       -np.ones(count - 1))
        gap_m = np.max(np.linalg.norm(starts - ends, axis=0)) * 1000.0
        print('%s at the joins of the records: %.3f m at most' % (name, gap_m))
        worst = max(worst, gap_m)
    return worst


if __name__ == '__main__':
    de405 = De405()
    print('DE405 from JD %.1f to %.1f, %d records' % (de405.first_julian, de405.last_julian, len(de405.records)))
    sys.exit(0 if check(de405) < 15.0 else 1)
