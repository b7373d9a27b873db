// The one pass loop of the moving displays (the sky views, the orbit views,
// Jupiter's moons and the reports). A pass waits for the frame, lets the
// display read its input, reads the clock when the display follows it
// (update mode 0), lets the display draw its frame and its objects, steps the
// display's own clock in the other update modes, and lets the display finish.
#pragma once

#include "platform/platform.h"
#include "sky/clock_reading.h"
#include "sky/sky_positions.h"

// What a display supplies to the pass. The display's state has `request`
// (with moment, timeZone, updateMode and updateRate) and `leaving`.
template <typename Display>
struct DisplayPassSteps {
    bool (*start)(Display&);             // the input before the clock: false ends the pass
    bool (*draw)(Display&);              // the frame and the objects: false ends the pass unstepped
    void (*finish)(Display&) = nullptr;  // after the clock step, when the display waits on its input there
    bool (*paced)(const Display&) = nullptr;  // false skips the frame wait; nullptr: every pass waits
};

template <typename Display>
void runDisplayPass(Display& display, const DisplayPassSteps<Display>& steps) {
    if (!steps.paced || steps.paced(display)) plat::waitForFrame();
    if (steps.start && !steps.start(display)) return;
    auto& r = display.request;
    if (r.updateMode == 0) readClock(r.timeZone, r.moment);
    if (!steps.draw(display)) return;
    if (r.updateMode != 0) stepSkyClock(r.moment, r.updateMode, r.updateRate);
    if (steps.finish) steps.finish(display);
}

// Passes until the user leaves.
template <typename Display>
void runDisplayPasses(Display& display, const DisplayPassSteps<Display>& steps) {
    while (!display.leaving) runDisplayPass(display, steps);
}
