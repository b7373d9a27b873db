// The window backend under SDL's offscreen video and dummy audio drivers:
// the window opens, presents what the screen holds, and turns key presses,
// text and the mouse into key codes and the mouse driver's state.
#ifdef CELOVINE_HAVE_SDL

#include "platform/backends/sdl/sdl_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "backend_test_support.h"
#include "platform/audio.h"
#include "platform/backends/window_offer.h"
#include "platform/graphics_device.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/platform.h"
#include "platform/process.h"
#include "platform/text_palette.h"
#include "platform/text_screen.h"

namespace {

using backendtest::ScopedEnvironment;

// Runs the SDL window backend without a visible display and checks it from outside. The fixture
// picks SDL's drivers through environment variables, offers the backend and starts the platform;
// the environment has to be in place before that start. Tests then either draw through the text
// and graphics calls and read the window's pixels back, or inject keys, text and mouse events and
// look at the key queue and the mouse registers. Text mode, key queue and platform belong to the
// whole process, so TearDown stops and empties them between tests. Tests that need a different
// environment do their own start and stop.
class SdlWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        env_.set("CELOVINE_DISPLAY", "sdl");
        env_.set("SDL_VIDEODRIVER", "offscreen");
        env_.set("SDL_AUDIODRIVER", "dummy");
        // The software renderer and framebuffer: the GL drivers that SDL
        // would load keep allocations past their unloading.
        env_.set("SDL_RENDER_DRIVER", "software");
        env_.set("SDL_FRAMEBUFFER_ACCELERATION", "0");
        // A script inherited from the shell would put its own keys in the queue, among those the
        // tests inject.
        env_.unset("CELOVINE_SCRIPT");
        env_.unset("CELOVINE_PACE");
        plat::text::setTextMode(plat::text::kColour80);
        plat::keys::clearKeys();
        plat::backend::offerWindowBackend();
        // A skip in SetUp leaves out the test's body, but googletest still runs TearDown, so
        // stopPlatform is also reached after a start that failed.
        if (!plat::startPlatform()) GTEST_SKIP() << "SDL offscreen video does not start here";
    }
    void TearDown() override {
        // A clock put in by a test must not outlast it, or the next window would be paced by a
        // time that stands still.
        plat::sdl::setClockForTest(nullptr);
        plat::gfx::close();
        plat::stopPlatform();
        plat::keys::clearKeys();
    }
    // Drains the key queue in order. An extended key shows up as two entries, a 0 and then its
    // scan code, so Up gives {0, 72}. An empty queue gives an empty vector, which the cases for
    // keys without a code rely on.
    std::vector<int> queued() {
        std::vector<int> codes;
        while (plat::keys::keyWaiting()) codes.push_back(plat::keys::readKey());
        return codes;
    }
    // A member rather than a local of SetUp, so that the settings last through the test and are
    // let go only after TearDown has stopped the platform.
    ScopedEnvironment env_;
};

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Reads one pixel from rows packed without padding, three bytes a pixel, top row first. With a
// width of 640, the pixel at x 2, y 1 starts at byte (640 + 2) * 3 = 1926. Nothing checks the
// range, so x and y must lie inside the picture.
Rgb pixelAt(const std::vector<uint8_t>& rgb, int width, int x, int y) {
    const size_t at = (static_cast<size_t>(y) * width + x) * 3;
    return Rgb{rgb[at], rgb[at + 1], rgb[at + 2]};
}

// The palette holds three bytes per colour, so index 7 reads bytes 21, 22 and 23.
Rgb textColour(int index) {
    return Rgb{plat::text::kTextPaletteRgb[index * 3], plat::text::kTextPaletteRgb[index * 3 + 1],
               plat::text::kTextPaletteRgb[index * 3 + 2]};
}

TEST_F(SdlWindowTest, WindowOpensAsTheBackendWithAMouseAndAudio) {
    EXPECT_EQ(plat::backendKind(), plat::BackendKind::Sdl);
    EXPECT_TRUE(plat::pacedDisplay());
    int width = 0, height = 0;
    plat::sdl::windowSize(width, height);
    // The 4:3 shape is checked by cross-multiplying, which avoids rounding: 640 * 3 and 480 * 4
    // are both 1920.
    EXPECT_EQ(width * 3, height * 4);
    plat::mouse::Registers reset;
    // Registers left at their defaults ask the mouse driver for a reset. The answer comes back in
    // the same structure: -1 for a driver that is present, and the number of buttons in word1.
    plat::mouse::call(reset);
    EXPECT_EQ(reset.function, -1);
    EXPECT_EQ(reset.word1, 3);
}

TEST_F(SdlWindowTest, AudioOpensWhenTheFirstSoundPlaysNotAtStart) {
    EXPECT_FALSE(plat::audio::deviceAvailable());
    // A device can be offered without being open yet, so code that asks only deviceAvailable
    // before the first sound gets a no.
    EXPECT_TRUE(plat::audio::deviceOffered());
    plat::audio::speakerOn(440);
    EXPECT_TRUE(plat::audio::deviceAvailable());
    plat::audio::speakerOff();
}

// Regression: the sound libraries' messages were kept off the terminal by
// pointing standard error elsewhere for the whole process while the device
// opened, which would also swallow what the program itself wrote meanwhile
// once the opening runs on a thread of its own. ALSA's reports (a machine
// without a sound card) now go to a handler of ALSA's, and standard error
// stays the program's.
TEST_F(SdlWindowTest, OpeningTheSoundLeavesStandardErrorToTheProgram) {
    env_.set("SDL_AUDIODRIVER", "alsa");
    char path[] = "/tmp/celovine_sdl_stderr_XXXXXX";
    const int captured = ::mkstemp(path);
    ASSERT_GE(captured, 0);
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(captured, STDERR_FILENO);
    plat::audio::speakerOn(440);  // opens the device (none, or ALSA's)
    std::fprintf(stderr, "the program's own line\n");
    plat::audio::speakerOff();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    ::close(captured);
    std::ifstream in(path);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ::unlink(path);
    EXPECT_NE(written.find("the program's own line"), std::string::npos);
    EXPECT_EQ(written.find("ALSA lib"), std::string::npos) << written;
}

// The sizes are multiples of 640x480, and the table expects more than a bare fit: 1280x960 would
// go into 1920x1050, yet 640x480 is wanted, and 3840x2100 gives 1920x1440 although 2560x1920 would
// fit. The base size is also the floor, for a desktop smaller than it and for one reported as 0x0.
TEST(SdlFirstWindowTest, FirstWindowIsTheLargestWholeMultipleWithinTheDesktop) {
    struct Case {
        const char* label;
        int usableWidth, usableHeight, width, height;
    } cases[] = {
        {"800x600 screen", 800, 600, 640, 480},
        {"full HD less a panel", 1920, 1050, 640, 480},
        {"1440p", 2560, 1400, 1280, 960},
        {"4K", 3840, 2100, 1920, 1440},
        {"smaller than the base", 600, 400, 640, 480},
        {"unknown desktop", 0, 0, 640, 480},
    };
    for (const Case& c : cases) {
        int width = 0, height = 0;
        plat::sdl::firstWindowSize(c.usableWidth, c.usableHeight, width, height);
        EXPECT_EQ(width, c.width) << c.label;
        EXPECT_EQ(height, c.height) << c.label;
    }
}

// SDL's offscreen driver, which SDL falls back to on its own where no display
// answers, is no window unless SDL_VIDEODRIVER asks for it.
TEST(SdlNoDisplayTest, OffscreenFallbackIsNoWindow) {
    ScopedEnvironment env;
    env.set("CELOVINE_DISPLAY", "sdl");
    env.set("DISPLAY", ":97");  // no server there
    env.unset("WAYLAND_DISPLAY");
    // This is the difference from the fixture, which names the offscreen driver and so gets a
    // window from it.
    env.unset("SDL_VIDEODRIVER");
    env.unset("CELOVINE_SCRIPT");
    testing::internal::CaptureStderr();
    plat::backend::offerWindowBackend();
    const bool started = plat::startPlatform();
    const std::string said = testing::internal::GetCapturedStderr();
    // A start that succeeds against expectation is undone before the checks, so that a failure
    // here does not leave the platform running for later tests.
    if (started) plat::stopPlatform();
    EXPECT_FALSE(started);
    EXPECT_NE(said.find("CELOVINE_DISPLAY"), std::string::npos) << said;
    // Exactly one newline means that the refusal is a single line, besides naming the variable
    // that asked for the window.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST_F(SdlWindowTest, TextScreenIsPresentedScaledToTheWindow) {
    plat::text::setTextAttribute(0x1F);  // white on blue
    plat::text::gotoXY(1, 1);
    // Spaces show nothing but the background, the high half of 0x1F, so the sample in the first
    // cell must be colour 1.
    plat::text::writeText("   ");
    plat::text::setTextAttribute(0x4E);  // yellow on red, a full block at column 80, row 25
    // The full block covers its cell with the foreground, the low half of 0x4E, so the sample
    // there must be colour 14 and not the red 4 behind it.
    const plat::text::Cell block{0xDB, 0x4E};
    plat::text::restoreCells(80, 25, 80, 25, &block);
    std::vector<uint8_t> rgb;
    int width = 0, height = 0;
    ASSERT_TRUE(plat::sdl::readBack(rgb, width, height));
    // The middle of a cell, which is width/80 wide and height/25 tall in the 4:3 picture.
    const auto centreX = [&](int column) { return (2 * column - 1) * width / 160; };
    // Doubling the row and taking one off reaches the middle of a cell in whole numbers. At
    // 640x480, column 80 gives 159 * 640 / 160 = 636 and row 25 gives 49 * 480 / 50 = 470.
    const auto centreY = [&](int row) { return (2 * row - 1) * height / 50; };
    EXPECT_EQ(pixelAt(rgb, width, centreX(1), centreY(1)), textColour(1));
    EXPECT_EQ(pixelAt(rgb, width, centreX(80), centreY(25)), textColour(14));
    // The middle of the screen was never written to, so it must still be black.
    EXPECT_EQ(pixelAt(rgb, width, width / 2, height / 2), textColour(0));
}

TEST_F(SdlWindowTest, GraphicsScreenIsPresentedWithItsPalette) {
    int16_t driver = plat::gfx::kVga, mode = 2;  // 640x480
    plat::gfx::open(driver, mode, "");
    ASSERT_TRUE(plat::gfx::isOpen());
    plat::gfx::setFillStyle(plat::gfx::kSolidFill, 4);
    // The bar fills the top left quarter of the 640x480 screen. The samples below sit in the
    // middle of that quarter and of the opposite one, so they hold at any window size.
    plat::gfx::bar(0, 0, 319, 239);
    // The palette changes after the bar is drawn. The screen's pixels hold the index 4, so the bar
    // has to appear in the new colour without being drawn again.
    plat::gfx::setRgbPalette(4, 63, 0, 63);
    std::vector<uint8_t> rgb;
    int width = 0, height = 0;
    ASSERT_TRUE(plat::sdl::readBack(rgb, width, height));
    const plat::gfx::Surface surface = plat::gfx::surface();
    // Entry 4 starts at byte 4 * 3 = 12. The expected colour is read from the device, so the test
    // does not depend on how 63 is scaled to a full byte.
    const Rgb barColour{surface.paletteRgb[12], surface.paletteRgb[13], surface.paletteRgb[14]};
    EXPECT_EQ(pixelAt(rgb, width, width / 4, height / 4), barColour);
    EXPECT_EQ(pixelAt(rgb, width, width * 3 / 4, height * 3 / 4), (Rgb{0, 0, 0}));
}

TEST_F(SdlWindowTest, WideWindowKeepsTheFourByThreePictureCentred) {
    plat::text::setTextAttribute(0x70);  // black on light grey everywhere
    plat::text::clearWindow();
    ASSERT_TRUE(plat::sdl::resizeWindow(1200, 600));
    std::vector<uint8_t> rgb;
    int width = 0, height = 0;
    ASSERT_TRUE(plat::sdl::readBack(rgb, width, height));
    // The sample positions below are fixed numbers that hold only for this exact size, so a
    // different one ends the test here.
    ASSERT_EQ(width, 1200);
    ASSERT_EQ(height, 600);
    // An 800x600 picture with 200-pixel bars on either side.
    EXPECT_EQ(pixelAt(rgb, width, 190, 300), (Rgb{0, 0, 0}));
    // The picture covers x 200 to 999, so the four samples lie about ten pixels outside and inside
    // each of its side edges.
    EXPECT_EQ(pixelAt(rgb, width, 210, 300), textColour(7));
    EXPECT_EQ(pixelAt(rgb, width, 990, 300), textColour(7));
    EXPECT_EQ(pixelAt(rgb, width, 1010, 300), (Rgb{0, 0, 0}));
}

// The window's clock for the pacing test, moved by the test alone.
double fakeWindowMs = 0.0;
// Time stands still between the test's own additions to fakeWindowMs, so the number of presents
// does not depend on the speed of the machine.
double fakeWindowClock() {
    return fakeWindowMs;
}

TEST_F(SdlWindowTest, PresentsOnlyWhenTheScreenChangedAndNotTooOften) {
    fakeWindowMs = 1e6;
    plat::sdl::setClockForTest(fakeWindowClock);
    // The window's own start-up events are taken and shown first.
    for (int i = 0; i < 100; ++i) {
        fakeWindowMs += 1.0;
        plat::pollInput();
    }
    plat::presentNow();
    const uint64_t before = plat::sdl::presentCount();
    // A blinking cursor would change the picture by itself and add presents to the counts below.
    plat::text::setCursorShape(0x20, 7);  // no blinking cursor
    plat::presentNow();
    const uint64_t settled = plat::sdl::presentCount();
    EXPECT_EQ(settled, before + 1);
    // A dozen frames of polls, within one phase of the blinking.
    for (int i = 0; i < 1000; ++i) {
        fakeWindowMs += 0.2;
        plat::pollInput();
    }
    EXPECT_EQ(plat::sdl::presentCount(), settled);  // nothing changed
    // The screen changes at every poll, 1000 polls within 10 ms: one
    // present at most, then the latest picture a frame later.
    for (int i = 0; i < 1000; ++i) {
        plat::text::writeText("x");
        fakeWindowMs += 0.01;
        plat::pollInput();
    }
    const uint64_t burst = plat::sdl::presentCount();
    EXPECT_LE(burst, settled + 1);
    // One whole frame passes with nothing new written, so the present expected here can only come
    // from the changes held back during the burst. It shows that pacing delays the last picture
    // but does not lose it.
    fakeWindowMs += 1000.0 / 60.0;
    plat::pollInput();
    EXPECT_EQ(plat::sdl::presentCount(), burst + 1);
    // Polls over three frames of changes present once a frame at most.
    for (int i = 0; i < 60; ++i) {
        plat::text::writeText("x");
        fakeWindowMs += 1.0;
        plat::pollInput();
    }
    // The 60 polls cover 60 ms, or 3.6 frames of 16.7 ms, which allows three or four presents.
    // Both bounds are one higher because burst was taken before the single present above.
    EXPECT_GE(plat::sdl::presentCount(), burst + 4);
    EXPECT_LE(plat::sdl::presentCount(), burst + 5);
    // The waits below need real time, since the test's clock would not move while waitForInput
    // runs.
    plat::sdl::setClockForTest(nullptr);
    const uint64_t paced = plat::sdl::presentCount();
    plat::waitForInput(1);
    plat::text::writeText("y");
    plat::waitForInput(1);  // a key wait shows the latest picture first
    EXPECT_GE(plat::sdl::presentCount(), paced + 1);
}

struct SdlKeyCase {
    // Also the name of the generated test, so it must be unique and made of letters, digits or
    // underscores.
    const char* label;
    const char* keyName;  // SDL's name of the key
    bool ctrl, alt, shift;
    // Everything the key puts in the queue; an empty list means that the press must queue nothing.
    std::vector<int> codes;
};

class SdlKeyTranslationTest : public SdlWindowTest, public testing::WithParamInterface<SdlKeyCase> {};

TEST_P(SdlKeyTranslationTest, KeyGivesItsCodes) {
    const SdlKeyCase& c = GetParam();
    // Without this check, a key that could not be injected would pass the cases that expect an
    // empty queue.
    ASSERT_TRUE(plat::sdl::injectKey(c.keyName, c.ctrl, c.alt, c.shift));
    EXPECT_EQ(queued(), c.codes);
}

// Extended keys give 0 and a scan code, and plain keys a single code. The scan codes do not run on
// evenly: F10 is 68 but F11 is 133. Ctrl with a letter gives its place in the alphabet, so Ctrl-Z
// is 26.
INSTANTIATE_TEST_SUITE_P(
    Keys, SdlKeyTranslationTest,
    testing::Values(SdlKeyCase{"Up", "Up", false, false, false, {0, 72}},
                    SdlKeyCase{"Down", "Down", false, false, false, {0, 80}},
                    SdlKeyCase{"Left", "Left", false, false, false, {0, 75}},
                    SdlKeyCase{"Right", "Right", false, false, false, {0, 77}},
                    SdlKeyCase{"Home", "Home", false, false, false, {0, 71}},
                    SdlKeyCase{"End", "End", false, false, false, {0, 79}},
                    SdlKeyCase{"PgUp", "PageUp", false, false, false, {0, 73}},
                    SdlKeyCase{"PgDn", "PageDown", false, false, false, {0, 81}},
                    SdlKeyCase{"Ins", "Insert", false, false, false, {0, 82}},
                    SdlKeyCase{"Del", "Delete", false, false, false, {0, 83}},
                    SdlKeyCase{"F1", "F1", false, false, false, {0, 59}},
                    SdlKeyCase{"F10", "F10", false, false, false, {0, 68}},
                    SdlKeyCase{"F11", "F11", false, false, false, {0, 133}},
                    SdlKeyCase{"F12", "F12", false, false, false, {0, 134}},
                    SdlKeyCase{"Enter", "Return", false, false, false, {13}},
                    SdlKeyCase{"KeypadEnter", "Keypad Enter", false, false, false, {13}},
                    SdlKeyCase{"Escape", "Escape", false, false, false, {27}},
                    SdlKeyCase{"Tab", "Tab", false, false, false, {9}},
                    SdlKeyCase{"ShiftTab", "Tab", false, false, true, {0, 15}},
                    SdlKeyCase{"Backspace", "Backspace", false, false, false, {8}},
                    SdlKeyCase{"CtrlA", "A", true, false, false, {1}},
                    SdlKeyCase{"CtrlZ", "Z", true, false, false, {26}},
                    SdlKeyCase{"KeypadUpWithoutNumLock", "Keypad 8", false, false, false, {0, 72}},
                    // Printable keys arrive as text input, not as key presses.
                    SdlKeyCase{"LetterAsKeyPress", "A", false, false, false, {}},
                    SdlKeyCase{"AltEnterIsFullScreen", "Return", false, true, false, {}}),
    [](const testing::TestParamInfo<SdlKeyCase>& info) { return std::string(info.param.label); });

TEST_F(SdlWindowTest, TextInputBecomesCodePage437Codes) {
    // Six characters go in and five codes come out: the e with an acute accent becomes 130, the
    // degree sign 248, and the euro sign is left out without a substitute.
    ASSERT_TRUE(plat::sdl::injectText("a1 \xC3\xA9\xC2\xB0\xE2\x82\xAC"));  // the euro sign has no code
    EXPECT_EQ(queued(), (std::vector<int>{'a', '1', ' ', 130, 248}));
}

TEST_F(SdlWindowTest, CtrlBreakAndAltEnter) {
    int breaks = 0;
    // The hook's lambda captures nothing, so it reaches the local count through a static pointer.
    // That pointer is good only while this test runs, which is why the hook is taken out again
    // below.
    static int* counter = nullptr;
    counter = &breaks;
    plat::process::setBreakHook([] { ++*counter; });
    ASSERT_TRUE(plat::sdl::injectKey("Pause", true, false, false));
    plat::pollInput();
    EXPECT_EQ(breaks, 1);
    plat::process::setBreakHook(nullptr);
    // The state is compared with what it was rather than with a fixed value, and the second
    // Alt-Enter must bring it back.
    const bool before = plat::sdl::fullScreen();
    ASSERT_TRUE(plat::sdl::injectKey("Return", false, true, false));
    EXPECT_NE(plat::sdl::fullScreen(), before);
    ASSERT_TRUE(plat::sdl::injectKey("Return", false, true, false));
    EXPECT_EQ(plat::sdl::fullScreen(), before);
}

TEST_F(SdlWindowTest, MouseInTextModeCountsEightUnitsPerCell) {
    int width = 0, height = 0;
    plat::sdl::windowSize(width, height);
    // The middle of column 11, row 6 (0-based 10, 5).
    const int x = (10 * width + width / 2) / 80, y = (5 * height + height / 2) / 25;
    ASSERT_TRUE(plat::sdl::injectMouseButton(0, true, x, y));
    plat::mouse::Registers press;
    // Function 5 asks about presses of the button given in word1. It returns the button state in
    // function, the number of presses in word1 and the place of the press in word2 and word3.
    press.function = 5;
    press.word1 = 0;
    plat::mouse::call(press);
    EXPECT_EQ(press.function & 1, 1);
    EXPECT_EQ(press.word1, 1);
    EXPECT_EQ(press.word2, 80);
    EXPECT_EQ(press.word3, 40);
    ASSERT_TRUE(plat::sdl::injectMouseButton(0, false, x, y));
    // The call wrote its answers over the request, so both fields are filled in again before it is
    // repeated.
    press.function = 5;
    press.word1 = 0;
    plat::mouse::call(press);
    EXPECT_EQ(press.function & 1, 0);
}

// A button held when the window loses the focus would otherwise stay down
// for good, and a chord reader would wait for its release for ever.
TEST_F(SdlWindowTest, ButtonsHeldWhenTheFocusGoesAreLetGo) {
    // No release is injected for either button, so letting them go has to come from the loss of
    // focus itself.
    ASSERT_TRUE(plat::sdl::injectMouseButton(1, true, 10, 10));
    ASSERT_TRUE(plat::sdl::injectMouseButton(2, true, 10, 10));
    ASSERT_TRUE(plat::sdl::injectFocusLost());
    plat::mouse::Registers status;
    status.function = 3;
    plat::mouse::call(status);
    EXPECT_EQ(status.function, 0);
}

TEST_F(SdlWindowTest, MouseOnTheGraphicsScreenGivesPixelsAndMickeys) {
    int16_t driver = plat::gfx::kVga, mode = 2;  // 640x480
    plat::gfx::open(driver, mode, "");
    int width = 0, height = 0;
    plat::sdl::windowSize(width, height);
    plat::mouse::Registers reset;
    plat::mouse::call(reset);  // limits to the graphics screen
    plat::mouse::Registers motion;
    motion.function = 11;
    plat::mouse::call(motion);  // drop earlier motion
    // The position and the relative movement are given separately, both in window pixels. Position
    // and mickeys are expected on the 640x480 screen's scale whatever the window's size, give or
    // take one for rounding.
    ASSERT_TRUE(plat::sdl::injectMouseMotion(width / 2, height / 2, width / 8, 0));
    int x = 0, y = 0;
    plat::mouse::position(x, y);
    EXPECT_NEAR(x, 320, 1);
    EXPECT_NEAR(y, 240, 1);
    motion.function = 11;
    plat::mouse::call(motion);
    EXPECT_NEAR(motion.word2, 80, 1);  // an eighth of the width, in picture pixels
    EXPECT_EQ(motion.word3, 0);
}

TEST_F(SdlWindowTest, SystemPointerShowsOnlyWithTheMouseCursor) {
    plat::mouse::Registers r;
    plat::mouse::call(r);  // reset: cursor hidden
    // The pointer is looked at only after a short wait, which gives the window a turn to follow
    // the mouse driver's cursor.
    plat::waitForInput(1);
    EXPECT_FALSE(plat::sdl::pointerShown());
    // Clears the answers of the previous call, so that only the function number is passed on.
    r = {};
    r.function = 1;
    plat::mouse::call(r);
    plat::waitForInput(1);
    EXPECT_TRUE(plat::sdl::pointerShown());
    r = {};
    r.function = 2;
    plat::mouse::call(r);
    plat::waitForInput(1);
    EXPECT_FALSE(plat::sdl::pointerShown());
}

// Does not use the fixture, whose SetUp removes the script setting before it starts the platform.
TEST(SdlWindowScriptTest, ScriptDrivesTheWindowToo) {
    ScopedEnvironment env;
    env.set("CELOVINE_DISPLAY", "sdl");
    env.set("SDL_VIDEODRIVER", "offscreen");
    env.set("SDL_AUDIODRIVER", "dummy");
    env.set("SDL_RENDER_DRIVER", "software");
    env.set("SDL_FRAMEBUFFER_ACCELERATION", "0");
    const std::filesystem::path folder = backendtest::scratchFolder("sdl_script");
    // The script has to be written and named before the platform starts.
    env.set("CELOVINE_SCRIPT", backendtest::writeFile(folder / "script.txt", "key F2\ntype ok\n"));
    plat::backend::offerWindowBackend();
    if (!plat::startPlatform()) GTEST_SKIP() << "SDL offscreen video does not start here";
    // F2 arrives as 0 and 60, then the typed letters follow. The letters are written as int
    // because a braced list of mixed int and char has no single type to deduce.
    for (int code : {0, 60, int{'o'}, int{'k'}}) EXPECT_EQ(plat::keys::readKey(), code);
    plat::stopPlatform();
    std::filesystem::remove_all(folder);
}

TEST_F(SdlWindowTest, ClosingTheWindowEndsTheRunLikeTheUserLeaving) {
    // The threadsafe style runs the test binary afresh for the child, which then starts a platform
    // of its own instead of inheriting a forked copy of a running one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exit takes place in the child process, so the parent's platform keeps running until
    // TearDown stops it.
    EXPECT_EXIT(plat::sdl::injectWindowClose(), testing::ExitedWithCode(0), "");
}

}  // namespace

#endif  // CELOVINE_HAVE_SDL
