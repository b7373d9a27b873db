// Zooming, panning and the full map of the sky-map window.
#include "sky/window_changes.h"

#include <cmath>

namespace {

// Moves the edges of a sky-map window in place for zooming and panning, and swaps it for a full
// map and back. A left edge not above the right one means the window straddles 0h, and raSpanHours
// turns that into a span. The zooms and pans size their RA steps from that span, then bring an
// edge that has left the day back by one turn of 24.
double intoDay(double hours) {
    if (hours < 0) return hours + 24;
    if (hours >= 24) return hours - 24;
    return hours;
}

}  // namespace

double raSpanHours(const SkyWindow& w) {
    return w.raLeft > w.raRight ? w.raLeft - w.raRight : w.raLeft + 24 - w.raRight;
}

// A tenth of the size is added on each side, so an accepted zoom makes the height 1.2 times as
// great. A step past 90 or -90 is refused before any edge is touched.
bool zoomOut(SkyWindow& w) {
    if (std::fabs(w.decTop - w.decBottom) >= 180) return false;
    const double d = (w.decTop - w.decBottom) * 0.1;
    if (w.decTop + d > 90 || w.decBottom - d < -90) return false;
    const double e = 0.1 * raSpanHours(w);
    w.decTop += d;
    w.decBottom -= d;
    w.raLeft += e;
    w.raRight -= e;
    if (w.raRight < 0) w.raRight += 24;
    if (w.raLeft >= 24) w.raLeft -= 24;
    return true;
}

bool zoomIn(SkyWindow& w) {
    if (std::fabs(w.decTop - w.decBottom) <= 0.5) return false;
    const double d = (w.decTop - w.decBottom) * 0.1;
    const double e = 0.1 * raSpanHours(w);
    w.decTop -= d;
    w.decBottom += d;
    w.raLeft -= e;
    w.raRight += e;
    if (w.raLeft < 0) w.raLeft += 24;
    if (w.raRight >= 24) w.raRight -= 24;
    return true;
}

bool panLeft(SkyWindow& w) {
    const double e = raSpanHours(w) / 5;
    w.raLeft = intoDay(w.raLeft + e);
    w.raRight = intoDay(w.raRight + e);
    return true;
}

bool panRight(SkyWindow& w) {
    const double e = raSpanHours(w) / 5;
    w.raLeft = intoDay(w.raLeft - e);
    w.raRight = intoDay(w.raRight - e);
    return true;
}

bool panUp(SkyWindow& w) {
    const double d = (w.decTop - w.decBottom) / 5;
    w.decTop += d;
    w.decBottom += d;
    if (w.decTop >= 90) {
        // Only whole degrees are taken back, and from both edges alike, so the height stays: 85.5
        // to 45.5 moves to 93.5 to 53.5, k is 3, and the window ends at 90.5 to 50.5.
        const double k = std::trunc(w.decTop - 90);
        w.decTop -= k;
        w.decBottom -= k;
    }
    return true;
}

bool panDown(SkyWindow& w) {
    const double d = (w.decTop - w.decBottom) / 5;
    w.decTop -= d;
    w.decBottom -= d;
    if (w.decBottom <= -90) {
        const double k = std::trunc(w.decBottom + 90);
        w.decTop -= k;
        w.decBottom -= k;
    }
    return true;
}

SkyWindow fullMapWindow(double pixelAspect) {
    // The negated comparison also turns a NaN aspect into 1.
    if (!(pixelAspect > 0)) pixelAspect = 1;
    return SkyWindow{23.99, 0, 180 / pixelAspect, -180 / pixelAspect};
}

void toggleFullMap(FullMapToggle& toggle, SkyWindow& w, double pixelAspect) {
    if (!toggle.showingFullMap) {
        toggle.kept = w;
        w = fullMapWindow(pixelAspect);
    } else {
        w = toggle.kept;
    }
    toggle.showingFullMap = !toggle.showingFullMap;
}
