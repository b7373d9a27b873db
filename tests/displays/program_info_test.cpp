// The program information screen's rows for the states the program can be in.
#include "displays/program_info.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../menus/menu_test_screen.h"
#include "astro/calendar.h"
#include "catalogue/catalogue_files.h"
#include "devices/device_state.h"
#include "devices/mouse.h"
#include "menus/menu_windows.h"
#include "platform/mouse_driver.h"
#include "test_catalogue.h"
#include "test_settings.h"

namespace {

using namespace menutest;

// Drops the first column and the trailing blanks. The count given to substr is the index of the
// last character that isn't blank: with that at index 30 it takes 30 characters, indexes 1 to 30.
// A blank row gives npos and comes back as a run of blanks, not as an empty string.
std::string rowText(int row) {
    std::string text = screenRow(row);
    return text.substr(1, text.find_last_not_of(' '));
}

class ProgramInfoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedSettings_ = settings;
        savedBrightest_ = testCatalogue().brightestMagnitude,
        savedFaintest_ = testCatalogue().faintestMagnitude;
        std::strcpy(devices.graphics.modeName, "640 x 480 VGA");
        freshScreen();
    }
    void TearDown() override {
        settings = savedSettings_;
        setProgramDaylightRule(DaylightRule::USA);
        testCatalogue().brightestMagnitude = savedBrightest_,
        testCatalogue().faintestMagnitude = savedFaintest_;
    }
    // Shows the screen; keys other than Escape are ignored.
    void show() {
        typeKeys({'x', 13, 1, 27});
        showProgramInfo(testCatalogue(), devices);
        EXPECT_FALSE(plat::keys::keyWaiting());
    }

    DeviceState devices;  // what the screen shows of the devices

  private:
    Settings savedSettings_;
    float savedBrightest_ = 0, savedFaintest_ = 0;
};

// The long mode names wrapped into the next row inside the main menu's window
// and were overwritten by it; every row now stays on its own line.
TEST_F(ProgramInfoTest, LongModeNameRanIntoTheNextRow) {
    const struct {
        const char* modeName;
        const char* shown;
    } cases[] = {
        {"640 x 480 VGA", "640 x 480 VGA"},
        {"1024 x 768 SuperVGA 256", "1024x768 SuperVGA 256"},
        {"320 x 200 CGA palette 1", "320x200 CGA palette 1"},
        {"640 x 350 EGA monochrome", "640x350 EGA monochrome"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modeName);
        freshScreen();
        std::strcpy(devices.graphics.modeName, c.modeName);
        devices.graphics.colourCount = 2;
        MenuWindow window = openMenuWindow(settings, 8, 5, 56, 23, "");
        show();
        // The window's inside starts at column 9, row 6: its row 4 is screen row 9.
        EXPECT_EQ(screenRow(9).substr(9, 23 + std::strlen(c.shown)),
                  std::string("Graphics Resolution   :") + c.shown);
        // Nothing wrapped into the next row's first column.
        EXPECT_EQ(screenRow(10).substr(8, 25), " Graphics Colors       :2");
        closeMenuWindow(window);
    }
}

// Regression: the accurate model could not be found in the program; its
// screen now names it, and the classic screen stays as it was.
TEST_F(ProgramInfoTest, TheAccurateModelWasNotShown) {
    typeKeys({27});
    showProgramInfo(testCatalogue(), devices, EphemerisModel::Accurate);
    EXPECT_EQ(rowText(10), "Ephemeris             :Accurate (ERFA)");
    freshScreen();
    show();
    EXPECT_EQ(rowText(10).find_first_not_of(" "), std::string::npos) << rowText(10);
}

TEST_F(ProgramInfoTest, NothingLoadedNoMouseNoSound) {
    testCatalogue().brightestMagnitude = 99.0f, testCatalogue().faintestMagnitude = -99.0f;
    devices.mousePresent = 0, devices.voiceReady = 0;
    devices.graphics.colourCount = 16;
    setProgramDaylightRule(DaylightRule::USA);
    show();
    EXPECT_EQ(rowText(1), "          Program Information");
    EXPECT_EQ(rowText(3), "Celovine Version      :2.1");
    EXPECT_EQ(rowText(4), "Graphics Resolution   :640 x 480 VGA");
    EXPECT_EQ(rowText(5), "Graphics Colors       :16");
    EXPECT_EQ(rowText(6), "Math Processor        :80387");
    EXPECT_EQ(rowText(7), "Sound Card            :NO");
    EXPECT_EQ(rowText(8), "Mouse                 :NONE");
    EXPECT_EQ(rowText(9), "Daylight Savings Time :U.S.A.");
    EXPECT_EQ(rowText(14), "Brightest Star Loaded :Nothing Loaded");
    EXPECT_EQ(rowText(15), "Dimmest Star Loaded   :Nothing Loaded");
    EXPECT_EQ(rowText(17), "           Press ESC to Exit");
}

TEST_F(ProgramInfoTest, OneObjectMouseAndSound) {
    testCatalogue().brightestMagnitude = 2.5f, testCatalogue().faintestMagnitude = 2.5f;
    devices.mousePresent = 1, devices.mouseButtons = 3, devices.voiceReady = 1;
    plat::mouse::setPresent(true, 3);  // the key wait watches the driver
    detectMouse();
    show();
    plat::mouse::setPresent(false, 0);
    forgetMouse();
    EXPECT_EQ(rowText(7), "Sound Card            :Active");
    EXPECT_EQ(rowText(8), "Mouse                 :3 Button");
    EXPECT_EQ(rowText(14), "Brightest Star Loaded :+2.50");
    EXPECT_EQ(rowText(15), "Dimmest Star Loaded   :+2.50");
}

TEST_F(ProgramInfoTest, SummerTimeRules) {
    // The first case has the European flag set as well, so it shows that a correction of 0
    // outranks the choice of rule. The screen isn't reset between cases; the texts after the colon
    // have 8, 8 and 10 characters, so none leaves a tail behind the next.
    const struct {
        int16_t correction, european, australian;
        const char* want;
    } cases[] = {
        {0, 1, 0, "Daylight Savings Time :DISABLED"},
        {1, 1, 0, "Daylight Savings Time :European"},
        {1, 0, 1, "Daylight Savings Time :Australian"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        Settings options;
        options.daylightCorrection = c.correction;
        options.europeanDaylight = c.european, options.australianDaylight = c.australian;
        setProgramDaylightRule(daylightRule(options));
        show();
        EXPECT_EQ(rowText(9), c.want);
    }
}

}  // namespace
