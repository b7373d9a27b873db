// The voice file parser on the shipped sounds, on files of the other block
// kinds it plays, and on damaged files, which it must refuse.
#include "devices/voice_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// A file that can't be opened gives an empty vector, not an error, so callers assert on the size
// before they parse.
std::vector<uint8_t> readDataFile(const std::string& name) {
    std::ifstream in(std::string(CELOVINE_SOURCE_DIR) + "/data/" + name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A header of a voice file, then the given block bytes.
std::vector<uint8_t> withHeader(std::vector<uint8_t> blocks) {
    // The resize cuts off whatever blocks the made file holds, so the rate of 8000 never reaches a
    // test. The given bytes follow as they are, with no terminator added: a case that wants one
    // ends in its own 0.
    std::vector<uint8_t> file = makeVoiceFile({}, 8000);
    file.resize(kVoiceHeaderBytes);
    file.insert(file.end(), blocks.begin(), blocks.end());
    return file;
}

VoiceError parse(const std::vector<uint8_t>& file, VoiceSound& sound) {
    return parseVoiceFile(file.data(), file.size(), sound);
}

}  // namespace

TEST(VoiceFileTest, ShippedSoundsParseAsShortCuesAndALongerTitle) {
    const struct {
        const char* name;
        double minS, maxS;
    } files[] = {{"success.voc", 0.1, 1.0},
                 {"failure.voc", 0.1, 1.0},
                 {"question.voc", 0.1, 1.0},
                 {"celovine.voc", 2.0, 6.0}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const std::vector<uint8_t> file = readDataFile(f.name);
        // A missing data file stops the test here instead of showing up as a parser error.
        ASSERT_FALSE(file.empty());
        VoiceSound sound;
        ASSERT_EQ(parse(file, sound), VoiceError::None);
        EXPECT_EQ(sound.sampleRateHz, 22222u);
        // One byte is one sample of the mono sound, so the count over the rate is the length in
        // seconds.
        const double seconds = static_cast<double>(sound.samples.size()) / sound.sampleRateHz;
        EXPECT_GT(seconds, f.minS);
        EXPECT_LT(seconds, f.maxS);
        // Heard, and ending in silence rather than a click.
        const auto [lo, hi] = std::minmax_element(sound.samples.begin(), sound.samples.end());
        // Samples are unsigned with silence at 128; a swing above 100 of the possible 255 rules
        // out a near-silent file.
        EXPECT_GT(*hi - *lo, 100);
        EXPECT_NEAR(sound.samples.back(), 128, 2);
    }
}

// The samples include 0 and 255, so both ends of the byte range must survive the trip.
TEST(VoiceFileTest, MadeFileRoundTripsWithItsRateByte) {
    const std::vector<uint8_t> samples = {128, 200, 50, 255, 0, 128};
    VoiceSound sound;
    ASSERT_EQ(parse(makeVoiceFile(samples, 11111), sound), VoiceError::None);
    EXPECT_EQ(sound.sampleRateHz, 11111u);  // rate byte 166: 1000000 / 90
    EXPECT_EQ(sound.samples, samples);
}

TEST(VoiceFileTest, OtherBlockKindsBecomeOneMonoSound) {
    const struct {
        const char* label;
        // Each block is a type byte, a three-byte length with the low byte first, and that many
        // bytes of content. A sound block's length counts its rate and packing bytes too: 4 means
        // two samples. Marker, text and repeat blocks add no samples.
        std::vector<uint8_t> blocks;
        // A rate byte b stands for 1000000 / (256 - b) Hz, so 156 gives 10000. An extended block's
        // rate replaces that of the sound block after it, whose rate byte here is 0. With no sound
        // at all the rate stays 0.
        unsigned rateHz;
        // Silence stores its length less one: 2 gives three samples of 128. Stereo pairs are
        // averaged, rounding down: (0 + 255) / 2 is 127. A 16-bit sample keeps its high byte,
        // moved up by 128: 4000h gives 64 + 128 = 192, and 8000h gives 0. Rate byte 206 is 20000
        // Hz, twice the first block's rate, so only every second sample, 11 and 33, is kept.
        std::vector<uint8_t> samples;
    } cases[] = {
        {"sound, marker, text, repeat marks, continuation",
         {1,   4, 0, 0, 156, 0, 10, 20, 4, 2, 0, 0, 1, 0, 5, 2, 0,  0,
          'a', 0, 6, 2, 0,   0, 3,  0,  7, 0, 0, 0, 2, 1, 0, 0, 30, 0},
         10000,
         {10, 20, 30}},
        {"silence block at the sound's rate",
         {1, 3, 0, 0, 156, 0, 99, 3, 3, 0, 0, 2, 0, 156, 0},
         10000,
         {99, 128, 128, 128}},
        {"extended block: stereo 8-bit mixed down",
         // time constant 65536 - 256000000 / (2 * 10000) = 52736 (CE00h)
         {8, 4, 0, 0, 0x00, 0xCE, 0, 1, 1, 6, 0, 0, 0, 0, 100, 200, 0, 255, 0},
         10000,
         {150, 127}},
        {"new-format block: 16-bit signed stereo",
         {9, 20, 0, 0,    0x10, 0x27, 0,    0,    16,   2,    4,    0, 0,
          0, 0,  0, 0x00, 0x40, 0x00, 0x40, 0x00, 0x80, 0x00, 0x80, 0},
         10000,
         {192, 0}},
        {"new-format block: 8-bit mono, then a sound block at another rate resampled",
         {9, 14, 0, 0, 0x10, 0x27, 0, 0, 8, 1, 0, 0, 0, 0, 0, 0, 1, 2, 1, 6, 0, 0, 206, 0, 11, 22, 33, 44, 0},
         10000,
         {1, 2, 11, 33}},
        {"no terminator after the last whole block", {1, 3, 0, 0, 156, 0, 77}, 10000, {77}},
        {"terminator only", {0}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        VoiceSound sound;
        ASSERT_EQ(parse(withHeader(c.blocks), sound), VoiceError::None);
        EXPECT_EQ(sound.sampleRateHz, c.rateHz);
        EXPECT_EQ(sound.samples, c.samples);
    }
}

TEST(VoiceFileTest, DamagedFilesAreRefused) {
    const std::vector<uint8_t> good = readDataFile("success.voc");
    // The cases below write as far as offset 31 without a bounds check, and need a first sound
    // block to damage.
    ASSERT_GT(good.size(), 100u);
    // Works on a fresh copy, so each case has a single damaged byte.
    auto changed = [&](size_t at, uint8_t value) {
        std::vector<uint8_t> f = good;
        f[at] = value;
        return f;
    };
    // Offsets 20 and 21 hold the header size, 24 the low byte of the check word. The first block
    // starts at 26 with its type, then its length at 27 to 29, its rate at 30 and its packing at
    // 31. FFh at 21 or 7Fh at 28 makes a size of at least 65280 or 32512, more than this short cue
    // holds. The long silence is 65536 samples at 3906 Hz, which would grow to some 16.8 million
    // at the sound's 1000000 Hz.
    const struct {
        const char* label;
        std::vector<uint8_t> file;
        VoiceError error;
    } cases[] = {
        {"empty", {}, VoiceError::BadHeader},
        {"header cut short", std::vector<uint8_t>(good.begin(), good.begin() + 25), VoiceError::BadHeader},
        {"wrong signature", changed(0, 'c'), VoiceError::BadHeader},
        {"check word does not match the version", changed(24, good[24] ^ 1), VoiceError::BadHeader},
        {"header size below 26", changed(20, 25), VoiceError::BadHeader},
        {"header size past the end", changed(21, 0xFF), VoiceError::BadHeader},
        {"sound block cut short", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2),
         VoiceError::BadBlock},
        {"block length past the end", changed(28, 0x7F), VoiceError::BadBlock},
        {"block header cut short", withHeader({1, 3}), VoiceError::BadBlock},
        {"unknown block type", changed(26, 10), VoiceError::BadBlock},
        {"continuation before any sound", withHeader({2, 1, 0, 0, 5, 0}), VoiceError::BadBlock},
        {"sound block without its rate and packing", withHeader({1, 1, 0, 0, 156, 0}), VoiceError::BadBlock},
        {"extended block without a sound block", withHeader({8, 4, 0, 0, 0, 0xCE, 0, 0, 0}),
         VoiceError::BadBlock},
        {"new-format block with no rate", withHeader({9, 12, 0, 0, 0, 0, 0, 0, 8, 1, 0, 0, 0, 0, 0, 0, 0}),
         VoiceError::BadBlock},
        {"packed sound data", changed(31, 1), VoiceError::UnsupportedData},
        {"new-format block with 4-bit packing",
         withHeader({9, 12, 0, 0, 0x10, 0x27, 0, 0, 4, 1, 1, 0, 0, 0, 0, 0, 0}), VoiceError::UnsupportedData},
        {"silence too long for the sound's rate",
         withHeader({1, 3, 0, 0, 255, 0, 1, 3, 3, 0, 0, 0xFF, 0xFF, 0, 0}), VoiceError::TooLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        VoiceSound sound;
        // Old samples are put in first, so the checks below prove that a refusal clears the sound,
        // even when an earlier block was good.
        sound.samples = {1, 2, 3};
        EXPECT_EQ(parse(c.file, sound), c.error);
        EXPECT_TRUE(sound.samples.empty());
        EXPECT_EQ(sound.sampleRateHz, 0u);
    }
    VoiceSound sound;
    // A null pointer with size 0 must be refused by its length, before any byte is read.
    EXPECT_EQ(parseVoiceFile(nullptr, 0, sound), VoiceError::BadHeader);
}
