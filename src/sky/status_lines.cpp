// The time line, the "Updating:" line and the two message lines.
#include "sky/status_lines.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "astro/calendar.h"
#include "devices/graphics.h"

namespace {

// What the time line drew last: erased by the next one unless drawn at place 1.
struct TimeLineState {
    char text[64] = {};
    int16_t x = 0;
    int16_t place = 0;
};
TimeLineState timeLine;

const char* unitWord(int16_t mode) {
    switch (mode) {
        case 1:
            return "Second";
        case 2:
            return "Minute";
        case 3:
            return "Hour";
        case 4:
            return "Day";
        case 5:
            return "Month";
        case 6:
            return "Year";
        case 7:
            return "Sidereal Day";
        case 8:
            return "Lunar Day";
        default:
            return "";
    }
}

int16_t placeX(int16_t place) {
    const int maxX = graphicsState.maxX;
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

void formatTimeLine(char* out, int outSize, int16_t month, int16_t day, int16_t year, double displayHours,
                    bool daylightTime) {
    const bool sidereal = displayHours < 0;
    double hours = std::fabs(displayHours);
    if (!std::isfinite(hours) || hours >= 48) hours = 0;
    int h = static_cast<int>(hours);
    const double fraction = hours - h;
    int m = static_cast<int>(60 * fraction);
    int s = static_cast<int>(60 * (60 * fraction - m) + 0.5);
    if (year < 1000) year = static_cast<int16_t>(year + 1900);
    if (s == 60) {
        s = 0;
        ++m;
        if (m == 60) {
            m = 0;
            ++h;
            if (h == 24) {
                h = 0;
                ++day;
            }
        }
    }
    const char* tail = sidereal ? " Sidereal" : (daylightTime ? " DST" : "    ");
    std::snprintf(out, static_cast<size_t>(outSize), "%2d/%02d/%04d  %2d:%02d:%02d%s", month, day, year, h, m,
                  s, tail);
}

void formatUpdatingLine(char* out, int outSize, int16_t updateMode, int16_t updateRate) {
    if (updateMode == 0) {
        std::snprintf(out, static_cast<size_t>(outSize), "Updating: Real Time");
        return;
    }
    const char* plural = std::abs(updateRate) != 1 ? "s" : "";
    std::snprintf(out, static_cast<size_t>(outSize), "Updating: %d %s%s", updateRate, unitWord(updateMode),
                  plural);
}

bool timeLineDiffers(int16_t localMonth, int16_t localDay, int16_t localYear, double displayHours,
                     int16_t place) {
    char text[64];
    const bool dst = displayHours >= 0 && isDaylightTime(localMonth, localDay, localYear) != 0;
    formatTimeLine(text, sizeof text, localMonth, localDay, localYear, displayHours, dst);
    return std::strcmp(text, timeLine.text) != 0 || placeX(place) != timeLine.x || place != timeLine.place;
}

void showTimeLine(int16_t localMonth, int16_t localDay, int16_t localYear, double displayHours,
                  int16_t place) {
    if (timeLine.text[0] != '\0' && timeLine.place != 1)
        drawText(timeLine.x, 0, timeLine.text, 1, 2, 0, 0, 1, 2, 0);
    const bool dst = displayHours >= 0 && isDaylightTime(localMonth, localDay, localYear) != 0;
    formatTimeLine(timeLine.text, sizeof timeLine.text, localMonth, localDay, localYear, displayHours, dst);
    timeLine.x = placeX(place);
    drawText(timeLine.x, 0, timeLine.text, 1, 2, 0, 0, 1, 2, 8);
    timeLine.place = place;
}

void showUpdatingLine(int16_t updateMode, int16_t updateRate) {
    char text[48];
    formatUpdatingLine(text, sizeof text, updateMode, updateRate);
    drawText(static_cast<int16_t>(graphicsState.maxX / 2), graphicsState.maxY, text, 1, 0, 0, 0, 1, 2, 8);
}

void showMessage(int16_t line, const char* text, int16_t colour) {
    const int16_t centre = static_cast<int16_t>(graphicsState.maxX / 2);
    const int16_t y = static_cast<int16_t>(graphicsState.maxY - 13);
    if (line == 1)
        drawText(static_cast<int16_t>(centre - 40), y, text, 2, 1, 0, 0, 1, 2, colour);
    else
        drawText(static_cast<int16_t>(centre + 40), y, text, 0, 1, 0, 0, 1, 2, colour);
}

void resetTimeLine() {
    timeLine = TimeLineState{};
}
