// Pick mode: the choice among the candidates, the cursor's moves, the box's
// place and lines, and leaving with the outlines drawn.
#include "sky/pick_mode.h"

#include <gtest/gtest.h>

#include "../backends/backend_test_support.h"
#include "astro/solar_system.h"
#include "catalogue/catalogue_files.h"
#include "core/body_id.h"
#include "pick_test_catalogue.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "sky/pick_cursor.h"
#include "sky/picking.h"
#include "sky/projections.h"
#include "sky/shown_objects.h"
#include "sky/sky_style.h"
#include "sky_test_screen.h"

namespace {

// Marks a candidate that was not found. It must lose to any real distance, and three of them
// together mean None, although as equal values they would otherwise be a tie for the catalogue.
constexpr double kNone = kNoPickDistance;

TEST(PickChoiceTest, TiesGoToTheCatalogueThenToTheComet) {
    struct Case {
        const char* label;
        double catalogue, body, comet;
        PickChoice choice;
    } cases[] = {
        {"nothing found", kNone, kNone, kNone, PickChoice::None},
        {"only a catalogue object", 1.0, kNone, kNone, PickChoice::Catalogue},
        {"body and catalogue object tie", 1.0, 1.0, kNone, PickChoice::Catalogue},
        {"all three tie", 1.0, 1.0, 1.0, PickChoice::Catalogue},
        {"a nearer body", 2.0, 1.0, kNone, PickChoice::Body},
        {"body and comet tie", 2.0, 1.0, 1.0, PickChoice::Comet},
        {"a nearer comet", kNone, 1.5, 0.5, PickChoice::Comet},
        {"only a body", kNone, 2.9, kNone, PickChoice::Body},
        {"the catalogue nearest", 0.2, 1.0, 0.5, PickChoice::Catalogue},
    };
    for (const Case& c : cases) EXPECT_EQ(choosePick(c.catalogue, c.body, c.comet), c.choice) << c.label;
}

class PickCursorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        startTestScreen();
        // The cursor is created once the screen is up. TearDown runs even if this assertion fails,
        // so destroyPickCursor can be called after a create that did not succeed.
        ASSERT_EQ(createPickCursor(), 0);
    }
    void TearDown() override { destroyPickCursor(); }
};

TEST_F(PickCursorTest, MovesWrapAndPlacingClamps) {
    // The position is the cursor's top left corner. Stopping 7 short of the limit leaves room for
    // 8 columns and rows, so on a 640 by 480 screen the last position is 632, 472.
    const int16_t lastX = graphicsState().maxX - 7, lastY = graphicsState().maxY - 7;
    // A move past an edge lands exactly on the opposite edge and the excess is dropped: 3 - 8 is
    // -5 and gives lastX, not lastX - 5. Reaching lastX exactly is no wrap. A negative step to the
    // left adds, 40 + 8 = 48.
    struct Case {
        const char* label;
        int16_t startX, startY;
        void (*move)(int16_t);
        int16_t n;
        int16_t x, y;
    } cases[] = {
        {"left past 0", 3, 50, movePickCursorLeft, 8, lastX, 50},
        {"right past the last column", int16_t(lastX - 2), 50, movePickCursorRight, 8, 0, 50},
        {"up past 0", 40, 5, movePickCursorUp, 8, 40, lastY},
        {"down past the last row", 40, int16_t(lastY - 1), movePickCursorDown, 8, 40, 0},
        {"a negative step moves the other way", 40, 40, movePickCursorLeft, -8, 48, 40},
        {"onto the last column exactly", int16_t(lastX - 1), 40, movePickCursorRight, 1, lastX, 40},
    };
    for (const Case& c : cases) {
        placePickCursor(c.startX, c.startY);
        c.move(c.n);
        // Starting from -1, which is no valid position, shows up a call that leaves its outputs
        // unwritten.
        int16_t x = -1, y = -1;
        pickCursorPosition(x, y);
        EXPECT_EQ(x, c.x) << c.label;
        EXPECT_EQ(y, c.y) << c.label;
    }
    int16_t x = -1, y = -1;
    // Placing does not wrap as moving does: -5 becomes 0, and 9999 becomes the last row.
    placePickCursor(-5, 9999);
    pickCursorPosition(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, lastY);
}

TEST_F(PickCursorTest, ShownArrowMovesAndHidesWithoutATrace) {
    drawLine(0, 100, 639, 100);  // something under the cursor's path
    // The picture is taken with the line drawn and the cursor still hidden, so the final
    // comparison fails if a move or the hiding leaves a gap in the line.
    const std::vector<uint8_t> before = screenPixels();
    // At y 96 the cursor covers rows 96 to 103, so the line on row 100 runs beneath it before and
    // after the moves.
    placePickCursor(100, 96);
    showPickCursor();
    EXPECT_EQ(pixelAt(101, 97), 15) << "the arrow's tip";
    EXPECT_EQ(pixelAt(106, 102), 15) << "the end of its shaft";
    EXPECT_EQ(pixelAt(106, 97), 0) << "beside the arrow";
    movePickCursorRight(8);
    movePickCursorDown(1);
    // The corner is now at 108, 97, and the tip lies one pixel in from it both ways.
    EXPECT_EQ(pixelAt(109, 98), 15);
    hidePickCursor();
    EXPECT_TRUE(screenPixels() == before);
}

TEST_F(PickCursorTest, BoxStandsClearOfTheCursor) {
    // The middle column counts as the right half. With maxX 639 a cursor at 318 ends at 325, well
    // left of the box that starts at 399, while a cursor at 319 stands clear of a box 240 wide at
    // the left edge.
    const int16_t half = graphicsState().maxX / 2;
    EXPECT_EQ(infoBoxX(half), 0) << "cursor in the right half: box at the left edge";
    EXPECT_EQ(infoBoxX(graphicsState().maxX - 7), 0);
    EXPECT_EQ(infoBoxX(half - 1), graphicsState().maxX - 240) << "cursor in the left half: box at the right";
    EXPECT_EQ(infoBoxX(0), graphicsState().maxX - 240);
}

// Joins the two parts of each line, so expectations read as on the screen. Where the second part
// begins is lost here; a test that cares must look at infoBoxLines itself.
std::vector<std::string> texts(const PickedObject& p) {
    std::vector<std::string> out;
    for (const InfoLine& line : infoBoxLines(p)) out.push_back(line.text + line.column);
    return out;
}

TEST(PickInfoBoxTest, SunAndEmptySkyAndTheEarthInTheOrbitView) {
    PickedObject sun;
    sun.view = HorizonView;
    sun.choice = PickChoice::Body;
    sun.body = Sun;
    sun.altitudeDeg = 12.5;
    sun.azimuthDeg = 280.25;
    sun.positionKnown = true;
    sun.raHours = 5.5;
    sun.decDeg = 23.4;
    sun.phaseDeg = 180;
    sun.magnitude = -26.74;
    EXPECT_EQ(texts(sun), (std::vector<std::string>{
                              "Alt: 12.50\370 Az:280.25\370",
                              "Ra: 5h 30m   Dec:+23\370 24'",
                              "Phase: 180.00\370  (100.0%)",
                              "Magnitude: -26.7",
                              "Object: Star",
                              "Name: Sun",
                          }));
    const std::vector<InfoLine> lines = infoBoxLines(sun);
    // The joined texts cannot show the spacing, so the gaps before the phase and object lines are
    // checked on the lines themselves.
    EXPECT_TRUE(lines[2].blankBefore && lines[4].blankBefore && !lines[3].blankBefore);

    PickedObject sky;
    sky.view = SkyMapView;
    sky.positionKnown = true;
    // 23.995h is 23h 59.7m. The minutes round up to 60 and carry into the hour, and the box shows
    // 24h rather than going back to 0h as the map's edge labels do.
    sky.raHours = 23.995;
    sky.decDeg = -5.5;
    EXPECT_EQ(texts(sky), (std::vector<std::string>{"Ra:24h 00m   Dec:-05\370 30'"}))
        << "empty sky on the map: only the point's position";

    PickedObject orbit;
    orbit.view = OrbitTopView;
    orbit.angleDeg = 91.5;
    orbit.radiusAu = 1.25;
    EXPECT_EQ(texts(orbit), (std::vector<std::string>{"Angle: 91.50\370", "Radius: 1.25 (AU)"}));

    // The same record now names a body, so the angle and radius lines give way to the body's own.
    // positionKnown is true and yet the position reads as dashes, so these do not come from that
    // flag.
    orbit.choice = PickChoice::Body;
    orbit.body = Earth;
    orbit.positionKnown = true;
    orbit.sunDistanceAu = 0.98;
    orbit.earthDistanceAu = 0;
    EXPECT_EQ(texts(orbit), (std::vector<std::string>{
                                "Ra: --   Dec: --", "Dist to Sun: 0.98 (AU)", "Dist to Earth: 0.00 (AU)",
                                "Phase: --", "Magnitude: --", "Object: Terrestrial Planet", "Name: Earth"}));
}

TEST(PickInfoBoxTest, MoonPlanetAndCometKindLines) {
    CometRecord parabolic;
    parabolic.kind = kKindParabolicComet;
    parabolic.perihelionDate = 1994.25;
    std::strcpy(parabolic.name, "Test Comet");
    PickedObject p;
    p.view = SkyMapView;
    p.positionKnown = true;
    p.choice = PickChoice::Comet;
    // The record holds a plain pointer, so the comet must live as long as p is used with it.
    p.comet = &parabolic;
    p.magnitude = 8.04;
    // On the map there is no altitude line, so index 0 is the position and the comet's own lines
    // start at 1.
    EXPECT_EQ(texts(p)[1], "Perihelion Date: 1994.25");
    EXPECT_EQ(texts(p)[2], "Approx. Magnitude:  8.0");
    EXPECT_EQ(texts(p)[3], "Object: Parabolic Comet");
    EXPECT_EQ(texts(p)[4], "Name: Test Comet");
    p.choice = PickChoice::Body;
    p.comet = nullptr;
    struct Case {
        int16_t body;
        double phase;
        const char* phaseLine;
        const char* kindLine;
    } cases[] = {
        {Moon, 90, "Phase: 90.00\370  (50.0%)", "Object: Satellite"},
        {Mars, 350, "Phase: 350.00\370  (5.6%)", "Object: Terrestrial Planet"},
        {Jupiter, 10, "Phase: 10.00\370  (5.6%)", "Object: Jovian Planet"},
    };
    // The percentage grows evenly with the angle from 0 to 180 and falls again beyond: 90 / 180 is
    // 50%, and both 10 and 350 are 10 degrees from 0, so 10 / 180 gives 5.6%. It is not the cosine
    // law, which would give 0.8% there.
    for (const Case& c : cases) {
        p.body = c.body;
        p.phaseDeg = c.phase;
        const std::vector<std::string> t = texts(p);
        EXPECT_EQ(t[1], c.phaseLine) << fullBodyName(c.body);
        EXPECT_EQ(t[3], c.kindLine) << fullBodyName(c.body);
        EXPECT_EQ(t[4], std::string("Name: ") + fullBodyName(c.body));
    }
    // Regression: in the accurate model the box said Jupiter was "Phase 7.35°
    // (4.1%)" lit from the symbol argument; it shows the phase angle and the
    // lit part of the disc.
    p.body = Jupiter;
    p.phaseDeg = 7.35;
    // With this set, the line must take phaseAngleDeg and illuminatedFraction, 0.9909 printing as
    // 99.1%. phaseDeg stays filled in on purpose, since its 7.35 / 180 would print as 4.1% and
    // betray the wrong source.
    p.physical = true;
    p.phaseAngleDeg = 10.93;
    p.illuminatedFraction = 0.9909;
    EXPECT_EQ(texts(p)[1], "Phase: 10.93\370  (99.1%)");
}

TEST(PickInfoBoxTest, CatalogueLinesComeFromTheFileEachTime) {
    loadTestCatalogue({
        {6.75f, -16.7f, "Canis Major", "Sirius", -1.46f, "SS", "A1"},
        {1.0f, 10.0f, "Nowhere", "Oddity", 5.5f, "ZZ", "K0"},
    });
    PickedObject p;
    p.view = SkyMapView;
    p.positionKnown = true;
    p.choice = PickChoice::Catalogue;
    // The list begins with a head entry that holds no object, so the first record is its next.
    p.object = testCatalogue().list.next;
    p.raHours = 6.75;
    p.decDeg = -16.7;
    EXPECT_EQ(texts(p), (std::vector<std::string>{"Ra: 6h 45m   Dec:-16\370 42'", "Magnitude: -1.46",
                                                  "Const: Canis Major", "       The Large Dog",
                                                  "Name: Sirius", "Spectral type: A1", "Object: Star"}));
    // Only the object changes; the position fields are still those of Sirius, which is why the
    // first line is not compared here.
    p.object = testCatalogue().list.next->next;
    const std::vector<std::string> odd = texts(p);
    // The fixed indices below are valid only with seven lines, so a shorter result has to stop the
    // test.
    ASSERT_EQ(odd.size(), 7u);
    EXPECT_EQ(odd[3], "") << "a constellation not in the table leaves an empty line";
    EXPECT_EQ(odd[6], "Object: ZZ") << "an unknown type code is shown as it stands";
    EXPECT_EQ(infoBoxLines(p)[6].column, "ZZ");

    // The file goes but the list stays in memory, so p.object still points to a live entry. That
    // only the position remains shows the other lines are read from the file and not from the
    // list.
    removeTestCatalogue();
    EXPECT_EQ(texts(p), (std::vector<std::string>{"Ra: 6h 45m   Dec:-16\370 42'"}))
        << "without the file only the position is shown";
    // The list is released last, because p.object points into it.
    clearCatalogue(testCatalogue());
}

// Pick mode run over a horizon view with keys queued.
class PickModeRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        startTestScreen();
        // The key queue outlives a single test. It is emptied here and in TearDown, so keys left
        // unread by one run cannot steer the next.
        plat::keys::clearKeys();
        ASSERT_EQ(createPickCursor(), 0);
        // The array has no initialiser, so its elements hold no defined values until this loop.
        // The request then points at this array and at the held catalogue, both members that live
        // as long as it does.
        for (int16_t& b : showBody) b = 0;
        request.view = HorizonView;
        request.viewDirectionDeg = 180;
        request.place = GeoPlace{.latitudeDegrees = 45, .longitudeWestDegrees = 93};
        request.dayNumber = 5280.5;
        request.greenwichHours = 4;
        request.showBody = showBody;
        request.catalogue = &held.catalogue;
    }
    void TearDown() override {
        destroyPickCursor();
        plat::keys::clearKeys();
    }
    int16_t showBody[kBodyCount];
    BorrowedCatalogue held;
    // Refers into held, so it has to be declared after it. Tests hang their objects on head.next.
    CatalogueObject& head = held.catalogue.list;
    PickRequest request;
};

// Stars lie under the figures' lines: erasing the outlines must give them
// back, not leave black gaps where a line crossed them.
TEST_F(PickModeRunTest, LeavingWithTheOutlinesDrawnErasesThemAndKeepsTheStarsUnderThem) {
    for (int16_t y = 12; y < graphicsState().maxY - 30; y += 5)
        for (int16_t x = 3; x < graphicsState().maxX; x += 7) plotPixel(x, y, 7);
    const std::vector<uint8_t> before = screenPixels();
    // The keys are queued before the call, because runPickMode works on this same thread and
    // nothing could press Esc, 27, once it has started.
    plat::keys::pushKey('o');
    plat::keys::pushKey(27);
    EXPECT_EQ(runPickMode(request), 0);
    EXPECT_TRUE(screenPixels() == before);
    plat::keys::pushKey('o');
    plat::keys::pushKey('h');
    plat::keys::pushKey(27);
    // Here 'h' has already taken the outlines away when Esc comes, and the result is 1. In the run
    // above they were still drawn, leaving had to erase them, and the result was 0.
    EXPECT_EQ(runPickMode(request), 1) << "drawn and erased again before leaving";
    EXPECT_TRUE(screenPixels() == before);
}

// A chosen star is drawn plainly; the sky display keeps its point, so the
// next pass erases the star there even when it was not drawn before.
TEST_F(PickModeRunTest, ChosenStarKeepsItsDrawnPointInTheShownObjects) {
    CatalogueObject star;
    star.kind = 12;
    star.rightAscension = 5;
    star.declination = 0;
    star.magnitude = 3;
    // The star must be linked in before gatherShownObjects walks the list, or it would have no
    // entry to keep a point in.
    head.next = &star;
    SkyWindow window{8, 2, 30, -30};
    request.view = SkyMapView;
    request.window = &window;
    ShownObjects shown;
    gatherShownObjects(shown, &head);
    request.shown = &shown;
    // An x of -1 means no point has been drawn yet. Without this check the final comparison could
    // pass on a point already there before pick mode ran.
    ASSERT_EQ(drawnPoint(shown, &star).x, -1);
    const ScreenPoint at =
        projectSkyMap(SkyStyle{}, SkyPoint{.raHours = 5, .decDegrees = 0}, window, PlotSymbol{});
    placePickCursor(at.x, at.y);
    // The box flushes the keys, so they come from a script, one at a time.
    backendtest::ScopedEnvironment env;
    const auto folder = backendtest::scratchFolder("pick_keeps_point");
    env.set("CELOVINE_DISPLAY", "headless");
    env.set("CELOVINE_SCRIPT", backendtest::writeFile(folder / "script.txt", "type s\nkey Space\nkey Esc\n"));
    env.unset("CELOVINE_TRACE");
    ASSERT_TRUE(plat::startPlatform());
    runPickMode(request);
    // The platform is stopped before the folder is removed, since its key script lies in there.
    plat::stopPlatform();
    std::filesystem::remove_all(folder);
    EXPECT_EQ(drawnPoint(shown, &star).x, at.x);
    EXPECT_EQ(drawnPoint(shown, &star).y, at.y);
    // The star is a local and is gone before the fixture is torn down, so the list must not keep
    // pointing to it.
    head.next = nullptr;
}

}  // namespace
