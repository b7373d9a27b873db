// The keys and mouse chords of the horizon, zenith and sky map views, and the
// help page lines that describe them.
#pragma once

#include "core/sky_window.h"
#include "devices/input_event.h"
#include "platform/keyboard.h"

enum class SkyAction : uint8_t {
    Pick,
    Leave,
    ZoomOut,
    ZoomIn,
    TurnLeft,
    TurnRight,
    PanLeft,
    PanRight,
    PanUp,
    PanDown,
    SwapPanChords,
    Print,
    Trails,
    FullMap,
    SiderealTime,
    Find,
};

// A view's bit in a binding's views; none for a number that is no sky view.
constexpr uint8_t skyViewBit(int view) {
    return view >= HorizonView && view <= SkyMapView ? static_cast<uint8_t>(1u << view) : 0;
}

constexpr uint8_t kHorizon = skyViewBit(HorizonView);
constexpr uint8_t kSkyMap = skyViewBit(SkyMapView);
constexpr uint8_t kSkyViews = kHorizon | skyViewBit(ZenithView) | kSkyMap;

using SkyBinding = InputBinding<SkyAction>;

inline constexpr SkyBinding kSkyBindings[] = {
    {keyInput('p'), SkyAction::Pick, kSkyViews, "p"},
    {chordInput(kChordLeft), SkyAction::Pick, kSkyViews, "( L )"},
    {keyInput(plat::keys::kEscape), SkyAction::Leave, kSkyViews, "ESC"},
    {chordInput(kChordLeftRight), SkyAction::Leave, kSkyViews, "( L-R )"},
    {keyInput('-'), SkyAction::ZoomOut, kSkyMap, "-"},
    {chordInput(kChordRight), SkyAction::ZoomOut, kSkyMap, "( R )"},
    {keyInput('+'), SkyAction::ZoomIn, kSkyMap, "+"},
    {chordInput(kChordCentre), SkyAction::ZoomIn, kSkyMap, "( C )"},
    {extendedInput(plat::keys::kScanLeft), SkyAction::TurnLeft, kHorizon, "Left / Right Arrows"},
    {chordInput(kChordLeftCentre), SkyAction::TurnLeft, kHorizon, "( L-C )"},
    {extendedInput(plat::keys::kScanRight), SkyAction::TurnRight, kHorizon, "Left / Right Arrows"},
    {chordInput(kChordCentreRight), SkyAction::TurnRight, kHorizon, "( C-R )"},
    {extendedInput(plat::keys::kScanLeft), SkyAction::PanLeft, kSkyMap, "Left / Right Arrows"},
    {chordInput(kChordLeftCentre), SkyAction::PanLeft, kSkyMap, "( L-C )"},
    {extendedInput(plat::keys::kScanRight), SkyAction::PanRight, kSkyMap, "Left / Right Arrows"},
    {chordInput(kChordCentreRight), SkyAction::PanRight, kSkyMap, "( C-R )"},
    {extendedInput(plat::keys::kScanUp), SkyAction::PanUp, kSkyMap, "Up / Down Arrows"},
    {extendedInput(plat::keys::kScanDown), SkyAction::PanDown, kSkyMap, "Up / Down Arrows"},
    {chordInput(kChordAll), SkyAction::SwapPanChords, kSkyMap, "( L-C-R )"},
    {keyInput('l'), SkyAction::Print, kSkyViews, "l"},
    {keyInput('L'), SkyAction::Print, kSkyViews, "l"},
    {keyInput('t'), SkyAction::Trails, kSkyViews, "t"},
    {keyInput('T'), SkyAction::Trails, kSkyViews, "t"},
    {keyInput('m'), SkyAction::FullMap, kSkyMap, "m"},
    {keyInput('s'), SkyAction::SiderealTime, kSkyViews, "s"},
    {keyInput('f'), SkyAction::Find, kSkyViews, "f"},
    {keyInput('F'), SkyAction::Find, kSkyViews, "f"},
};

// The sky map's two pan chords after ( L-C-R ) has swapped them from left and
// right to up and down; looked up before kSkyBindings while they are swapped.
inline constexpr SkyBinding kSkySwappedPanChords[] = {
    {chordInput(kChordLeftCentre), SkyAction::PanUp, kSkyMap, "( L-C )"},
    {chordInput(kChordCentreRight), SkyAction::PanDown, kSkyMap, "( C-R )"},
};
