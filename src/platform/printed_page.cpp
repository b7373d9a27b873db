/*
 * Replays a print job as a moving head and turns the result into a picture. Reading takes two
 * passes: the commands first move the head and collect dots, then the farthest dots set the page
 * size and each dot is painted as a small block. Strike counts serve directly as palette indices
 * when the page becomes an image.
 */
#include "platform/printed_page.h"

#include <algorithm>

namespace plat::print {

namespace {

constexpr uint8_t kEsc = 0x1B, kCarriageReturn = 0x0D, kLineFeed = 0x0A, kFormFeed = 0x0C;
constexpr uint8_t kProbe = 0x02;     // the print's question whether the printer answers: no ink
constexpr int kDefaultSpacing = 36;  // 1/6 inch in 1/216 inch
constexpr int kPins = 8;
constexpr uint8_t kStrikeLevels = 3;

struct Dot {
    int column, row;  // graphics column, 1/216 inch from the top
};

struct Head {
    int column = 0, row = 0, spacing = kDefaultSpacing;
    std::vector<Dot> dots;
};

// ESC L n1 n2 and its n bytes at `at` (past the ESC); false when cut short.
bool strikeGraphics(const uint8_t* bytes, size_t size, size_t& at, Head& head) {
    if (at + 3 > size) return false;
    // Low byte first: 0xC0 then 0x03 gives 192 + 768 = 960 columns.
    const size_t count = bytes[at + 1] | size_t{bytes[at + 2]} << 8;
    at += 3;
    if (at + count > size) return false;
    // The top bit is the top pin: 0x81 puts dots at head.row and head.row + 21.
    for (size_t i = 0; i < count; ++i)
        for (int pin = 0; pin < kPins; ++pin)
            if ((bytes[at + i] & (0x80 >> pin)) != 0)
                head.dots.push_back({head.column + static_cast<int>(i), head.row + pin * kRowsPerPin});
    // The head stays past the last column, so another graphics command without a carriage return
    // continues the line.
    head.column += static_cast<int>(count);
    at += count;
    return true;
}

// One command at `at`; false for one the screen print never sends.
bool strikeCommand(const uint8_t* bytes, size_t size, size_t& at, Head& head) {
    const uint8_t byte = bytes[at++];
    if (byte == kProbe) {
    } else if (byte == kCarriageReturn) {
        head.column = 0;
    } else if (byte == kLineFeed) {
        head.row += head.spacing;
    } else if (byte == kEsc && at < size && bytes[at] == 'L') {
        return strikeGraphics(bytes, size, at, head);
    } else if (byte == kEsc && at + 1 < size && bytes[at] == '3') {
        // In 1/216 inch: a spacing of 24 makes lines of eight pins, three rows each, meet without
        // a gap.
        head.spacing = bytes[at + 1];
        at += 2;
    } else {
        return false;
    }
    return true;
}

}  // namespace

// The page is left untouched on failure. Bytes after the form feed are ignored, and a job without
// one is read to its end.
bool readPrintJob(const uint8_t* bytes, size_t size, PrintedPage& page) {
    Head head;
    size_t at = 0;
    while (at < size && bytes[at] != kFormFeed)
        if (!strikeCommand(bytes, size, at, head)) return false;
    if (head.dots.empty()) return false;
    int columns = 0, rows = 0;
    for (const Dot& d : head.dots) {
        columns = std::max(columns, d.column + 1);
        rows = std::max(rows, d.row + kRowsPerPin);
    }
    page.width = columns * kColumnsPerDot;
    page.height = rows;
    page.strikes.assign(static_cast<size_t>(page.width) * page.height, 0);
    for (const Dot& d : head.dots)
        for (int r = 0; r < kRowsPerPin; ++r)
            for (int c = 0; c < kColumnsPerDot; ++c) {
                // A dot at column 5, row 24 fills columns 10 and 11 of rows 24 to 26.
                uint8_t& spot = page.strikes[static_cast<size_t>(d.row + r) * page.width +
                                             static_cast<size_t>(d.column * kColumnsPerDot + c)];
                // The cap keeps the count within the four palette entries of pageImage.
                spot = static_cast<uint8_t>(std::min<int>(spot + 1, kStrikeLevels));
            }
    return true;
}

png::IndexedImage pageImage(const PrintedPage& page) {
    png::IndexedImage image;
    image.width = page.width;
    image.height = page.height;
    image.pixels = page.strikes;
    image.paletteRgb = {255, 255, 255, 170, 170, 170, 85, 85, 85, 0, 0, 0};
    return image;
}

}  // namespace plat::print
