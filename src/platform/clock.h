// Clocks: the local civil date and time (CELOVINE_CLOCK freezes it at a given
// value for reproducible runs), a monotonic timer and delays.
//
// Headless, the monotonic timer is simulated: it starts at 0 and moves only
// when the program waits (a delay, a wait for input) and by one frame for
// each display pass, never with the wall clock. So a headless run does the
// same things, in the same order, on any machine and at any load, and its
// waits cost no wall time. The window and the terminal keep real time.
#pragma once

#include <cstdint>

namespace plat::clock {

struct CivilTime {
    int year = 1980, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int hundredths = 0;
};

// The local civil time: the one freezeLocalTime set, else frozen at
// CELOVINE_CLOCK ("YYYY-MM-DD HH:MM:SS") when set, else the system's; on
// simulated time the system's time at the switch to it plus the simulated
// time elapsed since.
CivilTime localTime();
// Freezes the local civil time at a moment the program chose itself (a chart
// of a given moment), ahead of CELOVINE_CLOCK and the system's clock.
void freezeLocalTime(const CivilTime& moment);
// Freezes the clock at a Greenwich instant the program chose itself, so that
// an instant of a local hour that is read twice stays the one chosen.
void freezeGreenwichTime(const CivilTime& moment);
void thawLocalTime();
// The instant freezeGreenwichTime set, when one is set.
bool frozenGreenwichTime(CivilTime& out);
// The present instant as Greenwich civil time: the system's clock, or on
// simulated time its reading at the switch plus the simulated time since.
// CELOVINE_CLOCK does not change it (that is a reading of a local clock).
CivilTime greenwichTime();
// The frozen reading when there is one (freezeLocalTime, else
// CELOVINE_CLOCK when it is set): the wall clock at the
// observer's place, frozen, in the zone and summer-time rule of the
// program's settings.
bool frozenLocalTime(CivilTime& out);
// The years a CELOVINE_CLOCK value may name: those the program's calendar
// takes (four digits, from 1000).
constexpr int kFirstClockYear = 1000;
constexpr int kLastClockYear = 9999;
// Parses a CELOVINE_CLOCK value; false when malformed or out of range.
bool parseClockSetting(const char* text, CivilTime& out);

double monotonicMs();  // milliseconds since an arbitrary start, sub-ms resolution
// Readings closer than this are the same moment: the simulated clock's
// nanosecond, which a reading in milliseconds may miss by a rounding.
constexpr double kResolutionMs = 1e-6;
void delayMs(unsigned milliseconds);  // polls input (and the break hook) while it waits
void sleepMs(unsigned milliseconds);  // waits without polling input

// Simulated time (the headless backend's): switching it on starts the
// monotonic clock at 0; switching it off returns to the wall clock.
void useSimulatedTime(bool on);
bool simulatedTime();
// Moves simulated time on (nothing on real time).
void advanceMs(double milliseconds);
// Called at every input poll. A loop that polls on and on without ever
// waiting would stop simulated time, and a script's wait with it; each run
// of kPollsPerSpinMs such polls therefore counts as one millisecond.
void notePoll();
constexpr int kPollsPerSpinMs = 1000;

// The wall clock, for backends that pace what a person sees and hears.
double wallMs();
void sleepWallMs(unsigned milliseconds);

}  // namespace plat::clock
