// The paper of a print job, dot by dot.
#include "platform/printed_page.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using plat::print::kColumnsPerDot;
using plat::print::kRowsPerPin;

// A print job as raw bytes and the page expected from it. A refused job has no page to compare, so
// its size and strikes stay 0, 0 and {}.
struct JobCase {
    const char* label;
    std::vector<uint8_t> bytes;
    bool read;
    // Both sizes are in picture spots. Two graphics bytes give a width of 2 * kColumnsPerDot. The
    // height ends at the lowest struck pin: 0x80 strikes the top one, 0x01 the one seven pins
    // further down.
    int width, height;
    // Spots (picture column, row) and how often each was struck.
    std::vector<std::vector<int>> strikes;
};

class PrintedPageTest : public ::testing::TestWithParam<JobCase> {};

TEST_P(PrintedPageTest, StrikesTheDotsTheCommandsSay) {
    const JobCase& c = GetParam();
    plat::print::PrintedPage page;
    ASSERT_EQ(plat::print::readPrintJob(c.bytes.data(), c.bytes.size(), page), c.read);
    // Nothing is claimed about the page after a refusal; a job that was wrongly accepted or
    // refused has already stopped at the assertion above.
    if (!c.read) return;
    EXPECT_EQ(page.width, c.width);
    EXPECT_EQ(page.height, c.height);
    // The strikes lie row after row, so {1, 2, 1} is looked up at 2 * width + 1. A spot must lie
    // inside the page, as the index is not checked. A count of 0 asks for blank paper, which is
    // how a row shows that a dot did not spread too far.
    for (const std::vector<int>& s : c.strikes)
        EXPECT_EQ(page.strikes[static_cast<size_t>(s[1]) * page.width + s[0]], s[2])
            << "at " << s[0] << "," << s[1];
}

// ESC L n1 n2 (graphics), ESC 3 n (line spacing in 1/216 inch), CR, LF, FF.
INSTANTIATE_TEST_SUITE_P(
    Jobs, PrintedPageTest,
    ::testing::Values(JobCase{"top_and_bottom_pins",
                              {0x1B, 'L', 2, 0, 0x80, 0x01, 0x0D},
                              true,
                              2 * kColumnsPerDot,
                              7 * kRowsPerPin + kRowsPerPin,
                              {{0, 0, 1}, {1, 2, 1}, {2, 0, 0}, {2, 7 * kRowsPerPin, 1}}},
                      JobCase{"a_line_feed_moves_down_by_the_spacing",
                              {0x1B, 'L', 1, 0, 0x80, 0x1B, '3', 10, 0x0A, 0x0D, 0x1B, 'L', 1, 0, 0x80, 0x0C},
                              true,
                              kColumnsPerDot,
                              10 + kRowsPerPin,
                              {{0, 0, 1}, {0, 10, 1}, {0, 5, 0}}},
                      JobCase{"strikes_add_up_to_three",
                              {0x02, 0x1B, 'L', 1, 0, 0x80, 0x0D, 0x1B, 'L', 1, 0, 0x80,
                               0x0D, 0x1B, 'L', 1, 0, 0x80, 0x0D, 0x1B, 'L', 1, 0, 0x80},
                              true,
                              kColumnsPerDot,
                              kRowsPerPin,
                              {{0, 0, 3}, {1, 2, 3}}},
                      JobCase{"without_the_carriage_return_the_head_goes_on",
                              {0x1B, 'L', 1, 0, 0x80, 0x1B, 'L', 1, 0, 0x80},
                              true,
                              2 * kColumnsPerDot,
                              kRowsPerPin,
                              {{0, 0, 1}, {2, 0, 1}}},
                      JobCase{"what_follows_the_form_feed_is_not_read",
                              {0x1B, 'L', 1, 0, 0x80, 0x0C, 'x'},
                              true,
                              kColumnsPerDot,
                              kRowsPerPin,
                              {{0, 0, 1}}},
                      JobCase{"a_graphics_line_cut_short", {0x1B, 'L', 3, 0, 0x80}, false, 0, 0, {}},
                      JobCase{"text_is_no_screen_print", {'H', 'i', 0x0D, 0x0A}, false, 0, 0, {}},
                      JobCase{"no_dot_at_all", {0x1B, 'L', 1, 0, 0x00, 0x0C}, false, 0, 0, {}}),
    [](const ::testing::TestParamInfo<JobCase>& info) { return std::string(info.param.label); });

TEST(PrintedPageImageTest, PaperIsWhiteAndInkDarkensWithStrikes) {
    plat::print::PrintedPage page;
    page.width = 4;
    page.height = 1;
    // One pixel for each count a spot can hold. The counts serve unchanged as palette indices, and
    // four passes over one spot still give 3 in the job cases above, so four colours are enough.
    page.strikes = {0, 1, 2, 3};
    const plat::png::IndexedImage image = plat::print::pageImage(page);
    EXPECT_EQ(image.pixels, page.strikes);
    // Red, green and blue for each count, every strike taking 85 off: 255, 170, 85, 0.
    const std::vector<uint8_t> palette = {255, 255, 255, 170, 170, 170, 85, 85, 85, 0, 0, 0};
    EXPECT_EQ(image.paletteRgb, palette);
    EXPECT_FALSE(plat::png::encode(image).empty());
}

}  // namespace

// The horizon view's print of the end-to-end case: 480 screen rows, each
// sent twice, across; 80 bands of 24/216 inch down.
TEST(PrintedPageImageTest, AScreenPrintReadsWhole) {
    // The source folder is a string literal that the compiler joins to the path, so the test does
    // not depend on the folder it is run from.
    std::FILE* file = std::fopen(CELOVINE_SOURCE_DIR "/tests/e2e/print_horizon_view/expected/sky.prn", "rb");
    ASSERT_NE(file, nullptr);
    // Room for 1 MiB, then cut to the bytes read. The item size of 1 makes the result of fread a
    // byte count.
    std::vector<uint8_t> job(1 << 20);
    job.resize(std::fread(job.data(), 1, job.size(), file));
    std::fclose(file);
    plat::print::PrintedPage page;
    ASSERT_TRUE(plat::print::readPrintJob(job.data(), job.size(), page));
    EXPECT_EQ(page.width, 2 * 480 * kColumnsPerDot);
    // The height is a range because it ends at the lowest struck pin, which may lie anywhere in
    // the last band: more than 79 * 24 = 1896 rows and at most 1920.
    EXPECT_GT(page.height, 79 * 24);
    EXPECT_LE(page.height, 80 * 24);
}
