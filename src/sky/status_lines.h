// The status texts of the graphic displays: the time line at the top, the
// "Updating:" line at the bottom centre and two message lines just above the
// bottom, left and right of the centre. All in the 8x8 font at size 1/2.
#pragma once

#include <cstdint>

#include "sky/shown_time.h"

// The time line at place 1, 2 or 3 (x at 5/16, 1/2 or 11/16 of the width;
// another place keeps the last x). The previous line is erased first unless
// it was drawn at place 1.
void showTimeLine(const ShownTime& time, int16_t place);
// True when showTimeLine with these arguments would draw anything other than
// what the stored line already shows at the same x.
bool timeLineDiffers(const ShownTime& time, int16_t place);
// Where the next time line of a display goes and whether one is on the
// screen: place 2, or with trails place 1 for the first line after the
// screen was drawn afresh and place 3 after it.
struct TimeLinePlacing {
    bool firstLine = true;  // with trails, the next line goes to place 1
    bool shown = false;     // a time line is on the screen since it was cleared
};
// Shows the time line at the place that placing and trails give, unless the
// line there would come out exactly as it stands. keepFirstLine leaves
// firstLine set (a redraw of the same line). Returns true when no time line
// was on the screen before, that is, on the first line after a clear.
bool showPlacedTimeLine(TimeLinePlacing& placing, bool trails, const ShownTime& time,
                        bool keepFirstLine = false);
// "Updating: Real Time" or "Updating: N Unit[s]".
void showUpdatingLine(int16_t updateMode, int16_t updateRate);
// A message on line 1 (left of centre) or 2 (right of centre); colour 0
// erases a message drawn before with the same text.
void showMessage(int16_t line, const char* text, int16_t colour);

// The texts themselves, for the displays and the tests.
// " DST" follows the time when its summer is 1, or with summer -1 when summer
// time is in force on the local date (the displays pass the instant's own
// state, which alone tells the two passes of a repeated hour apart).
void formatTimeLine(char* out, int outSize, const ShownTime& time);
void formatUpdatingLine(char* out, int outSize, int16_t updateMode, int16_t updateRate);
// Forgets the stored time line (a fresh run of the program).
void resetTimeLine();
