// A PNG encoder for indexed-colour screens: 8 bits a pixel with the palette
// in a PLTE chunk, the image data deflated (fixed Huffman codes with LZ77
// matches) in a zlib stream with its Adler-32, each chunk with its CRC-32.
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

// The building blocks, for tests and other writers.
uint32_t crc32(const uint8_t* data, size_t length, uint32_t crc = 0);
uint32_t adler32(const uint8_t* data, size_t length);
std::vector<uint8_t> zlibCompress(const std::vector<uint8_t>& data);

}  // namespace plat::png
