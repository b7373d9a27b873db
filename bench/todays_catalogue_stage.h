// The shown catalogue objects' part of a sky pass as it was before, kept as
// the baseline of the pass's benchmarks (todays_catalogue_stage.cpp).
#pragma once

#include <cstdint>
#include <vector>

#include "core/screen_point.h"
#include "devices/input_event.h"
#include "sky/placement_kernel.h"
#include "sky/shown_objects.h"
#include "sky/view_frame.h"

// The six single-precision columns of the shown objects, and the sweep's
// points and flags, as the pass kept them.
struct TodaysColumns {
    std::vector<float> sinRa, cosRa, sinDec, cosDec, raHours, decDeg;
    std::vector<ScreenPoint> next;
    std::vector<uint32_t> flags;
};
void takeTodaysColumns(const ShownObjects& shown, TodaysColumns& columns);

struct TodaysStage {
    const ViewFrame* frame = nullptr;
    int16_t trails = 0, enlargedStars = 0;
    InstructionSet set = InstructionSet::Sse2;  // one the processor has
    InputReader* input = nullptr;
};
// One pass over the shown objects: sweep, then erase and redraw in list
// order, polling the input (and dropping what it reads) before every 64th.
void runTodaysCatalogueStage(const TodaysStage& stage, ShownObjects& shown, TodaysColumns& columns);
