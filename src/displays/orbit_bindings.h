// The keys and mouse chords of the orbit displays, seen from above and edge
// on, and the help page lines that describe them.
#pragma once

#include "devices/input_event.h"
#include "platform/keyboard.h"

// Serves two orbit views from one table, where each row ties an input to an action and to the
// views in which it holds. Most rows hold in both views; picking belongs to the top view and
// pausing to the edge view.
enum class OrbitAction : uint8_t {
    Pick,
    Pause,
    Leave,
    Trails,
    ZoomIn,
    ZoomOut,
    ZoomOutTenfold,
    ResetZoom,
    Print
};

// Each view is a bit of its own, so a row can name one or both: 1 | 2 gives 3.
constexpr uint8_t kOrbitTop = 1;
constexpr uint8_t kOrbitEdge = 2;
constexpr uint8_t kOrbitViews = kOrbitTop | kOrbitEdge;

using OrbitBinding = InputBinding<OrbitAction>;

// The key p stands here twice, as Pick for the top view and Pause for the edge view, and just the
// view mask tells the rows apart. Widening either mask to kOrbitViews would make p ambiguous. The
// left chord has a row for the top view alone, so it does not pause in the edge view.
inline constexpr OrbitBinding kOrbitBindings[] = {
    {chordInput(kChordLeft), OrbitAction::Pick, kOrbitTop, "( L )"},
    {keyInput('p'), OrbitAction::Pick, kOrbitTop, "p"},
    {keyInput('P'), OrbitAction::Pick, kOrbitTop, "p"},
    {keyInput('p'), OrbitAction::Pause, kOrbitEdge, "p"},
    {keyInput('P'), OrbitAction::Pause, kOrbitEdge, "p"},
    {chordInput(kChordLeftRight), OrbitAction::Leave, kOrbitViews, "( L-R )"},
    {keyInput(plat::keys::kEscape), OrbitAction::Leave, kOrbitViews, "ESC"},
    {chordInput(kChordCentre), OrbitAction::Trails, kOrbitViews, "( C )"},
    {keyInput('T'), OrbitAction::Trails, kOrbitViews, "t"},
    {keyInput('t'), OrbitAction::Trails, kOrbitViews, "t"},
    {chordInput(kChordLeftCentre), OrbitAction::ZoomIn, kOrbitViews, "( L-C )"},
    {keyInput('+'), OrbitAction::ZoomIn, kOrbitViews, "+"},
    {chordInput(kChordCentreRight), OrbitAction::ZoomOut, kOrbitViews, "( C-R )"},
    {keyInput('-'), OrbitAction::ZoomOut, kOrbitViews, "-"},
    {keyInput('*'), OrbitAction::ZoomOutTenfold, kOrbitViews, "*"},
    {chordInput(kChordAll), OrbitAction::ResetZoom, kOrbitViews, "( L-C-R )"},
    {keyInput('R'), OrbitAction::ResetZoom, kOrbitViews, "r"},
    {keyInput('r'), OrbitAction::ResetZoom, kOrbitViews, "r"},
    {keyInput('L'), OrbitAction::Print, kOrbitViews, "l"},
    {keyInput('l'), OrbitAction::Print, kOrbitViews, "l"},
};
