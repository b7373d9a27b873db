// The graphics framebuffer on the terminal: scaled to the picture's place
// (a 4:3 area of the terminal), drawn as colour half-block cells by
// difference, or as a sixel image; texts of the 8x8 bitmap font are found in
// the framebuffer, and the stroked texts are taken from the graphics device's
// record, and both are written as characters, so that the time line, the
// labels and the legends stay readable in cells.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace plat::term {

struct Picture {
    int width = 0, height = 0;
    const uint8_t* pixels = nullptr;      // width * height palette indices
    const uint8_t* paletteRgb = nullptr;  // 256 entries of r, g, b
};

// Where the picture goes on the terminal, in cells (0-based origin), and its
// size in picture dots: half-block cells have one dot across and two down.
struct CellLayout {
    int originColumn = 0, originRow = 0;
    int columns = 0, rows = 0;
};
CellLayout layoutCells(int terminalColumns, int terminalRows, int pictureWidth, int pictureHeight);

// Scales indexed pixels to a width x height raster. Each target pixel takes
// the most frequent non-zero colour of the source pixels it covers (0 when
// all are 0), so that a star of one pixel stays visible at any reduction.
void scalePicture(const Picture& picture, int width, int height, std::vector<uint8_t>& out);

// A character of the 8x8 bitmap font found in the framebuffer: its top-left
// pixel, its code and colour.
struct FoundGlyph {
    int x = 0, y = 0;
    uint8_t code = 0;
    uint8_t colour = 0;
};
// Finds the characters drawn on colour 0 in one colour with the bitmap font
// at size 1 (the block and line graphics, which lines and fills would
// imitate, are not looked for), in the order of their rows and columns.
void findBitmapText(const Picture& picture, std::vector<FoundGlyph>& out);
// The same for the characters whose top-left pixel lies in left..right,
// top..bottom, appended to out.
void findBitmapTextIn(const Picture& picture, int left, int top, int right, int bottom,
                      std::vector<FoundGlyph>& out);
// Whether a character known to have been drawn still stands whole in its
// square: every pixel of its glyph set in its colour, with at most a star or
// two beside it (a line or a symbol across it sets more).
bool recordedGlyphStands(const Picture& picture, const FoundGlyph& recorded);
// The code findBitmapText names a character's glyph by (the first code with
// the same glyph), or -1 when such a glyph is not looked for.
int bitmapFontCode(uint8_t code);
// A character's glyph as 64 bits, row by row from the top, bit 7 of a row
// its leftmost pixel.
uint64_t bitmapGlyphMask(uint8_t code);

// A stroked text of the graphics device's text record: its characters, its
// colour and the screen pixels its strokes set (y * width + x).
struct StrokeText {
    int left = 0, top = 0, right = 0, bottom = 0;  // the box of its pixels
    uint8_t colour = 0;
    std::string text;
    std::vector<uint32_t> pixels;
};
// Stroked texts up to this many pixels high (the labels, legends and lines)
// are written as characters; taller ones (a title's name) span cells enough
// to be read as the picture.
constexpr int kMaxStrokeTextPixels = 32;

// The characters on the screen kept up to date from the graphics device's
// text record (what was drawn with the bitmap font, what was cleared or put
// back), in place of a search of the whole screen each frame; the screen is
// searched whole only when the record does not reach back far enough. The
// stroked texts drawn come from the record alone.
struct GlyphTracker {
    bool known = false;                     // glyphs are those of the screen up to record entry next
    uint64_t next = 0;                      // the first record entry not yet taken
    int width = 0, height = 0;              // of the screen they were found on
    std::map<uint32_t, FoundGlyph> glyphs;  // by top row, then column
    std::vector<FoundGlyph> scratch;
    std::vector<StrokeText> strokeTexts;  // in drawing order, up to those of entry next
};
// The characters the graphics device's screen (picture) shows now, as
// findBitmapText finds them, in its order; the tracker's stroked texts are
// brought up to date too.
void trackBitmapText(GlyphTracker& tracker, const Picture& picture, std::vector<FoundGlyph>& out);
// Whether a stroked text still stands in the picture: its pixels in its
// colour, but for a star or two drawn over them.
bool strokeTextStands(const Picture& picture, const StrokeText& text);

// A line of found characters: same top row, 8 pixels apart, with blank
// squares between words taken as spaces (code ' ').
struct TextRun {
    int x = 0, y = 0;
    std::vector<FoundGlyph> glyphs;
};
// The found characters as lines of text; a line without a letter or digit
// (a stretch of '_' where a line runs, a lone dot where a star is) is not text.
void textRuns(const Picture& picture, const std::vector<FoundGlyph>& glyphs, std::vector<TextRun>& runs);

// What a cell of the terminal shows: a character with colours as 0xRRGGBB.
struct TermCell {
    char32_t glyph = U' ';
    uint32_t foreground = 0, background = 0;
    bool operator==(const TermCell&) const = default;
};

enum class ColourDepth { Sixteen, Palette256, TrueColour };

struct CellPainter {
    std::vector<TermCell> shown;  // what the terminal shows of the picture; empty: unknown
    int shownColumns = 0, shownRows = 0;
    uint32_t shownForeground = ~0u, shownBackground = ~0u;  // the SGR state; ~0 unknown
    ColourDepth depth = ColourDepth::Palette256;
    bool braille = false;    // braille dots (2 x 4 a cell, one colour) in place of half blocks
    bool trackText = false;  // the picture is the graphics device's: texts from its record
    GlyphTracker tracker;
    std::vector<uint8_t> scaled;    // scratch
    std::vector<uint8_t> untexted;  // the picture without the pixels of the texts written as characters
    std::vector<FoundGlyph> glyphs;
    std::vector<TextRun> runs;
    std::vector<const StrokeText*> strokeTexts;  // the tracker's that stand, written as characters
    std::vector<TextRun> strokeRuns;             // and as lines for the cells
};
void invalidateCells(CellPainter& painter);
// The cells of the picture at a layout: half blocks ('▀' with the upper dot
// as foreground) or braille dots, with the found texts written over them;
// with trackText, the stroked texts that stand are written too, in the cells
// their lines' middles fall in, and their pixels left out of the picture.
void pictureCells(CellPainter& painter, const Picture& picture, const CellLayout& layout,
                  std::vector<TermCell>& cells);
// Appends the output that brings the terminal to the cells (laid out as the
// layout says), writing only the cells that changed.
void paintCells(CellPainter& painter, const std::vector<TermCell>& cells, const CellLayout& layout,
                std::string& out);
// The SGR colour parameters of 0xRRGGBB at a depth ("38;2;r;g;b", "38;5;n" or "91").
void appendColour(std::string& out, uint32_t rgb, bool foreground, ColourDepth depth);

// The size of the sixel image of a 4:3 picture in an area of the terminal
// (pixels), no larger than the largest image the terminal draws, its height
// a whole number of six-pixel bands.
void sixelImageSize(int areaWidth, int areaHeight, int limitWidth, int limitHeight, int& width, int& height);
// Appends a sixel image of width x height palette indices (DCS ... ST) with
// the colours of the palette it uses.
void encodeSixel(const uint8_t* pixels, int width, int height, const uint8_t* paletteRgb, std::string& out);

}  // namespace plat::term
