#!/usr/bin/env python3
"""Writes Celovine's comet file "cometfil" from the comet orbital elements in
Debian's stellarium-data package (the files ssystem_minor.ini and
ssystem_1000comets.ini of /usr/share/stellarium/data).

    python3 tools/catalogue/make_cometfil.py /usr/share/stellarium/data data/cometfil

The file holds the numbered periodic comets of ssystem_minor.ini and a chosen
set of bright long-period comets. Each comet is one line:
  elliptic orbits (e < 1):  p T  w  Node  P  a  e  i  Name
     with w = argument of perihelion + node, a = q / (1 - e), P = a^1.5 years
  e of 1 or more:           c T  q  arg  Node  i  Name
T is the perihelion time as a decimal year (the fraction counts the part of
that year elapsed since 1 January 0h); angles are in degrees.
"""
import math
import os
import re
import sys

SOURCES = ["ssystem_minor.ini", "ssystem_1000comets.ini"]

# Long-period comets to include: source name -> name in the file.
LONG_PERIOD = {
    "C/1995 O1 (Hale-Bopp)": "Hale-Bopp",
    "C/1996 B2 (Hyakutake)": "Hyakutake",
    "C/2006 P1 (McNaught)": "McNaught",
    "C/Ikeya-Seki (1965f=1965VIII)": "Ikeya-Seki",
    "C/Arend-Roland (1956h=1957III)": "Arend-Roland",
    "C/Bennett (1969i=1970II)": "Bennett",
    "C/Kohoutek (1973f=1973XII)": "Kohoutek",
    "C/Seki-Lines (1962c=1962III)": "Seki-Lines",
    "C/IRAS-Araki-Alcock (1983d=1983VII)": "IRAS-Araki-Alcock",
    "C/Austin (1989c1=1990V)": "Austin",
    "C/Levy (1990c=1990XX)": "Levy",
    "C/Mrkos (1957d=1957V)": "Mrkos",
    "C/2011 L4 (PANSTARRS)": "PANSTARRS-2011L4",
    "C/2013 US10 (Catalina)": "Catalina-2013US10",
    "C/2014 Q2 (Lovejoy)": "Lovejoy-2014Q2",
    "C/2019 Y4 (ATLAS)": "ATLAS-2019Y4",
}
# The 1986 apparition of Halley's comet stands for 1P.
RENAMED = {"P/Halley (1982i=1986III)": "1P/Halley"}
SKIPPED = {"1P/Halley (2061)"}
NAME_CHARS = 21


def read_sections(path):
    sections = []
    current = None
    with open(path, encoding="utf-8", errors="replace") as f:
        for raw in f:
            line = raw.strip()
            if line.startswith("[") and line.endswith("]"):
                current = {}
                sections.append(current)
            elif "=" in line and current is not None and not line.startswith(("#", ";")):
                key, value = line.split("=", 1)
                current[key.strip()] = value.strip().strip('"')
    return sections


def julian_to_calendar(jd):
    """Gregorian calendar date (year, month, day with fraction) of a Julian date."""
    z = math.floor(jd + 0.5)
    f = jd + 0.5 - z
    alpha = math.floor((z - 1867216.25) / 36524.25)
    a = z + 1 + alpha - math.floor(alpha / 4)
    b = a + 1524
    c = math.floor((b - 122.1) / 365.25)
    d = math.floor(365.25 * c)
    e = math.floor((b - d) / 30.6001)
    day = b - d - math.floor(30.6001 * e) + f
    month = e - 1 if e < 14 else e - 13
    year = c - 4716 if month > 2 else c - 4715
    return year, month, day


def is_leap(year):
    return year % 400 == 0 or (year % 100 != 0 and year % 4 == 0)


def decimal_year(jd):
    year, month, day = julian_to_calendar(jd)
    days_before = [0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334][month - 1]
    if month > 2 and is_leap(year):
        days_before += 1
    length = 366 if is_leap(year) else 365
    return year + (days_before + day - 1) / length


def periodic_name(name):
    """'29P/Schwassmann-Wachmann' style: one word, at most NAME_CHARS
    characters, dropping trailing discoverers that do not fit."""
    word = name.replace(" ", "-")
    while len(word) > NAME_CHARS and "-" in word.split("/", 1)[-1]:
        word = word.rsplit("-", 1)[0]
    return word[:NAME_CHARS]


def comet_line(elements, name):
    q = float(elements["orbit_PericenterDistance"])
    e = float(elements["orbit_Eccentricity"])
    i = float(elements["orbit_Inclination"])
    node = float(elements["orbit_AscendingNode"])
    arg = float(elements["orbit_ArgOfPericenter"])
    t = decimal_year(float(elements["orbit_TimeAtPericenter"]))
    if e < 1.0:
        a = q / (1.0 - e)
        period = a ** 1.5
        w = (arg + node) % 360.0
        return f"p {t:.6f} {w:.5f} {node:.5f} {period:.4f} {a:.6f} {e:.8f} {i:.5f} {name}"
    return f"c {t:.6f} {q:.8f} {arg:.5f} {node:.5f} {i:.5f} {name}"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source_dir, out_path = sys.argv[1], sys.argv[2]
    chosen = {}
    for source in SOURCES:
        for section in read_sections(os.path.join(source_dir, source)):
            name = section.get("name", "")
            if section.get("type") != "comet" or "orbit_PericenterDistance" not in section:
                continue
            if name in SKIPPED or name in chosen:
                continue
            if name in RENAMED:
                chosen[name] = (RENAMED[name], section)
            elif name in LONG_PERIOD:
                chosen[name] = (LONG_PERIOD[name], section)
            elif source == SOURCES[0] and re.match(r"^\d+P/", name):
                chosen[name] = (periodic_name(name), section)
    lines = ["* Comet elements from the comet orbits of Debian's stellarium-data package",
             "* (ssystem_minor.ini, ssystem_1000comets.ini), made by tools/catalogue/make_cometfil.py"]
    periodic = sorted((v for v in chosen.values() if re.match(r"^\d+P/", v[0])),
                      key=lambda v: int(v[0].split("P/")[0]))
    others = [v for v in chosen.values() if not re.match(r"^\d+P/", v[0])]
    for out_name, section in periodic + others:
        lines.append(comet_line(section, out_name))
    with open(out_path, "w", encoding="ascii") as out:
        out.write("\n".join(lines) + "\n")
    print(f"{out_path}: {len(lines) - 2} comets")


if __name__ == "__main__":
    main()
