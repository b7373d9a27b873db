// Backend choice, process services and the event trace.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "backend_test_support.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/process.h"
#include "platform/trace.h"

namespace {

using backendtest::ScopedEnvironment;

// One row is a display setting that has to be refused, together with a piece of the reason that
// must reach standard error.
struct ChoiceCase {
    const char* label;
    const char* display;  // CELOVINE_DISPLAY, nullptr: unset
    const char* messagePart;
};

// Instantiated cases are listed under Settings/BackendChoiceTest, so the plain TEST further down
// can use the same suite name without a clash.
class BackendChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(BackendChoiceTest, RefusedChoiceSaysWhyInOneLine) {
    ScopedEnvironment env;
    // These come from whatever session runs the tests. Clearing them makes the outcome depend on
    // the row's setting and not on whether a desktop is present.
    env.unset("DISPLAY");
    env.unset("WAYLAND_DISPLAY");
    env.unset("CELOVINE_SCRIPT");
    if (GetParam().display)
        env.set("CELOVINE_DISPLAY", GetParam().display);
    else
        env.unset("CELOVINE_DISPLAY");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(plat::startPlatform());
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find(GetParam().messagePart), std::string::npos) << message;
    // The first line end must also be the last character: for "abc\n" both sides are 3. A second
    // line or a missing line end breaks the equality. An empty message would give npos on both
    // sides, but the search above has already failed it.
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
    EXPECT_FALSE(plat::platformRunning());
}

// The label becomes the end of the test name, so it must be unique and hold just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Settings, BackendChoiceTest,
    testing::Values(ChoiceCase{"NoDisplayNoSetting", nullptr, "set CELOVINE_DISPLAY=headless"},
                    ChoiceCase{"Unknown", "vga", "CELOVINE_DISPLAY=vga: unknown display"},
                    ChoiceCase{"TerminalWithoutATerminal", "terminal", "CELOVINE_DISPLAY=terminal"}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.label); });

TEST(BackendChoiceTest, HeadlessStartsAndStopsAgain) {
    ScopedEnvironment env;
    env.set("CELOVINE_DISPLAY", "headless");
    env.unset("CELOVINE_SCRIPT");
    ASSERT_TRUE(plat::startPlatform());
    EXPECT_TRUE(plat::platformRunning());
    EXPECT_EQ(plat::backendKind(), plat::BackendKind::Headless);
    // Headless runs on simulated time, and each display pass lasts a frame.
    EXPECT_TRUE(plat::clock::simulatedTime());
    EXPECT_TRUE(plat::pacedDisplay());
    // One frame is 1000 / 60, about 16.667 ms. The tolerance of 1e-6 ms can be met because
    // simulated time does not depend on how busy the machine is.
    const double before = plat::clock::monotonicMs();
    plat::waitForFrame();
    EXPECT_NEAR(plat::clock::monotonicMs() - before, 1000.0 / 60.0, 1e-6);
    // A shell would wait on a terminal that nobody types at.
    EXPECT_FALSE(plat::process::runInteractiveShell());
    // Stopping has to give the real clock back too, since later tests in this process would
    // otherwise run on simulated time.
    plat::stopPlatform();
    EXPECT_FALSE(plat::platformRunning());
    EXPECT_FALSE(plat::clock::simulatedTime());
}

TEST(ProcessServicesTest, EnvironmentAndDirectories) {
    ScopedEnvironment env;
    // The value holds an equals sign itself, so a reader of the entry has to split the name off at
    // the first one.
    EXPECT_TRUE(plat::process::setEnv("CELOVINE_TEST_VALUE", "a=b"));
    EXPECT_STREQ(plat::process::getEnv("CELOVINE_TEST_VALUE"), "a=b");
    bool listed = false;
    // The block ends with a null pointer. Finding the entry here shows that setEnv changed the
    // same environment that is handed out as a whole.
    for (char** entry = plat::process::environment(); *entry != nullptr; ++entry)
        listed = listed || std::string(*entry) == "CELOVINE_TEST_VALUE=a=b";
    EXPECT_TRUE(listed);
    ::unsetenv("CELOVINE_TEST_VALUE");
    // The variable was removed through the C library, so getEnv has to look at the live
    // environment and not at a copy kept by setEnv.
    EXPECT_EQ(plat::process::getEnv("CELOVINE_TEST_VALUE"), nullptr);
    // An entry is stored as NAME=value, so a name with an equals sign in it, or no name, could not
    // be found again.
    EXPECT_FALSE(plat::process::setEnv("BAD=NAME", "x"));
    EXPECT_FALSE(plat::process::setEnv("", "x"));

    std::string error;
    EXPECT_FALSE(plat::process::changeDirectory("/nonexistent-celovine-folder", error));
    EXPECT_EQ(error, "No such file or directory");
    // The failed change must leave the directory alone. Comparing with the start directory works
    // as long as no earlier test in this process has moved away from it.
    EXPECT_EQ(plat::process::currentDirectory(), plat::process::startDirectory());
    EXPECT_EQ(plat::process::fromStartDirectory("/abs/x.png"), "/abs/x.png");
    EXPECT_EQ(plat::process::fromStartDirectory("x.png"), plat::process::startDirectory() + "/x.png");
}

struct ExitCase {
    int status;
    int shellStatus;
};

// The parent sees status modulo 256: -1 gives 255, -999 + 4 * 256 gives 25, and 263 gives 7.
// EXPECT_EXIT runs the call in a child process, so the test itself survives it.
TEST(ProcessServicesTest, ExitKeepsTheLowEightBitsOfTheStatus) {
    for (const ExitCase& c : {ExitCase{0, 0}, ExitCase{-1, 255}, ExitCase{-999, 25}, ExitCase{256 + 7, 7}})
        EXPECT_EXIT(plat::process::exitProcess(c.status), testing::ExitedWithCode(c.shellStatus), "")
            << c.status;
}

// The hooks are lambdas without captures and report through these counters. The values outlive a
// test, so a test sets the ones it uses back to 0 first.
int hookRuns = 0;
int nestedSeen = 0;

TEST(ProcessServicesTest, BreakRunsTheHookOncePerRequestAtThePoll) {
    hookRuns = 0;
    plat::process::setBreakHook([] { ++hookRuns; });
    plat::process::pollBreak();
    EXPECT_EQ(hookRuns, 0);
    plat::process::requestBreak();
    EXPECT_TRUE(plat::process::breakPending());
    EXPECT_EQ(hookRuns, 0);  // nothing runs until a poll
    plat::process::pollBreak();
    EXPECT_EQ(hookRuns, 1);
    EXPECT_FALSE(plat::process::breakPending());
    // The hook would otherwise stay installed and run at a later test's poll.
    plat::process::setBreakHook(nullptr);
}

// A break that arrives while the hook runs is seen by the hook's own polls.
TEST(ProcessServicesTest, SecondBreakDuringTheHookReachesItsPolls) {
    hookRuns = nestedSeen = 0;
    plat::process::setBreakHook([] {
        // The nested run stops here. Without this each run would request and poll again, and the
        // recursion would not end.
        if (++hookRuns > 1) return;
        // The outer poll has made hookRuns 1. This new request must show as pending, which makes
        // nestedSeen 1, and the poll below then enters the hook again, which makes hookRuns 2.
        plat::process::requestBreak();
        if (plat::process::breakPending()) ++nestedSeen;
        plat::process::pollBreak();
    });
    plat::process::requestBreak();
    plat::process::pollBreak();
    EXPECT_EQ(hookRuns, 2);
    EXPECT_EQ(nestedSeen, 1);
    plat::process::setBreakHook(nullptr);
}

TEST(ProcessServicesTest, InterruptSignalIsABreakRequest) {
    ScopedEnvironment env;
    env.set("CELOVINE_DISPLAY", "headless");
    env.unset("CELOVINE_SCRIPT");
    ASSERT_TRUE(plat::startPlatform());
    hookRuns = 0;
    plat::process::setBreakHook([] { ++hookRuns; });
    ::raise(SIGINT);
    // raise returns after a signal handler has run, so the break is already requested here. The
    // hook still waits, which keeps its work out of the signal handler.
    EXPECT_EQ(hookRuns, 0);
    // No pollBreak is called in this test, so pollInput has to do the break poll itself.
    plat::pollInput();
    EXPECT_EQ(hookRuns, 1);
    plat::process::setBreakHook(nullptr);
    plat::stopPlatform();
}

TEST(ProcessServicesTest, BreakWithoutAHookEndsTheProcess) {
    plat::process::setBreakHook(nullptr);
    // With no hook the poll itself must end the process. If it returned, the child would outlive
    // the statement and the check would fail.
    EXPECT_EXIT(
        {
            plat::process::requestBreak();
            plat::process::pollBreak();
        },
        testing::ExitedWithCode(130), "");
}

// Once an end has begun with its status, what happens while it finishes (a
// script's quit, the window closed, a break) cannot turn it into another.
TEST(ProcessServicesTest, EndWithStatusDecidedKeepsIt) {
    // The first status stands: -1 shows as 255, although both calls after it ask for 0.
    EXPECT_EXIT(
        {
            plat::process::beginExit(-1);
            plat::process::beginExit(0);  // a later decision does not count
            plat::process::exitProcess(0);
        },
        testing::ExitedWithCode(255), "");
    // The hook asks for 0 in the middle of an end already decided as -999, and the child still
    // ends with 25, the low eight bits of -999.
    EXPECT_EXIT(
        {
            plat::process::setBreakHook([] { plat::process::exitProcess(0); });
            plat::process::beginExit(-999);
            plat::process::requestBreak();
            plat::process::pollBreak();
        },
        testing::ExitedWithCode(25), "");
}

// A SHELL naming no program was run in a child that failed without a word.
TEST(ProcessServicesTest, ShellNamingNoProgramWentUnsaid) {
    // The second field is the name to report, empty where nothing is missing. A bare "sh" is
    // looked up on the search path, an empty SHELL counts as nothing missing, and /tmp is reported
    // because a directory exists but cannot be run.
    const struct {
        const char* shell;
        const char* missing;
    } cases[] = {{"/bin/sh", ""},  {"sh", ""},
                 {"", ""},         {"/no/such/shell", "/no/such/shell"},
                 {"/tmp", "/tmp"}, {"no-such-shell-x", "no-such-shell-x"}};
    ScopedEnvironment env;
    for (const auto& c : cases) {
        env.set("SHELL", c.shell);
        EXPECT_EQ(plat::process::missingShellProgram(), c.missing) << c.shell;
    }
    env.unset("SHELL");
    EXPECT_EQ(plat::process::missingShellProgram(), "");
}

TEST(TraceTest, OneLinePerEventWithUtf8TextAndEscapedControls) {
    ScopedEnvironment env;
    const std::filesystem::path folder = backendtest::scratchFolder("trace");
    // open reads the variable, so it has to be set first.
    env.set("CELOVINE_TRACE", (folder / "trace.txt").string());
    plat::trace::open();
    ASSERT_TRUE(plat::trace::enabled());
    plat::trace::event("text\t%d\t%d\t%s", 320, 5, "Caf\x82 12\xF8");
    plat::trace::event("cue\t%s\t%d", "Success", 0);
    // A line end inside the text is written as \x0A, which keeps one event on one line. The tabs
    // of the format stay as they are and separate the fields.
    plat::trace::event("text\t0\t0\t%s", "two\nlines\r");
    env.unset("CELOVINE_TRACE");
    plat::trace::open();
    EXPECT_FALSE(plat::trace::enabled());
    plat::trace::event("cue\tFailure\t5");  // goes nowhere
    EXPECT_EQ(backendtest::readText(folder / "trace.txt"),
              "text\t320\t5\tCaf\u00e9 12\u00b0\ncue\tSuccess\t0\ntext\t0\t0\ttwo\\x0Alines\\x0D\n");
    std::filesystem::remove_all(folder);
}

// Trace writes that failed (a full disk) were dropped without a word. The
// first failure is now named once on standard error; the run goes on. The
// full disk is a file size limit in a child process.
TEST(TraceTest, FailedWritesOnAFullDiskWentUnreported) {
    const std::filesystem::path folder = backendtest::scratchFolder("trace_full");
    const auto traceOnAFullDisk = [&folder] {
        ::setenv("CELOVINE_TRACE", (folder / "trace.txt").c_str(), 1);
        // Writing past the limit raises SIGXFSZ, which by default ends the process. When it is
        // ignored the write fails with "File too large" instead, and the trace code gets to report
        // it.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{256, 256};
        setrlimit(RLIMIT_FSIZE, &limit);
        int errPipe[2];
        // Status 2 marks a failed set-up, apart from the 1 of a failed check below.
        if (pipe(errPipe) != 0 || dup2(errPipe[1], STDERR_FILENO) < 0) std::exit(2);
        plat::trace::open();
        // A line is at least 25 bytes, so 200 of them come to over 5000 bytes against a limit of
        // 256, and many writes follow the first failure.
        for (int i = 0; i < 200; ++i) plat::trace::event("text\t%d\tline of the trace", i);
        std::fflush(stderr);
        // Both write ends must be closed before the read. With one still open, the read would wait
        // without end if nothing had been reported.
        close(errPipe[1]);
        close(STDERR_FILENO);
        char text[4096] = {};
        const ssize_t n = read(errPipe[0], text, sizeof text - 1);
        const std::string err(text, n > 0 ? static_cast<size_t>(n) : 0);
        const size_t first = err.find("CELOVINE_TRACE: writing \"");
        const bool once =
            first != std::string::npos && err.find("CELOVINE_TRACE", first + 1) == std::string::npos;
        std::exit(once && err.find("failed: File too large") != std::string::npos ? 0 : 1);
    };
    EXPECT_EXIT(traceOnAFullDisk(), testing::ExitedWithCode(0), "");
    std::filesystem::remove_all(folder);
}

// Regression: CELOVINE_TRACE naming a FIFO with no reader held the start-up
// for ever, and Ctrl-C did not end it. The trace waits a few seconds for a
// reader (one that comes gets every line) and then goes on without it; a
// pending Ctrl-C ends the wait at once. In a child, so that a hang fails.
TEST(TraceTest, FifoWithNoReaderHeldTheStartUpForEver) {
    const std::filesystem::path folder = backendtest::scratchFolder("trace_fifo");
    const std::string fifo = (folder / "trace.fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto traceWithoutReader = [&fifo](bool interrupted) {
        ::alarm(20);
        ::setenv("CELOVINE_TRACE", fifo.c_str(), 1);
        if (interrupted) plat::process::requestBreak();
        plat::trace::open();
        std::exit(plat::trace::enabled() ? 1 : 0);
    };
    EXPECT_EXIT(traceWithoutReader(false), testing::ExitedWithCode(0), "no reader came");
    EXPECT_EXIT(traceWithoutReader(true), testing::ExitedWithCode(0), "no reader came");
    const auto traceWithLateReader = [&fifo, &folder] {
        ::alarm(20);
        const std::string copy = "(sleep 1; cat '" + fifo + "' > '" + (folder / "read.txt").string() + "') &";
        if (std::system(copy.c_str()) != 0) std::exit(2);
        ::setenv("CELOVINE_TRACE", fifo.c_str(), 1);
        plat::trace::open();
        plat::trace::event("cue\tSuccess\t0");
        std::exit(plat::trace::enabled() ? 0 : 1);
    };
    EXPECT_EXIT(traceWithLateReader(), testing::ExitedWithCode(0), "");
    for (int tries = 0; tries < 100 && backendtest::readText(folder / "read.txt").empty(); ++tries)
        ::usleep(50000);
    EXPECT_EQ(backendtest::readText(folder / "read.txt"), "cue\tSuccess\t0\n");
    std::filesystem::remove_all(folder);
}

}  // namespace
