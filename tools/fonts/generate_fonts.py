#!/usr/bin/env python3
"""Generates the compiled-in font tables of the platform layer.

Reads font data from Debian packages (console-setup-linux's VGA console fonts,
unifont, hershey-fonts-data) and writes C++ headers under src/platform/fonts/:

  cp437.h        code page 437 code -> Unicode code point
  font8x8.h      8x8 bitmap glyphs of the 256 code page 437 characters
  font8x16.h     8x16 bitmap glyphs of the 256 code page 437 characters
  stroke_font.h  stroked glyphs (printable ASCII and the degree sign)

Run by hand from the repository root:  python3 tools/fonts/generate_fonts.py
The build itself only needs the generated headers.
"""

import gzip
import math
import os
import shutil
import struct
import subprocess
import sys

CONSOLE_FONTS = "/usr/share/consolefonts"
UNIFONT_HEX = "/usr/share/unifont/unifont.hex"
HERSHEY_TRIPLEX = "/usr/share/hershey-fonts/rowmant.jhf"
OUT_DIR = os.path.join(os.path.dirname(__file__), "..", "..", "src", "platform", "fonts")

# Console fonts searched in this order for a code point's glyph.
# Only a font's own glyph for a character counts: a glyph that a font lists
# under several characters is taken for the first of them only, since the
# others are stand-ins (a single-line corner standing for a double one).
FONTS_8 = ["FullGreek-VGA8", "FullCyrSlav-VGA8", "Uni2-VGA8", "Uni1-VGA8", "Lat15-VGA8"]
FONTS_16 = ["Uni2-VGA16", "FullGreek-VGA16", "FullCyrSlav-VGA16", "Uni1-VGA16", "Lat15-VGA16"]

# Codes 0x00..0x1F and 0x7F show as symbols on the PC screen; 0x80..0xFF come
# from Python's cp437 codec.
LOW_CODES = [
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
]


def cp437_table():
    table = []
    for code in range(256):
        if code < 0x20:
            table.append(LOW_CODES[code])
        elif code == 0x7F:
            table.append(0x2302)
        elif code < 0x80:
            table.append(code)
        else:
            table.append(ord(bytes([code]).decode("cp437")))
    return table


def read_psf(path):
    """Returns (height, {code point: glyph rows as ints, bit 7 leftmost})."""
    data = gzip.open(path).read()
    if data[:2] == b"\x36\x04":
        mode, height = data[2], data[3]
        count = 512 if mode & 1 else 256
        width, offset, stride = 8, 4, height
        glyphs = [data[offset + i * stride: offset + (i + 1) * stride] for i in range(count)]
        pos = offset + count * stride
        mapping, primaries = {}, set()
        if mode & 2:
            index, in_sequence = 0, False
            while index < count and pos + 1 < len(data):
                (value,) = struct.unpack_from("<H", data, pos)
                pos += 2
                if value == 0xFFFF:
                    index, in_sequence = index + 1, False
                elif value == 0xFFFE:
                    in_sequence = True
                elif not in_sequence and index not in primaries:
                    primaries.add(index)
                    mapping.setdefault(value, index)
        return height, {cp: list(glyphs[i]) for cp, i in mapping.items()}
    magic, _, header, flags, count, size, height, width = struct.unpack_from("<8I", data, 0)
    if magic != 0x864AB572 or width != 8:
        raise ValueError(path)
    glyphs = [data[header + i * size: header + (i + 1) * size] for i in range(count)]
    mapping = {}
    pos = header + count * size
    index = 0
    if flags & 1:
        text = data[pos:]
        for entry in text.split(b"\xff")[:count]:
            seq = entry.split(b"\xfe")[0].decode("utf-8", "ignore")
            if seq:
                mapping.setdefault(ord(seq[0]), index)
            index += 1
    return height, {cp: list(glyphs[i]) for cp, i in mapping.items()}


def read_unifont():
    glyphs = {}
    with open(UNIFONT_HEX) as f:
        for line in f:
            code, bits = line.strip().split(":")
            if len(bits) == 32:
                glyphs[int(code, 16)] = [int(bits[i:i + 2], 16) for i in range(0, 32, 2)]
    return glyphs


def squeeze_to_8(rows16):
    """Halves a 16-row glyph to 8 rows by OR-ing row pairs."""
    return [rows16[2 * i] | rows16[2 * i + 1] for i in range(8)]


def bitmap_font(fonts, height, table, unifont):
    loaded = [read_psf(os.path.join(CONSOLE_FONTS, name + ".psf.gz")) for name in fonts]
    result, sources = [], []
    for code, cp in enumerate(table):
        if cp == 0 or cp == 0x20 or cp == 0xA0:
            result.append([0] * height)
            sources.append("blank")
            continue
        for name, (h, glyphs) in zip(fonts, loaded):
            if h == height and cp in glyphs:
                result.append(glyphs[cp])
                sources.append(name)
                break
        else:
            rows = unifont.get(cp, [0] * 16)
            result.append(rows if height == 16 else squeeze_to_8(rows))
            sources.append("unifont")
    return result, sources


def read_hershey(path):
    """Returns the glyphs of a .jhf file in order: (left, right, [strokes])."""
    records, current = [], ""
    with open(path) as f:
        for raw in f:
            line = raw.rstrip("\n")
            if current and len(current) >= 8:
                count = int(current[5:8])
                if len(current) - 8 < 2 * count:
                    current += line
                    continue
                records.append(current)
            current = line
    if current:
        records.append(current)
    glyphs = []
    for rec in records:
        count = int(rec[5:8])
        body = rec[8:8 + 2 * count]
        left, right = ord(body[0]) - 82, ord(body[1]) - 82
        strokes, stroke = [], []
        for i in range(2, len(body), 2):
            pair = body[i:i + 2]
            if pair == " R":
                if stroke:
                    strokes.append(stroke)
                stroke = []
            else:
                stroke.append((ord(pair[0]) - 82, ord(pair[1]) - 82))
        if stroke:
            strokes.append(stroke)
        xs = [x for st in strokes for x, _ in st]
        if xs and right <= left:
            # A glyph whose spacing bounds are empty in the data (the capital
            # J): spacing from its strokes with a side bearing of 3 units.
            left, right = min(xs) - 3, max(xs) + 3
        glyphs.append((left, right, strokes))
    return glyphs


def degree_glyph():
    """A small ring raised to the cap line, drawn as a 12-sided polygon."""
    cx, cy, r = 0, -9, 3
    ring = [(round(cx + r * math.cos(a * math.pi / 6)), round(cy + r * math.sin(a * math.pi / 6)))
            for a in range(13)]
    return (-6, 6, [ring])


def hex_rows(rows):
    return ", ".join("0x%02X" % v for v in rows)


def write(name, text):
    with open(os.path.join(OUT_DIR, name), "w") as f:
        f.write(text)


def emit_cp437(table):
    lines = ["// Code page 437 -> Unicode: the character each of the 256 codes shows on the",
             "// PC screen (codes 0x00..0x1F and 0x7F are the screen symbols, 0x00 a blank).",
             "// Generated by tools/fonts/generate_fonts.py.",
             "#pragma once", "", "#include <cstdint>", "", "namespace plat::fonts {", "",
             "inline constexpr char32_t kCp437ToUnicode[256] = {"]
    for i in range(0, 256, 8):
        lines.append("    " + ", ".join("0x%04X" % c for c in table[i:i + 8]) + ",")
    lines += ["};", "", "}  // namespace plat::fonts", ""]
    write("cp437.h", "\n".join(lines))


def bitmap_note(height, sources):
    used = sorted(set(s for s in sources if s not in ("blank", "unifont", "8x16")))
    lines = ["// Source: the VGA console fonts of Debian's console-setup-linux package",
             "// (/usr/share/consolefonts/: %s; public domain, see" % ", ".join(n + ".psf.gz" for n in used),
             "// that package's copyright.fonts), each glyph chosen by the Unicode character",
             "// of its code; codes those fonts lack come from GNU Unifont",
             "// (/usr/share/unifont/unifont.hex; GPL-2+ with the font embedding exception)."]
    if height == 8:
        lines += ["// Unifont glyphs and codes 0xE0..0xFF (Greek letters and mathematical signs,",
                  "// which the 8-row console fonts draw wrongly) are the 8x16 glyphs with each",
                  "// pair of rows merged."]
    lines.append("// Generated by tools/fonts/generate_fonts.py; do not edit by hand.")
    return "\n".join(lines)


def emit_bitmap(name, symbol, height, glyphs, sources):
    lines = ["// The 8x%d bitmap glyphs of the 256 code page 437 characters: one byte a" % height,
             "// row, top row first, bit 7 the leftmost pixel.",
             bitmap_note(height, sources),
             "#pragma once", "", "#include <cstdint>", "", "namespace plat::fonts {", "",
             "inline constexpr uint8_t %s[256][%d] = {" % (symbol, height)]
    for code, rows in enumerate(glyphs):
        lines.append("    {%s},  // 0x%02X" % (hex_rows(rows), code))
    lines += ["};", "", "}  // namespace plat::fonts", ""]
    write(name, "\n".join(lines))


def emit_strokes(glyphs_by_code):
    points, entries = [], []
    for code in range(256):
        glyph = glyphs_by_code.get(code)
        if glyph is None:
            entries.append((0, 0, 0, 0))
            continue
        left, right, strokes = glyph
        first = len(points)
        for s_index, stroke in enumerate(strokes):
            if s_index:
                points.append(None)
            points.extend(stroke)
        entries.append((left, right, first, len(points) - first))
    lines = ["// The stroked font: Hershey's Roman triplex glyphs for printable ASCII, and a",
             "// ring for the degree sign (code page 437 0xF8). Coordinates are in font",
             "// units, x to the right and y downward from the glyph's centre line; the",
             "// baseline lies at y = 9 and capitals reach y = -12. A point with x = kPenUp",
             "// lifts the pen. left and right are the glyph's spacing bounds.",
             "// Source: Debian's hershey-fonts-data (/usr/share/hershey-fonts/rowmant.jhf).",
             "// The Hershey Fonts were originally created by Dr. A. V. Hershey while",
             "// working at the U. S. National Bureau of Standards. The format of the font",
             "// data in that distribution was originally created by James Hurt, Cognition,",
             "// Inc., 900 Technology Park Drive, Billerica, MA 01821.",
             "// Generated by tools/fonts/generate_fonts.py; do not edit by hand.",
             "#pragma once", "", "#include <cstdint>", "", "namespace plat::fonts {", "",
             "struct StrokePoint {", "    int8_t x, y;", "};",
             "struct StrokeGlyph {", "    int8_t left, right;  // spacing bounds; advance = right - left",
             "    uint16_t first, count;  // range in kStrokePoints", "};", "",
             "inline constexpr int8_t kPenUp = -128;",
             "inline constexpr int kStrokeBaseline = 9;", "inline constexpr int kStrokeCapTop = -12;",
             "inline constexpr int kStrokeDescent = 16;", "",
             "inline constexpr StrokePoint kStrokePoints[] = {"]
    row = []
    for p in points:
        row.append("{kPenUp, 0}" if p is None else "{%d, %d}" % p)
        if len(row) == 8:
            lines.append("    " + ", ".join(row) + ",")
            row = []
    if row:
        lines.append("    " + ", ".join(row) + ",")
    lines += ["};", "", "// Indexed by code page 437 code; codes without a glyph have advance 0.",
              "inline constexpr StrokeGlyph kStrokeGlyphs[256] = {"]
    for code, (left, right, first, count) in enumerate(entries):
        lines.append("    {%d, %d, %d, %d},  // 0x%02X" % (left, right, first, count, code))
    lines += ["};", "", "}  // namespace plat::fonts", ""]
    write("stroke_font.h", "\n".join(lines))


def main():
    table = cp437_table()
    unifont = read_unifont()
    emit_cp437(table)
    g16, s16 = bitmap_font(FONTS_16, 16, table, unifont)
    emit_bitmap("font8x16.h", "kFont8x16", 16, g16, s16)
    g8, s8 = bitmap_font(FONTS_8, 8, table, unifont)
    # The 8-row console fonts draw the Greek letters and mathematical signs
    # (0xE0..0xFF) wrongly; those, and unifont's, come from the 16-row glyphs.
    for code in [c for c in range(256) if c >= 0xE0 or s8[c] == "unifont"]:
        g8[code], s8[code] = squeeze_to_8(g16[code]), "8x16"
    emit_bitmap("font8x8.h", "kFont8x8", 8, g8, s8)
    hershey = read_hershey(HERSHEY_TRIPLEX)
    strokes = {32 + i: g for i, g in enumerate(hershey[:95])}
    strokes[0xF8] = degree_glyph()
    emit_strokes(strokes)
    if shutil.which("clang-format"):
        names = ["cp437.h", "font8x8.h", "font8x16.h", "stroke_font.h"]
        subprocess.run(["clang-format", "-i"] + [os.path.join(OUT_DIR, n) for n in names], check=True)
    print("8x8 from unifont: %s" % [hex(c) for c, s in enumerate(s8) if s == "unifont"], file=sys.stderr)
    print("8x16 from unifont: %s" % [hex(c) for c, s in enumerate(s16) if s == "unifont"], file=sys.stderr)


if __name__ == "__main__":
    main()
