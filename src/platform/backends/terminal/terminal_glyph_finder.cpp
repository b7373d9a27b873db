// Finding the characters of the 8x8 bitmap font in the framebuffer. Every
// 8x8 square is read as a mask of its non-zero pixels and looked up among the
// font's glyphs; a match in one colour is a character. The masks of the rows
// are computed once for each pixel, so that a frame costs a few passes over
// the framebuffer.
#include <algorithm>
#include <bit>
#include <unordered_map>

#include "platform/backends/terminal/terminal_picture.h"
#include "platform/fonts/font8x8.h"

namespace plat::term {

namespace {

constexpr int kSize = 8;
constexpr int kMinGlyphPixels = 2;
constexpr int kMaxStrayPixels = 2;  // stars beside a drawn character that leave it readable

bool lookedFor(int code) {
    if (code < 0x21 || code == 0x7F || code == 0xFF) return false;
    if (code < 0x80) return true;
    return code < 0xB0 || code >= 0xE0;  // not the block and line graphics
}

uint64_t glyphKey(int code) {
    uint64_t key = 0;
    for (int row = 0; row < kSize; ++row) key = (key << 8) | fonts::kFont8x8[code][row];
    return key;
}

// The looked-for glyphs by their masks; a mask that two glyphs share names the first.
const std::unordered_map<uint64_t, uint8_t>& glyphsByMask() {
    static const std::unordered_map<uint64_t, uint8_t> table = [] {
        std::unordered_map<uint64_t, uint8_t> t;
        for (int code = 0; code < 256; ++code) {
            const uint64_t key = glyphKey(code);
            if (lookedFor(code) && std::popcount(key) >= kMinGlyphPixels) t.emplace(key, uint8_t(code));
        }
        return t;
    }();
    return table;
}

// For each pixel of the rows top..bottom, the 8 pixels from it rightwards as
// bits (bit 7 the pixel itself), for the columns up to lastColumn; row y of
// the picture is row y - top of the masks.
void rowMasks(const Picture& picture, int top, int bottom, int lastColumn, std::vector<uint8_t>& masks) {
    const int w = picture.width;
    masks.assign(static_cast<size_t>(w) * (bottom - top + 1), 0);
    for (int y = top; y <= bottom; ++y) {
        const uint8_t* row = picture.pixels + static_cast<size_t>(y) * w;
        uint8_t* out = masks.data() + static_cast<size_t>(y - top) * w;
        unsigned bits = 0;
        for (int x = std::min(w - 1, lastColumn + kSize - 1); x >= 0; --x) {
            bits = (bits >> 1) | (row[x] != 0 ? 0x80u : 0u);
            out[x] = static_cast<uint8_t>(bits);
        }
    }
}

// The square's mask without its lone pixels (no set neighbour among the
// eight around), which are stars next to a character rather than part of it.
uint64_t withoutLonePixels(uint64_t key) {
    const uint64_t left = (key >> 1) & 0x7F7F7F7F7F7F7F7Full;   // each pixel's left neighbour
    const uint64_t right = (key << 1) & 0xFEFEFEFEFEFEFEFEull;  // and right one
    const uint64_t row = key | left | right;
    const uint64_t neighbours = left | right | (row >> 8) | (row << 8);
    return key & neighbours;
}

// The one colour of the set pixels of a glyph at (x, y), or -1 when they differ.
int singleColour(const Picture& picture, int x, int y, uint64_t key) {
    int colour = -1;
    for (int row = 0; row < kSize; ++row) {
        const uint8_t bits = uint8_t(key >> (8 * (kSize - 1 - row)));
        const uint8_t* pixels = picture.pixels + static_cast<size_t>(y + row) * picture.width + x;
        for (int column = 0; column < kSize; ++column) {
            if ((bits & (0x80 >> column)) == 0) continue;
            if (colour < 0) colour = pixels[column];
            if (pixels[column] != colour) return -1;
        }
    }
    return colour;
}

// The mask of the non-zero pixels of the square at (x, y), row by row from the top.
uint64_t squareKey(const Picture& picture, int x, int y) {
    uint64_t key = 0;
    for (int row = 0; row < kSize; ++row) {
        const uint8_t* pixels = picture.pixels + static_cast<size_t>(y + row) * picture.width + x;
        unsigned bits = 0;
        for (int column = 0; column < kSize; ++column) bits = (bits << 1) | (pixels[column] != 0 ? 1u : 0u);
        key = (key << 8) | bits;
    }
    return key;
}

// The character that the square at (x, y) with mask key shows: its glyph
// alone, or with lone pixels (stars) beside it, in one colour.
bool matchSquare(const Picture& picture, int x, int y, uint64_t key, FoundGlyph& found) {
    if (key == 0) return false;
    const auto& glyphs = glyphsByMask();
    auto match = glyphs.find(key);
    if (match == glyphs.end()) {
        key = withoutLonePixels(key);
        match = glyphs.find(key);
        if (match == glyphs.end()) return false;
    }
    const int colour = singleColour(picture, x, y, key);
    if (colour <= 0) return false;
    found = FoundGlyph{x, y, match->second, uint8_t(colour)};
    return true;
}

}  // namespace

void findBitmapTextIn(const Picture& picture, int left, int top, int right, int bottom,
                      std::vector<FoundGlyph>& out) {
    if (picture.pixels == nullptr || picture.width < kSize || picture.height < kSize) return;
    left = std::max(left, 0), top = std::max(top, 0);
    right = std::min(right, picture.width - kSize), bottom = std::min(bottom, picture.height - kSize);
    if (left > right || top > bottom) return;
    static thread_local std::vector<uint8_t> masks;
    rowMasks(picture, top, bottom + kSize - 1, right, masks);
    const int w = picture.width;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            uint64_t key = 0;
            for (int row = 0; row < kSize; ++row)
                key = (key << 8) | masks[static_cast<size_t>(y - top + row) * w + x];
            FoundGlyph found;
            if (matchSquare(picture, x, y, key, found)) out.push_back(found);
        }
    }
}

void findBitmapText(const Picture& picture, std::vector<FoundGlyph>& out) {
    out.clear();
    findBitmapTextIn(picture, 0, 0, picture.width - kSize, picture.height - kSize, out);
}

bool recordedGlyphStands(const Picture& picture, const FoundGlyph& recorded) {
    const int x = recorded.x, y = recorded.y;
    if (picture.pixels == nullptr || x < 0 || y < 0 || x + kSize > picture.width ||
        y + kSize > picture.height)
        return false;
    const uint64_t key = squareKey(picture, x, y);
    const uint64_t glyph = glyphKey(recorded.code);
    if ((key & glyph) != glyph || std::popcount(key & ~glyph) > kMaxStrayPixels) return false;
    return singleColour(picture, x, y, glyph) == recorded.colour;
}

int bitmapFontCode(uint8_t code) {
    const uint64_t key = glyphKey(code);
    const auto& glyphs = glyphsByMask();
    const auto match = glyphs.find(key);
    return match == glyphs.end() ? -1 : match->second;
}

uint64_t bitmapGlyphMask(uint8_t code) {
    return glyphKey(code);
}

namespace {

constexpr int kMaxSpaces = 2;  // blank squares between two words of one line

constexpr int kMaxStarPixelsInASpace = 2;

// A square that can be a space between words: blank but for a star or two.
bool blankSquare(const Picture& picture, int x, int y) {
    if (x < 0 || y < 0 || x + kSize > picture.width || y + kSize > picture.height) return false;
    int set = 0;
    for (int row = 0; row < kSize; ++row) {
        const uint8_t* pixels = picture.pixels + static_cast<size_t>(y + row) * picture.width + x;
        for (int column = 0; column < kSize; ++column) set += pixels[column] != 0;
    }
    return set <= kMaxStarPixelsInASpace;
}

bool letterOrDigit(uint8_t code) {
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
           (code >= 0x80 && code < 0xB0) || (code >= 0xE0 && code < 0xF0);
}

bool isText(const TextRun& run) {
    for (const FoundGlyph& g : run.glyphs)
        if (letterOrDigit(g.code) && std::popcount(glyphKey(g.code)) >= 5) return true;
    return false;
}

// Whether the glyph continues the run: next along, or after a few blank squares.
bool continues(const Picture& picture, TextRun& run, const FoundGlyph& g) {
    const FoundGlyph& last = run.glyphs.back();
    if (g.y != last.y) return false;
    const int gap = g.x - last.x;
    if (gap == kSize) return true;
    if (gap % kSize != 0 || gap / kSize - 1 > kMaxSpaces || gap < kSize) return false;
    for (int x = last.x + kSize; x < g.x; x += kSize)
        if (!blankSquare(picture, x, g.y)) return false;
    for (int x = last.x + kSize; x < g.x; x += kSize)
        run.glyphs.push_back(FoundGlyph{x, g.y, ' ', last.colour});
    return true;
}

}  // namespace

void textRuns(const Picture& picture, const std::vector<FoundGlyph>& glyphs, std::vector<TextRun>& runs) {
    runs.clear();
    std::vector<TextRun> open;  // runs that may still grow, in the order found
    for (const FoundGlyph& g : glyphs) {
        bool joined = false;
        for (TextRun& run : open) {
            if (continues(picture, run, g)) {
                run.glyphs.push_back(g);
                joined = true;
                break;
            }
        }
        if (!joined) open.push_back(TextRun{g.x, g.y, {g}});
    }
    for (TextRun& run : open)
        if (isText(run)) runs.push_back(std::move(run));
}

}  // namespace plat::term
