// The state of one run of the sky display loop and its single pass, for the
// display itself and for measuring a pass.
#pragma once

#include <cstdint>
#include <vector>

#include "core/screen_point.h"
#include "devices/input_event.h"
#include "sky/shown_objects.h"
#include "sky/sky_display.h"
#include "sky/status_lines.h"
#include "sky/view_frame.h"

constexpr int kSkyBodySlots = 17;

struct SkyLoop {
    explicit SkyLoop(SkyDisplayRequest& r) : request(r) {}
    SkyDisplayRequest& request;
    bool redraw = true;
    bool rangeNoticeShown = false;  // the accurate model's notice of a year outside its own is on the frame
    bool pickPending = false;
    bool printPending = false;
    bool leaving = false;          // Escape: the screen is cleared and the loop ends
    TimeLinePlacing timeLine;      // the time line's place and whether it is on the screen
    bool drawnWithTrails = false;  // the trails switch the symbols on the screen were drawn under
    InputReader input;
    bool panChordsSwapped = false;  // ( L-C ) and ( C-R ) pan the sky map up and down
    // Where each body, each shown catalogue object and each comet (in list
    // order) was last drawn.
    ScreenPoint bodyPoints[kSkyBodySlots];
    ShownObjects shown;
    std::vector<ShownComet> comets;
    // The moment of the pass.
    DayNumber dayNumber = 0;
    ViewFrame frame;  // the view's constants for the pass
    double greenwichHours = 0;
    int16_t localMonth = 1, localDay = 1, localYear = 1980;
    double localHours = 0;
    double displayHours = 0;
};

// Draws the sky map's full frame once; the other views draw theirs on the
// first pass.
void startSkyLoop(SkyLoop& loop);
// One pass: clock, time line, bodies, catalogue objects, comets, then the
// pending pick or print and the clock step.
void runSkyPass(SkyLoop& loop);
