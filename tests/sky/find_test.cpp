// Find by name pattern: matching, the window and view-span tests, the
// pattern box's refusals, and the view adjustments for a found planet.
#include "sky/find.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/coordinates.h"
#include "astro/solar_system.h"
#include "catalogue/catalogue_files.h"
#include "core/body_id.h"
#include "pick_test_catalogue.h"
#include "platform/keyboard.h"
#include "sky/pick_cursor.h"
#include "sky/projections.h"
#include "sky_test_screen.h"
#include "test_settings.h"

namespace {

// The pattern must cover the whole text. In "abc123" against "*12?" the star takes "abc" and the
// question mark takes "3"; with "abc1234" the "4" is left over and the match fails. A star may
// stand for nothing, a question mark may not. "abab" against "*ab" needs the star to try again
// after the first "ab", and "aaa" fails "*a*a*a*a" because four letters are needed.
TEST(FindPatternTest, MatchPattern) {
    struct Case {
        const char* text;
        const char* pattern;
        int16_t match;
    } cases[] = {
        {"abc123", "*12?", 1},  // the box's own example
        {"abc1234", "*12?", 0},
        {"abc123", "*123", 1},
        {"mars", "mar*", 1},
        {"mar", "mar*", 1},
        {"ma", "mar*", 0},
        {"x", "?", 1},
        {"", "?", 0},
        {"xy", "?", 0},
        {"sirius", "sirius", 1},
        {"sirius", "siri", 0},
        {"siri", "sirius", 0},
        {"", "*", 1},
        {"anything", "*", 1},
        {"", "", 1},
        {"a", "", 0},
        {"halley", "h*l*y", 1},
        {"halley", "h*l*x", 0},
        {"aaa", "*a*a*a*a", 0},
        {"m31 andromeda", "m31*", 1},
        {"abab", "*ab", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchPattern(c.text, c.pattern), c.match) << '"' << c.text << "\" ~ \"" << c.pattern << '"';
}

// Right ascension grows towards the left, so a plain window has raLeft above raRight: 12 to 6
// holds 9h. When raLeft is the smaller, the window runs across 0h: 2 and 22 hold 23h and 1h but
// not 12h. The edges are not alike: 12h on the plain window's left edge counts as inside, while
// 22h on the other's right edge and both declination edges are outside.
TEST(FindPatternTest, InsideSkyWindow) {
    struct Case {
        const char* label;
        double ra, dec;
        SkyWindow w;
        int16_t inside;
    } cases[] = {
        {"plain window, inside", 9, 10, {12, 6, 40, -20}, 1},
        {"plain window, edges of ra count", 12, 10, {12, 6, 40, -20}, 1},
        {"plain window, east of it", 13, 10, {12, 6, 40, -20}, 0},
        {"declination on the top edge is out", 9, 40, {12, 6, 40, -20}, 0},
        {"declination on the bottom edge is out", 9, -20, {12, 6, 40, -20}, 0},
        {"across 0h: 23h inside", 23, 0, {2, 22, 10, -10}, 1},
        {"across 0h: 1h inside", 1, 0, {2, 22, 10, -10}, 1},
        {"across 0h: 12h outside", 12, 0, {2, 22, 10, -10}, 0},
        {"across 0h: the edge 22h is outside", 22, 0, {2, 22, 10, -10}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(insideSkyWindow(c.ra, c.dec, c.w.raLeft, c.w.raRight, c.w.decTop, c.w.decBottom), c.inside)
            << c.label;
}

// The window keeps its width and height and moves so that the point is in the middle. The window
// from 12 to 6 is 6 hours wide, so centred on 0.5h it runs from 3.5 to -2.5, which wraps to 21.5.
// Declinations get no such care: a height of 20 centred on 85 reaches 95.
TEST(FindPatternTest, CentreSkyWindow) {
    struct Case {
        const char* label;
        double ra, dec;
        SkyWindow before, after;
    } cases[] = {
        {"across 0h to 12h", 12, 0, {2, 22, 10, -10}, {14, 10, 10, -10}},
        {"plain window onto 0h", 0.5, 20, {12, 6, 40, -20}, {3.5, 21.5, 50, -10}},
        {"left edge past 24h", 23, -5, {10, 8, 5, -5}, {0, 22, 0, -10}},
        {"declinations not limited", 5, 85, {6, 4, 10, -10}, {6, 4, 95, 75}},
    };
    for (const Case& c : cases) {
        // centreSkyWindow changes the four edges in place, so it works on a copy of the case.
        SkyWindow w = c.before;
        centreSkyWindow(c.ra, c.dec, w.raLeft, w.raRight, w.decTop, w.decBottom);
        EXPECT_NEAR(w.raLeft, c.after.raLeft, 1e-9) << c.label;
        EXPECT_NEAR(w.raRight, c.after.raRight, 1e-9) << c.label;
        EXPECT_NEAR(w.decTop, c.after.decTop, 1e-9) << c.label;
        EXPECT_NEAR(w.decBottom, c.after.decBottom, 1e-9) << c.label;
    }
}

// The span reaches `half` degrees to each side of the direction, and an azimuth exactly on an edge
// is outside. Direction 180 with 86 spans 94 to 266. Direction 340 with 46 runs from 294 through
// North to 26, so 300 and 20 are inside and 200 is not. The answer for outside is -1, not 1.
TEST(FindPatternTest, OutsideViewSpan) {
    struct Case {
        const char* label;
        double az, dir;
        int16_t half, outside;
    } cases[] = {
        {"straight ahead", 180, 180, 86, 0},
        {"100 degrees off", 280, 180, 86, -1},
        {"on the upper edge counts as outside", 266, 180, 86, -1},
        {"just inside the upper edge", 265.9, 180, 86, 0},
        {"across North, inside past 0", 20, 340, 46, 0},
        {"across North, inside before 360", 300, 340, 46, 0},
        {"across North, outside", 200, 340, 46, -1},
        {"across North, on the lower edge", 294, 340, 46, -1},
        {"direction 0, inside at 350", 350, 0, 46, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(outsideViewSpan(c.az, c.dir, c.half), c.outside) << c.label;
}

// The tests run findObject as a user would: all the keys are queued first, then the call reads
// them as its boxes and questions come up. The queue must therefore hold the answers in the order
// of the questions, with none to spare.
class FindTest : public ::testing::Test {
  protected:
    void SetUp() override {
        startTestScreen();
        plat::keys::clearKeys();
        createPickCursor();
        savedComets = testCatalogue().comets;
        // A comet whose name fits the pattern would be a further candidate and could take a key
        // meant for another answer. The list is only set aside, and TearDown puts it back.
        testCatalogue().comets = nullptr;
    }
    void TearDown() override {
        testCatalogue().comets = savedComets;
        destroyPickCursor();
        // Keys a test left unread would otherwise stay queued after it.
        plat::keys::clearKeys();
    }
    // Queues the characters only. Enter is not added, so callers push 13 themselves to close the
    // pattern box.
    static void type(const char* text) {
        for (const char* c = text; *c; ++c) plat::keys::pushKey(static_cast<unsigned char>(*c));
    }
    CometRecord* savedComets = nullptr;
};

TEST_F(FindTest, PatternBoxRefusesWhatCannotBeInAPattern) {
    // Taken before the box opens, to compare with the screen after it has closed.
    const std::vector<uint8_t> before = screenPixels();
    plat::keys::pushKey(13);                             // nothing typed yet: refused
    plat::keys::pushKey(8);                              // nothing to take back: refused
    type("A#b");                                         // A lowered, # refused
    plat::keys::pushKey(8);                              // takes back the b
    plat::keys::pushExtendedKey(plat::keys::kScanLeft);  // refused whole, not typed as 'k'
    // The box holds "a" by now. "m*?" makes four characters, so only the digits 0 to 5 fit and 6
    // to 9 are refused.
    type("M*?0123456789");                               // the box holds ten
    plat::keys::pushKey(13);
    // Ten characters and the closing zero.
    char buffer[11] = {};
    messageBox("Enter Pattern (*,? are wild)", "ie. *12? would", "match abc123", 10, buffer);
    EXPECT_STREQ(buffer, "am*?012345");
    // messageBox leaves the box on the screen, so it has to be closed before the pixels are
    // compared.
    closeTextBox();
    EXPECT_TRUE(screenPixels() == before) << "the box gives back the screen under it";
}

// Mars' place for an observer at latitude 45, at the first hour it stands
// more than 20 degrees up.
struct MarsSky {
    // The day number stays fixed while the loop tries the hours. Tests must pass both `d` and
    // `hours` to findObject, or `alt` and `az` will not be the ones it works with.
    DayNumber d = 5280.5;
    double hours = 0, ra = 0, dec = 0, alt = 0, az = 0;
    MarsSky() {
        double lambda = 0, beta = 0, phase = 0;
        bodyEclipticPosition(Mars, d, lambda, beta, phase);
        eclipticToEquatorial(lambda, beta, ra, dec);
        for (hours = 0; hours < 24; hours += 1) {
            // The observer must be the same as in findRequest, since the tests compare
            // findObject's results with this altitude and azimuth.
            const HorizonPoint seen =
                equatorialToHorizontal(SkyPoint{.raHours = ra, .decDegrees = dec},
                                       GeoPlace{.latitudeDegrees = 45, .longitudeWestDegrees = 93}, d, hours);
            alt = seen.altitudeDegrees;
            az = seen.azimuthDegrees;
            // Leaving here keeps hours, altitude and azimuth of one and the same moment. If no
            // hour qualifies, the loop ends with `hours` at 24 and a low altitude, which the
            // horizon test's ASSERT catches.
            if (alt > 20) break;
        }
    }
};

// What the sky display hands to find: the view at latitude 45, longitude 93,
// with the settings' switches and style.
SkyDisplayRequest findRequest(int16_t view, SkyWindow* window, double* viewDirection) {
    // The request only points to the caller's window and view direction, and findObject changes
    // them through these pointers, so both must outlive the call. The switches and the style are
    // taken from the settings at this moment; a test that alters the settings has to do so first.
    SkyDisplayRequest r;
    r.view = view;
    r.catalogue = &testCatalogue();
    r.showBody = settings.showBody;
    r.place = GeoPlace{.latitudeDegrees = 45, .longitudeWestDegrees = 93};
    r.viewDirection = viewDirection;
    r.window = window;
    r.showComets = settings.showComets;
    r.displayStars = settings.displayStars;
    r.style = skyStyleOf(settings);
    return r;
}

TEST_F(FindTest, HorizonViewTurnsInSteps45UntilMarsIsWithin46Degrees) {
    const MarsSky mars;
    ASSERT_GT(mars.alt, 20);
    // Adding 360 keeps fmod from giving a negative direction when Mars' azimuth is below 100.
    double direction = std::fmod(mars.az - 100 + 360, 360);
    // Mars starts 100 degrees off. One step of 45 leaves 55, still outside 46; the second leaves
    // 10, so the view turns by 90 in all.
    const double expected = std::fmod(direction + 90, 360);
    type("mar*");
    plat::keys::pushKey(13);
    type("y");  // Mars
    type("x");  // any key but N adjusts
    // The result is 2 when the view was changed to show the object, 1 when it was in view already
    // and 0 when nothing is shown.
    EXPECT_EQ(findObject(findRequest(HorizonView, nullptr, &direction), mars.d, mars.hours).shown, 2);
    EXPECT_NEAR(direction, expected, 1e-9);
    // Projected with the turned direction, since the cursor must stand where Mars appears in the
    // new view.
    const ScreenPoint p = projectHorizon(skyStyleOf(settings),
                                         HorizonPoint{.altitudeDegrees = mars.alt, .azimuthDegrees = mars.az},
                                         direction, PlotSymbol{.trails = 1});
    int16_t x = 0, y = 0;
    pickCursorPosition(x, y);
    EXPECT_EQ(x, p.x);
    EXPECT_EQ(y, p.y);

    type("mars");
    plat::keys::pushKey(13);
    // One answer is enough this time: `direction` still holds the turned view, so no question
    // about adjusting follows.
    type("y");
    EXPECT_EQ(findObject(findRequest(HorizonView, nullptr, &direction), mars.d, mars.hours).shown, 1)
        << "already in view: the cursor is placed without a change";

    direction = std::fmod(mars.az + 180, 360);
    const double away = direction;
    type("mars");
    plat::keys::pushKey(13);
    // The y accepts Mars and the n declines the adjustment.
    type("yn");
    EXPECT_EQ(findObject(findRequest(HorizonView, nullptr, &direction), mars.d, mars.hours).shown, 0);
    // Compared exactly, because a refused change must leave the value untouched.
    EXPECT_EQ(direction, away) << "N keeps the view";
}

TEST_F(FindTest, ZenithViewAngleLoweredBelowTheObject) {
    const MarsSky mars;
    // The view shows the sky above this angle, so setting it 15 degrees above Mars puts Mars
    // outside. With Mars at 25 degrees the angle starts at 40 and should come back as 20.
    settings.zenithViewAngle = std::min(89.0, mars.alt + 15);
    type("mars");
    plat::keys::pushKey(13);
    type("yy");
    const double before = settings.zenithViewAngle;
    const FoundInView found = findObject(findRequest(ZenithView, nullptr, nullptr), mars.d, mars.hours);
    EXPECT_EQ(found.shown, 2);
    // Has to be an ASSERT, since the next line reads the optional's value.
    ASSERT_TRUE(found.zenithViewAngleDeg.has_value());
    EXPECT_NEAR(*found.zenithViewAngleDeg, mars.alt - 5, 1e-9);
    EXPECT_EQ(settings.zenithViewAngle, before) << "the caller applies the lowered angle";
}

TEST_F(FindTest, SkyMapCentredOnAnObjectOutsideIt) {
    const MarsSky mars;
    SkyWindow w;
    // The window is two hours wide and centred 12 hours from Mars, on the opposite side of the
    // sky. For Mars at 10h it runs from 23h to 21h. The fmod may leave raLeft below raRight, which
    // is simply a window across 0h.
    w.raLeft = std::fmod(mars.ra + 13, 24);
    w.raRight = std::fmod(mars.ra + 11, 24);
    w.decTop = 30;
    w.decBottom = -30;
    type("mars");
    plat::keys::pushKey(13);
    type("yy");
    // The window is moved in place through the pointer, so the checks below read the new edges
    // from `w`.
    EXPECT_EQ(findObject(findRequest(SkyMapView, &w, nullptr), mars.d, mars.hours).shown, 2);
    EXPECT_EQ(insideSkyWindow(mars.ra, mars.dec, w.raLeft, w.raRight, w.decTop, w.decBottom), 1);
    EXPECT_NEAR(w.decTop - w.decBottom, 60, 1e-9) << "the size is kept";
}

TEST_F(FindTest, SwitchedOffOrRefusedChoicesShowNothing) {
    const MarsSky mars;
    settings.showBody[Mars] = 2;  // not exactly 1: not shown
    type("mars");
    plat::keys::pushKey(13);
    type("y ");
    EXPECT_EQ(findObject(findRequest(SkyMapView, nullptr, nullptr), mars.d, mars.hours).shown, 0);
    // Switched on again, so that the second result of 0 comes from the q alone.
    settings.showBody[Mars] = 1;
    type("mars");
    plat::keys::pushKey(13);
    type("q ");  // quit: nothing found
    EXPECT_EQ(findObject(findRequest(SkyMapView, nullptr, nullptr), mars.d, mars.hours).shown, 0);
    // Leaving early by q must not leave the pattern box open.
    EXPECT_FALSE(textBoxOpen());
}

// The catalogue stage reads and drops a key waiting before each record it
// visits (only Escape counts there), so each visit below is given a filler
// key ahead of its answer.
TEST_F(FindTest, EqualNameAndConstellationInARowAreOfferedOnce) {
    // The first four records share a name and differ in constellation or position, which shows
    // that a record is compared with the match just before it and not with all earlier ones. The
    // fifth has its own name for the second search.
    loadTestCatalogue({
        {5.0f, 0.0f, "Orion", "Dup", 2.0f, "SS", "B0"},
        {5.2f, 1.0f, "Orion", "Dup", 2.0f, "SS", "B0"},  // same as the one before: not offered
        {5.4f, 2.0f, "Lyra", "Dup", 2.0f, "SS", "B0"},
        {5.6f, 3.0f, "Orion", "Dup", 2.0f, "SS", "B0"},    // after a different match: offered again
        {5.8f, 4.0f, "Orion", "Faint", 5.0f, "SS", "B0"},  // fainter than the third cut-off
    });
    // The window from 8h to 3h holds all five records, so a find needs no change of view and gives
    // 1.
    SkyWindow w{8, 3, 30, -30};
    type("dup");
    plat::keys::pushKey(13);
    // Each piece serves one record: refuse the first, only a filler for the second because it is
    // not offered, refuse the one in Lyra, accept the fourth. Were the second offered, the answers
    // would shift and the cursor would end elsewhere.
    type(
        "-n"
        "-"
        "-n"
        "-y");
    EXPECT_EQ(findObject(findRequest(SkyMapView, &w, nullptr), 5280.5, 0).shown, 1);
    // The third offer can be told from the first by its place alone, as name, constellation and
    // magnitude are equal.
    const ScreenPoint fourth =
        projectSkyMap(skyStyleOf(settings), SkyPoint{.raHours = 5.6, .decDegrees = 3.0}, w,
                      PlotSymbol{.trails = 1, .magnitude = 2.0});
    int16_t x = 0, y = 0;
    pickCursorPosition(x, y);
    EXPECT_EQ(x, fourth.x) << "the third offer is the fourth record";
    EXPECT_EQ(y, fourth.y);

    type("faint");
    plat::keys::pushKey(13);
    // Five fillers for five visits, then the y for the last record, the only one whose name
    // matches.
    type("-----y ");
    EXPECT_EQ(findObject(findRequest(SkyMapView, &w, nullptr), 5280.5, 0).shown, 0)
        << "too faint to be shown";
    // The catalogue is shared between tests, so the records made here must not stay in it.
    removeTestCatalogue();
    clearCatalogue(testCatalogue());
}

}  // namespace
