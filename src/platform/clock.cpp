// The clocks: local civil time from the system (or frozen by CELOVINE_CLOCK),
// a monotonic millisecond timer, real or simulated, and delays that keep
// polling input.
#include "platform/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include "platform/backends/backend.h"
#include "platform/keyboard.h"
#include "platform/platform.h"

namespace plat::clock {

namespace {

// Longest sleep inside a delay between two input polls.
constexpr unsigned kDelaySliceMs = 10;

// Simulated time, counted in whole nanoseconds so that equal steps add up
// exactly (60 frames of 1/60 s make a second) on every machine.
struct Simulation {
    bool on = false;
    int64_t elapsedNs = 0;
    int pollsWithoutWait = 0;
    timespec civilStart{};  // the system's time when it was switched on
};
Simulation simulation;

// The moment freezeLocalTime or freezeGreenwichTime set, when one is set.
struct Frozen {
    bool on = false;
    CivilTime moment;
    bool greenwich = false;
};
Frozen frozenMoment;

bool leapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

// Reads exactly `digits` decimal digits at text[0..digits-1].
bool readDigits(const char* text, int digits, int& value) {
    value = 0;
    for (int i = 0; i < digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// The time zone setting as the process found it. The program empties "TZ"
// for itself at start, which here would mean Greenwich time; the civil time
// it reads must stay the user's own, so the clock converts in this zone.
struct StartZone {
    bool present = false;
    std::string value;
    StartZone() {
        const char* tz = std::getenv("TZ");
        present = tz != nullptr;
        if (tz) value = tz;
    }
};
const StartZone startZone;

void setZone(bool present, const std::string& value) {
    if (present) {
        ::setenv("TZ", value.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

bool zoneUnchanged(const char* tz) {
    if ((tz != nullptr) != startZone.present) return false;
    return tz == nullptr || startZone.value == tz;
}

// Broken-down local time in the zone the process started in.
std::tm startZoneLocalTime(time_t seconds) {
    std::tm local{};
    const char* tz = std::getenv("TZ");
    if (zoneUnchanged(tz)) {
        ::localtime_r(&seconds, &local);
        return local;
    }
    bool present = tz != nullptr;
    std::string value = present ? tz : "";
    setZone(startZone.present, startZone.value);
    ::localtime_r(&seconds, &local);
    setZone(present, value);
    return local;
}

// The system's time now, or on simulated time the system's time at the
// switch plus the simulated time elapsed.
timespec civilNow() {
    timespec now{};
    if (!simulation.on) {
        ::clock_gettime(CLOCK_REALTIME, &now);
        return now;
    }
    constexpr int64_t kNsPerSecond = 1000000000;
    const int64_t ns = simulation.civilStart.tv_nsec + simulation.elapsedNs;
    now.tv_sec = simulation.civilStart.tv_sec + static_cast<time_t>(ns / kNsPerSecond);
    now.tv_nsec = static_cast<long>(ns % kNsPerSecond);
    return now;
}

CivilTime civilOf(const std::tm& local, const timespec& now) {
    CivilTime t;
    t.year = local.tm_year + 1900, t.month = local.tm_mon + 1, t.day = local.tm_mday;
    t.hour = local.tm_hour, t.minute = local.tm_min, t.second = std::min(local.tm_sec, 59);
    t.hundredths = int(now.tv_nsec / 10000000);
    return t;
}

CivilTime systemLocalTime() {
    const timespec now = civilNow();
    return civilOf(startZoneLocalTime(now.tv_sec), now);
}

}  // namespace

bool parseClockSetting(const char* text, CivilTime& out) {
    // "YYYY-MM-DD HH:MM:SS", nothing before or after.
    static constexpr char kPattern[] = "dddd-dd-dd dd:dd:dd";
    if (!text) return false;
    for (size_t i = 0; i < sizeof kPattern - 1; ++i) {
        char want = kPattern[i];
        if (text[i] == '\0' || (want != 'd' && text[i] != want)) return false;
    }
    if (text[sizeof kPattern - 1] != '\0') return false;
    CivilTime t;
    if (!readDigits(text, 4, t.year) || !readDigits(text + 5, 2, t.month) ||
        !readDigits(text + 8, 2, t.day) || !readDigits(text + 11, 2, t.hour) ||
        !readDigits(text + 14, 2, t.minute) || !readDigits(text + 17, 2, t.second)) {
        return false;
    }
    // Years before 1000 have no place in the program's calendar (they were
    // taken and shown as 1000).
    if (t.year < kFirstClockYear || t.year > kLastClockYear || t.month < 1 || t.month > 12 || t.day < 1 ||
        t.day > daysInMonth(t.year, t.month) || t.hour > 23 || t.minute > 59 || t.second > 59) {
        return false;
    }
    t.hundredths = 0;
    out = t;
    return true;
}

void freezeLocalTime(const CivilTime& moment) {
    frozenMoment = Frozen{true, moment};
}

void freezeGreenwichTime(const CivilTime& moment) {
    frozenMoment = Frozen{true, moment, true};
}

void thawLocalTime() {
    frozenMoment = Frozen{};
}

bool frozenGreenwichTime(CivilTime& out) {
    if (!frozenMoment.on || !frozenMoment.greenwich) return false;
    out = frozenMoment.moment;
    return true;
}

bool frozenLocalTime(CivilTime& out) {
    if (frozenMoment.on) {
        out = frozenMoment.moment;
        return !frozenMoment.greenwich;
    }
    const char* setting = std::getenv("CELOVINE_CLOCK");
    // A value that does not parse has been refused at start-up (see
    // environment_settings); only a test can get here with one.
    return setting != nullptr && parseClockSetting(setting, out);
}

CivilTime localTime() {
    CivilTime frozen;
    if (frozenLocalTime(frozen)) return frozen;
    return systemLocalTime();
}

CivilTime greenwichTime() {
    const timespec now = civilNow();
    std::tm utc{};
    ::gmtime_r(&now.tv_sec, &utc);
    return civilOf(utc, now);
}

double wallMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void sleepWallMs(unsigned milliseconds) {
    const backend::Backend* running = backend::active();
    if (running != nullptr && running->sleep != nullptr) return running->sleep(milliseconds);
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

double monotonicMs() {
    if (simulation.on) return static_cast<double>(simulation.elapsedNs) / 1e6;
    static const double startMs = wallMs();
    return wallMs() - startMs;
}

void useSimulatedTime(bool on) {
    simulation = Simulation{};
    simulation.on = on;
    if (on) ::clock_gettime(CLOCK_REALTIME, &simulation.civilStart);
}

bool simulatedTime() {
    return simulation.on;
}

void advanceMs(double milliseconds) {
    if (!simulation.on || !(milliseconds > 0)) return;
    simulation.elapsedNs += std::llround(milliseconds * 1e6);
    simulation.pollsWithoutWait = 0;
}

void notePoll() {
    if (!simulation.on) return;
    if (++simulation.pollsWithoutWait >= kPollsPerSpinMs) advanceMs(1.0);
}

void sleepMs(unsigned milliseconds) {
    if (simulation.on)
        advanceMs(milliseconds);
    else
        sleepWallMs(milliseconds);
}

void delayMs(unsigned milliseconds) {
    const double end = monotonicMs() + milliseconds;
    plat::pollInput();
    for (double leftMs = end - monotonicMs(); leftMs > kResolutionMs; leftMs = end - monotonicMs()) {
        const auto slice = std::min(static_cast<unsigned>(std::ceil(leftMs - kResolutionMs)), kDelaySliceMs);
        // The input wait returns at once while a key waits unread (it is
        // input that has arrived), so the delay then sleeps its slices
        // itself, polling between them, instead of spinning.
        if (keys::keyWaiting())
            sleepMs(slice);
        else
            plat::waitForInput(slice);
        plat::pollInput();
    }
}

}  // namespace plat::clock
