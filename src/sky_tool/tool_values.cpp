// Readers of celovine-sky's option values.
#include "sky_tool/tool_values.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "astro/calendar.h"
#include "platform/printable_text.h"
#include "sky_tool/tool_modes.h"

namespace {

// Turns option texts into checked numbers, dates, directions and display modes, and formats some
// of them back for messages. The public readers parse into local values, test syntax and range,
// and write the caller's output only once nothing can fail. Decimal values go through readNumber,
// with readHemisphere adding compass-letter signs on top; fixed-width dates and time steps take
// plain digits instead. Mode look-ups and mode lists walk the same table, kToolModes. No state is
// kept between calls, so the order of calls does not matter.
constexpr int kCompassPoints = 16;
// The order is part of the data: readDirection multiplies a name's index by the step between
// points, so entry 11, WSW, gives 11 * 22.5 = 247.5 degrees.
constexpr const char* kCompassNames[kCompassPoints] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                                       "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
constexpr double kDegreesPerPoint = 360.0 / kCompassPoints;

std::string upperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The whole text as one finite number.
bool readNumber(const std::string& text, double& value) {
    // strtod skips leading white space by itself, so a text starting with it has to be turned away
    // beforehand.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The end pointer must have moved and must stand at the terminator, which rejects "abc" and
    // "12x". The finite test rejects "inf", "nan" and numbers too large for a double.
    if (end == text.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    value = v;
    return true;
}

// A number of degrees, either unsigned with a trailing hemisphere letter
// (positive for `plus`, negative for `minus`) or signed without one.
bool readHemisphere(const std::string& text, char plus, char minus, double& value) {
    if (text.empty()) return false;
    const char last = static_cast<char>(std::toupper(static_cast<unsigned char>(text.back())));
    if (last != plus && last != minus) return readNumber(text, value);
    const std::string digits = text.substr(0, text.size() - 1);
    double magnitude = 0;
    // The letter already carries the sign, so "-45N" is refused rather than given two signs, and a
    // lone "N" has no number to read. "45.05s" gives -45.05.
    if (digits.empty() || digits[0] == '-' || digits[0] == '+' || !readNumber(digits, magnitude))
        return false;
    value = last == plus ? magnitude : -magnitude;
    return true;
}

// Exactly `digits` decimal digits at text[at].
bool readDigits(const std::string& text, std::size_t at, int digits, int& value) {
    // On a false return value may hold the digits read so far, so callers pass a scratch variable,
    // as readMoment does with its local moment.
    if (at + digits > text.size()) return false;
    value = 0;
    for (int i = 0; i < digits; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// Relies on fields built from plain digits, which cannot be negative, so the time of day needs
// upper limits only. The month is tested before monthLength is called with it. A leap second, 60,
// is refused.
bool momentInRange(const CivilMoment& m) {
    return m.year >= kFirstCalendarYear && m.year <= kLastCalendarYear && m.month >= 1 && m.month <= 12 &&
           m.day >= 1 && m.day <= monthLength(m.month, m.year) && m.hour <= 23 && m.minute <= 59 &&
           m.second <= 59;
}

// Keeps the first appearance of each text in table order, so modes sharing a size give one entry
// in the list.
template <typename Describe>
std::string joinModes(Describe describe) {
    std::vector<std::string> seen;
    std::string list;
    for (const ToolMode& mode : kToolModes) {
        const std::string item = describe(mode);
        bool repeated = false;
        for (const std::string& s : seen) repeated = repeated || s == item;
        if (repeated) continue;
        seen.push_back(item);
        if (!list.empty()) list += ", ";
        list += item;
    }
    return list;
}

// Both the printed size list and findModeBySize use this text, so a size shown to the user is one
// that is accepted back.
std::string sizeText(const ToolMode& mode) {
    return std::to_string(mode.width) + "x" + std::to_string(mode.height);
}

}  // namespace

bool readLatitude(const std::string& text, double& latitudeDeg) {
    double value = 0;
    // Both poles are excluded: 89.99 passes, 90 does not.
    if (!readHemisphere(text, 'N', 'S', value) || !(value > -90.0 && value < 90.0)) return false;
    latitudeDeg = value;
    return true;
}

bool readLongitude(const std::string& text, double& longitudeWestDeg) {
    double east = 0;
    if (!readHemisphere(text, 'E', 'W', east) || east < -180.0 || east > 180.0) return false;
    // The sign turns from east positive to west positive: "93.21W" is read as -93.21 and becomes
    // 93.21. Zero is set apart so that negating it does not yield -0.0.
    longitudeWestDeg = east == 0.0 ? 0.0 : -east;
    return true;
}

bool readMoment(const std::string& text, CivilMoment& moment) {
    // "YYYY-MM-DD HH:MM" with an optional ":SS".
    if (text.size() != 16 && text.size() != 19) return false;
    if (text[4] != '-' || text[7] != '-' || (text[10] != ' ' && text[10] != 'T') || text[13] != ':')
        return false;
    CivilMoment m;
    if (!readDigits(text, 0, 4, m.year) || !readDigits(text, 5, 2, m.month) ||
        !readDigits(text, 8, 2, m.day) || !readDigits(text, 11, 2, m.hour) ||
        !readDigits(text, 14, 2, m.minute))
        return false;
    // With 16 characters the seconds keep their default of 0.
    if (text.size() == 19 && (text[16] != ':' || !readDigits(text, 17, 2, m.second))) return false;
    if (!momentInRange(m)) return false;
    moment = m;
    return true;
}

std::string quoted(const std::string& value) {
    return "'" + plat::printableText(value, plat::kShownSettingBytes) + "'";
}

std::string momentText(const CivilMoment& m) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", m.year, m.month, m.day, m.hour,
                  m.minute, m.second);
    return text;
}

bool readDirection(const std::string& text, double& azimuthDeg) {
    const std::string upper = upperCase(text);
    for (int i = 0; i < kCompassPoints; ++i) {
        if (upper == kCompassNames[i]) {
            azimuthDeg = i * kDegreesPerPoint;
            return true;
        }
    }
    double value = 0;
    if (!readNumber(text, value) || value < 0.0 || value > 360.0) return false;
    // 360 folds onto 0, so north has one value and results stay below 360.
    azimuthDeg = value == 360.0 ? 0.0 : value;
    return true;
}

bool readNumberList(const std::string& text, std::size_t count, std::vector<double>& values) {
    std::vector<double> read;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        double value = 0;
        // At the last item comma is npos, and the unsigned difference is still large enough for
        // substr to run to the end. An empty item fails in readNumber, so "1,,2" and a trailing
        // comma are both refused.
        if (!readNumber(text.substr(start, comma - start), value)) return false;
        read.push_back(value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (read.size() != count) return false;
    values = read;
    return true;
}

bool readMapWindow(const std::string& text, MapWindowEdges& edges) {
    std::vector<double> v;
    if (!readNumberList(text, 4, v)) return false;
    // Right ascension falls from the left edge to the right: 24,0 is the
    // whole sky, 0,24 none of it.
    const bool raGood = v[0] >= 0.0 && v[0] <= 24.0 && v[1] >= 0.0 && v[1] <= 24.0 &&
                        mapWidthHours(MapWindowEdges{v[0], v[1], 0, 0}) > 0.0;
    // Top above bottom, together with one limit on each, keeps both edges within -90..90.
    const bool decGood = v[2] <= 90.0 && v[3] >= -90.0 && v[2] > v[3];
    if (!raGood || !decGood) return false;
    edges = MapWindowEdges{v[0], v[1], v[2], v[3]};
    return true;
}

double mapWidthHours(const MapWindowEdges& edges) {
    const double width = edges.raLeftHours - edges.raRightHours;
    // A window across 0 h has its left edge below its right: 2 to 22 gives -20 + 24 = 4 hours. A
    // positive width is returned directly, since fmod would turn the full 24 into 0. Equal edges
    // give 0.
    return width > 0.0 ? width : std::fmod(width + 24.0, 24.0);
}

const ToolMode* findModeByName(const std::string& name) {
    const std::string lower = [&] {
        std::string l = name;
        for (char& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return l;
    }();
    for (const ToolMode& mode : kToolModes)
        if (lower == mode.name) return &mode;
    return nullptr;
}

const ToolMode* findModeBySize(const std::string& text) {
    for (const ToolMode& mode : kToolModes)
        if (text == sizeText(mode)) return &mode;
    return nullptr;
}

std::string modeNameList() {
    return joinModes([](const ToolMode& m) { return std::string(m.name); });
}

std::string modeSizeList() {
    return joinModes(sizeText);
}

bool readRuleName(const std::string& text, int& daylightCorrection, int& european, int& australian) {
    const std::string upper = upperCase(text);
    if (upper != "USA" && upper != "EUROPEAN" && upper != "AUSTRALIAN" && upper != "NONE") return false;
    // The USA rule has no flag of its own: it is daylightCorrection 1 with the other two at 0.
    daylightCorrection = upper == "NONE" ? 0 : 1;
    european = upper == "EUROPEAN" ? 1 : 0;
    australian = upper == "AUSTRALIAN" ? 1 : 0;
    return true;
}

bool readZoneOffset(const std::string& text, int& zoneMinutesWest) {
    constexpr int kWestmostMinutes = 12 * 60, kEastmostMinutes = 14 * 60, kQuarter = 15;
    double hours = 0.0;
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) {
        if (!readNumber(text, hours)) return false;
    } else {
        double whole = 0.0, minutes = 0.0;
        const std::string minuteText = text.substr(colon + 1);
        // Requiring a digit first keeps a sign out of the minutes, so "5:-3" is refused.
        if (minuteText.size() != 2 || !std::isdigit(static_cast<unsigned char>(minuteText[0])) ||
            !readNumber(text.substr(0, colon), whole) || !readNumber(minuteText, minutes) ||
            whole != std::trunc(whole) || minutes >= 60.0)
            return false;
        hours = std::abs(whole) + minutes / 60.0;
        // The sign comes from the text because "-0:30" has a whole part of zero, whose sign a
        // comparison would lose. "-3:30" becomes 3.5, then -3.5.
        if (text[0] == '-') hours = -hours;
    }
    const double minutesEast = hours * 60.0;
    // Quarter hours are exact in binary, so the comparison needs no tolerance: 5.5 gives 330 and
    // passes, while 5.1 gives about 306, not a multiple of 15.
    if (minutesEast != std::round(minutesEast) || std::lround(minutesEast) % kQuarter != 0) return false;
    if (minutesEast < -kWestmostMinutes || minutesEast > kEastmostMinutes) return false;
    zoneMinutesWest = minutesEast == 0.0 ? 0 : -static_cast<int>(std::lround(minutesEast));
    return true;
}

bool readTimeStep(const std::string& text, int& seconds) {
    constexpr std::pair<char, int> kUnits[] = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    constexpr long kLongestSeconds = 366L * 86400;
    if (text.size() < 2 || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    for (const auto& [unit, unitSeconds] : kUnits) {
        if (text.back() != unit) continue;
        const std::string digits = text.substr(0, text.size() - 1);
        // Six digits at most keep stol from throwing on a huge number, and the digit test keeps
        // out signs, points and spaces.
        if (digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
        const long total = std::stol(digits) * unitSeconds;
        // "0s" falls below the limit and "367d" above it; "90m" gives 5400.
        if (total < 1 || total > kLongestSeconds) return false;
        seconds = static_cast<int>(total);
        return true;
    }
    return false;
}
