// Typed input: the reader's events from keys, extended keys and chords, and
// how a bound input matches them.
#include "devices/input_event.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "test_chord.h"

namespace {

// Queues keys and clicks chords, then checks the typed events that come back through the reader,
// and separately how bound inputs match events and how a binding is found in a table. The fixture
// empties the key queue before and after each test and removes the test mouse, so input left over
// from one test cannot turn up in the next. The matching tests build their events directly and
// need no fixture.
class InputEventTest : public ::testing::Test {
  protected:
    void SetUp() override { plat::keys::clearKeys(); }
    void TearDown() override {
        plat::keys::clearKeys();
        removeTestMouse();
    }
    InputReader reader;
};

void expectEvent(InputEvent got, InputKind kind, int code) {
    EXPECT_EQ(got.kind, kind);
    EXPECT_EQ(got.code, code);
}

TEST_F(InputEventTest, AnExtendedKeyTakesTwoPollsAndComesTyped) {
    plat::keys::pushExtendedKey(plat::keys::kScanLeft);
    plat::keys::pushKey('K');
    // The first poll gives no event although two keys wait. The K queued behind the arrow does not
    // overtake it.
    expectEvent(pollInputEvent(reader), InputKind::None, 0);
    expectEvent(pollInputEvent(reader), InputKind::ExtendedKey, plat::keys::kScanLeft);
    expectEvent(pollInputEvent(reader), InputKind::Key, 'K');
    expectEvent(pollInputEvent(reader), InputKind::None, 0);
}

TEST_F(InputEventTest, AWaitingKeyTakesTheChordsPlace) {
    clickChord(kChordLeft);
    expectEvent(pollInputEvent(reader), InputKind::Chord, kChordLeft);
    clickChord(kChordCentre);
    plat::keys::pushKey('t');
    expectEvent(pollInputEvent(reader), InputKind::Key, 't');
    // The centre chord is dropped when the key takes its place, not kept for a later poll.
    expectEvent(pollInputEvent(reader), InputKind::None, 0);
}

TEST_F(InputEventTest, PickModeTakesHeldButtonsAsChordsAndKeysTyped) {
    clickChord(kChordRight);
    expectEvent(waitPointerEvent(reader).event, InputKind::Chord, kChordRight);
    clickChord(kChordCentre);
    expectEvent(waitPointerEvent(reader).event, InputKind::Chord, kChordCentre);
    plat::keys::pushExtendedKey(plat::keys::kScanPgUp);
    // A wait can also return without an event: here too an extended key needs a second call.
    expectEvent(waitPointerEvent(reader).event, InputKind::None, 0);
    const PointerEvent p = waitPointerEvent(reader);
    expectEvent(p.event, InputKind::ExtendedKey, plat::keys::kScanPgUp);
    // The same result carries the typed key and a step of 8 on both axes.
    EXPECT_EQ(p.dx, 8);
    EXPECT_EQ(p.dy, 8);
}

// Kind counts as well as code, so code 0 as a key matches neither an empty event nor motion.
// Letters and their arrows are the exception and match across kinds, shown once with the arrow
// bound and once with the letter bound.
TEST(InputMatchTest, ScanCodesActAsTheirLettersButKeysAreNoChords) {
    const struct {
        const char* label;
        InputEvent bound, event;
        bool matches;
    } cases[] = {
        {"the arrow itself", extendedInput(plat::keys::kScanLeft), extendedInput(plat::keys::kScanLeft),
         true},
        {"K is the left arrow", extendedInput(plat::keys::kScanLeft), keyInput('K'), true},
        {"Down is P", keyInput('P'), extendedInput(plat::keys::kScanDown), true},
        {"Ctrl-A is not the left button", chordInput(kChordLeft), keyInput(1), false},
        {"the left button is not Ctrl-A", keyInput(1), chordInput(kChordLeft), false},
        {"another chord", chordInput(kChordLeft), chordInput(kChordLeftRight), false},
        {"no event", keyInput(0), InputEvent{}, false},
        {"motion is motion", motionInput(), motionInput(), true},
        {"motion is no key", keyInput(0), motionInput(), false},
        {"motion is no chord", chordInput(0), motionInput(), false},
    };
    for (const auto& c : cases) EXPECT_EQ(inputMatches(c.bound, c.event), c.matches) << c.label;
}

enum class TestAction : uint8_t { First, Second };

TEST(InputMatchTest, TheFirstBindingOfTheViewWins) {
    constexpr InputBinding<TestAction> table[] = {
        {keyInput('x'), TestAction::First, 1, "x"},
        {keyInput('x'), TestAction::Second, 2, "x"},
    };
    // Asking for view 2 passes over the first row, although its key fits too.
    EXPECT_EQ(findBinding<TestAction>(table, keyInput('x'), 2)->action, TestAction::Second);
    // With no view given both rows fit, and table order decides.
    EXPECT_EQ(findBinding<TestAction>(table, keyInput('x'))->action, TestAction::First);
    // An unbound input gives a null pointer, so a caller must test the result before using it.
    EXPECT_EQ(findBinding<TestAction>(table, keyInput('y')), nullptr);
}

}  // namespace
