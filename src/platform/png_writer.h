// A PNG encoder for indexed-colour screens, through libpng: 8 bits a pixel
// with the palette in a PLTE chunk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat::png {

struct IndexedImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;      // width * height palette indices, row by row
    std::vector<uint8_t> paletteRgb;  // r, g, b per entry (1..256 entries)
};

// The PNG file of the image; empty when the image is malformed (no pixels,
// a pixel count that does not match, or an empty or oversized palette).
// Entries are added to a palette too short for the largest index (as black)
// so that the file is always valid.
std::vector<uint8_t> encode(const IndexedImage& image);
bool writeFile(const std::string& path, const IndexedImage& image, std::string& error);

}  // namespace plat::png
