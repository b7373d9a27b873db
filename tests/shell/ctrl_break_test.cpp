// Ctrl-Break: the handler ends the program; a second break during the first
// one's pause ends it at once.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "platform/process.h"
#include "shell/program_exit.h"

namespace {

TEST(CtrlBreakTest, SecondBreakSkipsThePause) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EXIT(
        {
            plat::process::setBreakHook(ctrlBreakHook);
            plat::process::requestBreak();
            plat::process::requestBreak();
            plat::process::pollBreak();
            std::exit(7);  // not reached: the handler ends the program
        },
        ::testing::ExitedWithCode(0), "");
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(elapsed, std::chrono::milliseconds(2000));
}

}  // namespace
