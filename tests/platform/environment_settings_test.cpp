// The CELOVINE_* settings checked at start-up: a value the program cannot use
// is refused in one line naming the variable, the value and what is accepted.
#include "platform/environment_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "../backends/backend_test_support.h"
#include "platform/platform.h"

namespace {

using backendtest::ScopedEnvironment;

struct SettingCase {
    const char* name;
    const char* value;
    const char* acceptedPart;  // nullptr: the value is accepted
};

// The loop below unsets all of these before it sets the variable of its case, so a value left in
// the shell of whoever runs the tests cannot cause a refusal. A variable that the check starts to
// read has to be added here too.
constexpr const char* kChecked[] = {"CELOVINE_CLOCK",  "CELOVINE_TZ",
                                    "CELOVINE_PACE",   "CELOVINE_TERMINAL_GRAPHICS",
                                    "CELOVINE_DETECT", "CELOVINE_TRACE"};

TEST(EnvironmentSettingsTest, UnusableValuesAreRefusedInOneLine) {
    const SettingCase cases[] = {
        {"CELOVINE_CLOCK", "2026-02-30 25:00:00", "use YYYY-MM-DD HH:MM:SS"},
        {"CELOVINE_CLOCK", "1994-06-15 21:30:00", nullptr},
        {"CELOVINE_CLOCK", "", nullptr},  // empty counts as unset
        // Years 0001 to 0999 were taken and shown as 1000.
        {"CELOVINE_CLOCK", "0999-06-15 21:30:00", "in the years 1000 to 9999"},
        {"CELOVINE_CLOCK", "0001-01-01 00:00:00", "in the years 1000 to 9999"},
        {"CELOVINE_CLOCK", "1000-01-01 00:00:00", nullptr},
        {"CELOVINE_TZ", "Mars/Olympus", "not a zone of the system's time-zone database"},
        {"CELOVINE_TZ", "zone.tab", "not a zone of the system's time-zone database"},
        {"CELOVINE_TZ", "Europe/Paris", nullptr},
        {"CELOVINE_PACE", "yes", "use 0 for unpaced or 1 for paced"},
        {"CELOVINE_PACE", "0", nullptr},
        {"CELOVINE_PACE", "1", nullptr},
        {"CELOVINE_TERMINAL_GRAPHICS", "ascii", "use cells, braille or sixel"},
        {"CELOVINE_TERMINAL_GRAPHICS", "braille", nullptr},
        {"CELOVINE_DETECT", "abc", "use DRIVER or DRIVER MODE"},
        {"CELOVINE_DETECT", "9x", "use DRIVER or DRIVER MODE"},
        {"CELOVINE_DETECT", "9 100", "use DRIVER or DRIVER MODE"},
        {"CELOVINE_DETECT", "99999", "use DRIVER or DRIVER MODE"},
        {"CELOVINE_DETECT", "9  2", nullptr},
        {"CELOVINE_DETECT", "-2", nullptr},
        {"CELOVINE_TRACE", "/no/such/folder/trace.txt", "cannot be written"},
        {"CELOVINE_TRACE", "/tmp", "cannot be written"},
        {"CELOVINE_TRACE", "/tmp/celovine_trace_check.txt", nullptr},
    };
    for (const SettingCase& c : cases) {
        // A null value would break this string, so a case for an unset variable would need its own
        // handling; the empty string is fine.
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        ScopedEnvironment env;
        for (const char* name : kChecked) env.unset(name);
        env.set(c.name, c.value);
        std::string failure;
        const bool accepted = plat::settings::checkEnvironmentSettings(failure);
        // A null acceptedPart stands for acceptance, so one comparison covers both kinds of case.
        // The text checks after it apply to refused values alone.
        EXPECT_EQ(accepted, c.acceptedPart == nullptr);
        if (c.acceptedPart == nullptr) continue;
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test: the message for CELOVINE_PACE has to begin with "CELOVINE_PACE=yes: ".
        EXPECT_EQ(failure.rfind(std::string(c.name) + "=" + c.value + ": ", 0), 0u) << failure;
        EXPECT_NE(failure.find(c.acceptedPart), std::string::npos) << failure;
        EXPECT_EQ(failure.find('\n'), std::string::npos);
    }
}

TEST(EnvironmentSettingsTest, DetectionAnswerReadsDriverAndMode) {
    int16_t driver = 0, mode = 0;
    // Starts as the opposite of what "3" should give, so the check for false fails if the parser
    // leaves the flag alone. The second call then starts from false and has to turn it to true.
    bool modeGiven = true;
    ASSERT_TRUE(plat::settings::parseDetectSetting("3", driver, mode, modeGiven));
    EXPECT_EQ(driver, 3);
    EXPECT_FALSE(modeGiven);
    ASSERT_TRUE(plat::settings::parseDetectSetting("9 1", driver, mode, modeGiven));
    EXPECT_EQ(driver, 9);
    EXPECT_EQ(mode, 1);
    EXPECT_TRUE(modeGiven);
}

// A refused value keeps the platform from starting, so the program ends with
// status 1 before any display is opened.
TEST(EnvironmentSettingsTest, PlatformDoesNotStartWithARefusedValue) {
    ScopedEnvironment env;
    env.set("CELOVINE_DISPLAY", "headless");
    env.unset("CELOVINE_SCRIPT");
    env.set("CELOVINE_PACE", "yes");
    // The capture has to begin before the start-up call, because the message is written during it.
    // GetCapturedStderr ends the capture and returns the text, which is compared whole, final
    // newline included.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(plat::startPlatform());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "CELOVINE_PACE=yes: unknown pacing (use 0 for unpaced or 1 for paced)\n");
    EXPECT_FALSE(plat::platformRunning());
}

}  // namespace
