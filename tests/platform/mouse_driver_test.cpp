/*
 * Feeds pointer moves and button events into the mouse driver and reads the answers back through
 * numbered driver calls, which overwrite the four words they are given. The state lives in the
 * driver and not in the fixture, so SetUp connects and resets the mouse and TearDown removes it
 * again. Calls 5 and 11 take the counts they report, so a second query gives zero and the order of
 * queries matters.
 */
#include "platform/mouse_driver.h"

#include <gtest/gtest.h>

namespace mouse = plat::mouse;

namespace {

mouse::Registers callDriver(int16_t function, int16_t word1 = 0, int16_t word2 = 0, int16_t word3 = 0) {
    mouse::Registers r{function, word1, word2, word3};
    mouse::call(r);
    return r;
}

class MouseDriverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The mouse must be present before the reset, because a reset without one changes nothing.
        mouse::setPresent(true, 3);
        callDriver(0);
    }
    void TearDown() override { mouse::setPresent(false, 0); }
};

TEST(MouseDriverAbsentTest, ResetLeavesTheWordsUnchanged) {
    mouse::setPresent(false, 0);
    mouse::Registers r = callDriver(0, -1);
    EXPECT_EQ(r.function, 0);
    EXPECT_EQ(r.word1, -1);
    EXPECT_FALSE(mouse::cursorShown());
}

TEST_F(MouseDriverTest, ResetReportsTheButtonsAndHidesTheCursor) {
    mouse::Registers r = callDriver(0, -1);
    EXPECT_EQ(r.function, -1);
    EXPECT_EQ(r.word1, 3);
    EXPECT_FALSE(mouse::cursorShown());
    callDriver(1);
    callDriver(1);  // showing twice does not need two hides
    EXPECT_TRUE(mouse::cursorShown());
    callDriver(2);
    callDriver(2);
    callDriver(1);
    EXPECT_FALSE(mouse::cursorShown());  // two hides need two shows
    callDriver(1);
    EXPECT_TRUE(mouse::cursorShown());
}

TEST_F(MouseDriverTest, PressCountsStatusBitsAndLastPressPosition) {
    mouse::moveTo(100, 50);
    mouse::buttonDown(0);
    mouse::buttonDown(0);  // still held: no second press
    mouse::buttonDown(2);
    mouse::Registers left = callDriver(5, 0);
    EXPECT_EQ(left.function, 0b101);
    EXPECT_EQ(left.word1, 1);
    // The cells are 8 units wide and high: 100 / 8 is 12, and 12 * 8 is 96; likewise 50 gives 48.
    EXPECT_EQ(left.word2, 96);  // text screen: the cell's corner
    EXPECT_EQ(left.word3, 48);
    EXPECT_EQ(callDriver(5, 0).word1, 0);  // the count was taken
    mouse::buttonUp(0);
    mouse::moveTo(200, 100);
    mouse::buttonDown(0);
    mouse::buttonUp(0);
    mouse::buttonDown(0);
    mouse::buttonUp(0);
    left = callDriver(5, 0);
    // Button 0 is up again and button 2 still held, so only bit 2 remains.
    EXPECT_EQ(left.function, 0b100);
    EXPECT_EQ(left.word1, 2);
    EXPECT_EQ(left.word2, 200);
    EXPECT_EQ(callDriver(5, 2).word1, 1);
    EXPECT_EQ(callDriver(5, 1).word1, 0);
    // There is no button 7: the status bits still come back, with a count of zero.
    mouse::Registers bad = callDriver(5, 7);
    EXPECT_EQ(bad.function, 0b100);
    EXPECT_EQ(bad.word1, 0);
}

TEST_F(MouseDriverTest, LimitsClampThePointerInEitherOrder) {
    callDriver(7, 0, 584, 40);  // given max first
    callDriver(8, 0, 64, 112);
    mouse::moveTo(0, 500);
    mouse::Registers r = callDriver(3);
    EXPECT_EQ(r.word2, 40);
    EXPECT_EQ(r.word3, 112);
    mouse::moveTo(1000, 0);
    r = callDriver(3);
    EXPECT_EQ(r.word2, 584);
    EXPECT_EQ(r.word3, 64);
}

TEST_F(MouseDriverTest, MotionCountersInMickeysSinceTheLastQuery) {
    mouse::moveTo(320, 100);
    mouse::addMotion(5, -8);
    mouse::addMotion(3, 2);
    mouse::Registers r = callDriver(11);
    EXPECT_EQ(r.word2, 8);
    EXPECT_EQ(r.word3, -6);
    r = callDriver(11);
    EXPECT_EQ(r.word2, 0);
    EXPECT_EQ(r.word3, 0);
    int x, y;
    mouse::position(x, y);
    EXPECT_EQ(x, 328);
    // The motion of -8 and 2 sums to -6 mickeys, or -3 units: 100 becomes 97, in the cell that
    // starts at 96.
    EXPECT_EQ(y, 96);  // two mickeys a unit downwards
}

}  // namespace
