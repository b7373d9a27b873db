// The terminal taken and given back on a pseudo-terminal: what the program
// writes to standard error meanwhile reaches the terminal only after it is
// given back, after the program's screen has gone, and each time anew.
#include "platform/backends/terminal/terminal_modes.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace {

using namespace plat::term;

// What the terminal has received so far.
std::string received(int master) {
    std::string got;
    char buffer[4096];
    pollfd fd{master, POLLIN, 0};
    while (::poll(&fd, 1, 50) > 0 && (fd.revents & POLLIN) != 0) {
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0) break;
        got.append(buffer, size_t(n));
    }
    return got;
}

void say(const char* text) {
    ASSERT_EQ(::write(STDERR_FILENO, text, std::strlen(text)), ssize_t(std::strlen(text)));
}

TEST(TerminalModesTest, StandardErrorHeldWhileTakenIsWrittenAfterEachGivingBackWithoutAHole) {
    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) GTEST_SKIP() << "no pseudo-terminal";
    const int savedError = dup(STDERR_FILENO);
    dup2(slave, STDERR_FILENO);  // standard error is the same terminal
    std::string failure;
    ASSERT_TRUE(takeTerminal(slave, slave, failure)) << failure;
    enterTerminalScreen();
    say("first message\n");
    const std::string whileTaken = received(master);
    EXPECT_EQ(whileTaken.find("first message"), std::string::npos) << "written into the program's screen";
    giveBackTerminal();
    const std::string atGivingBack = received(master);
    const size_t leftScreen = atGivingBack.find("\x1b[?1049l"), message = atGivingBack.find("first message");
    ASSERT_NE(message, std::string::npos);
    EXPECT_LT(leftScreen, message) << "the message must come after the program's screen is gone";
    EXPECT_TRUE(standardErrorWasGiven());

    retakeTerminal();
    say("second\n");
    giveBackTerminal();
    const std::string again = received(master);
    EXPECT_NE(again.find("second"), std::string::npos);
    EXPECT_EQ(again.find("first message"), std::string::npos) << "written out twice";
    EXPECT_EQ(again.find('\0'), std::string::npos) << "the second lines followed a hole";

    dup2(savedError, STDERR_FILENO);
    ::close(savedError);
    ::close(slave);
    ::close(master);
}

}  // namespace
