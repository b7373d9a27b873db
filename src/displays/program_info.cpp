// The program information screen: version, graphics, coprocessor, sound,
// mouse, summer-time rule and what was loaded, in the current text window.
#include "displays/program_info.h"

#include <cstdint>
#include <string>

#include "astro/calendar.h"
#include "astro/civil_zone.h"
#include "catalogue/catalogue_files.h"
#include "devices/console.h"
#include "devices/device_state.h"
#include "platform/keyboard.h"

namespace {

constexpr const char* kVersionText = "2.1";
// Every processor the program runs on has a floating-point unit built in,
// which the screen reports under the name of the most capable coprocessor.
constexpr const char* kCoprocessorName = "80387";
constexpr float kNoBrightest = 99.0f;
// The main menu's window (columns 8..56) is 46 columns wide inside; a value
// follows its 23-column label written from column 2, so 22 columns are left.
constexpr size_t kValueColumns = 22;
constexpr float kNoDimmest = -99.0f;

// A zone of the database standing in for the settings' one is named
// instead of the rule (it brings its own summer time).
std::string daylightName() {
    const std::optional<ZoneSpec>& zone = programZone();
    if (zone && zone->history) return zone->history->name.substr(0, kValueColumns);
    const DaylightRule rule = programDaylightRule();
    if (rule == DaylightRule::Disabled) return "DISABLED";
    if (rule == DaylightRule::European) return "European";
    if (rule == DaylightRule::Australian) return "Australian";
    return "U.S.A.";
}

void writeMouseRow(const DeviceState& devices) {
    if (devices.mousePresent == 1)
        printAt(2, 8, "Mouse                 :%d Button", static_cast<int8_t>(devices.mouseButtons));
    else
        printAt(2, 8, "Mouse                 :%s", "NONE");
}

void writeMagnitudeRows(const Catalogue& catalogue) {
    if (catalogue.brightestMagnitude < kNoBrightest)
        printAt(2, 14, "Brightest Star Loaded :%+1.2f", static_cast<double>(catalogue.brightestMagnitude));
    else
        printAt(2, 14, "Brightest Star Loaded :Nothing Loaded");
    if (catalogue.faintestMagnitude > kNoDimmest)
        printAt(2, 15, "Dimmest Star Loaded   :%+1.2f", static_cast<double>(catalogue.faintestMagnitude));
    else
        printAt(2, 15, "Dimmest Star Loaded   :Nothing Loaded");
}

// A mode name that would run into the next row ("1024 x 768 SuperVGA 256",
// "640 x 350 EGA monochrome") loses the blanks around its "x", and is cut at
// the window's edge only if it is still too long.
std::string fittedModeName(const char* name) {
    std::string text = name;
    if (text.size() <= kValueColumns) return text;
    const size_t times = text.find(" x ");
    if (times != std::string::npos) text = text.substr(0, times) + "x" + text.substr(times + 3);
    return text.substr(0, kValueColumns);
}

}  // namespace

void showProgramInfo(const Catalogue& catalogue, const DeviceState& devices, EphemerisModel model) {
    printAt(2, 1, "          Program Information");
    printAt(2, 3, "Celovine Version      :%s", kVersionText);
    printAt(2, 4, "Graphics Resolution   :%s", fittedModeName(devices.graphics.modeName).c_str());
    printAt(2, 5, "Graphics Colors       :%d ", devices.graphics.colourCount);
    printAt(2, 6, "Math Processor        :%s", kCoprocessorName);
    printAt(2, 7, "Sound Card            :%s", devices.voiceReady == 1 ? "Active" : "NO");
    writeMouseRow(devices);
    printAt(2, 9, "Daylight Savings Time :%s", daylightName().c_str());
    // The model is chosen with CELOVINE_EPHEMERIS: shown here so that it can be found.
    if (model == EphemerisModel::Accurate) printAt(2, 10, "Ephemeris             :Accurate (ERFA)");
    printAt(2, 12, "Comets Loaded         :%d", static_cast<int>(catalogue.cometCount));
    printAt(2, 13, "Stars Loaded          :%d", static_cast<int>(catalogue.count));
    writeMagnitudeRows(catalogue);
    printAt(2, 17, "           Press ESC to Exit");
    while (fieldKey() != plat::keys::kEscape) {
    }
}
