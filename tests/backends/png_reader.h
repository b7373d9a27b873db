// A small PNG reader for the tests: checks the signature, every chunk's
// CRC-32 and the zlib stream's Adler-32, inflates stored and fixed-code
// blocks and undoes filter 0. Enough to read back what the writer makes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pngtest {

struct DecodedPng {
    bool ok = false;
    std::string error;
    int width = 0, height = 0, bitDepth = 0, colourType = 0;
    std::vector<uint8_t> palette;  // r, g, b per entry
    std::vector<uint8_t> pixels;   // one index a pixel
    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

DecodedPng decodePng(const std::vector<uint8_t>& file);
std::vector<uint8_t> readFileBytes(const std::string& path);
// Inflates a zlib stream; false on any fault.
bool zlibInflate(const std::vector<uint8_t>& stream, std::vector<uint8_t>& out, std::string& error);

}  // namespace pngtest
