// The printer channel: jobs appended to a file, piped to a command, and a
// channel that cannot be opened or written answering with the time-out bit.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/printer.h"
#include "platform/process.h"

namespace {

namespace printer = plat::printer;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sends bytes up to the first that times out; true when all were taken.
bool sendAll(const std::string& bytes) {
    for (char c : bytes)
        if (printer::sendByte(static_cast<uint8_t>(c)) & printer::kTimeout) return false;
    return true;
}

class PrinterChannelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        path_ = ::testing::TempDir() + "printer_channel_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                std::to_string(getpid()) + ".prn";  // runs side by side never share it
        std::remove(path_.c_str());
    }
    void TearDown() override {
        printer::endJob();
        unsetenv("CELOVINE_PRINTER");
        std::remove(path_.c_str());
    }
    std::string path_;
};

}  // namespace

TEST_F(PrinterChannelTest, JobsAreAppendedToTheNamedFile) {
    setenv("CELOVINE_PRINTER", path_.c_str(), 1);
    std::string big(10000, '\x1B');  // more than one write's worth
    EXPECT_TRUE(sendAll("first\x0C"));
    printer::endJob();
    EXPECT_TRUE(sendAll(big));
    EXPECT_EQ(printer::status() & printer::kTimeout, 0);
    printer::endJob();
    EXPECT_EQ(readFile(path_), "first\x0C" + big);
}

TEST_F(PrinterChannelTest, CommandReceivesTheJobOnItsInput) {
    const std::string setting = "|cat > '" + path_ + "'";
    setenv("CELOVINE_PRINTER", setting.c_str(), 1);
    EXPECT_TRUE(sendAll(std::string("\x1BL\x02\x00\xFF\xFF\x0D", 7)));
    printer::endJob();  // waits for the command to finish
    EXPECT_EQ(readFile(path_), std::string("\x1BL\x02\x00\xFF\xFF\x0D", 7));
}

// A command that cannot run, stops reading or ends with a status other than 0
// fails the job at its end, however soon it ended; what the shell or the
// command says does not reach the program's own output.
TEST_F(PrinterChannelTest, CommandThatFailsFailsTheJob) {
    const struct {
        const char* label;
        std::string setting;
        size_t bytes;
        bool taken;
    } cases[] = {
        {"a command that is not there", "|no_such_printer_command_here -o raw", 1000, false},
        {"a command that reads nothing (the program is not ended by the broken pipe)", "|exit 0", 200000,
         false},
        {"a command that reads all and fails", "|cat > /dev/null; echo failed >&2; exit 3", 1000, false},
        {"a command that reads all and succeeds", "|cat > /dev/null; echo job 12", 200000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        setenv("CELOVINE_PRINTER", c.setting.c_str(), 1);
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        EXPECT_TRUE(sendAll(std::string(c.bytes, 'x')));  // the failure shows at the end
        EXPECT_EQ(printer::endJob(), c.taken);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST_F(PrinterChannelTest, ChannelsThatCannotTakeTheJobTimeOut) {
    const struct {
        const char* label;
        std::string setting;
    } cases[] = {
        {"a folder that does not exist", ::testing::TempDir() + "no_such_folder/x.prn"},
        {"a folder, not a file", ::testing::TempDir()},
        {"an empty command", "|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        setenv("CELOVINE_PRINTER", c.setting.c_str(), 1);
        EXPECT_FALSE(sendAll(std::string(200000, 'x')));
        EXPECT_NE(printer::status() & printer::kTimeout, 0);
        EXPECT_FALSE(printer::endJob());
    }
    // A channel that can be opened again answers again.
    setenv("CELOVINE_PRINTER", path_.c_str(), 1);
    EXPECT_TRUE(sendAll("ok"));
    EXPECT_TRUE(printer::endJob());
    EXPECT_EQ(readFile(path_), "ok");
}

// A FIFO with no reader held the program in the open of the channel, and
// Escape did nothing. It now answers with the time-out at once (the print's
// "Timeout, Check Printer" with its retry and Escape), and a reader that
// stops reading times the job out after a short wait instead of blocking.
TEST_F(PrinterChannelTest, FifoWithoutReaderHungTheProgram) {
    ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
    setenv("CELOVINE_PRINTER", path_.c_str(), 1);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_NE(printer::sendByte('x') & printer::kTimeout, 0);
    printer::endJob();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

    const int reader = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_FALSE(sendAll(std::string(1 << 20, 'x')));  // far more than the pipe holds
    EXPECT_NE(printer::status() & printer::kTimeout, 0);
    printer::endJob();
    ::close(reader);
}

// Regression: a print command that takes no notice of its input ('sleep 20')
// froze the program until it ended. The job's end waits ten seconds at most,
// and not at all once Ctrl-C is pending; the command and what it started
// are ended and the job fails.
TEST_F(PrinterChannelTest, CommandThatNeverEndsFrozeTheProgram) {
    for (const bool interrupted : {true, false}) {
        SCOPED_TRACE(interrupted ? "Ctrl-C pending" : "the bound");
        const std::string setting = "|sleep 60 & echo $! > '" + path_ + "'; sleep 60";
        setenv("CELOVINE_PRINTER", setting.c_str(), 1);
        EXPECT_TRUE(sendAll("x"));
        for (int tries = 0; tries < 250 && readFile(path_).empty(); ++tries) ::usleep(20000);
        if (interrupted) plat::process::requestBreak();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(printer::endJob());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(interrupted ? 5 : 30));
        if (interrupted) {
            plat::process::setBreakHook([] {});  // the break is taken, as the program's hook takes it
            plat::process::pollBreak();
            plat::process::setBreakHook(nullptr);
        }
        // The command's own child is gone too.
        const std::string started = readFile(path_);
        ASSERT_FALSE(started.empty());
        for (int tries = 0; tries < 100 && ::kill(std::stoi(started), 0) == 0; ++tries) ::usleep(20000);
        EXPECT_NE(::kill(std::stoi(started), 0), 0);
        std::remove(path_.c_str());
    }
}

// A celovine.prn link planted in the data folder was appended through.
TEST_F(PrinterChannelTest, PlantedLinkAsTheDefaultFileRedirectedThePrint) {
    const std::filesystem::path folder = path_ + ".d";
    std::filesystem::create_directories(folder);
    const std::filesystem::path victim = folder / "victim";
    { std::ofstream(victim) << "keep"; }
    std::filesystem::create_symlink(victim, folder / "celovine.prn");
    const std::filesystem::path start = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    EXPECT_FALSE(sendAll("printed"));
    printer::endJob();
    std::filesystem::current_path(start);
    EXPECT_EQ(readFile(victim.string()), "keep");
    std::filesystem::remove_all(folder);
}
