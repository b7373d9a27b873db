// Text on the graphics screen: font 0 draws the 8x8 code page 437 bitmaps
// (character size n gives 8n x 8n cells), font 1 the stroked triplex glyphs
// scaled by the user size. Every outTextXY is also written to the trace.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/fonts/font8x8.h"
#include "platform/fonts/stroke_font.h"
#include "platform/graphics_device_state.h"
#include "platform/graphics_recording.h"
#include "platform/trace.h"

namespace plat::gfx {

using detail::device;

namespace {

// The stroked font's design size: pixels per font unit at user size 1/1.
// A line of it is 32 units (20 pixels) high, so that the size 2/3 reads
// about 13 pixels and the size 7/2 puts an 8-letter title some 300 pixels
// across.
constexpr double kStrokePixelsPerUnit = 0.625;

int bitmapScale() {
    return device.text.charSize < 1 ? 1 : device.text.charSize;
}

// Largest pixel scale of the stroked font: letters some 1600 pixels high,
// beyond any screen, so that an absurd user size cannot stall the drawing.
constexpr double kMaxStrokeScale = 50.0;

// Pixel scale of the stroked font across and down.
double strokeScale(int16_t mult, int16_t div) {
    const detail::TextStyle& t = device.text;
    double scale =
        t.charSize > 0 ? kStrokePixelsPerUnit * t.charSize / 4.0 : kStrokePixelsPerUnit * mult / div;
    return std::min(scale, kMaxStrokeScale);
}
double strokeScaleX() {
    return strokeScale(device.text.multX, device.text.divX);
}
double strokeScaleY() {
    return strokeScale(device.text.multY, device.text.divY);
}

double strokeAdvanceUnits(const char* text) {
    double units = 0;
    for (const char* p = text; *p; ++p) {
        const fonts::StrokeGlyph& g = fonts::kStrokeGlyphs[static_cast<unsigned char>(*p)];
        units += g.right - g.left;
    }
    return units;
}

// A character of size 1 that lies wholly where it may be drawn goes into
// the text record (at screen coordinates).
void recordGlyph(int x, int y, unsigned char code, int colour) {
    const int sx = device.view.left + x, sy = device.view.top + y;
    if (!detail::drawable(sx, sy) || !detail::drawable(sx + 7, sy + 7)) return;
    TextRecordEntry entry;
    entry.kind = TextRecordKind::Glyph;
    entry.code = code;
    entry.colour = uint8_t(colour & device.pixelMask);
    entry.left = int16_t(sx);
    entry.top = int16_t(sy);
    entry.right = int16_t(sx + 7);
    entry.bottom = int16_t(sy + 7);
    detail::recordText(entry);
}

// One letter's pixels at (x, y), scale times the bitmap's size.
void drawLetter(int x, int y, unsigned char code, int scale, int colour) {
    const uint8_t* rows = fonts::kFont8x8[code];
    for (int row = 0; row < 8 * scale; ++row) {
        uint8_t bits = rows[row / scale];
        if (!bits) continue;
        for (int column = 0; column < 8 * scale; ++column) {
            if (bits & (0x80 >> (column / scale))) detail::plot(x + column, y + row, colour, false);
        }
    }
}

void drawBitmapText(int x, int y, const char* text, int colour) {
    int scale = bitmapScale();
    if (scale == 1)
        for (const char* p = text; *p; ++p)
            recordGlyph(x + 8 * int(p - text), y, static_cast<unsigned char>(*p), colour);
    for (const char* p = text; *p; ++p, x += 8 * scale)
        drawLetter(x, y, static_cast<unsigned char>(*p), scale, colour);
}

// Down, the glyph cell's rows map onto the text height's pixel rows.
void drawStrokedText(int x, int y, const char* text, int colour) {
    const int height = int(std::lround((kStrokeBottomUnits - kStrokeTopUnits) * strokeScaleY()));
    detail::StrokeTextDraw draw;
    draw.left = x, draw.top = y;
    draw.viewLeft = device.view.left, draw.viewTop = device.view.top;
    draw.screenWidth = device.width;
    draw.scaleX = strokeScaleX();
    draw.scaleY = double(std::max(height - 1, 0)) / (kStrokeBottomUnits - kStrokeTopUnits);
    draw.text = text;
    detail::drawStrokeText(draw, colour);
}

void traceText(int x, int y, const char* text) {
    if (!plat::trace::enabled()) return;
    // The size as asked: the user size, or a character size n as n/1.
    const detail::TextStyle& t = device.text;
    bool userSize = t.charSize == kUserCharSize;
    int mult = userSize ? t.multX : t.charSize, div = userSize ? t.divX : 1;
    plat::trace::event("text\t%d\t%d\t%d\t%d\t%d\t%d/%d\t%d\t%s", x, y, t.horizontal, t.vertical, t.font,
                       mult, div, device.colour, text);
}

}  // namespace

void setTextJustify(int16_t horizontal, int16_t vertical) {
    if (horizontal < kLeftText || horizontal > kRightText || vertical < kBottomText || vertical > kTopText) {
        device.result = kGeneralError;
        return;
    }
    device.text.horizontal = horizontal;
    device.text.vertical = vertical;
}

void setTextStyle(int16_t font, int16_t direction, int16_t charSize) {
    if (font != kBitmapFont && font != kTriplexFont) {
        device.result = kInvalidFontNumber;
        return;
    }
    device.text.font = font;
    device.text.direction = kHorizontal;  // only horizontal text is drawn
    (void)direction;
    device.text.charSize = charSize < 0 ? 1 : (charSize > 10 ? 10 : charSize);
}

void setUserCharSize(int16_t multX, int16_t divX, int16_t multY, int16_t divY) {
    auto positive = [](int16_t v) { return v > 0 ? v : int16_t(1); };
    device.text.multX = positive(multX), device.text.divX = positive(divX);
    device.text.multY = positive(multY), device.text.divY = positive(divY);
}

int16_t textWidth(const char* text) {
    if (!text) return 0;
    if (device.text.font == kBitmapFont) return int16_t(std::strlen(text) * 8 * size_t(bitmapScale()));
    return int16_t(std::lround(strokeAdvanceUnits(text) * strokeScaleX()));
}

int16_t textHeight(const char* text) {
    if (!text) return 0;
    if (device.text.font == kBitmapFont) return int16_t(8 * bitmapScale());
    return int16_t(std::lround((kStrokeBottomUnits - kStrokeTopUnits) * strokeScaleY()));
}

// (x, y) is the text's left, centre or right and its bottom, centre or top
// as the justification says; left and top name the first pixel column and
// row, right and bottom the last.
namespace {

// The first pixel column and row of a text drawn at (x, y) with the current
// justification.
void textCorner(int16_t x, int16_t y, const char* text, int& left, int& top) {
    const int width = textWidth(text), height = textHeight(text);
    left = x, top = y;
    if (device.text.horizontal == kCentreText) left = x - width / 2;
    if (device.text.horizontal == kRightText) left = x - width + 1;
    if (device.text.vertical == 1) top = y - height / 2;
    if (device.text.vertical == kBottomText) top = y - height + 1;
}

// True when every pixel that the letter sets at (x, y) already holds colour.
bool letterStands(int x, int y, unsigned char code, int colour) {
    const uint8_t* rows = fonts::kFont8x8[code];
    const int sx = device.view.left + x, sy = device.view.top + y;
    const uint8_t want = uint8_t(colour & device.pixelMask);
    for (int row = 0; row < 8; ++row) {
        const uint8_t* pixels = &device.pixels[size_t(sy + row) * size_t(device.width) + size_t(sx)];
        for (unsigned bits = rows[row]; bits; bits &= bits - 1)
            if (pixels[7 - std::countr_zero(bits)] != want) return false;
    }
    return true;
}

// True when the two texts can be redrawn cell by cell: bitmap letters of
// size 1 in cells that do not overlap, wholly drawable, not recorded as shapes.
bool redrawsByCell(int left, int top, const char* oldText, const char* newText) {
    if (device.text.font != kBitmapFont || bitmapScale() != 1 || detail::recordingShapes()) return false;
    const size_t length = std::strlen(newText);
    if (length == 0 || std::strlen(oldText) != length) return false;
    const int sx = device.view.left + left, sy = device.view.top + top;
    return detail::drawable(sx, sy) && detail::drawable(sx + 8 * int(length) - 1, sy + 7);
}

}  // namespace

void redrawTextXY(int16_t x, int16_t y, const char* oldText, int16_t eraseColour, const char* newText,
                  int16_t colour) {
    if (!oldText || !newText) return;
    int left = 0, top = 0;
    textCorner(x, y, newText, left, top);
    if (!redrawsByCell(left, top, oldText, newText)) {
        setColour(eraseColour);
        outTextXY(x, y, oldText);
        setColour(colour);
        outTextXY(x, y, newText);
        return;
    }
    setColour(eraseColour);
    traceText(device.view.left + x, device.view.top + y, oldText);
    setColour(colour);
    traceText(device.view.left + x, device.view.top + y, newText);
    const size_t length = std::strlen(newText);
    for (size_t i = 0; i < length; ++i) recordGlyph(left + 8 * int(i), top, uint8_t(oldText[i]), eraseColour);
    for (size_t i = 0; i < length; ++i) recordGlyph(left + 8 * int(i), top, uint8_t(newText[i]), colour);
    // The cells do not overlap, so erasing and drawing cell by cell leaves
    // what erasing the whole line and drawing the whole line leaves.
    for (size_t i = 0; i < length; ++i) {
        const int cellX = left + 8 * int(i);
        const uint8_t was = uint8_t(oldText[i]), next = uint8_t(newText[i]);
        if (was == next && letterStands(cellX, top, next, colour)) continue;
        drawLetter(cellX, top, was, 1, eraseColour);
        drawLetter(cellX, top, next, 1, colour);
    }
    detail::changed();
}

void outTextXY(int16_t x, int16_t y, const char* text) {
    if (!text) return;
    traceText(device.view.left + x, device.view.top + y, text);
    int width = textWidth(text), height = textHeight(text);
    int left = 0, top = 0;
    textCorner(x, y, text, left, top);
    std::optional<detail::ShapeScope> recorded;
    if (detail::recordingShapes()) {
        RecordedShape shape;
        shape.kind = ShapeKind::Text;
        shape.x1 = device.view.left + left, shape.y1 = device.view.top + top;
        shape.x2 = shape.x1 + width - 1, shape.y2 = shape.y1 + height - 1;
        shape.colour = device.colour & device.pixelMask;
        shape.font = device.text.font;
        if (shape.font != kBitmapFont) {
            shape.strokeScaleX = strokeScaleX();
            shape.strokeScaleY = double(std::max(height - 1, 0)) / (kStrokeBottomUnits - kStrokeTopUnits);
        }
        shape.text = text;
        recorded.emplace(shape);
    }
    if (device.text.font == kBitmapFont) {
        drawBitmapText(left, top, text, device.colour);
    } else {
        drawStrokedText(left, top, text, device.colour);
    }
    detail::changed();
}

}  // namespace plat::gfx
