// The keys and mouse chords of Jupiter's moons display and the help page
// lines that describe them.
#pragma once

#include "devices/input_event.h"
#include "platform/keyboard.h"

// Gives the moons display one table from input to action, which findBinding searches for each
// event before actOnJupiterInput switches on the action found. An event without a row leaves the
// view unchanged and the pass goes on. A new action needs both a row here and a case in that
// switch, or its key does nothing.
enum class JupiterAction : uint8_t {
    TiltUp,
    TiltDown,
    Leave,
    Trails,
    ZoomIn,
    ZoomOut,
    ZoomOutMore,
    ResetZoom,
    Orbits,
    Print
};

using JupiterBinding = InputBinding<JupiterAction>;

// No input appears twice, so the order of the rows does not decide an action. Letters need a row
// for each case, and both rows carry the same lower-case label: 'T' and 't' both give Trails under
// "t". The arrows go through extendedInput because they are known by scan code, not by character.
inline constexpr JupiterBinding kJupiterBindings[] = {
    {extendedInput(plat::keys::kScanUp), JupiterAction::TiltUp, kEveryView, "Up Arrow"},
    {chordInput(kChordLeft), JupiterAction::TiltUp, kEveryView, "( L )"},
    {extendedInput(plat::keys::kScanDown), JupiterAction::TiltDown, kEveryView, "Down Arrow"},
    {chordInput(kChordRight), JupiterAction::TiltDown, kEveryView, "( R )"},
    {keyInput(plat::keys::kEscape), JupiterAction::Leave, kEveryView, "ESC"},
    {chordInput(kChordLeftRight), JupiterAction::Leave, kEveryView, "( L-R )"},
    {keyInput('T'), JupiterAction::Trails, kEveryView, "t"},
    {keyInput('t'), JupiterAction::Trails, kEveryView, "t"},
    {chordInput(kChordCentre), JupiterAction::Trails, kEveryView, "( C )"},
    {keyInput('+'), JupiterAction::ZoomIn, kEveryView, "+"},
    {chordInput(kChordLeftCentre), JupiterAction::ZoomIn, kEveryView, "( L-C )"},
    {keyInput('-'), JupiterAction::ZoomOut, kEveryView, "-"},
    {chordInput(kChordCentreRight), JupiterAction::ZoomOut, kEveryView, "( C-R )"},
    {keyInput('*'), JupiterAction::ZoomOutMore, kEveryView, "*"},
    {keyInput('R'), JupiterAction::ResetZoom, kEveryView, "r"},
    {keyInput('r'), JupiterAction::ResetZoom, kEveryView, "r"},
    {chordInput(kChordAll), JupiterAction::ResetZoom, kEveryView, "( L-C-R )"},
    {keyInput('O'), JupiterAction::Orbits, kEveryView, "o"},
    {keyInput('o'), JupiterAction::Orbits, kEveryView, "o"},
    {keyInput('L'), JupiterAction::Print, kEveryView, "l"},
    {keyInput('l'), JupiterAction::Print, kEveryView, "l"},
};
