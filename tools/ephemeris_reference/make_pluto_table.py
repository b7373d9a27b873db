"""Writes src/astro/pluto_table.h: Pluto's heliocentric place, in the mean
ecliptic and equinox of J2000 (AU), as Chebyshev series over 8192-day spans
from 1800 to 2203, fitted to the Swiss Ephemeris files of Debian's
swe-basic-data (read by swiss_ephemeris.py through libswe2.0). The accurate
model takes it where libnova's Pluto theory, fitted to 1885-2099, no longer holds.

    cd tools/ephemeris_reference
    /usr/bin/python3 make_pluto_table.py > ../../src/astro/pluto_table.h
    clang-format -i ../../src/astro/pluto_table.h

It prints the fit's largest error on standard error.
"""

import sys

import numpy as np
from numpy.polynomial import chebyshev

from swiss_ephemeris import KM_PER_AU, SwissEphemeris

FIRST_JULIAN = 2378496.5  # 1800 January 1, where the files begin
SPAN_DAYS = 8192.0
SPANS = 18  # to 2203 September
COEFFICIENTS = 14
OBLIQUITY_J2000_RADIANS = np.radians(84381.406 / 3600.0)  # IAU 2006, as the model turns the ecliptic


def heliocentric_ecliptic(swiss, tdb):
    """Pluto from the Sun (AU), mean ecliptic and equinox of J2000."""
    pluto = swiss.barycentric('pluto', tdb)[0]
    sun = swiss.barycentric('sun', tdb)[0]
    x, y, z = (pluto - sun) / KM_PER_AU
    c, s = np.cos(OBLIQUITY_J2000_RADIANS), np.sin(OBLIQUITY_J2000_RADIANS)
    return np.array([x, c * y + s * z, -s * y + c * z])


def fit_span(swiss, start):
    """Chebyshev coefficients (3 x COEFFICIENTS) of one span and the fit's largest error (AU)."""
    nodes = np.cos(np.pi * (np.arange(64) + 0.5) / 64)
    samples = np.array([heliocentric_ecliptic(swiss, start + (tau + 1) * SPAN_DAYS / 2) for tau in nodes])
    coefficients = [chebyshev.chebfit(nodes, samples[:, k], COEFFICIENTS - 1) for k in range(3)]
    checks = np.linspace(-1, 1, 97)
    error = max(np.linalg.norm(heliocentric_ecliptic(swiss, start + (tau + 1) * SPAN_DAYS / 2) -
                               np.array([chebyshev.chebval(tau, c) for c in coefficients]))
                for tau in checks)
    return coefficients, error


def main():
    swiss = SwissEphemeris()
    print('// Pluto\'s heliocentric place in the mean ecliptic and equinox of J2000 (AU),')
    print('// as Chebyshev series of %d terms in x, y and z over %d spans of %g days' % (COEFFICIENTS, SPANS,
                                                                                          SPAN_DAYS))
    print('// from JD %.1f (TT), fitted to the Swiss Ephemeris %s files' % (FIRST_JULIAN, swiss.version))
    print('// of Debian\'s swe-basic-data by tools/ephemeris_reference/make_pluto_table.py.')
    print('// Generated: do not edit.')
    print('#pragma once\n')
    print('constexpr double kPlutoTableFirstJulian = %.1f;' % FIRST_JULIAN)
    print('constexpr double kPlutoTableSpanDays = %.1f;' % SPAN_DAYS)
    print('constexpr int kPlutoTableSpans = %d;' % SPANS)
    print('constexpr int kPlutoTableTerms = %d;\n' % COEFFICIENTS)
    print('// [span][x, y, z][term]')
    print('constexpr double kPlutoTable[kPlutoTableSpans][3][kPlutoTableTerms] = {')
    worst = 0.0
    for k in range(SPANS):
        coefficients, error = fit_span(swiss, FIRST_JULIAN + k * SPAN_DAYS)
        worst = max(worst, error)
        print('    {')
        for c in coefficients:
            print('        {%s},' % ', '.join('%.17g' % v for v in c))
        print('    },')
    print('};')
    print('largest fit error: %.3g AU (%.1f km)' % (worst, worst * KM_PER_AU), file=sys.stderr)


if __name__ == '__main__':
    main()
