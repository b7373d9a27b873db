// Find an object by a name pattern: the pattern asked for in a box on the
// graphics screen, the comets, the Sun, the Moon and the planets, and then
// the catalogue file searched for matching names, each match offered in
// turn; the accepted object located in the current view, the view adjusted
// on request, and the pick cursor placed on it.
#pragma once

#include <cstdint>
#include <optional>

#include "core/date_time.h"
#include "sky/sky_display.h"

// What find did to the view. shown: 0 nothing to show (a message was shown,
// or an adjustment was refused); 1 the pick cursor is on the object; 2 the
// view was changed first (the caller redraws before pick mode). The zenith
// view angle the user accepted, when the object lay below the view's: the
// caller applies it.
struct FoundInView {
    int16_t shown = 0;
    std::optional<double> zenithViewAngleDeg;
};

// Finds an object in the view that the request describes, at the pass's
// moment (day number, Greenwich decimal hours). The names are looked for
// among the catalogue's comets and objects; bodies are placed by the
// request's model; the request's switches and faintest magnitude refuse what
// the view does not show. The window (sky map) and the view direction
// (horizon view) may be changed through the request's pointers.
FoundInView findObject(const SkyDisplayRequest& request, DayNumber dayNumber, double greenwichHours);

// The dialogue box at the top left of the graphics screen with up to three
// lines (nullptr for none). maxLen 0: shows them; 1: waits for one key and
// stores it in buffer[0]; above 1: lets the user type up to maxLen pattern
// characters (small letters, digits, * and ?) into buffer, which must hold
// maxLen + 1 bytes. The box stays open; closeTextBox closes it.
void messageBox(const char* line1, const char* line2, const char* line3, int16_t maxLen, char* buffer);
// "Is this it?" for a candidate: 1 yes, 0 no, -2 quit (q or Escape).
int16_t askIsThisIt(const char* text);

// 1 when the whole text matches the whole pattern (* any run, ? any one
// character), else 0.
int16_t matchPattern(const char* text, const char* pattern);
// 1 when the position lies inside the window (which may span 0h), else 0.
int16_t insideSkyWindow(double raHours, double decDeg, double raLeft, double raRight, double decTop,
                        double decBottom);
// Moves the window, keeping its size, so that the position is at its centre.
void centreSkyWindow(double raHours, double decDeg, double& raLeft, double& raRight, double& decTop,
                     double& decBottom);
// -1 when the azimuth lies outside dir +- half (degrees, across North too), else 0.
int16_t outsideViewSpan(double azimuthDeg, double viewDirectionDeg, int16_t halfWidthDeg);
