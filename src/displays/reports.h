// The three text reports of the Sun, the Moon and the planets for the current
// moment: distances (main-menu choice 7), rise and set (8) and sky positions
// (9). Each writes a header and one row per switched-on body, then waits: a
// key refreshes once, A (or the right button) runs auto update, Escape (or
// the left-right chord) returns to the menu.
#pragma once

#include <cstdint>

#include "core/body_id.h"
#include "core/date_time.h"
#include "core/ephemeris_model.h"

// What a report takes from the settings when it starts; the moment is the
// report's own copy, read from the clock or stepped on every refresh.
struct ReportRequest {
    DateTime moment{};  // Greenwich
    int16_t timeZone = 0;
    int16_t updateMode = 0;
    int16_t updateRate = 1;
    int16_t showBody[kBodyCount] = {};
    double latitude = 0;   // degrees, positive north
    double longitude = 0;  // degrees, positive west
    int16_t symbolSet = 0;
    EphemerisModel ephemeris = EphemerisModel::Classic;
};

enum class ReportKind { Distances, RiseSet, Positions };

// The report loop for a request, until the user quits (the main menu's
// entries 7, 8 and 9).
void runReport(ReportKind kind, ReportRequest request);

// One refresh without waiting: the time as the update mode says, the header
// and the rows, then the step of the moment when the mode is not 0.
void refreshReport(ReportKind kind, ReportRequest& request);
