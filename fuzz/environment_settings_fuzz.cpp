// Sets the CELOVINE_* settings from arbitrary text, one line each in the
// order CLOCK, TZ, PACE, TERMINAL_GRAPHICS, DETECT, TRACE, and checks them as
// start-up does: a refusal is one printable line naming the variable, and
// nothing refused when every value is empty. Each line is also read as a
// detection answer and as a --tz zone name, whose changes must run forward
// in time with offsets a zone can have.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "platform/environment_settings.h"
#include "platform/zone_database.h"

namespace {

constexpr const char* kNames[] = {"CELOVINE_CLOCK",  "CELOVINE_TZ",
                                  "CELOVINE_PACE",   "CELOVINE_TERMINAL_GRAPHICS",
                                  "CELOVINE_DETECT", "CELOVINE_TRACE"};

void checkDetect(const std::string& value) {
    int16_t driver = 0, mode = 0;
    bool modeGiven = false;
    if (!plat::settings::parseDetectSetting(value.c_str(), driver, mode, modeGiven)) return;
    if (mode < 0 || mode > 99 || (!modeGiven && mode != 0)) __builtin_trap();
    // The values written back the plain way read the same.
    const std::string again = std::to_string(driver) + (modeGiven ? " " + std::to_string(mode) : "");
    int16_t driver2 = 0, mode2 = 0;
    bool modeGiven2 = false;
    if (!plat::settings::parseDetectSetting(again.c_str(), driver2, mode2, modeGiven2) || driver2 != driver ||
        mode2 != mode || modeGiven2 != modeGiven)
        __builtin_trap();
}

void checkZone(const std::string& name) {
    const bool known = plat::zones::zoneKnown(name);
    const std::vector<plat::zones::Change> changes = plat::zones::zoneChanges(name, 2020, 2020);
    if (known == changes.empty()) __builtin_trap();
    for (size_t i = 0; i < changes.size(); ++i) {
        if (changes[i].offsetSeconds < -26 * 3600 || changes[i].offsetSeconds > 26 * 3600) __builtin_trap();
        if (i > 0 && changes[i].utcSeconds <= changes[i - 1].utcSeconds) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1024) return 0;
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.substr(0, text.find('\0'));  // an environment value ends at its first NUL
    std::vector<std::string> values;
    size_t start = 0;
    while (start <= text.size() && values.size() < std::size(kNames)) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        values.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    bool allEmpty = true;
    for (size_t i = 0; i < std::size(kNames); ++i) {
        const std::string value = i < values.size() ? values[i] : std::string();
        allEmpty = allEmpty && value.empty();
        // putenv with buffers of our own: setenv keeps every value it was
        // given, which grows without bound over a long run.
        static char entries[std::size(kNames)][1100];
        std::snprintf(entries[i], sizeof entries[i], "%s=%s", kNames[i], value.c_str());
        ::putenv(entries[i]);
    }
    for (const bool forDrawing : {false, true}) {
        std::string failure;
        const bool ok = plat::settings::checkEnvironmentSettings(failure, forDrawing);
        if (ok != failure.empty() || (allEmpty && !ok)) __builtin_trap();
        if (!ok && failure.compare(0, 9, "CELOVINE_") != 0) __builtin_trap();
        for (const char c : failure)
            if (static_cast<unsigned char>(c) < 0x20) __builtin_trap();
    }
    for (const std::string& value : values) {
        checkDetect(value);
        checkZone(value);
    }
    return 0;
}
