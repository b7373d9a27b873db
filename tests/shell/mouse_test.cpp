// The mouse readers over the driver model: detection, chords from presses and
// releases, and the pick mode's input.
#include "devices/mouse.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

namespace {

// Drives the mouse readers through the platform's driver model, so no real mouse is needed: the
// tests press, release and move there, then compare what the readers return. Each test starts with
// a three-button mouse detected, old presses read away and the key queue empty, and ends with the
// mouse removed and detection repeated.
class MouseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::mouse::setPresent(true, 3);
        detectMouse();
        readMouseChord();  // forget earlier presses
        plat::keys::clearKeys();
    }
    void TearDown() override {
        plat::mouse::setPresent(false, 0);
        detectMouse();  // later tests run without a mouse
    }
};

TEST_F(MouseTest, DetectionFindsTheButtons) {
    EXPECT_EQ(mousePresent(), 1);
    EXPECT_EQ(mouseButtons(), 3);
    plat::mouse::setPresent(false, 0);
    detectMouse();
    EXPECT_EQ(mousePresent(), 0);
}

TEST_F(MouseTest, ChordIsEveryButtonSeenDown) {
    EXPECT_EQ(readMouseChord(), 0);
    plat::mouse::buttonDown(0);
    plat::mouse::buttonUp(0);
    EXPECT_EQ(readMouseChord(), 1);
    EXPECT_EQ(readMouseChord(), 0);  // one click, one code
    // Button n adds the bit 1 << n, so buttons 0 and 2 give 1 + 4 = 5, and 1 and 0 below give 2 +
    // 1 = 3. All are released before the read, so presses count, not the current state.
    plat::mouse::buttonDown(0);
    plat::mouse::buttonDown(2);
    plat::mouse::buttonUp(0);
    plat::mouse::buttonUp(2);
    EXPECT_EQ(readMouseChord(), 5);
    plat::mouse::buttonDown(1);
    plat::mouse::buttonDown(0);
    plat::mouse::buttonUp(1);
    plat::mouse::buttonUp(0);
    EXPECT_EQ(readMouseChord(), 3);
}

TEST_F(MouseTest, LeftPressPositionIsKept) {
    plat::mouse::moveTo(296, 96);
    plat::mouse::buttonDown(0);
    plat::mouse::buttonUp(0);
    EXPECT_EQ(readMouseChord(), 1);
    EXPECT_EQ(lastButtonPress(0).x, 296);
    EXPECT_EQ(lastButtonPress(0).y, 96);
}

TEST_F(MouseTest, PickInputButtonsThenKeys) {
    int16_t dx = 0, dy = 0;
    plat::mouse::buttonDown(1);
    plat::mouse::buttonUp(1);
    EXPECT_EQ(readPickInput(dx, dy), 27);
    plat::mouse::buttonDown(2);
    plat::mouse::buttonUp(2);
    EXPECT_EQ(readPickInput(dx, dy), 111);
    plat::keys::pushKey('x');
    EXPECT_EQ(readPickInput(dx, dy), 'x');
    // Both steps started at 0 and the mouse was not moved here, yet they hold 8 after the reads.
    EXPECT_EQ(dx, 8);
    EXPECT_EQ(dy, 8);
}

}  // namespace
