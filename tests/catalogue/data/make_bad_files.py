#!/usr/bin/env python3
"""Writes the crafted catalogue and comet files the catalogue tests load.
Run from this folder: python3 make_bad_files.py. Each good star record carries
its own record number in the magnitude (n / 10), so a test can tell which
records were kept."""
import struct


def star(n, ra=1.0, dec=2.0, mag=None, name=b"Star", constellation=b"Orion", code=b"SS\0", spectral=b"A0\0",
         unused=b"\0\0"):
    def field(value, size):
        return (value + b"\0" * size)[:size]

    mag = n / 10.0 if mag is None else mag
    return (unused + struct.pack("<ff", ra, dec) + field(constellation, 17) + field(name, 21) +
            struct.pack("<f", mag) + field(code, 3) + field(spectral, 3))


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


HEADER = struct.pack("<f", 5.3)
NAN = float("nan")
INF = float("inf")

# Three whole records and the first 30 bytes of a fourth.
write("star_short_tail", HEADER + star(0) + star(1) + star(2) + star(3)[:30])
# Good records 0 and 5; between them positions and magnitudes that cannot be shown.
write("star_bad_values", HEADER + star(0) + star(1, ra=NAN) + star(2, dec=-91.0) + star(3, ra=24.5) +
      star(4, mag=INF) + star(5) + star(6, dec=NAN))
# Text fields that fill their bytes with no terminating zero, and odd unused bytes.
write("star_unterminated", HEADER + star(0, name=b"N" * 21, constellation=b"C" * 17, code=b"SSx",
                                         spectral=b"K5Z", unused=b"\xff\xff"))
# A header and no records; a file too short for its header.
write("star_header_only", HEADER)
write("star_truncated_header", HEADER[:3])
# Revisions the program refuses and accepts.
write("star_revision_5_2", struct.pack("<f", 5.2) + star(0))
write("star_revision_1000_5", struct.pack("<f", 1000.5) + star(0))
write("star_revision_nan", struct.pack("<f", NAN) + star(0))
write("star_revision_1000", struct.pack("<f", 1000.0) + star(0) + star(1))
# Magnitudes around the limit 2.0: records 19 and 21 are 1.9 and 2.1.
write("star_magnitudes", HEADER + star(19) + star(21) + star(20) + star(5) + star(30))

with open("comet_cases", "w") as f:
    f.write("* comment line\n")
    f.write("*\n")
    f.write("\n")
    f.write("p 1\n")  # shorter than 5 characters with its line end
    f.write("p 1986.1 170.0 58.1 76.0 17.9 0.967 162.2 Halley\n")
    f.write("c 2000.5 0.5 100 200 10 Parabolic\n")
    # Missing inclination and name: both 0 / empty, not left from the line before.
    f.write("c 2001.0 0.7 10 20\n")
    f.write("P 1990.0 10 20 5.0 2.9 0.5 3.0 AVeryLongCometNameThatGoesOn\n")
    # Lines whose elements would divide by zero or are not finite.
    f.write("p 1990.0 10 20 0 2.9 0.5 3.0 ZeroPeriod\n")
    f.write("p 1990.0 10 20 5.0 0 0.5 3.0 ZeroAxis\n")
    f.write("c 1990.0 0 10 20 3.0 ZeroDistance\n")
    f.write("p 1990.0 nan 20 5.0 2.9 0.5 3.0 NotFinite\n")
    f.write("c 1e300 0.5 10 20 3.0 FarDate\n")
    f.write("c 1990.0 1e300 10 20 3.0 BeyondAnyOrbit\n")
    # A line of 200 characters: the part after 132 characters is no comet.
    long_line = "c 2002.0 0.9 10 20 30 LongLine"
    long_line += " " * (132 - len(long_line)) + "\nc 2003.0 0.9 10 20 30 Excess"
    long_line = long_line.replace("\n", " ")
    f.write(long_line + " " * (200 - len(long_line)) + "\n")
    f.write("c 2004.0 0.9 10 20 30 NoLineEnd")

with open("comet_eccentric", "w") as f:
    f.write("p 1986.1 170.0 58.1 76.0 17.9 0.967 162.2 Good\n")
    f.write("p 1990.0 10 20 5.0 2.9 1.0 3.0 Unbound\n")
    f.write("p 1991.0 10 20 5.0 2.9 0.5 3.0 NeverRead\n")
