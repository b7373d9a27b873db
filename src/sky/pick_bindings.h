// The keys and mouse buttons of pick mode: the cursor's moves, and the
// commands with the help page lines that describe them.
#pragma once

#include "core/sky_window.h"
#include "devices/input_event.h"
#include "platform/keyboard.h"

enum class PickAction : uint8_t { Select, Outlines, Print, Leave };

// A view's bit in a pick binding's views (the sky views and the orbits seen
// from above); none for another number.
constexpr uint8_t pickViewBit(int view) {
    return view >= HorizonView && view <= OrbitTopView ? static_cast<uint8_t>(1u << view) : 0;
}

constexpr uint8_t kPickSkyViews =
    pickViewBit(HorizonView) | pickViewBit(ZenithView) | pickViewBit(SkyMapView);
constexpr uint8_t kPickViews = kPickSkyViews | pickViewBit(OrbitTopView);

using PickBinding = InputBinding<PickAction>;

// A held button acts at once: the left selects, the centre draws the
// outlines, the right leaves (the help pages show it as ( L-R ), whose right
// button is seen first).
inline constexpr PickBinding kPickBindings[] = {
    {keyInput(plat::keys::kEnter), PickAction::Select, kPickViews, "Enter"},
    {keyInput('s'), PickAction::Select, kPickViews, "Enter"},  // "s-Select" in pick mode's own message
    {keyInput('S'), PickAction::Select, kPickViews, "Enter"},
    {chordInput(kChordLeft), PickAction::Select, kPickViews, "( L )"},
    {keyInput('o'), PickAction::Outlines, kPickSkyViews, "o"},
    {keyInput('h'), PickAction::Outlines, kPickSkyViews, "o"},
    {chordInput(kChordCentre), PickAction::Outlines, kPickSkyViews, "( C )"},
    {keyInput('l'), PickAction::Print, kPickViews, "l"},
    {keyInput('L'), PickAction::Print, kPickViews, "l"},
    {keyInput(plat::keys::kEscape), PickAction::Leave, kPickViews, "ESC"},
    {chordInput(kChordRight), PickAction::Leave, kPickViews, "( L-R )"},
};

// A move of the cursor: across and up by -1, 0 or 1 times the step, which is
// the event's (8 for a key, the motion for the mouse) or one pixel.
struct PickMove {
    InputEvent input;
    int8_t across;
    int8_t up;
    bool byEventStep;
};

inline constexpr PickMove kPickMoves[] = {
    {extendedInput(plat::keys::kScanLeft), -1, 0, true},
    {extendedInput(plat::keys::kScanRight), 1, 0, true},
    {extendedInput(plat::keys::kScanUp), 0, 1, true},
    {extendedInput(plat::keys::kScanDown), 0, -1, true},
    {extendedInput(plat::keys::kScanHome), -1, 1, true},
    {extendedInput(plat::keys::kScanPgUp), 1, 1, true},
    {motionInput(), 1, 1, true},  // dx to the right and dy upwards, signed
    {extendedInput(plat::keys::kScanEnd), -1, -1, true},
    {extendedInput(plat::keys::kScanPgDn), 1, -1, true},
    {keyInput('7'), -1, 1, false},
    {keyInput('8'), 0, 1, false},
    {keyInput('9'), 1, 1, false},
    {keyInput('4'), -1, 0, false},
    {keyInput('6'), 1, 0, false},
    {keyInput('1'), -1, -1, false},
    {keyInput('2'), 0, -1, false},
    {keyInput('3'), 1, -1, false},
};
