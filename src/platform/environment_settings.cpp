/*
 * Tests a fixed table of environment variables and stops at the first value its rule refuses. The
 * check walks the table in order, fetches each value and hands it to that row's predicate, which
 * answers yes or no and keeps nothing of what it parsed. The detection parser is also public, so a
 * caller can read the value by the same grammar that the check applied.
 */
#include "platform/environment_settings.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/clock.h"
#include "platform/printable_text.h"
#include "platform/process.h"
#include "platform/zone_database.h"

namespace plat::settings {

namespace {

struct SettingRule {
    const char* name;
    bool (*accepts)(const char* value);
    // Ends the failure line, after the name, the value and a colon, so it is worded to follow
    // them.
    const char* refusal;  // what is wrong and what is accepted
};

bool clockAccepted(const char* value) {
    clock::CivilTime time;
    return clock::parseClockSetting(value, time);
}

bool zoneAccepted(const char* value) {
    return zones::zoneKnown(value);
}

bool paceAccepted(const char* value) {
    return std::strcmp(value, "0") == 0 || std::strcmp(value, "1") == 0;
}

bool terminalGraphicsAccepted(const char* value) {
    for (const char* name : {"cells", "braille", "sixel"})
        if (std::strcmp(value, name) == 0) return true;
    return false;
}

bool detectAccepted(const char* value) {
    int16_t driver = 0, mode = 0;
    bool modeGiven = false;
    return parseDetectSetting(value, driver, mode, modeGiven);
}

// A trace file that can be written: one that stands and takes writing, or
// a new one in a folder that does (the name counts from the start folder).
bool traceAccepted(const char* value) {
    namespace fs = std::filesystem;
    const fs::path path = process::fromStartDirectory(value);
    std::error_code error;
    // With the error_code overload a failed query does not throw; its status then counts as not
    // existing, and the folder test below decides.
    const fs::file_status status = fs::status(path, error);
    if (fs::exists(status)) return !fs::is_directory(status) && ::access(path.c_str(), W_OK) == 0;
    // A bare file name has an empty parent path, which is_directory would reject, so the current
    // folder stands in for it.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    return fs::is_directory(folder, error) && ::access(folder.c_str(), W_OK) == 0;
}

// Table order decides which setting is reported when several are unusable.
constexpr SettingRule kRules[] = {
    {"CELOVINE_CLOCK", clockAccepted,
     "not a date and time (use YYYY-MM-DD HH:MM:SS: a day of the calendar in the years 1000 to 9999, hours "
     "00 "
     "to 23)"},
    {"CELOVINE_TZ", zoneAccepted,
     "not a zone of the system's time-zone database (name one as Europe/Paris or America/Chicago)"},
    {"CELOVINE_PACE", paceAccepted, "unknown pacing (use 0 for unpaced or 1 for paced)"},
    {"CELOVINE_TERMINAL_GRAPHICS", terminalGraphicsAccepted,
     "unknown terminal graphics (use cells, braille or sixel)"},
    {"CELOVINE_DETECT", detectAccepted,
     "not a detection answer (use DRIVER or DRIVER MODE: whole numbers, a driver from -32768 to 32767, "
     "a mode from 0 to 99)"},
    {"CELOVINE_TRACE", traceAccepted, "cannot be written (name a file in a folder that can be written to)"},
};

// A whole decimal integer within low..high at text; end is left after it.
bool readWholeNumber(const char*& text, long low, long high, long& value) {
    const char* start = text;
    if (*text == '-' || *text == '+') ++text;
    if (!std::isdigit(static_cast<unsigned char>(*text))) return false;
    while (std::isdigit(static_cast<unsigned char>(*text))) ++text;
    // The sign and leading zeros count towards the seven characters: -32768 takes six and passes,
    // 00000009 takes eight and is refused. The cap also keeps strtol from overflowing.
    if (text - start > 7) return false;  // beyond any range here
    value = std::strtol(start, nullptr, 10);
    return value >= low && value <= high;
}

}  // namespace

// "9 2" gives driver 9, mode 2 and modeGiven true; "9" alone gives mode 0 and modeGiven false. "9
// " is refused, since a blank must be followed by a mode. On failure driver and mode keep their
// old values, but modeGiven may already have been changed.
bool parseDetectSetting(const char* text, int16_t& driver, int16_t& mode, bool& modeGiven) {
    long driverValue = 0, modeValue = 0;
    if (text == nullptr || !readWholeNumber(text, -32768, 32767, driverValue)) return false;
    modeGiven = false;
    if (*text != '\0') {
        if (*text != ' ') return false;
        while (*text == ' ') ++text;
        if (!readWholeNumber(text, 0, 99, modeValue) || *text != '\0') return false;
        modeGiven = true;
    }
    driver = static_cast<int16_t>(driverValue);
    mode = static_cast<int16_t>(modeValue);
    return true;
}

bool checkEnvironmentSettings(std::string& failure, bool forDrawing) {
    for (const SettingRule& rule : kRules) {
        if (forDrawing &&
            (std::strcmp(rule.name, "CELOVINE_PACE") == 0 || std::strcmp(rule.name, "CELOVINE_TRACE") == 0))
            continue;
        const char* value = process::getEnv(rule.name);
        // Unset and empty values are passed over first, so the predicates always get at least one
        // character.
        if (value == nullptr || *value == '\0' || rule.accepts(value)) continue;
        failure =
            std::string(rule.name) + "=" + printableText(value, kShownSettingBytes) + ": " + rule.refusal;
        return false;
    }
    return true;
}

}  // namespace plat::settings
