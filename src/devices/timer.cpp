// The fine timer over the platform's monotonic clock, and the multitasker
// services, which are empty: the program shares the machine with no
// cooperative multitasker, and idle waits sleep in the platform instead.
#include "devices/timer.h"

#include <cmath>

#include "platform/clock.h"

namespace {

bool fineTimerOn = false;
int16_t multitasker = 0;  // the version multitaskerPresent gives

}  // namespace

void startFineTimer() {
    fineTimerOn = true;
}

void stopFineTimer() {
    fineTimerOn = false;
}

FineTime readFineTimer() {
    // The monotonic clock in timer counts, kept to the low 32 bits so that a
    // reading wraps as the hardware counter with its tick word does.
    const double counts = std::floor(plat::clock::monotonicMs() * (kTimerCountsPerSecond / 1000.0));
    const double wrapped = std::fmod(counts, 4294967296.0);
    return static_cast<FineTime>(wrapped < 0 ? 0 : wrapped);
}

double elapsedMilliseconds(FineTime start, FineTime end) {
    // Unsigned subtraction is the signed difference plus 2^32 when negative.
    const uint32_t counts = end - start;
    return static_cast<double>(counts) * 1000.0 / kTimerCountsPerSecond;
}

int16_t multitaskerVersion() {
    return 0;
}

int16_t multitaskerPresent() {
    return multitasker;
}

void detectMultitasker() {
    multitasker = multitaskerVersion();
}
void multitaskerPause() {}
void beginCritical() {}
void endCritical() {}
