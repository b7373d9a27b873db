// Regression: "Printing" stayed on the screen after a print. The print left
// a collapsed viewport (or the information box's) in force, so the erase of
// the message drew nothing where the message had been drawn. Every print
// route must leave the message row as it was before the print.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/catalogue_files.h"
#include "core/body_id.h"
#include "devices/printer.h"
#include "platform/graphics_device.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "sky/pick_cursor.h"
#include "sky/pick_mode.h"
#include "sky/sky_loop.h"
#include "sky_test_screen.h"
#include "test_catalogue.h"

namespace {

// The rows of the two message lines, with a margin above and below.
std::vector<uint8_t> messageRows() {
    const std::vector<uint8_t> pixels = screenPixels();
    const size_t width = static_cast<size_t>(graphicsState().maxX) + 1;
    const size_t first = static_cast<size_t>(graphicsState().maxY - 24) * width;
    return std::vector<uint8_t>(pixels.begin() + static_cast<std::ptrdiff_t>(first), pixels.end());
}

class PrintingLeftOnScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* display = std::getenv("CELOVINE_DISPLAY");
        display_ = display ? display : "";
        std::string pattern = ::testing::TempDir() + "printing_message_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        setenv("CELOVINE_PRINTER", (folder_ + "/print.prn").c_str(), 1);
        startTestScreen();
        plat::keys::clearKeys();
        ASSERT_EQ(createPickCursor(), 0);
        savedComets_ = testCatalogue().comets;
        testCatalogue().comets = nullptr;
        for (int16_t& b : showBody_) b = 0;
    }
    void TearDown() override {
        destroyPickCursor();
        testCatalogue().comets = savedComets_;
        plat::keys::clearKeys();
        plat::stopPlatform();
        unsetenv("CELOVINE_PRINTER");
        unsetenv("CELOVINE_SCRIPT");
        // The display the run was given (headless under CTest) is the later tests' again.
        if (display_.empty())
            unsetenv("CELOVINE_DISPLAY");
        else
            setenv("CELOVINE_DISPLAY", display_.c_str(), 1);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // Pick mode reads its keys from a script, each given when the program
    // looks for input: the first Escape comes while the print runs and stops
    // it after one band, the second leaves pick mode.
    void startScript(const char* text) {
        plat::stopPlatform();
        const std::string path = folder_ + "/script.txt";
        std::FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(text, f);
        std::fclose(f);
        setenv("CELOVINE_DISPLAY", "headless", 1);
        setenv("CELOVINE_SCRIPT", path.c_str(), 1);
        ASSERT_TRUE(plat::startPlatform());
        startTestScreen();
    }
    PickRequest pickRequest(int16_t view) {
        PickRequest r;
        r.view = view;
        r.viewDirectionDeg = 180;
        r.place = GeoPlace{.latitudeDegrees = 45, .longitudeWestDegrees = 93};
        r.dayNumber = 5280.5;
        r.greenwichHours = 4;
        r.showBody = showBody_;
        r.window = &window_;
        r.catalogue = &held_.catalogue;
        return r;
    }
    std::string folder_;
    std::string display_;
    CometRecord* savedComets_ = nullptr;
    BorrowedCatalogue held_;
    CatalogueObject& head_ = held_.catalogue.list;
    int16_t showBody_[kBodyCount] = {};
    SkyWindow window_{8, 2, 30, -30};
};

TEST_F(PrintingLeftOnScreenTest, SkyDisplayPrintErasesItsMessageInEveryView) {
    for (int16_t view : {HorizonView, ZenithView, SkyMapView}) {
        startTestScreen();
        double viewDirection = 180;
        SkyDisplayRequest request;
        request.view = view;
        request.catalogue = &held_.catalogue;
        request.showBody = showBody_;
        request.place = GeoPlace{.latitudeDegrees = 45, .longitudeWestDegrees = 93};
        request.viewDirection = &viewDirection;
        request.moment = DateTime{6, 16, 1994, 3, 30, 0};
        request.updateMode = 1;  // a still clock: nothing moves between passes
        request.updateRate = 0;
        if (view == SkyMapView) request.window = &window_;
        SkyLoop loop(request);
        startSkyLoop(loop);
        runSkyPass(loop);
        const std::vector<uint8_t> before = messageRows();
        plat::keys::pushKey('l');
        runSkyPass(loop);
        EXPECT_FALSE(loop.printPending);
        EXPECT_TRUE(messageRows() == before) << "view " << view;
    }
}

TEST_F(PrintingLeftOnScreenTest, PickModePrintErasesItsMessage) {
    for (int16_t view : {HorizonView, ZenithView, SkyMapView, OrbitTopView}) {
        startScript("type l\nkey Esc\nkey Esc\n");
        const std::vector<uint8_t> before = messageRows();
        runPickMode(pickRequest(view));
        EXPECT_TRUE(messageRows() == before) << "view " << view;
    }
}

// Printing from the information box: the message lines are drawn in screen
// coordinates while the box stays open, and so is the erase.
TEST_F(PrintingLeftOnScreenTest, PrintFromTheInformationBoxErasesItsMessage) {
    // The cursor in the right half puts the box at the left edge, in the
    // left half at the right edge.
    const struct { int16_t view, cursorX; } cases[] = {{HorizonView, 320}, {SkyMapView, 100}};
    for (const auto& c : cases) {
        const int16_t view = c.view;
        startScript("type s\ntype l\nkey Esc\nkey Esc\n");
        placePickCursor(c.cursorX, 200);
        const std::vector<uint8_t> before = messageRows();
        runPickMode(pickRequest(view));
        EXPECT_FALSE(textBoxOpen());
        EXPECT_TRUE(messageRows() == before) << "view " << view;
    }
}

// The print reads the whole screen but leaves the caller's viewport in force,
// whether a display's own clipping window or the information box.
TEST_F(PrintingLeftOnScreenTest, PrintKeepsTheViewportInForce) {
    setClipViewport(10, 20, 300, 200);
    printScreen();
    plat::gfx::Viewport v = plat::gfx::viewport();
    EXPECT_EQ(v.left, 10);
    EXPECT_EQ(v.top, 20);
    EXPECT_EQ(v.right, 300);
    EXPECT_EQ(v.bottom, 200);
    setClipViewport(0, 0, graphicsState().maxX, graphicsState().maxY);
    ASSERT_EQ(openTextBox(ScreenPoint{0, 0}, 240, 126, 0, 0, 15), 0);
    useScreenViewport();
    printScreen();
    v = plat::gfx::viewport();
    EXPECT_EQ(v.left, 0) << "the screen viewport that was in force, not the box's";
    EXPECT_EQ(v.right, graphicsState().maxX);
    useBoxViewport();
    closeTextBox();
}

}  // namespace
