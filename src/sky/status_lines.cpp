// The time line, the "Updating:" line and the two message lines.
#include "sky/status_lines.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "devices/graphics.h"
#include "sky/report_formatters.h"

namespace {

// What the time line drew last: erased by the next one unless drawn at place 1.
struct TimeLineState {
    char text[64] = {};
    int16_t x = 0;
    int16_t place = 0;
};
TimeLineState timeLine;

// The product is taken before the division, in int, so a maxX of 639 gives 199, 319 and 439. An
// unlisted place returns the stored x, which is 0 until a line has been drawn.
int16_t placeX(int16_t place) {
    const int maxX = graphicsState().maxX;
    switch (place) {
        case 1:
            return static_cast<int16_t>(5 * maxX / 16);
        case 2:
            return static_cast<int16_t>(maxX / 2);
        case 3:
            return static_cast<int16_t>(11 * maxX / 16);
        default:
            return timeLine.x;
    }
}

}  // namespace

void formatTimeLine(char* out, int outSize, const ShownTime& time) {
    ShownTime shown = time;
    // Only the copy is changed. Infinity, NaN and anything of 48 hours or more in size become 0
    // before formatting; 47.5 and -3 pass through.
    if (!std::isfinite(shown.hours) || std::fabs(shown.hours) >= 48) shown.hours = 0;
    formatDateTimeLine(shown, out, static_cast<size_t>(outSize));
}

void formatUpdatingLine(char* out, int outSize, int16_t updateMode, int16_t updateRate) {
    const std::string text = updateModeText(updateMode, updateRate);
    std::snprintf(out, static_cast<size_t>(outSize), "%s%s", updateMode == 0 ? "Updating: " : "",
                  text.c_str());
}

bool timeLineDiffers(const ShownTime& time, int16_t place) {
    char text[64];
    formatTimeLine(text, sizeof text, time);
    // The place counts even when text and x agree, because showTimeLine stores it and the next
    // call decides from it whether to erase.
    return std::strcmp(text, timeLine.text) != 0 || placeX(place) != timeLine.x || place != timeLine.place;
}

bool showPlacedTimeLine(TimeLinePlacing& placing, bool trails, const ShownTime& time, bool keepFirstLine) {
    int16_t place = 2;
    if (trails) {
        place = placing.firstLine ? 1 : 3;
        // Starting with firstLine set, successive calls with trails use place 1, then 3, 3 and so
        // on; keepFirstLine holds the next call at 1.
        if (!keepFirstLine) placing.firstLine = false;
    }
    const bool fresh = !placing.shown;
    // The stored text outlives a cleared placing.shown, so comparing alone could skip the first
    // line; fresh forces the call.
    if (fresh || timeLineDiffers(time, place)) showTimeLine(time, place);
    placing.shown = true;
    return fresh;
}

void showTimeLine(const ShownTime& time, int16_t place) {
    char text[sizeof timeLine.text];
    formatTimeLine(text, sizeof text, time);
    const int16_t x = placeX(place);
    // A line drawn at place 1 is left standing, so with trails the first time stays at the left
    // while those at place 3 replace each other.
    const bool erase = timeLine.text[0] != '\0' && timeLine.place != 1;
    if (erase && x == timeLine.x) {
        // At the same place only the letters that change are drawn again.
        redrawText(ScreenPoint{x, 0}, timeLine.text, text, TextStyle{1, 2, 0, 0, 1, 2}, 0, 8);
    } else {
        if (erase) drawText(timeLine.x, 0, timeLine.text, TextStyle{1, 2, 0, 0, 1, 2}, 0);
        drawText(x, 0, text, TextStyle{1, 2, 0, 0, 1, 2}, 8);
    }
    // Stored only now, since both branches above need the previous text and x.
    std::memcpy(timeLine.text, text, sizeof text);
    timeLine.x = x;
    timeLine.place = place;
}

void showUpdatingLine(int16_t updateMode, int16_t updateRate) {
    char text[48];
    formatUpdatingLine(text, sizeof text, updateMode, updateRate);
    drawText(static_cast<int16_t>(graphicsState().maxX / 2), graphicsState().maxY, text,
             TextStyle{1, 0, 0, 0, 1, 2}, 8);
}

void showMessage(int16_t line, const char* text, int16_t colour) {
    const int16_t centre = static_cast<int16_t>(graphicsState().maxX / 2);
    const int16_t y = static_cast<int16_t>(graphicsState().maxY - 13);
    if (line == 1)
        drawText(static_cast<int16_t>(centre - 40), y, text, TextStyle{2, 1, 0, 0, 1, 2}, colour);
    else
        drawText(static_cast<int16_t>(centre + 40), y, text, TextStyle{0, 1, 0, 0, 1, 2}, colour);
}

// With the text empty, the next showTimeLine has nothing to erase and draws its line in full.
void resetTimeLine() {
    timeLine = TimeLineState{};
}
