// The shown catalogue objects' erase and redraw after the pass's sweep
// (placeShownObjects), in list order, a block at a time between input polls.
// Only the objects the sweep flagged are looked at; a star refused again on
// its still lit pixel (trails off) is found so in the graphics device's lit
// mask, without a read of the frame.
#pragma once

#include <cstddef>
#include <cstdint>

#include "sky/shown_objects.h"
#include "sky/sky_style.h"
#include "sky/view_frame.h"

// The objects whose flags are gathered into one word.
constexpr size_t kShownBlockObjects = 64;

// The pass polls the input before every 256th shown object (and before the
// first). A poll goes through the platform's event handling, a clock read and
// the mouse buttons (some 30 ns), as much as placing and drawing 16 objects;
// 256 objects take about half a microsecond, so keys still act at once.
constexpr size_t kShownObjectsPerPoll = 4 * kShownBlockObjects;

// What drawing the shown objects takes of the display.
struct ShownDrawing {
    const ViewFrame* frame = nullptr;
    int16_t trails = 0;
    int16_t enlargedStars = 0;
    SkyStyle style{};
};

// Bit k set when object first + k is flagged, for the `count` objects from
// `first` on (count at most kShownBlockObjects).
uint64_t flaggedObjects(const ShownObjects& shown, size_t first, size_t count);

// Erases and redraws the flagged objects from `first` to before `end`, in
// order, kShownBlockObjects at a time: each where it moved or was refused,
// keeping where it now stands.
void drawFlaggedObjects(const ShownDrawing& drawing, ShownObjects& shown, size_t first, size_t end);
