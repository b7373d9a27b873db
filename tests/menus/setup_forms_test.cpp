// The setup forms: their field cycles and the corrections made on leaving.
#include "menus/setup_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue_files.h"
#include "menu_test_screen.h"
#include "test_catalogue.h"
#include "test_settings.h"

namespace {

using namespace menutest;

// Drives each setup form without a user: a test puts values in the global settings, queues the
// keys, opens the form, and then checks the settings, the screen rows or both. The keys must be
// queued before the call, because the form reads them from the queue and returns only when it is
// left. Every key list therefore ends in Escape, which also takes what was typed in the current
// field before the leaving corrections are made.
constexpr int Enter = 13, Tab = 9, Esc = 27;

// Keeps the tests independent although they share global state: the settings and the test
// catalogue's faintest magnitude are saved before a test and put back after it.
class SetupFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = settings;
        savedFaintest_ = testCatalogue().faintestMagnitude;
        settings = Settings{};
        // Also empties the key queue, so keys a failed test left unread cannot steer the next
        // form.
        freshScreen();
    }
    void TearDown() override {
        settings = saved_;
        testCatalogue().faintestMagnitude = savedFaintest_;
    }
    // Every key queued was read: the form ended where the test expects.
    void expectAllKeysRead() { EXPECT_FALSE(plat::keys::keyWaiting()); }

  private:
    Settings saved_;
    float savedFaintest_ = 0;
};

// Mode 0 pins the cycle to its first field. The '1' and Enter release it, so "75" lands in the
// rate field.
TEST_F(SetupFormTest, TimeStaysOnTheModeWhileItIsZero) {
    settings.updateMode = 0;
    // Tab and Enter keep editing the mode; after 1 the rate field is next.
    typeKeys({Tab, Enter, '1', Enter, '7', '5', Esc});
    setupTime(settings, 7, 77);
    expectAllKeysRead();
    EXPECT_EQ(settings.updateMode, 1);
    // The row still shows the typed 75 while the setting is 60: the rate is limited on leaving,
    // and the field is not drawn again.
    EXPECT_EQ(screenRow(12).substr(3, 20), "Update Rate :75     ");
    EXPECT_EQ(settings.updateRate, 60);
}

// Escape is the only key, so the corrections must happen without any edit. The zone is added to
// the local hour to get Greenwich time: 23 + 6 = 29 becomes 5 o'clock on the next day, here also
// the next month and year. In June 1990 the summer hour is taken off again, 12 + 6 - 1 = 17.
TEST_F(SetupFormTest, TimeLimitsTheRateAndConvertsTheLocalTime) {
    struct Case {
        const char* label;
        int16_t rate, month, day, year, hour, zone;
        int16_t wantRate;
        DateTime wantMoment;  // month, day, year, hour (minute and second untouched)
    };
    const Case cases[] = {
        {"new year across the zone", 5, 12, 31, 1993, 23, 6, 5, {1, 1, 1994, 5, 30, 0}},
        {"rate below -60", -75, 1, 15, 1994, 12, 0, -60, {1, 15, 1994, 12, 30, 0}},
        {"summer time under the U.S. rule", 60, 6, 15, 1990, 12, 6, 60, {6, 15, 1990, 17, 30, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Starts each case from the defaults, since the form before it has changed the moment and
        // perhaps the rate.
        settings = Settings{};
        settings.updateRate = c.rate;
        settings.localMonth = c.month, settings.localDay = c.day, settings.localYear = c.year;
        settings.localHour = c.hour, settings.timeZone = c.zone;
        settings.moment.minute = 30;
        typeKeys({Esc});
        setupTime(settings, 7, 77);
        EXPECT_EQ(settings.updateRate, c.wantRate);
        EXPECT_EQ(settings.moment, c.wantMoment);
    }
}

TEST_F(SetupFormTest, TimeVisitsTheFieldsInOrder) {
    // Any mode but 0 will do here; with 0 the first Enter would not move on to the rate.
    settings.updateMode = 2;
    // Enter alone keeps mode 2. Then come rate -5, hour 10, minute 45, second 07, month 03, day 28
    // and year 1996, and the last 3 goes to the mode again.
    typeKeys({Enter, '-', '5', Enter, '1', '0', Enter, '4', '5', Enter, '0', '7', Enter, '0', '3', Enter});
    typeKeys({'2', '8', Enter, '1', '9', '9', '6', Enter, '3', Esc});
    setupTime(settings, 7, 77);
    expectAllKeysRead();
    EXPECT_EQ(settings.updateRate, -5);
    EXPECT_EQ(settings.localHour, 10);
    EXPECT_EQ(settings.moment.minute, 45);
    EXPECT_EQ(settings.moment.second, 7);
    EXPECT_EQ(settings.localMonth, 3);
    EXPECT_EQ(settings.localDay, 28);
    EXPECT_EQ(settings.localYear, 1996);
    EXPECT_EQ(settings.updateMode, 3) << "the cycle wraps to the mode";
}

TEST_F(SetupFormTest, StarsCutoffCorrections) {
    struct Case {
        const char* label;
        float faintest;
        double c1, c2, c3;
        double want1, want2, want3;
    };
    const Case cases[] = {
        {"last range ends past the faintest object", 6.0f, 1.75, 3.1, 8.0, 1.75, 3.1, 6.01},
        {"order broken", 6.0f, 5, 4, 3, -1.0, 1.0, 3.0},
        {"nothing loaded", -99.0f, 1.75, 3.1, 4.2, -9.0, -9.0, -9.0},
        {"above the top", 300.0f, 150, 160, 170, 99.9, 99.9, 99.9},
        {"in order, nothing changes", 10.0f, 1, 2, 3, 1, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        testCatalogue().faintestMagnitude = c.faintest;
        settings.magnitudeCutoffs[0] = c.c1, settings.magnitudeCutoffs[1] = c.c2,
        settings.magnitudeCutoffs[2] = c.c3;
        typeKeys({Esc});
        setupStars(settings, testCatalogue().faintestMagnitude);
        EXPECT_NEAR(settings.magnitudeCutoffs[0], c.want1, 1e-9);
        EXPECT_NEAR(settings.magnitudeCutoffs[1], c.want2, 1e-9);
        EXPECT_NEAR(settings.magnitudeCutoffs[2], c.want3, 1e-9);
    }
}

TEST_F(SetupFormTest, StarsEditsSwitchesAndCutoffs) {
    // Faint enough that the typed 9 is not cut down on leaving.
    testCatalogue().faintestMagnitude = 12.0f;
    // Tab moves on and stores the answer just as Enter does: the 'y' before it sets the enlarged
    // stars.
    typeKeys({'n', Enter, 'y', Tab, '2', Enter, '4', '.', '5', Enter, '9', Esc});
    setupStars(settings, testCatalogue().faintestMagnitude);
    expectAllKeysRead();
    EXPECT_EQ(settings.displayStars, 0);
    EXPECT_EQ(settings.enlargedStars, 1);
    EXPECT_DOUBLE_EQ(settings.magnitudeCutoffs[0], 2.0);
    EXPECT_DOUBLE_EQ(settings.magnitudeCutoffs[1], 4.5);
    EXPECT_DOUBLE_EQ(settings.magnitudeCutoffs[2], 9.0);
    EXPECT_EQ(screenRow(10).substr(3, 31), "First Magnitude Cutoff  :2     ");
}

// Enter alone leaves a body as it was, so only the Sun, the comets and the Earth, on the first,
// third and sixth lines, are switched off.
TEST_F(SetupFormTest, PlanetsFieldsFollowTheLines) {
    // Sun, Moon, Comets, then Mercury .. Pluto.
    typeKeys({'n', Enter, Enter, 'n', Enter, Enter, Enter, 'n', Esc});
    setupPlanets(settings, 9, 59);
    expectAllKeysRead();
    EXPECT_EQ(settings.showBody[Sun], 0);
    EXPECT_EQ(settings.showBody[Moon], 1);
    EXPECT_EQ(settings.showComets, 0);
    EXPECT_EQ(settings.showBody[Venus], 1);
    EXPECT_EQ(settings.showBody[Earth], 0);
    EXPECT_EQ(screenRow(9).substr(12, 13), "Earth   :No  ");
}

// A value out of range is not pulled to the nearest limit but replaced by an impossible one of the
// same sign, such as 999.0 for a longitude of 200. Longitude may be exactly 180 either way, a
// latitude of 90.0 is already out, and the zone runs from -12 to 11, so 12 becomes 99.
TEST_F(SetupFormTest, LocationMakesOutOfRangeValuesPlain) {
    struct Case {
        const char* label;
        double longitude, latitude;
        int16_t zone;
        double wantLongitude, wantLatitude;
        int16_t wantZone;
    };
    const Case cases[] = {
        {"in range", 180.0, 89.9, 11, 180.0, 89.9, 11},
        {"in range, negative", -180.0, -89.9, -12, -180.0, -89.9, -12},
        {"above", 200.0, 90.0, 12, 999.0, 99.9, 99},
        {"below", -180.5, -90.0, -13, -999.0, -99.9, -99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        settings.longitude = c.longitude, settings.latitude = c.latitude, settings.timeZone = c.zone;
        typeKeys({Esc});
        setupLocation(settings);
        EXPECT_DOUBLE_EQ(settings.longitude, c.wantLongitude);
        EXPECT_DOUBLE_EQ(settings.latitude, c.wantLatitude);
        EXPECT_EQ(settings.timeZone, c.wantZone);
    }
}

// The limit and its replacement differ: 89.9 is kept, but 90 drops to 89.0. Negative angles become
// 0.
TEST_F(SetupFormTest, ViewAngleLimits) {
    const struct {
        const char* keys;
        double want;
    } cases[] = {{"90", 89.0}, {"89.9", 89.9}, {"-5", 0.0}, {"0", 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        typeText(c.keys);
        typeKeys({Esc});
        setupViewAngle(settings);
        EXPECT_DOUBLE_EQ(settings.zenithViewAngle, c.want);
    }
}

// Regression: a huge number from a save file showed as some 80 digits across
// its form, and was clamped only when the form was left. A value that does
// not fit its field shows clamped from the start.
TEST_F(SetupFormTest, HugeNumberLineShowsAcrossTheForm) {
    const double huge = 1e78;  // a line of 79 nines reads about so
    const struct {
        const char* label;
        void (*set)(double);
        void (*open)(Settings&);
        int row;
        const char* shown;
    } cases[] = {
        {"longitude", [](double v) { settings.longitude = v; }, setupLocation, 2,
         "        Observers Longitude :+999.0"},
        {"latitude", [](double v) { settings.latitude = -v; }, setupLocation, 5,
         "        Observers Latitude  : -99.9"},
        {"zenith view angle", [](double v) { settings.zenithViewAngle = v; }, setupViewAngle, 5,
         "   Zenith View Angle :89.0"},
        {"a magnitude cutoff", [](double v) { settings.magnitudeCutoffs[2] = v; },
         [](Settings& s) { setupStars(s, testCatalogue().faintestMagnitude); }, 14,
         "   Third Magnitude Cutoff  :+99.90"},
    };
    for (const auto& c : cases) {
        settings = Settings{};
        // Two of the forms are checked on the same row, so text left from the one before could be
        // mistaken for the next one's.
        freshScreen();
        c.set(huge);
        typeKeys({Esc});
        c.open(settings);
        const std::string shown = c.shown, row = screenRow(c.row);
        EXPECT_EQ(row.substr(0, shown.size()), shown) << c.label;
        // Nothing may follow the expected text, or digits of the unclamped number would pass
        // unnoticed.
        EXPECT_EQ(row.find_first_not_of(' ', shown.size()), std::string::npos) << c.label << ": " << row;
    }
}

// The sign is a field of its own, because degrees of 0 could not carry a minus. A minus typed in
// the degrees or minutes is dropped: "-5" and "-7" are stored as 5 and 7.
TEST_F(SetupFormTest, MapBoundsKeepTheSignApart) {
    settings.mapCentreDecSign = '+';
    typeKeys({'1', '2', Enter, '3', '0', Enter, '-', Enter, '-', '5', Enter, '-', '7', Enter});
    typeKeys({'8', Enter, '1', '5', Esc});
    setupMapBounds(settings);
    expectAllKeysRead();
    EXPECT_EQ(settings.mapCentreRaHours, 12);
    EXPECT_EQ(settings.mapCentreRaMinutes, 30);
    EXPECT_EQ(settings.mapCentreDecSign, '-');
    EXPECT_EQ(settings.mapCentreDecDegrees, 5);
    EXPECT_EQ(settings.mapCentreDecMinutes, 7);
    EXPECT_EQ(settings.mapWidthHours, 8);
    EXPECT_EQ(settings.mapWidthMinutes, 15);
}

TEST_F(SetupFormTest, OrbitTypeCanOnlyBeLeftValid) {
    // 3 and Escape: the type becomes 1 and the form stays for another Escape.
    typeKeys({'3', Esc, Esc});
    setupOrbitType(settings, 9, 63);
    expectAllKeysRead();
    EXPECT_EQ(settings.orbitView, 1);
    // Unlike the update rate, this correction is visible, since the form is still open when the 3
    // becomes 1.
    EXPECT_EQ(screenRow(3).substr(13, 12), "Orbit Type:1");

    // With a single field Enter comes back to the type, so 2 replaces the refused 0, and one
    // Escape is then enough to leave.
    typeKeys({'0', Enter, '2', Enter, Esc});
    setupOrbitType(settings, 9, 63);
    expectAllKeysRead();
    EXPECT_EQ(settings.orbitView, 2);
}

// The third entry shows the wrap: after 12 and 28 the cycle is back at the first object, where 5
// replaces the 12.
TEST_F(SetupFormTest, SizeObjectsTwoFields) {
    typeKeys({'1', '2', Enter, '2', '8', Enter, '5', Esc});
    setupSizeObjects(settings, 9, 63);
    expectAllKeysRead();
    EXPECT_EQ(settings.sizeObjectA, 5);
    EXPECT_EQ(settings.sizeObjectB, 28);
}

}  // namespace
