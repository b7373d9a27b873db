// The ESC/P decoder beyond the screen print's own commands: head movement,
// densities, pages, and data that ends inside a command.
#include "devices/escp_decoder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Takes the length from the string and not from a terminator, since the data holds zero bytes. For
// the same reason the callers build their strings with an explicit length.
EscpPrint decode(const std::string& bytes) {
    return decodeEscp(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

// The literals are split after the escape byte because a following 3, A or 0 is a hexadecimal
// digit and would be read as part of the \x1B escape.
TEST(EscpDecoderTest, HeadMovesWithSpacingsReturnsAndGraphics) {
    // Default spacing 1/6 inch, then ESC 3 n, ESC A n (n/72) and ESC 0 (1/8).
    const EscpPrint p = decode(std::string("\n\x1B"
                                           "3\x05\n\x1B"
                                           "A\x02\n\x1B"
                                           "0\n",
                                           12) +
                               std::string("\x1BL\x02\x00\x80\x01\x1BK\x01\x00\xFF\r\x1BZ\x01\x00\x01", 18));
    ASSERT_EQ(p.lines.size(), 3u);
    // Vertical units are 1/216 inch: 1/6 inch is 36, ESC 3 with 5 is 5, ESC A with 2 is 2/72 or 6,
    // and 1/8 inch is 27, so the head stands at 74.
    const int y = 36 + 5 + 6 + 27;
    const struct {
        int xUnits, columnUnits;
        std::vector<uint8_t> columns;
    } want[] = {{0, 2, {0x80, 0x01}}, {4, 4, {0xFF}}, {0, 1, {0x01}}};
    // All three graphics share one line because no line feed parts them. Two columns of 2 units in
    // density L move the head to 4, where the K data starts, and the carriage return brings the Z
    // data back to 0.
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.lines[i].yUnits, y);
        EXPECT_EQ(p.lines[i].xUnits, want[i].xUnits);
        EXPECT_EQ(p.lines[i].columnUnits, want[i].columnUnits);
        EXPECT_EQ(p.lines[i].columns, want[i].columns);
    }
    EXPECT_FALSE(p.truncated);
    EXPECT_EQ(p.pages, 1);
}

TEST(EscpDecoderTest, FormFeedsStartPagesAtTheTop) {
    const EscpPrint p = decode(std::string("\x1BL\x01\x00\x01\n\x0C\n\x1BL\x01\x00\x02\x0C", 15));
    ASSERT_EQ(p.lines.size(), 2u);
    EXPECT_EQ(p.lines[0].page, 0);
    EXPECT_EQ(p.lines[1].page, 1);
    // The form feed resets the height, so the single line feed after it gives 36; counting on from
    // the first page would give more.
    EXPECT_EQ(p.lines[1].yUnits, 36);
    EXPECT_EQ(p.pages, 2);

    const EscpPageImage image = renderEscpPage(p, 1);
    EXPECT_EQ(image.width, 2);
    // One line feed of 36 units, then eight pins at 3 units each.
    EXPECT_EQ(image.height, 36 + 24);
    // Pin 6 (bit 1) struck: 3 units tall from 36 + 18, both units across.
    for (int y = 0; y < image.height; ++y) EXPECT_EQ(image.strikes[y * 2], y >= 54 && y < 57 ? 1 : 0) << y;
}

// Each input stops at a different place inside a command. The decoder must report this through
// truncated and still keep the graphics columns that came, as in the first case, where five are
// announced and two arrive.
TEST(EscpDecoderTest, DataEndingInsideACommandKeepsWhatArrived) {
    const struct {
        const char* label;
        std::string bytes;
        size_t columns;
    } cases[] = {
        {"graphics data cut short", std::string("\x1BL\x05\x00\xAA\xBB", 6), 2},
        {"graphics count cut short", std::string("\x1BL\x05", 3), 0},
        {"spacing without its value",
         std::string("\x1B"
                     "3",
                     2),
         0},
        {"escape as the last byte", std::string("\x1B", 1), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const EscpPrint p = decode(c.bytes);
        EXPECT_TRUE(p.truncated);
        // Summed over all lines, so the test does not depend on whether a command without data
        // leaves an empty line behind.
        size_t columns = 0;
        for (const auto& l : p.lines) columns += l.columns.size();
        EXPECT_EQ(columns, c.columns);
    }
}
