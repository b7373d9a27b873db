// The headless backend driven end to end by scripts through the platform's
// input calls, as the program makes them.
#include <gtest/gtest.h>
#include <unistd.h>

#include "backend_test_support.h"
#include "platform/clock.h"
#include "platform/graphics_device.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/platform.h"
#include "platform/process.h"
#include "platform/text_palette.h"
#include "platform/text_screen.h"
#include "png_reader.h"

namespace {

using backendtest::ScopedEnvironment;

// Gives each test its own folder, the headless display and the 80-column text mode. The platform
// isn't started here, since a test must first choose its script through the environment. env_
// outlives TearDown, so the variables are restored after the platform has stopped.
class HeadlessScriptTest : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = backendtest::scratchFolder("headless");
        env_.set("CELOVINE_DISPLAY", "headless");
        env_.unset("CELOVINE_TRACE");
        plat::text::setTextMode(plat::text::kColour80);
    }
    // Runs after a failed assertion too, so an open graphics screen or unread keys don't reach the
    // next test.
    void TearDown() override {
        plat::stopPlatform();
        plat::gfx::close();
        plat::keys::clearKeys();
        std::filesystem::remove_all(folder_);
    }
    void startWith(const std::string& script) {
        env_.set("CELOVINE_SCRIPT", backendtest::writeFile(folder_ / "script.txt", script));
        // A failed ASSERT leaves just this helper; the test that called it carries on.
        ASSERT_TRUE(plat::startPlatform());
    }
    std::filesystem::path folder_;
    ScopedEnvironment env_;
};

// Mouse function 5 asks about one button, 0 for left and 1 for right. On return, function holds
// the buttons now down (bit 0 left, bit 1 right), word1 the presses since the last such call, and
// word2 and word3 the position of the press.
plat::mouse::Registers pressData(int button) {
    plat::mouse::Registers r;
    r.function = 5;
    r.word1 = static_cast<int16_t>(button);
    plat::mouse::call(r);
    return r;
}

TEST_F(HeadlessScriptTest, KeysAndTextArriveAsKeyCodesInOrder) {
    startWith("# keys first\nkey F1\nkey Down 2\ntype a\xC3\xA9\nkey Ctrl-C\nkey Enter\n");
    // Special keys arrive as two codes, a 0 and then the scan code: 59 for F1, 80 for Down. The
    // two UTF-8 bytes of the accented letter become the single code 130 of the PC character set.
    const int expected[] = {0, 59, 0, 80, 0, 80, 'a', 130, 3, 13};
    for (int code : expected) EXPECT_EQ(plat::keys::readKey(), code);
}

// A flush (read while a key is waiting) between two keys must not swallow
// the second: each key comes only after the program has looked again.
TEST_F(HeadlessScriptTest, KeyboardFlushDoesNotEatTheNextKey) {
    startWith("key a\nkey b\n");
    auto flush = [] {
        int dropped = 0;
        while (plat::keys::keyWaiting()) plat::keys::readKey(), ++dropped;
        return dropped;
    };
    // The first look finds nothing although the script already holds a key, so the flush drops 0
    // and the key is still there to read.
    EXPECT_EQ(flush(), 0);
    EXPECT_EQ(plat::keys::readKey(), 'a');
    EXPECT_EQ(flush(), 0);
    EXPECT_EQ(plat::keys::readKey(), 'b');
}

TEST_F(HeadlessScriptTest, ClickPressesThenReleasesAtItsPosition) {
    startWith("click L-R 80 48\nkey x\n");
    bool sawDown = false, sawUp = false;
    int presses = 0;
    // The limit of 20 looks lets the test fail rather than hang if the release never comes.
    for (int look = 0; look < 20 && !sawUp; ++look) {
        plat::waitForInput(1);
        const plat::mouse::Registers left = pressData(0);
        const plat::mouse::Registers right = pressData(1);
        presses += left.word1;
        if ((left.function & 3) == 3) sawDown = true;
        // The buttons are also up before the click, so a release counts just after both have been
        // seen down.
        if (sawDown && (left.function & 3) == 0) sawUp = true;
        if (left.word1 > 0) {
            EXPECT_EQ(left.word2, 80);
            EXPECT_EQ(left.word3, 48);
            // Both buttons of an L-R click must go down in the same look, or the program would see
            // a left click first.
            EXPECT_EQ(right.word1, 1);
        }
    }
    EXPECT_TRUE(sawDown);
    EXPECT_TRUE(sawUp);
    // Reading the press count clears it, so the sum over all looks is 1 and not one per look.
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(plat::keys::readKey(), 'x');
}

TEST_F(HeadlessScriptTest, MoveGivesMotionCounters) {
    startWith("move 12 -6\nkey x\n");
    int dx = 0, dy = 0;
    for (int look = 0; look < 5 && dx == 0; ++look) {
        plat::waitForInput(1);
        plat::mouse::Registers r;
        // Function 11 returns the movement since it was last asked, in word2 and word3, so the
        // parts are added up.
        r.function = 11;
        plat::mouse::call(r);
        dx += r.word2, dy += r.word3;
    }
    EXPECT_EQ(dx, 12);
    EXPECT_EQ(dy, -6);
    EXPECT_EQ(plat::keys::readKey(), 'x');
}

// A wait is the program's own time, simulated headless: a key wait sleeps
// through it at once, and a display that keeps drawing runs it as passes of
// one frame each, however fast the machine is.
TEST_F(HeadlessScriptTest, WaitRunsOnSimulatedTime) {
    startWith("wait 1500\nkey x\n");
    EXPECT_EQ(plat::clock::monotonicMs(), 0.0);
    EXPECT_EQ(plat::keys::readKey(), 'x');
    EXPECT_EQ(plat::clock::monotonicMs(), 1500.0) << "the key wait ends exactly where the wait does";
}

TEST_F(HeadlessScriptTest, WaitInADisplayRunsOnePassAFrame) {
    startWith("wait 1500\nkey x\n");
    int passes = 0;
    while (!plat::keys::keyWaiting()) {
        plat::waitForFrame();
        ++passes;
    }
    // 90 frames of 1/60 s, and the pass or two before the script takes the wait.
    EXPECT_GE(passes, 90);
    EXPECT_LE(passes, 92);
    EXPECT_EQ(plat::keys::readKey(), 'x');
}

// A loop that polls without ever waiting or presenting once stopped the
// simulated clock, so a script's wait never ended and the run hung.
TEST_F(HeadlessScriptTest, SpinningPollLoopDoesNotStopSimulatedTime) {
    startWith("wait 5\nkey x\n");
    long polls = 0;
    while (!plat::keys::keyWaiting()) ++polls;
    EXPECT_GE(plat::clock::monotonicMs(), 5.0);
    // Polls alone move the clock one millisecond per kPollsPerSpinMs of them, so 5 ms can't pass
    // in fewer than five times that number.
    EXPECT_GE(polls, 5L * plat::clock::kPollsPerSpinMs);
    EXPECT_EQ(plat::keys::readKey(), 'x');
}

// Lives outside the test so that the hook, a lambda without captures, can count in it.
int breaksSeen = 0;

TEST_F(HeadlessScriptTest, CtrlBreakRunsTheBreakHookAtThePoll) {
    breaksSeen = 0;
    plat::process::setBreakHook([] { ++breaksSeen; });
    startWith("key Ctrl-Break\nkey x\n");
    // Ctrl-Break runs the hook and leaves no key code behind, so the first key read is x.
    EXPECT_EQ(plat::keys::readKey(), 'x');
    EXPECT_EQ(breaksSeen, 1);
    plat::process::setBreakHook(nullptr);
}

TEST_F(HeadlessScriptTest, DumpWritesTheTextScreenAsUtf8Lines) {
    plat::text::gotoXY(3, 2);
    plat::text::writeText("C E L O V I N E \xC9\xCD\xBB \xF8");
    const plat::text::Cell corner{'z', 0x07};
    // Writes the last cell directly, without moving the cursor.
    plat::text::restoreCells(80, 25, 80, 25, &corner);  // output there would scroll
    const std::string name = "celovine_dump_" + std::to_string(getpid()) + ".txt";
    startWith("dump " + name + "\nkey x\n");
    std::string error;
    // Paths are taken from the folder the process started in.
    ASSERT_TRUE(plat::process::changeDirectory(folder_.c_str(), error));
    EXPECT_EQ(plat::keys::readKey(), 'x');
    ASSERT_TRUE(plat::process::changeDirectory(plat::process::startDirectory().c_str(), error));
    const std::string dump = backendtest::readText(plat::process::fromStartDirectory(name));
    std::filesystem::remove(plat::process::fromStartDirectory(name));
    // Row 1 is empty, and row 2 begins with two blanks because the text starts in column 3. Blanks
    // at the end of a row are dropped, rows 3 to 24 are bare line ends, and the last row keeps 79
    // blanks before its z. The PC box and degree characters come out as Unicode.
    std::string expected = "\n  C E L O V I N E \u2554\u2550\u2557 \u00B0\n";
    for (int row = 3; row <= 24; ++row) expected += "\n";
    expected += std::string(79, ' ') + "z\n";
    EXPECT_EQ(dump, expected);
}

TEST_F(HeadlessScriptTest, SnapOfTheTextScreenUsesTheFontAndTextPalette) {
    plat::text::setTextAttribute(0x1E);  // yellow on blue
    plat::text::gotoXY(1, 1);
    plat::text::writeText("\xDB ");             // a full block, then a blank
    // Bit 7 is the blink, the next three bits the background and the low four the foreground, so
    // 0x4C is 12 on 4.
    plat::text::setTextAttribute(0x80 | 0x4C);  // blinking light red on red
    plat::text::writeText("\xDB");
    const std::string path = (folder_ / "text.png").string();
    startWith("snap " + path + "\nkey x\n");
    // The script runs in order, so once x has been read the picture is complete on disk.
    EXPECT_EQ(plat::keys::readKey(), 'x');
    const pngtest::DecodedPng png = pngtest::decodePng(pngtest::readFileBytes(path));
    ASSERT_TRUE(png.ok) << png.error;
    EXPECT_EQ(png.width, 640);
    EXPECT_EQ(png.height, 400);
    EXPECT_EQ(png.palette, std::vector<uint8_t>(std::begin(plat::text::kTextPaletteRgb),
                                                std::end(plat::text::kTextPaletteRgb)));
    // 640x400 over 80 by 25 characters makes cells of 8x16, so x = 3, 12 and 19 fall in the first,
    // second and third columns of the top row.
    EXPECT_EQ(png.at(3, 8), 14);     // inside the block: foreground
    EXPECT_EQ(png.at(12, 8), 1);     // the blank: background
    EXPECT_EQ(png.at(19, 8), 12);    // blinking text is shown in its visible phase
    EXPECT_EQ(png.at(100, 200), 0);  // untouched screen: black
}

TEST_F(HeadlessScriptTest, SnapOfTheGraphicsScreenKeepsItsResolutionAndPalette) {
    int16_t driver = plat::gfx::kVga, mode = 1;  // 640x350, 16 colours
    plat::gfx::open(driver, mode, "");
    ASSERT_TRUE(plat::gfx::isOpen());
    plat::gfx::putPixel(10, 20, 14);
    // The last pixel of the last row shows that the picture isn't cut short at either edge.
    plat::gfx::putPixel(639, 349, 9);
    const std::string path = (folder_ / "graphics.png").string();
    startWith("snap " + path + "\nkey x\n");
    EXPECT_EQ(plat::keys::readKey(), 'x');
    const pngtest::DecodedPng png = pngtest::decodePng(pngtest::readFileBytes(path));
    ASSERT_TRUE(png.ok) << png.error;
    EXPECT_EQ(png.width, 640);
    EXPECT_EQ(png.height, 350);
    const plat::gfx::Surface surface = plat::gfx::surface();
    // The palette holds three bytes, red, green and blue, for each colour.
    ASSERT_EQ(png.palette.size(), static_cast<size_t>(surface.colours) * 3);
    EXPECT_TRUE(std::equal(png.palette.begin(), png.palette.end(), surface.paletteRgb));
    EXPECT_EQ(png.at(10, 20), 14);
    EXPECT_EQ(png.at(639, 349), 9);
    EXPECT_EQ(png.at(11, 20), 0);
}

TEST_F(HeadlessScriptTest, QuitEndsTheRunWithStatusZero) {
    startWith("key a\nquit\nkey b\n");
    EXPECT_EQ(plat::keys::readKey(), 'a');
    // The exit happens in a child process, which carries on from the script position reached here,
    // while the test itself survives to clean up.
    EXPECT_EXIT(plat::keys::readKey(), testing::ExitedWithCode(0), "");
}

TEST_F(HeadlessScriptTest, UsedUpScriptEndsTheRunWithANote) {
    startWith("key a\n");
    EXPECT_EQ(plat::keys::readKey(), 'a');
    // A script that runs out also ends with status 0; the note on the error stream tells it apart
    // from a quit.
    EXPECT_EXIT(plat::keys::readKey(), testing::ExitedWithCode(0), "script is used up");
}

TEST_F(HeadlessScriptTest, NoScriptEndsAtTheFirstKeyWait) {
    env_.unset("CELOVINE_SCRIPT");
    ASSERT_TRUE(plat::startPlatform());
    EXPECT_EXIT(plat::keys::readKey(), testing::ExitedWithCode(0), "without CELOVINE_SCRIPT");
}

TEST_F(HeadlessScriptTest, BadLineStopsBeforeTheRunWithItsLineNumber) {
    env_.set("CELOVINE_SCRIPT",
             backendtest::writeFile(folder_ / "bad.txt", "key a\n\n# fine so far\nclik L\n"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(plat::startPlatform());
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("CELOVINE_SCRIPT line 4: unknown command \"clik\""), std::string::npos) << message;
}

TEST_F(HeadlessScriptTest, MissingScriptFileIsRefused) {
    // The second path is the folder itself: it exists, but can't be read as a script.
    for (const std::filesystem::path& path : {folder_ / "absent.txt", folder_}) {
        env_.set("CELOVINE_SCRIPT", path.string());
        testing::internal::CaptureStderr();
        EXPECT_FALSE(plat::startPlatform());
        EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot read"), std::string::npos) << path;
    }
}

TEST_F(HeadlessScriptTest, UnwritableSnapStopsTheRunWithItsLineNumber) {
    startWith("key a\nsnap /nonexistent-folder/x.png\n");
    // Whether a picture can be written shows up just when its line is reached, so the key before
    // it still arrives. The run then ends with status 2.
    EXPECT_EQ(plat::keys::readKey(), 'a');
    EXPECT_EXIT(plat::keys::readKey(), testing::ExitedWithCode(2), "line 2: cannot write");
}

TEST_F(HeadlessScriptTest, ScriptFromStandardInputIsReadAsTheRunGoes) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // Keeps the real standard input so that it can be put back after the pipe has taken its place.
    const int savedStdin = dup(STDIN_FILENO);
    dup2(pipeEnds[0], STDIN_FILENO);
    close(pipeEnds[0]);
    const std::string script = "key q\nkey Nope\n";
    // The few bytes fit in the pipe's buffer, so writing them before anyone reads doesn't block.
    // Closing this end afterwards gives the reader an end of input.
    ASSERT_EQ(write(pipeEnds[1], script.data(), script.size()), static_cast<ssize_t>(script.size()));
    close(pipeEnds[1]);
    env_.set("CELOVINE_SCRIPT", "-");
    // An end of input met earlier stays set in the stream and would stop it from reading the pipe.
    std::cin.clear();
    ASSERT_TRUE(plat::startPlatform());
    EXPECT_EQ(plat::keys::readKey(), 'q');
    // Unlike a script file, standard input isn't checked in advance: the start succeeds, and the
    // bad key name ends the run when its line comes up.
    EXPECT_EXIT(plat::keys::readKey(), testing::ExitedWithCode(2), "line 2: unknown key name");
    dup2(savedStdin, STDIN_FILENO);
    close(savedStdin);
    std::cin.clear();
}

// The end that the exit hook catches, thrown back to the test.
struct CaughtEnd {
    int status;
};

void throwEnd(int status) {
    throw CaughtEnd{status};
}

// Regression: a script's quit caught by the exit hook inside a wait for input
// (as a fuzzer runs the program again and again in one process) left the
// platform marked as inside a poll, and every later wait returned at once
// without moving the simulated clock: the next run's title pause spun forever.
TEST_F(HeadlessScriptTest, EndCaughtInsideAWaitLeftThePlatformPolling) {
    plat::process::setExitHookForTest(throwEnd);
    startWith("quit\n");
    int status = -1;
    try {
        plat::waitForInput(10);
    } catch (const CaughtEnd& end) {
        status = end.status;
    }
    plat::process::setExitHookForTest(nullptr);
    EXPECT_EQ(status, 0);
    plat::stopPlatform();
    startWith("wait 500\nquit\n");
    const double startMs = plat::clock::monotonicMs();
    plat::waitForInput(100);
    EXPECT_EQ(plat::clock::monotonicMs() - startMs, 100.0) << "the wait runs on the simulated clock again";
}

}  // namespace
