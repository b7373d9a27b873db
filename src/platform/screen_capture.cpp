/*
 * Turns the current screen into a palette image or UTF-8 text and writes either to a file. An
 * image copies the graphics surface when a usable one is open; otherwise the text cells are drawn
 * glyph by glyph into a buffer of colour indices, with the cursor on top if asked for. A text dump
 * reads the cells directly, even while graphics are open. No state is kept here between calls.
 */
#include "platform/screen_capture.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "platform/cp437_text.h"
#include "platform/fonts/font8x16.h"
#include "platform/graphics_device.h"
#include "platform/text_palette.h"
#include "platform/text_screen.h"
#include "platform/whole_file.h"

namespace plat::capture {

namespace {

constexpr int kCursorShapeHidden = 0x20;

// The attribute holds the foreground in bits 0 to 3, the background in bits 4 to 6 and blink in
// bit 7: 0x9E is colour 14 on 1, blinking. In the hidden phase the cell is filled with its
// background.
void drawCell(uint8_t* pixels, int column, int row, text::Cell cell, bool blinkVisible) {
    const uint8_t foreground = cell.attribute & 0x0F;
    const uint8_t background = (cell.attribute >> 4) & 0x07;
    const bool hidden = (cell.attribute & 0x80) != 0 && !blinkVisible;
    const uint8_t* glyph = fonts::kFont8x16[cell.character];
    for (int line = 0; line < kGlyphHeight; ++line) {
        const uint8_t bits = hidden ? 0 : glyph[line];
        uint8_t* out = pixels + (row * kGlyphHeight + line) * kTextPixelWidth + column * kGlyphWidth;
        // The high bit of a glyph byte is the leftmost pixel.
        for (int x = 0; x < kGlyphWidth; ++x) out[x] = ((bits >> (7 - x)) & 1) ? foreground : background;
    }
}

// The cursor: scan lines start..end of the cell in its foreground colour.
// The shape counts the 8 lines of the character box; a 16-line cell shows
// each shape line twice.
void drawCursor(uint8_t* pixels) {
    int start = 0, end = 0;
    text::cursorShape(start, end);
    if ((start & kCursorShapeHidden) != 0 || start > end) return;
    int column = 0, row = 0;
    text::cursorPosition(column, row);
    // The position counts from 1. This check must come before the cell lookup and the drawing,
    // which would otherwise leave their buffers.
    if (column < 1 || column > text::kColumns || row < 1 || row > text::kRows) return;
    const text::Cell cell = text::cells()[(row - 1) * text::kColumns + (column - 1)];
    const uint8_t colour = cell.attribute & 0x0F;
    const int first = std::min(start, 7) * 2, last = std::min(end, 7) * 2 + 1;
    for (int line = first; line <= last; ++line) {
        uint8_t* out =
            pixels + ((row - 1) * kGlyphHeight + line) * kTextPixelWidth + (column - 1) * kGlyphWidth;
        for (int x = 0; x < kGlyphWidth; ++x) out[x] = colour;
    }
}

bool writeText(const std::string& path, const std::string& content, std::string& error) {
    return writeWholeFile(path, content.data(), content.size(), error);
}

}  // namespace

// pixels must have room for kTextPixelWidth * kTextPixelHeight bytes. The cursor comes last
// because drawing its cell would overwrite it.
void renderTextScreen(uint8_t* pixels, const TextLook& look) {
    const text::Cell* cells = text::cells();
    for (int row = 0; row < text::kRows; ++row)
        for (int column = 0; column < text::kColumns; ++column)
            drawCell(pixels, column, row, cells[row * text::kColumns + column], look.blinkVisible);
    if (look.cursorVisible) drawCursor(pixels);
}

// Looks at the attribute alone, so a blinking space counts too.
bool textScreenBlinks() {
    const text::Cell* cells = text::cells();
    for (int i = 0; i < text::kColumns * text::kRows; ++i)
        if ((cells[i].attribute & 0x80) != 0) return true;
    return false;
}

png::IndexedImage captureScreen() {
    png::IndexedImage image;
    if (gfx::isOpen()) {
        const gfx::Surface surface = gfx::surface();
        // An open device without pixels or size falls through to the text screen.
        if (surface.pixels != nullptr && surface.width > 0 && surface.height > 0) {
            image.width = surface.width;
            image.height = surface.height;
            image.pixels.assign(surface.pixels,
                                surface.pixels + static_cast<size_t>(surface.width) * surface.height);
            // Keeps the palette within the 1 to 256 entries that png::encode accepts.
            const int colours = std::clamp(surface.colours, 1, 256);
            image.paletteRgb.assign(surface.paletteRgb, surface.paletteRgb + colours * 3);
            return image;
        }
    }
    image.width = kTextPixelWidth;
    image.height = kTextPixelHeight;
    image.pixels.resize(static_cast<size_t>(kTextPixelWidth) * kTextPixelHeight);
    renderTextScreen(image.pixels.data(), TextLook{});
    image.paletteRgb.assign(std::begin(text::kTextPaletteRgb), std::end(text::kTextPaletteRgb));
    return image;
}

std::string textScreenUtf8() {
    std::string out;
    const text::Cell* cells = text::cells();
    for (int row = 0; row < text::kRows; ++row) {
        std::string line;
        for (int column = 0; column < text::kColumns; ++column)
            cp437::appendCharacter(line, cells[row * text::kColumns + column].character);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        // A blank row still adds its newline, so line numbers in the dump match screen rows.
        out += line;
        out += '\n';
    }
    return out;
}

bool writeSnap(const std::string& path, std::string& error) {
    return png::writeFile(path, captureScreen(), error);
}

bool writeDump(const std::string& path, std::string& error) {
    return writeText(path, textScreenUtf8(), error);
}

}  // namespace plat::capture
