/*
 * Checks the PNG writer by encoding made-up images and decoding them again with libpng, a separate
 * implementation, so a mistake in the encoder cannot be cancelled out by a matching one in the
 * reader. makeImage builds the input from a pixel function, and the decoded palette and indices
 * must equal it. Refused input, compressed size and a write that fails partway have their own
 * tests, the last in a child process.
 */
#include "platform/png_writer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "png_reader.h"

namespace {

using plat::png::IndexedImage;

// Pixels go in row by row, so (x, y) lands at y * width + x. Palette entries differ from one
// another, entry 5 being 15, 250, 5, so swapped channels or shifted entries show up.
IndexedImage makeImage(int width, int height, int colours, uint8_t (*pixel)(int x, int y)) {
    IndexedImage image;
    image.width = width;
    image.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.pixels.push_back(pixel(x, y));
    for (int i = 0; i < colours; ++i)
        image.paletteRgb.insert(image.paletteRgb.end(), {uint8_t(i * 3), uint8_t(255 - i), uint8_t(i)});
    return image;
}

uint8_t noise(int x, int y) {
    // The fixed seed gives the same noise in each run of the test, so a failure can be repeated.
    // The value depends on the order of calls, not on x and y.
    static std::mt19937 random(7);
    (void)x, (void)y;
    return static_cast<uint8_t>(random() % 256);
}

struct RoundTripCase {
    const char* label;
    int width, height, colours;
    uint8_t (*pixel)(int x, int y);
};

class PngRoundTripTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(PngRoundTripTest, DecodesToTheSamePixelsAndPalette) {
    const RoundTripCase& c = GetParam();
    const IndexedImage image = makeImage(c.width, c.height, c.colours, c.pixel);
    const pngtest::DecodedPng png = pngtest::decodePng(plat::png::encode(image));
    ASSERT_TRUE(png.ok) << png.error;
    EXPECT_EQ(png.width, c.width);
    EXPECT_EQ(png.height, c.height);
    EXPECT_EQ(png.palette, image.paletteRgb);
    EXPECT_EQ(png.pixels, image.pixels);
}

// The images go from a single pixel through long runs (BlackScreen) and identical rows
// (RowPattern) to Noise, which leaves a compressor almost nothing to shorten.
INSTANTIATE_TEST_SUITE_P(
    Images, PngRoundTripTest,
    testing::Values(
        RoundTripCase{"OnePixel", 1, 1, 2, [](int, int) -> uint8_t { return 1; }},
        RoundTripCase{"BlackScreen", 640, 480, 16, [](int, int) -> uint8_t { return 0; }},
        RoundTripCase{"Stripes", 333, 77, 16, [](int x, int y) -> uint8_t { return ((x / 5) + y) % 16; }},
        RoundTripCase{"RowPattern", 1024, 40, 256, [](int x, int) -> uint8_t { return (x * 7) % 256; }},
        RoundTripCase{"Noise", 200, 150, 256, noise}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.label); });

TEST(PngWriterTest, PaletteTooShortForAnIndexIsExtended) {
    // The indices are 0, 5, 10 and 15 but the palette has two entries. Index 15 needs 16 entries,
    // so 48 palette bytes are expected.
    IndexedImage image =
        makeImage(4, 1, 2, [](int x, int) -> uint8_t { return static_cast<uint8_t>(x * 5); });
    const pngtest::DecodedPng png = pngtest::decodePng(plat::png::encode(image));
    ASSERT_TRUE(png.ok) << png.error;
    EXPECT_EQ(png.palette.size(), 16u * 3);
    EXPECT_EQ(png.at(3, 0), 15);
}

TEST(PngWriterTest, MalformedImagesGiveNoFile) {
    IndexedImage noPalette = makeImage(2, 2, 1, [](int, int) -> uint8_t { return 0; });
    noPalette.paletteRgb.clear();
    EXPECT_TRUE(plat::png::encode(noPalette).empty());
    IndexedImage wrongCount = makeImage(2, 2, 1, [](int, int) -> uint8_t { return 0; });
    // Three pixels are left for a 2 by 2 image.
    wrongCount.pixels.pop_back();
    EXPECT_TRUE(plat::png::encode(wrongCount).empty());
    EXPECT_TRUE(plat::png::encode(IndexedImage{}).empty());
    std::string error;
    EXPECT_FALSE(plat::png::writeFile("/nonexistent-folder/x.png",
                                      makeImage(1, 1, 1, [](int, int) -> uint8_t { return 0; }), error));
    EXPECT_FALSE(error.empty());
}

TEST(PngWriterTest, CompressesAPlainScreenWell) {
    // The picture has 307200 pixels, so the limit asks for about a fifteenth of a byte each. The
    // diagonal keeps neighbouring rows from being equal.
    const IndexedImage image =
        makeImage(640, 480, 16, [](int x, int y) -> uint8_t { return (x == y) ? 15 : 0; });
    EXPECT_LT(plat::png::encode(image).size(), 20000u);
}

// A snap that failed on a full disk left a cut or empty picture under its
// name. It is written whole or not at all: nothing is left under its name,
// nor a temporary file beside it. The full disk is a file size limit in a child.
TEST(PngWriterTest, FailedSnapLeftAnEmptyPicture) {
    // The process id keeps test runs at the same time apart, and the count of leftovers below
    // needs a folder of its own.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("celovine_snap_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "sky.png";
    const auto snapOnAFullDisk = [&path] {
        // Ignoring the signal lets the write past the limit fail with an error that writeFile can
        // handle, where the default action would end the child.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::random_device seed;
        std::mt19937 noise(seed());
        IndexedImage image = makeImage(64, 64, 16, [](int, int) -> uint8_t { return 0; });
        // 4096 pixels with four random bits each carry about 2048 bytes, far above the limit of
        // 100, so the write has to fail.
        for (uint8_t& p : image.pixels) p = static_cast<uint8_t>(noise() % 16);  // does not compress
        std::string error;
        const bool written = plat::png::writeFile(path.string(), image, error);
        int left = 0;
        // Counting whatever is in the folder catches a cut picture and a temporary file alike,
        // without knowing the temporary file's name.
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
            ++left;
        std::exit(!written && !error.empty() && left == 0 ? 0 : 1);
    };
    EXPECT_EXIT(snapOnAFullDisk(), testing::ExitedWithCode(0), "");
    std::filesystem::remove_all(folder);
}

}  // namespace
