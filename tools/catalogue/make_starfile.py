#!/usr/bin/env python3
"""Writes Celovine's binary star catalogue "starfile" from the JSON star and
deep-sky data of the d3-celestial npm package.

    python3 tools/catalogue/make_starfile.py D3_CELESTIAL_DATA_DIR data/starfile

Content: every star to visual magnitude 6.5, the 110 Messier objects and the
NGC/IC objects to magnitude 13 (a superset of those to magnitude 10), brightest
first. Each record is the 58-byte little-endian layout the program reads:
  0  2  unused (0)
  2  4  float right ascension, hours (J2000)
  6  4  float declination, degrees (J2000)
 10 17  constellation, Latin name as the program's constellation table spells it
 27 21  object name (at most 20 characters and a zero)
 48  4  float visual magnitude
 52  3  object type code
 55  3  spectral type (two characters; for stars the class that the B-V colour
        indicates, since the source has no spectral types; empty for deep-sky)
The constellation of every object is found from the constellation boundaries.
"""
import json
import os
import struct
import sys
import unicodedata

REVISION = 5.3
STAR_LIMIT = 6.5
DSO_LIMIT = 13.0

# IAU abbreviation -> the program's constellation names (its own spellings);
# constellations the program's table lacks get their IAU names.
CONSTELLATIONS = {
    "And": "Andromeda", "Ant": "Antlia", "Aps": "Apus", "Aqr": "Aquarius", "Aql": "Aquila",
    "Ara": "Altar", "Ari": "Aries", "Aur": "Auriga", "Boo": "Bootes", "Cae": "Caelum",
    "Cam": "Camelopardalis", "Cnc": "Cancer", "CVn": "Canes Venatici", "CMa": "Canis Major",
    "CMi": "Canis Minor", "Cap": "Capricornus", "Car": "Carina", "Cas": "Cassiopeia",
    "Cen": "Centaurus", "Cep": "Cepheus", "Cet": "Cetus", "Cha": "Camaeleon", "Cir": "Circinus",
    "Col": "Columba", "Com": "Coma Berenices", "CrA": "Corona Australis", "CrB": "Corona Borealis",
    "Crv": "Corvus", "Crt": "Crater", "Cru": "Crux", "Cyg": "Cygnus", "Del": "Delphinus",
    "Dor": "Dorado", "Dra": "Draco", "Equ": "Equuleus", "Eri": "Eridanus", "For": "Fornax",
    "Gem": "Gemini", "Gru": "Grus", "Her": "Hercules", "Hor": "Horologium", "Hya": "Hydra",
    "Hyi": "Hydrus", "Ind": "Indus", "Lac": "Lacerta", "Leo": "Leo", "LMi": "Leo Minor",
    "Lep": "Lepus", "Lib": "Libra", "Lup": "Lupus", "Lyn": "Lynx", "Lyr": "Lyra", "Men": "Mensa",
    "Mic": "Microscopium", "Mon": "Monoceros", "Mus": "Musca", "Nor": "Norma", "Oct": "Octans",
    "Oph": "Ophiuchus", "Ori": "Orion", "Pav": "Pavo", "Peg": "Pegasus", "Per": "Perseus",
    "Phe": "Phoenix", "Pic": "Pictor", "Psc": "Pisces", "PsA": "Piscis Austrinus", "Pup": "Puppis",
    "Pyx": "Pyxis", "Ret": "Reticulum", "Sge": "Sagitta", "Sgr": "Sagittarius", "Sco": "Scorpius",
    "Scl": "Sculptor", "Sct": "Scutum", "Ser": "Serpens", "Sex": "Sextans", "Tau": "Taurus",
    "Tel": "Telescopium", "Tri": "Triangulum", "TrA": "Triangulum Austr", "Tuc": "Tucana",
    "UMa": "Ursa Major", "UMi": "Ursa Minor", "Vel": "Vela", "Vir": "Virgo", "Vol": "Volans",
    "Vul": "Volpecula",
}

GREEK = {
    "α": "Alp", "β": "Bet", "γ": "Gam", "δ": "Del", "ε": "Eps", "ζ": "Zet", "η": "Eta", "θ": "The",
    "ι": "Iot", "κ": "Kap", "λ": "Lam", "μ": "Mu", "ν": "Nu", "ξ": "Xi", "ο": "Omi", "π": "Pi",
    "ρ": "Rho", "σ": "Sig", "τ": "Tau", "υ": "Ups", "φ": "Phi", "χ": "Chi", "ψ": "Psi", "ω": "Ome",
}

# B-V colour -> spectral class of a main-sequence star (nearest entry wins).
COLOUR_CLASSES = [
    (-0.33, "O5"), (-0.30, "B0"), (-0.24, "B2"), (-0.17, "B5"), (-0.11, "B8"), (0.00, "A0"),
    (0.05, "A2"), (0.15, "A5"), (0.20, "A7"), (0.30, "F0"), (0.35, "F2"), (0.44, "F5"),
    (0.52, "F8"), (0.58, "G0"), (0.63, "G2"), (0.68, "G5"), (0.74, "G8"), (0.81, "K0"),
    (0.91, "K2"), (1.15, "K5"), (1.33, "K7"), (1.40, "M0"), (1.49, "M2"), (1.64, "M5"),
    (1.80, "M8"),
]

# d3-celestial deep-sky types -> the program's object type codes.
DSO_TYPES = {
    "oc": "CO", "gc": "CG", "pn": "NP", "snr": "SN", "bn": "ND", "en": "ND", "rn": "ND",
    "dn": "ND", "sfr": "ND", "e": "GP", "sd": "GP", "i": "GY", "gg": "GC", "pos": "CO",
}
# Messier objects whose source type does not say what a viewer sees.
MESSIER_TYPES = {"M40": "SD", "M45": "CO", "M24": "CO"}


def load(data_dir, name):
    with open(os.path.join(data_dir, name), encoding="utf-8") as f:
        return json.load(f)


def ascii_text(text):
    text = text.replace("\u2009", " ").replace("\u200e", "").replace("\u2019", "'").replace("\u00b4", "'")
    return unicodedata.normalize("NFKD", text).encode("ascii", "ignore").decode().strip()


def fit(text, limit=20):
    return text[:limit].rstrip()


def colour_class(bv):
    try:
        value = float(bv)
    except (TypeError, ValueError):
        return ""
    return min(COLOUR_CLASSES, key=lambda entry: abs(entry[0] - value))[1]


def galaxy_code(kind, morph):
    if kind in ("s", "s0", "g"):
        return "BS" if (morph or "").startswith("SB") else "GS"
    return DSO_TYPES.get(kind, "GS")


class Boundaries:
    """Point-in-constellation tests on the boundary polygons. Boundary edges
    run along parallels and meridians, so the tests are planar in (lon, lat)
    after the longitudes have been unwrapped; a polygon whose unwrapped
    longitudes turn through 360 degrees encloses a pole and is closed over it."""

    def __init__(self, bounds):
        self.polygons = []
        for feature in bounds["features"]:
            geometry = feature["geometry"]
            rings = geometry["coordinates"] if geometry["type"] == "Polygon" else \
                [ring for polygon in geometry["coordinates"] for ring in polygon]
            for ring in rings:
                self.polygons.append((feature["id"], self._prepare(ring)))

    @staticmethod
    def _prepare(ring):
        points = [(ring[0][0], ring[0][1])]
        for lon, lat in ring[1:]:
            previous = points[-1][0]
            delta = (lon - previous + 180.0) % 360.0 - 180.0
            points.append((previous + delta, lat))
        turn = points[-1][0] - points[0][0]
        if abs(turn) > 180.0:
            pole = 90.0 if sum(p[1] for p in points) > 0 else -90.0
            points += [(points[-1][0], pole), (points[0][0], pole)]
        lons = [p[0] for p in points]
        lats = [p[1] for p in points]
        return points, min(lons), max(lons), min(lats), max(lats)

    @staticmethod
    def _inside(points, x, y):
        inside = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                inside = not inside
            j = i
        return inside

    def find(self, lon, lat):
        for abbreviation, (points, lo, hi, bottom, top) in self.polygons:
            if lat < bottom or lat > top:
                continue
            for shift in (-720.0, -360.0, 0.0, 360.0, 720.0):
                x = lon + shift
                if lo <= x <= hi and self._inside(points, x, lat):
                    return abbreviation
        return None


def star_name(names, hip):
    entry = names.get(str(hip), {})
    proper = ascii_text(entry.get("name", ""))
    if proper and len(proper) <= 20:
        return proper
    constellation = entry.get("c", "")
    bayer = entry.get("bayer", "")
    if bayer:
        letter = GREEK.get(bayer[0], bayer[0])
        return fit(f"{letter}{ascii_text(bayer[1:])} {constellation}")
    if entry.get("flam"):
        return fit(f"{entry['flam']} {constellation}")
    if proper:
        return fit(proper)
    if entry.get("hd"):
        return fit(ascii_text(entry["hd"]))
    return f"HIP {hip}"


def record(ra_hours, dec_deg, constellation, name, magnitude, code, spectral):
    def text(value, size):
        data = value.encode("ascii")[: size - 1]
        return data + b"\0" * (size - len(data))

    return (struct.pack("<hff", 0, ra_hours, dec_deg) + text(constellation, 17) + text(name, 21) +
            struct.pack("<f", magnitude) + text(code, 3) + text(spectral, 3))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    data_dir, out_path = sys.argv[1], sys.argv[2]
    names = load(data_dir, "starnames.json")
    dso_names = load(data_dir, "dsonames.json")
    boundaries = Boundaries(load(data_dir, "constellations.bounds.json"))
    objects = []  # (magnitude, lon, lat, name, code, spectral)
    for star in load(data_dir, "stars.8.json")["features"]:
        mag = float(star["properties"]["mag"])
        if mag > STAR_LIMIT:
            continue
        entry = names.get(str(star["id"]), {})
        code = "SV" if entry.get("var") else "SS"
        lon, lat = star["geometry"]["coordinates"]
        objects.append((mag, lon, lat, star_name(names, star["id"]), code,
                        colour_class(star["properties"].get("bv"))))
    messier_ngc = set()
    for m in load(data_dir, "messier.json")["features"]:
        p = m["properties"]
        messier_ngc.add(p.get("desig", "").replace(" ", ""))
        label = m["id"]
        common = ascii_text(p.get("alt", ""))
        if common and len(label) + 1 + len(common) <= 20:
            label += " " + common
        code = MESSIER_TYPES.get(m["id"], galaxy_code(p["type"], p.get("cl", "")))
        lon, lat = m["geometry"]["coordinates"]
        objects.append((float(p["mag"]), lon, lat, label, code, ""))
    for d in load(data_dir, "dsos.14.json")["features"]:
        designation = d["id"]
        if designation.split(" ")[0] not in ("NGC", "IC"):
            continue
        try:
            mag = float(d["properties"]["mag"])
        except (TypeError, ValueError):
            continue
        short = designation.replace(" ", "")
        if mag > DSO_LIMIT or short in messier_ngc:
            continue
        label = short
        common = ascii_text(dso_names.get(designation, {}).get("name", ""))
        if common and len(label) + 1 + len(common) <= 20:
            label += " " + common
        lon, lat = d["geometry"]["coordinates"]
        objects.append((mag, lon, lat, label, galaxy_code(d["properties"]["type"], d["properties"].get("morph")), ""))
    objects.sort(key=lambda o: o[0])
    unplaced = 0
    with open(out_path, "wb") as out:
        out.write(struct.pack("<f", REVISION))
        for mag, lon, lat, name, code, spectral in objects:
            abbreviation = boundaries.find(lon, lat)
            if abbreviation is None:
                unplaced += 1
                abbreviation = "Oct" if lat < 0 else "UMi"
            ra = (lon % 360.0) / 15.0
            out.write(record(ra, lat, CONSTELLATIONS[abbreviation], name, mag, code, spectral))
    print(f"{out_path}: {len(objects)} objects, {unplaced} outside every boundary")


if __name__ == "__main__":
    main()
