// The characters of the graphics screen kept from the device's text record:
// each frame takes the entries drawn since the last one (characters drawn,
// areas cleared or put back) and checks the characters it knows against the
// pixels, so that a frame costs what was drawn rather than a search of the
// whole screen. The answer is the one the search would give: a character is
// reported only where the square shows it now. The stroked texts, which no
// search finds, are kept from the record the same way.
#include <algorithm>

#include "platform/backends/terminal/terminal_picture.h"
#include "platform/graphics_device.h"

namespace plat::term {

namespace {

constexpr int kSize = 8;
constexpr int kMaxSpoiltStrokePixels = 2;  // stars drawn over a stroked text that leave it readable

uint32_t keyOf(int x, int y) {
    return (uint32_t(y) << 16) | uint32_t(x);
}

// Drops the characters whose squares meet the area (overlapping: any pixel
// in common; else only those lying wholly inside).
void dropIn(GlyphTracker& t, int left, int top, int right, int bottom, bool overlapping) {
    const int reach = kSize - 1;
    const int x0 = overlapping ? left - reach : left, x1 = overlapping ? right : right - reach;
    const int y0 = overlapping ? top - reach : top, y1 = overlapping ? bottom : bottom - reach;
    if (x1 < 0 || y1 < 0 || x0 > x1 || y0 > y1) return;
    for (int y = std::max(0, y0); y <= y1; ++y)
        t.glyphs.erase(t.glyphs.lower_bound(keyOf(std::max(0, x0), y)), t.glyphs.upper_bound(keyOf(x1, y)));
}

void takeGlyph(GlyphTracker& t, const gfx::TextRecordEntry& e) {
    // A character drawn over others leaves none of them whole.
    dropIn(t, e.left, e.top, e.right, e.bottom, true);
    const int code = bitmapFontCode(e.code);
    if (code < 0 || e.colour == 0) return;  // a space, or a glyph in black: nothing to show
    t.glyphs[keyOf(e.left, e.top)] = FoundGlyph{e.left, e.top, uint8_t(code), e.colour};
}

// An area put back from a saved image may hold any text: searched again.
void takeReplaced(GlyphTracker& t, const Picture& picture, const gfx::TextRecordEntry& e) {
    dropIn(t, e.left, e.top, e.right, e.bottom, true);
    t.scratch.clear();
    findBitmapTextIn(picture, e.left - (kSize - 1), e.top - (kSize - 1), e.right, e.bottom, t.scratch);
    for (const FoundGlyph& g : t.scratch) t.glyphs[keyOf(g.x, g.y)] = g;
}

void searchWhole(GlyphTracker& t, const Picture& picture) {
    t.glyphs.clear();
    findBitmapText(picture, t.scratch);
    for (const FoundGlyph& g : t.scratch) t.glyphs[keyOf(g.x, g.y)] = g;
    t.width = picture.width;
    t.height = picture.height;
    t.known = true;
}

bool boxesMeet(const StrokeText& text, const gfx::TextRecordEntry& e) {
    return text.left <= e.right && e.left <= text.right && text.top <= e.bottom && e.top <= text.bottom;
}

// A stroked text drawn over others leaves none of them whole. One in black,
// or too tall to be written as characters, is not kept.
void takeStrokeText(GlyphTracker& t, uint64_t number, const gfx::TextRecordEntry& e) {
    std::erase_if(t.strokeTexts, [&e](const StrokeText& text) { return boxesMeet(text, e); });
    if (e.colour == 0 || e.bottom - e.top + 1 > kMaxStrokeTextPixels) return;
    StrokeText text{e.left, e.top, e.right, e.bottom, e.colour, {}, {}};
    if (gfx::strokeTextEntry(number, text.text, text.pixels)) t.strokeTexts.push_back(std::move(text));
}

// The stroked texts of the entries the record still keeps from number from
// on, when the others are lost (or before the first frame): texts drawn over
// are found out by their pixels.
void takeKeptStrokeTexts(GlyphTracker& t, uint64_t from) {
    const uint64_t end = gfx::textRecordEnd();
    for (uint64_t number = std::max(from, end - std::min(end, gfx::kTextRecordSize)); number < end;
         ++number) {
        gfx::TextRecordEntry e;
        if (!gfx::textRecordEntry(number, e)) continue;
        if (e.kind == gfx::TextRecordKind::Reset) t.strokeTexts.clear();
        if (e.kind == gfx::TextRecordKind::StrokeText) takeStrokeText(t, number, e);
    }
}

// Takes the record's entries since the last frame; false when some of them
// are no longer kept.
bool takeRecord(GlyphTracker& t, const Picture& picture) {
    const uint64_t end = gfx::textRecordEnd();
    for (; t.next < end; ++t.next) {
        gfx::TextRecordEntry e;
        if (!gfx::textRecordEntry(t.next, e)) return false;
        switch (e.kind) {
            case gfx::TextRecordKind::StrokeText:
                takeStrokeText(t, t.next, e);
                break;
            case gfx::TextRecordKind::Glyph:
                takeGlyph(t, e);
                break;
            case gfx::TextRecordKind::Cleared:
                dropIn(t, e.left, e.top, e.right, e.bottom, false);
                break;
            case gfx::TextRecordKind::Replaced:
                takeReplaced(t, picture, e);
                break;
            case gfx::TextRecordKind::Reset:
                t.glyphs.clear();
                t.strokeTexts.clear();
                break;
        }
    }
    return true;
}

}  // namespace

void trackBitmapText(GlyphTracker& tracker, const Picture& picture, std::vector<FoundGlyph>& out) {
    out.clear();
    const bool sameScreen = tracker.width == picture.width && tracker.height == picture.height;
    if (!sameScreen) tracker.strokeTexts.clear();
    if (!tracker.known || !sameScreen || !takeRecord(tracker, picture)) {
        takeKeptStrokeTexts(tracker, tracker.next);
        tracker.next = gfx::textRecordEnd();
        searchWhole(tracker, picture);
    }
    // Characters drawn over by lines or symbols are not shown while they are
    // spoilt, but kept: an exclusive-or symbol moving on gives them back.
    for (const auto& [key, glyph] : tracker.glyphs)
        if (recordedGlyphStands(picture, glyph)) out.push_back(glyph);
    if (tracker.glyphs.size() > gfx::kTextRecordSize) {
        tracker.glyphs.clear();
        for (const FoundGlyph& g : out) tracker.glyphs[keyOf(g.x, g.y)] = g;
    }
    // Stroked texts cleared away are kept like characters, but not beyond
    // what the record keeps of them.
    if (tracker.strokeTexts.size() > gfx::kStrokeTextsKept)
        std::erase_if(tracker.strokeTexts,
                      [&picture](const StrokeText& text) { return !strokeTextStands(picture, text); });
}

bool strokeTextStands(const Picture& picture, const StrokeText& text) {
    const size_t size = static_cast<size_t>(picture.width) * picture.height;
    int spoilt = 0;
    for (const uint32_t at : text.pixels)
        if (at >= size || (picture.pixels[at] != text.colour && ++spoilt > kMaxSpoiltStrokePixels))
            return false;
    return !text.pixels.empty();
}

}  // namespace plat::term
