"""Barycentric states of the Sun, the Moon and the planets from the Swiss
Ephemeris files of Debian's swe-basic-data (/usr/share/libswe/ephe, 1800 to
2400, a compression of JPL's long ephemeris), read by Debian's libswe2.0
through ctypes: geometric places (no light time, aberration or deflection) in
the ICRS axes, for skyfield to reduce as it does DE405's.

    apt-get install libswe2.0    # by hand; CI needs none of this
    /usr/bin/python3 swiss_ephemeris.py    # prints its agreement with DE405

Positions in km, velocities in km a day, at a moment given as a TDB (taken
as TT) Julian date.
"""

import ctypes

import numpy as np

EPHEMERIS_DIR = b'/usr/share/libswe/ephe'
KM_PER_AU = 149597870.700
FIRST_JULIAN, LAST_JULIAN = 2378496.5, 2597641.5  # 1800-01-01 .. 2400-01-01

SEFLG_SWIEPH, SEFLG_TRUEPOS, SEFLG_J2000, SEFLG_SPEED = 2, 16, 32, 256
SEFLG_NOGDEFL, SEFLG_NOABERR, SEFLG_EQUATORIAL, SEFLG_XYZ = 512, 1024, 2048, 4096
SEFLG_BARYCTR, SEFLG_ICRS = 16384, 131072
STATE_FLAGS = (SEFLG_SWIEPH | SEFLG_TRUEPOS | SEFLG_J2000 | SEFLG_SPEED | SEFLG_NOGDEFL | SEFLG_NOABERR |
               SEFLG_EQUATORIAL | SEFLG_XYZ | SEFLG_BARYCTR | SEFLG_ICRS)

BODIES = {'sun': 0, 'moon': 1, 'mercury': 2, 'venus': 3, 'mars': 4, 'jupiter': 5, 'saturn': 6, 'uranus': 7,
          'neptune': 8, 'pluto': 9, 'earth': 14}


class SwissEphemeris:
    def __init__(self):
        self.library = ctypes.CDLL('libswe.so.2')
        self.library.swe_set_ephe_path(EPHEMERIS_DIR)
        self.library.swe_calc.restype = ctypes.c_int32
        self.library.swe_calc.argtypes = [ctypes.c_double, ctypes.c_int, ctypes.c_int32,
                                          ctypes.POINTER(ctypes.c_double), ctypes.c_char_p]
        version = ctypes.create_string_buffer(256)
        self.library.swe_version(version)
        self.version = version.value.decode()

    def _state(self, code, tdb):
        if not FIRST_JULIAN <= tdb <= LAST_JULIAN:
            raise ValueError('moment outside the Swiss Ephemeris files: %s' % tdb)
        state = (ctypes.c_double * 6)()
        message = ctypes.create_string_buffer(256)
        flags = self.library.swe_calc(tdb, code, STATE_FLAGS, state, message)
        # The files must have been read: a fallback to the Moshier series sets other flags.
        if flags < 0 or not flags & SEFLG_SWIEPH:
            raise RuntimeError('Swiss Ephemeris: %s' % message.value.decode())
        return np.array(state[:3]) * KM_PER_AU, np.array(state[3:]) * KM_PER_AU

    def barycentric(self, name, tdb):
        """Position (km) and velocity (km/day) from the solar system barycentre."""
        states = [self._state(BODIES[name], t) for t in np.atleast_1d(tdb)]
        position = np.array([s[0] for s in states]).T
        velocity = np.array([s[1] for s in states]).T
        if np.ndim(tdb) == 0:
            return position[:, 0], velocity[:, 0]
        return position, velocity


def compare_with_de405():
    """The largest distance (km) and angle from the Earth (arcseconds) between
    the two ephemerides at a spread of moments of 1960-2059."""
    from de405_casacore import De405
    de405, swiss = De405(), SwissEphemeris()
    moments = np.linspace(2437000.5, 2473400.5, 61)
    for name in BODIES:
        if name == 'earth':
            continue
        worst_km = worst_arcsec = 0.0
        for t in moments:
            a, b = de405.barycentric(name, t)[0], swiss.barycentric(name, t)[0]
            earth = de405.barycentric('earth', t)[0]
            worst_km = max(worst_km, np.linalg.norm(a - b))
            u, v = a - earth, b - swiss.barycentric('earth', t)[0]
            cos = np.dot(u, v) / np.linalg.norm(u) / np.linalg.norm(v)
            worst_arcsec = max(worst_arcsec, np.degrees(np.arccos(min(1.0, cos))) * 3600)
        print('%-8s %10.1f km %8.4f"' % (name, worst_km, worst_arcsec))


if __name__ == '__main__':
    print('Swiss Ephemeris', SwissEphemeris().version, 'against DE405, 1960-2059, largest:')
    compare_with_de405()
