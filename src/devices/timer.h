// The fine timer (short intervals with sub-microsecond resolution, read from a
// counter of 1193181.667 counts a second) and the multitasker services (give
// up a time slice, critical regions). No multitasker runs beside the program
// here: multitaskerPresent stays 0 and the multitasker calls do nothing.
#pragma once

#include <cstdint>

// A timer reading: the counts of the 1193181.667 Hz timer, wrapping at 2^32.
using FineTime = uint32_t;

constexpr double kTimerCountsPerSecond = 1193181.667;

void startFineTimer();
void stopFineTimer();
FineTime readFineTimer();
// Milliseconds from start to end; a wrap of the counter between the two
// readings still gives the right interval.
double elapsedMilliseconds(FineTime start, FineTime end);

// The multitasker's version number, 0 when none runs, as detectMultitasker
// found it.
int16_t multitaskerPresent();
// Once at start-up.
void detectMultitasker();
int16_t multitaskerVersion();
void multitaskerPause();
void beginCritical();
void endCritical();
