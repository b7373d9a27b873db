// The pictures that the end-to-end cases keep as their expected screens
// must show the views' fixed geometry: decoding them here means a picture
// made again from a broken display cannot slip in unnoticed.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A deflate reader for the stored and fixed-code blocks the program writes.
class Inflater {
  public:
    explicit Inflater(const std::vector<uint8_t>& data, size_t start) : in(data), byte(start) {}

    bool run(std::vector<uint8_t>& out) {
        for (bool last = false; !last;) {
            last = bits(1) == 1;
            const int type = bits(2);
            if (type == 0 && !stored(out)) return false;
            if (type == 1 && !fixed(out)) return false;
            if (type > 1 || failed) return false;
        }
        return !failed;
    }

  private:
    int bits(int count) {
        int value = 0;
        for (int i = 0; i < count; ++i) value |= bit() << i;
        return value;
    }
    int bit() {
        if (byte >= in.size()) {
            failed = true;
            return 0;
        }
        const int b = (in[byte] >> bitIndex) & 1;
        if (++bitIndex == 8) {
            bitIndex = 0;
            ++byte;
        }
        return b;
    }
    // Huffman codes are read from their first bit on.
    int codeBits(int count) {
        int value = 0;
        for (int i = 0; i < count; ++i) value = (value << 1) | bit();
        return value;
    }
    bool stored(std::vector<uint8_t>& out) {
        if (bitIndex) {
            bitIndex = 0;
            ++byte;
        }
        if (byte + 4 > in.size()) return false;
        const size_t length = in[byte] | (in[byte + 1] << 8);
        byte += 4;
        if (byte + length > in.size()) return false;
        out.insert(out.end(), in.begin() + static_cast<long>(byte),
                   in.begin() + static_cast<long>(byte + length));
        byte += length;
        return true;
    }
    int literalLength() {
        int code = codeBits(7);
        if (code <= 23) return 256 + code;
        code = (code << 1) | bit();
        if (code >= 0x30 && code <= 0xBF) return code - 0x30;
        if (code >= 0xC0 && code <= 0xC7) return 280 + code - 0xC0;
        code = (code << 1) | bit();
        return 144 + code - 0x190;
    }
    bool fixed(std::vector<uint8_t>& out) {
        static constexpr int kLengthBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                              31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr int kLengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                               2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        static constexpr int kDistanceBase[] = {
            1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
            193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
        for (;;) {
            const int symbol = literalLength();
            if (failed) return false;
            if (symbol < 256) {
                out.push_back(static_cast<uint8_t>(symbol));
                continue;
            }
            if (symbol == 256) return true;
            if (symbol > 285) return false;
            const int length = kLengthBase[symbol - 257] + bits(kLengthExtra[symbol - 257]);
            const int d = codeBits(5);
            if (d > 29) return false;
            const int extra = d < 4 ? 0 : d / 2 - 1;
            const size_t distance = static_cast<size_t>(kDistanceBase[d] + bits(extra));
            if (distance > out.size()) return false;
            for (int i = 0; i < length; ++i) out.push_back(out[out.size() - distance]);
        }
    }

    const std::vector<uint8_t>& in;
    size_t byte;
    int bitIndex = 0;
    bool failed = false;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // palette indices
    int at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

uint32_t bigEndian(const std::vector<uint8_t>& d, size_t at) {
    return uint32_t(d[at]) << 24 | uint32_t(d[at + 1]) << 16 | uint32_t(d[at + 2]) << 8 | d[at + 3];
}

// An 8-bit indexed PNG whose rows are unfiltered.
bool readPicture(const std::string& path, Picture& picture) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (data.size() < 8) return false;
    std::vector<uint8_t> compressed;
    for (size_t at = 8; at + 12 <= data.size();) {
        const uint32_t length = bigEndian(data, at);
        const std::string type(data.begin() + static_cast<long>(at + 4),
                               data.begin() + static_cast<long>(at + 8));
        if (at + 12 + length > data.size()) return false;
        if (type == "IHDR") {
            picture.width = static_cast<int>(bigEndian(data, at + 8));
            picture.height = static_cast<int>(bigEndian(data, at + 12));
        }
        if (type == "IDAT")
            compressed.insert(compressed.end(), data.begin() + static_cast<long>(at + 8),
                              data.begin() + static_cast<long>(at + 8 + length));
        at += 12 + length;
    }
    std::vector<uint8_t> rows;
    if (compressed.size() < 2 || !Inflater(compressed, 2).run(rows)) return false;
    const size_t stride = static_cast<size_t>(picture.width) + 1;
    if (rows.size() != stride * static_cast<size_t>(picture.height)) return false;
    for (int y = 0; y < picture.height; ++y) {
        if (rows[y * stride] != 0) return false;
        picture.pixels.insert(picture.pixels.end(), rows.begin() + static_cast<long>(y * stride + 1),
                              rows.begin() + static_cast<long>((y + 1) * stride));
    }
    return true;
}

std::string expectedPicture(const char* caseName, const char* file) {
    std::string here = __FILE__;
    here = here.substr(0, here.rfind('/'));  // tests/sky
    return here + "/../e2e/" + caseName + "/expected/" + file;
}

struct PixelCheck {
    const char* label;
    const char* caseName;
    const char* file;
    int x, y;
    bool lit;
};

const PixelCheck kChecks[] = {
    {"horizon line, right end", "sky_horizon", "horizon_south.png", 629, 449, true},
    {"horizon line, left end", "sky_horizon", "horizon_south.png", 10, 449, true},
    {"arc, left foot", "sky_horizon", "horizon_south.png", 9, 449, true},
    {"arc, right foot", "sky_horizon", "horizon_south.png", 630, 449, true},
    {"left of the arc", "sky_horizon", "horizon_south.png", 7, 449, false},
    {"below the horizon", "sky_horizon", "horizon_south.png", 319, 452, false},
    {"turned view: horizon", "sky_horizon", "horizon_south_east.png", 400, 449, true},
    {"zenith rim, east", "sky_zenith", "zenith.png", 100, 239, true},
    {"zenith rim, west", "sky_zenith", "zenith.png", 538, 239, true},
    {"zenith rim, north", "sky_zenith", "zenith.png", 319, 20, true},
    {"map corner, top left", "sky_map", "map.png", 76, 10, true},
    {"map corner, bottom right", "sky_map", "map.png", 562, 448, true},
    {"full map corner", "sky_map", "map_full.png", 76, 448, true},
};

TEST(SkyPicturesTest, ExpectedScreensShowTheGeometry) {
    for (const PixelCheck& c : kChecks) {
        Picture picture;
        ASSERT_TRUE(readPicture(expectedPicture(c.caseName, c.file), picture)) << c.file;
        ASSERT_EQ(picture.width, 640) << c.file;
        ASSERT_EQ(picture.height, 480) << c.file;
        EXPECT_EQ(picture.at(c.x, c.y) != 0, c.lit) << c.label;
    }
}

TEST(SkyPicturesTest, TitleShowsTheNameInItsFourColours) {
    Picture picture;
    ASSERT_TRUE(readPicture(expectedPicture("title_screen", "title.png"), picture));
    int counts[16] = {};
    for (uint8_t p : picture.pixels)
        if (p < 16) ++counts[p];
    for (int c : {1, 9, 3, 11, 12, 15, 7, 8}) EXPECT_GT(counts[c], 0) << "colour " << c;
}

}  // namespace
