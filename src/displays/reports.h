// The three text reports of the Sun, the Moon and the planets for the current
// moment: distances (main-menu choice 7), rise and set (8) and sky positions
// (9). Each writes a header and one row per switched-on body, then waits: a
// key refreshes once, A (or the right button) runs auto update, Escape (or
// the left-right chord) returns to the menu.
#pragma once

#include "displays/report_request.h"

enum class ReportKind { Distances, RiseSet, Positions };

// The report loop for a request, until the user quits (the main menu's
// entries 7, 8 and 9).
void runReport(ReportKind kind, ReportRequest request);

// One refresh without waiting: the time as the update mode says, the header
// and the rows, then the step of the moment when the mode is not 0.
void refreshReport(ReportKind kind, ReportRequest& request);
