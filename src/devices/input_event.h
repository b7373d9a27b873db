// Input as the displays see it: one typed event a poll (a key, an extended
// key's scan code or a mouse chord), and the tables that bind events to a
// display's actions.
#pragma once

#include <cstdint>
#include <span>

#include "devices/mouse.h"

enum class InputKind : uint8_t { None, Key, ExtendedKey, Chord, Motion };

struct InputEvent {
    InputKind kind = InputKind::None;
    int code = 0;  // the character, the scan code or the sum of the buttons
};

constexpr InputEvent keyInput(int character) {
    return {InputKind::Key, character};
}
constexpr InputEvent extendedInput(int scanCode) {
    return {InputKind::ExtendedKey, scanCode};
}
constexpr InputEvent chordInput(int buttons) {
    return {InputKind::Chord, buttons};
}
constexpr InputEvent motionInput() {
    return {InputKind::Motion, 0};
}

// Chords of two and three buttons.
constexpr int16_t kChordLeftRight = kChordLeft + kChordRight;
constexpr int16_t kChordLeftCentre = kChordLeft + kChordCentre;
constexpr int16_t kChordCentreRight = kChordCentre + kChordRight;
constexpr int16_t kChordAll = kChordLeft + kChordRight + kChordCentre;

// An extended key comes as the byte 0 and then, on the next read, its scan
// code; the reader remembers the 0 so that the scan code is typed as such.
struct InputReader {
    bool scanCodeNext = false;
};

// One poll: a mouse chord when a mouse is present, a waiting key in its
// place when there is one. The 0 that starts an extended key is no event.
InputEvent pollInputEvent(InputReader& reader);

// Waits (without CPU use) for a chord or a whole key press: an extended key's
// 0 and scan code are read together.
InputEvent waitInputEvent();

// Pick mode's input: a button as it is held down (a chord of one button),
// mouse motion with its steps, or a key with the steps 8 and 8.
struct PointerEvent {
    InputEvent event;
    int16_t dx = 8;  // across, to the right
    int16_t dy = 8;  // upwards
};
PointerEvent waitPointerEvent(InputReader& reader);

constexpr bool isKeyKind(InputKind kind) {
    return kind == InputKind::Key || kind == InputKind::ExtendedKey;
}

// A scan code acts as the character with the same code (the capital letters
// H, K, M and P act as the arrow keys), so a bound key or extended key
// matches either; a chord or motion matches only its own kind and code.
constexpr bool inputMatches(InputEvent bound, InputEvent event) {
    if (bound.kind == InputKind::None || event.kind == InputKind::None) return false;
    if (isKeyKind(bound.kind) != isKeyKind(event.kind)) return false;
    if (!isKeyKind(bound.kind) && bound.kind != event.kind) return false;
    return bound.code == event.code;
}

// One line of a display's bindings: the input, what it does, in which of the
// display's views (a mask of bits, one a view) and the help page's line that
// tells the user of it (the key column's text for a key, the mouse notation
// for a chord).
template <typename Action>
struct InputBinding {
    InputEvent input;
    Action action;
    uint8_t views;
    const char* help;
};

constexpr uint8_t kEveryView = 0xff;

// The first binding for the event in the view, or nullptr.
template <typename Action>
const InputBinding<Action>* findBinding(std::span<const InputBinding<Action>> table, InputEvent event,
                                        uint8_t viewBit = kEveryView) {
    for (const InputBinding<Action>& b : table)
        if ((b.views & viewBit) != 0 && inputMatches(b.input, event)) return &b;
    return nullptr;
}
