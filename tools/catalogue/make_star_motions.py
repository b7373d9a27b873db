#!/usr/bin/env python3
"""Writes Celovine's star motion file "starmotn": the proper motions of the
catalogue's stars that the Swiss Ephemeris fixed-star file names, for the
accurate model's apparent places of date.

    python3 tools/catalogue/make_star_motions.py data/starfile \\
        /usr/share/libswe/ephe/sefstars.txt data/starmotn

The source is sefstars.txt of Debian's swe-basic-data (Hipparcos and SIMBAD
values, ICRS, epoch J2000), which lists the stars to about magnitude 5 and a
few fainter ones by name. A star of the catalogue takes the motion of the
sefstars entry within 60 seconds of arc of its place whose magnitude is
within 0.6 of its own; every other object stays at its catalogue place.

The file is text: comment lines start with '#'; every other line is
  record_index pm_ra_cos_dec_mas_per_year pm_dec_mas_per_year
with the record index counted from 0 in the order of starfile.
"""
import math
import struct
import sys

HEADER_BYTES = 4
RECORD_BYTES = 58
MATCH_ARCSEC = 60.0
MATCH_MAGNITUDES = 0.6


def read_catalogue(path):
    data = open(path, "rb").read()[HEADER_BYTES:]
    records = []
    for i in range(len(data) // RECORD_BYTES):
        r = data[i * RECORD_BYTES:(i + 1) * RECORD_BYTES]
        ra, dec = struct.unpack_from("<ff", r, 2)
        magnitude, = struct.unpack_from("<f", r, 48)
        kind = r[52:54].decode("latin-1")
        records.append((i, ra, dec, magnitude, kind))
    return records


def read_sefstars(path):
    stars = []
    for line in open(path, encoding="latin-1"):
        if line.startswith("#") or not line.strip():
            continue
        f = [x.strip() for x in line.split(",")]
        if len(f) < 14 or f[2] not in ("ICRS", "2000"):
            continue
        try:
            ra = float(f[3]) + float(f[4]) / 60 + float(f[5]) / 3600
            sign = -1 if f[6].startswith("-") else 1
            dec = sign * (abs(float(f[6])) + float(f[7]) / 60 + float(f[8]) / 3600)
            stars.append((ra, dec, float(f[9]), float(f[10]), float(f[13])))
        except ValueError:
            continue
    return stars


def separation_arcsec(ra1, dec1, ra2, dec2):
    a1, d1, a2, d2 = (math.radians(ra1 * 15), math.radians(dec1), math.radians(ra2 * 15), math.radians(dec2))
    c = math.sin(d1) * math.sin(d2) + math.cos(d1) * math.cos(d2) * math.cos(a1 - a2)
    return math.degrees(math.acos(max(-1.0, min(1.0, c)))) * 3600


def main():
    catalogue_path, sefstars_path, out_path = sys.argv[1:4]
    records = [r for r in read_catalogue(catalogue_path) if r[4] in ("SS", "SV")]
    by_zone = {}
    for r in records:
        by_zone.setdefault(int(math.floor(r[2])), []).append(r)
    motions = {}
    for ra, dec, pm_ra, pm_dec, magnitude in read_sefstars(sefstars_path):
        zone = int(math.floor(dec))
        for r in by_zone.get(zone - 1, []) + by_zone.get(zone, []) + by_zone.get(zone + 1, []):
            if abs(r[3] - magnitude) <= MATCH_MAGNITUDES and separation_arcsec(ra, dec, r[1], r[2]) <= MATCH_ARCSEC:
                motions.setdefault(r[0], (pm_ra, pm_dec))
    with open(out_path, "w") as out:
        out.write("# Proper motions of the catalogue's stars: record index (from 0, in starfile's order),\n")
        out.write("# motion in right ascension times cos(declination) and in declination, milliarcseconds a\n")
        out.write("# year, ICRS. From sefstars.txt of Debian's swe-basic-data (Hipparcos and SIMBAD values),\n")
        out.write("# by tools/catalogue/make_star_motions.py. Stars not listed stay at their catalogue places.\n")
        for index in sorted(motions):
            out.write("%d %.2f %.2f\n" % (index, motions[index][0], motions[index][1]))
    print("%d of %d stars have motions" % (len(motions), len(records)), file=sys.stderr)


if __name__ == "__main__":
    main()
