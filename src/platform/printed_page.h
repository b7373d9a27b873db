// The paper a print job makes: the ESC/P 8-pin commands of the screen print
// (ESC L graphics at 120 dots an inch, ESC 3 line spacing, CR, LF, FF) struck
// dot by dot, for hosts that offer the print as a picture (the web page).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/png_writer.h"

namespace plat::print {

// Dots across: two picture columns for each graphics column (240 an inch);
// down: one picture row for each 1/216 inch, a pin's dot three rows tall
// (the pins stand 1/72 inch apart), so the picture's pixels are near square.
constexpr int kColumnsPerDot = 2;
constexpr int kRowsPerPin = 3;

struct PrintedPage {
    int width = 0, height = 0;
    std::vector<uint8_t> strikes;  // width * height, row by row: how often each spot was struck
};

// The page of the job's bytes up to its form feed; false for bytes that are
// no such job (another command, a graphics line cut short, no dot at all).
bool readPrintJob(const uint8_t* bytes, size_t size, PrintedPage& page);
// The page as a picture: white paper, one strike light grey, two grey, three
// or more black.
png::IndexedImage pageImage(const PrintedPage& page);

}  // namespace plat::print
