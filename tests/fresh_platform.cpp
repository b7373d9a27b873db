// Every test starts on the platform as the program finds it at start: the
// text screen (no graphics device left open by an earlier test) and no mouse
// driver state (no button still held, no counts). The tests also run shuffled
// in one process, so what one test leaves must never reach the next.
#include <gtest/gtest.h>

#include "platform/graphics_device.h"
#include "platform/mouse_driver.h"

namespace {

class FreshPlatform : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        if (plat::gfx::isOpen()) plat::gfx::close();
        plat::mouse::resetDriver();
    }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshPlatform);
    return true;
}();

}  // namespace
