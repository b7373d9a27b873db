// Ctrl-Break: the handler ends the program; a second break during the first
// one's pause ends it at once.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "platform/process.h"
#include "shell/program_exit.h"

namespace {

// The time is taken inside the child, from the first break to the end: the
// start of the child process itself (a new run of the whole test program)
// can take seconds on a loaded machine and says nothing about the pause.
std::chrono::steady_clock::time_point firstBreak;

// The end the handler asks for, with status 3 instead when it came after
// the first break's pause.
void endUnlessPaused(int status) {
    const auto elapsed = std::chrono::steady_clock::now() - firstBreak;
    std::_Exit(elapsed < std::chrono::milliseconds(2000) ? status : 3);
}

TEST(CtrlBreakTest, SecondBreakSkipsThePause) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            plat::process::setExitHookForTest(endUnlessPaused);
            plat::process::setBreakHook(ctrlBreakHook);
            firstBreak = std::chrono::steady_clock::now();
            plat::process::requestBreak();
            plat::process::requestBreak();
            plat::process::pollBreak();
            std::exit(7);  // not reached: the handler ends the program
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
