// A delay while a key waits unread (a cue's notes after a key press, the
// pauses of the title screen) sleeps: the input wait returns at once for a
// waiting key, and the delay once spun on it at full CPU for its length.
#include <gtest/gtest.h>
#include <time.h>

#include "../backends/backend_test_support.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/platform.h"

namespace {

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

}  // namespace

TEST(DelayWithKeyTest, DelayWithAKeyWaitingSleepsInsteadOfSpinning) {
    backendtest::ScopedEnvironment env;
    const auto folder = backendtest::scratchFolder("delay_with_key");
    env.set("CELOVINE_DISPLAY", "headless");
    env.set("CELOVINE_SCRIPT", backendtest::writeFile(folder / "script.txt", "key b\n"));
    env.unset("CELOVINE_TRACE");
    plat::keys::clearKeys();
    ASSERT_TRUE(plat::startPlatform());
    plat::keys::pushKey('a');  // pressed, and left unread during the delay
    const double wallStart = plat::clock::monotonicMs();
    const double cpuStart = cpuMs();
    plat::clock::delayMs(300);
    const double cpuUsed = cpuMs() - cpuStart;
    EXPECT_GE(plat::clock::monotonicMs() - wallStart, 300.0);
    // Sleeping costs a few wake-ups; spinning costs about the whole delay.
    EXPECT_LT(cpuUsed, 100.0);
    EXPECT_EQ(plat::keys::readKey(), 'a') << "the waiting key stays for the program";
    plat::keys::clearKeys();
    plat::stopPlatform();
    std::filesystem::remove_all(folder);
}
