// A PNG reader for the tests through libpng: the image as written, its
// palette and one palette index a pixel, without any expansion.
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

}  // namespace pngtest
