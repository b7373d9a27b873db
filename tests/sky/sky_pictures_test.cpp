// The pictures that the end-to-end cases keep as their expected screens
// must show the views' fixed geometry: decoding them here means a picture
// made again from a broken display cannot slip in unnoticed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../backends/png_reader.h"

namespace {

// The pixels lie row by row without padding. at() checks no bounds, so a caller must know the size
// first.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // palette indices
    int at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// An 8-bit indexed PNG, read through libpng.
bool readPicture(const std::string& path, Picture& picture) {
    const pngtest::DecodedPng png = pngtest::decodePng(pngtest::readFileBytes(path));
    // A failed decode leaves the caller's picture as it was.
    if (!png.ok) return false;
    picture.width = png.width;
    picture.height = png.height;
    picture.pixels = png.pixels;
    return true;
}

std::string expectedPicture(const char* caseName, const char* file) {
    // The path is built from the place of this source file at compile time, so the test needs the
    // source tree when it runs, with '/' as the separator.
    std::string here = __FILE__;
    here = here.substr(0, here.rfind('/'));  // tests/sky
    return here + "/../e2e/" + caseName + "/expected/" + file;
}

// Here lit means any palette index but 0; the colour itself is not compared.
struct PixelCheck {
    const char* label;
    const char* caseName;
    const char* file;
    int x, y;
    bool lit;
};

// The points follow from the views' geometry. The zenith rim has its centre at (319, 239) and a
// radius of 219, which gives x = 100 and 538 and y = 20. The arc's feet, 9 and 630, stand one
// pixel outside the horizon line's ends, 10 and 629. The unlit points make a picture that is
// filled all over fail too.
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
        // Both sizes are asserted before at() is called, which keeps the table's coordinates
        // inside the pixels.
        ASSERT_EQ(picture.width, 640) << c.file;
        ASSERT_EQ(picture.height, 480) << c.file;
        EXPECT_EQ(picture.at(c.x, c.y) != 0, c.lit) << c.label;
    }
}

TEST(SkyPicturesTest, TitleShowsTheNameInItsFourColours) {
    Picture picture;
    ASSERT_TRUE(readPicture(expectedPicture("title_screen", "title.png"), picture));
    // Indices of 16 and above are skipped, as they would run past the array.
    int counts[16] = {};
    for (uint8_t p : picture.pixels)
        if (p < 16) ++counts[p];
    // One pixel of each listed colour is enough; neither its place nor the amount is checked.
    for (int c : {1, 9, 3, 11, 12, 15, 7, 8}) EXPECT_GT(counts[c], 0) << "colour " << c;
}

}  // namespace
