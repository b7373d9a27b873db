// The option values of celovine-sky read from their texts: places, moments,
// directions, the map window, cut-offs, display modes and sizes. Each reader
// returns false for a text it does not accept, leaving its output alone.
#pragma once

#include <string>
#include <vector>

#include "core/forced_graphics_mode.h"

// A latitude "45.05N", "45.05S" or signed "-45.05"; degrees, positive north,
// strictly inside -90..90.
bool readLatitude(const std::string& text, double& latitudeDeg);
// A longitude "93.21W", "93.21E" or signed with east positive ("-93.21" is
// 93.21 W); the result is in the program's own sense, degrees positive west,
// within -180..180.
bool readLongitude(const std::string& text, double& longitudeWestDeg);

// A civil moment "YYYY-MM-DD HH:MM" or "YYYY-MM-DD HH:MM:SS" (also with 'T'
// between date and time), years 1000..9999.
struct CivilMoment {
    int year = 1980, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};
bool readMoment(const std::string& text, CivilMoment& moment);
// A value the user gave, quoted for a message: control characters and bytes
// outside ASCII escaped, a long value cut.
std::string quoted(const std::string& value);
// "YYYY-MM-DD HH:MM:SS".
std::string momentText(const CivilMoment& moment);

// A compass point (N, NNE, NE, ... NNW, any case) or degrees of azimuth
// 0..360 (360 is north again); degrees from north through east.
bool readDirection(const std::string& text, double& azimuthDeg);

// Four comma-separated numbers; false unless exactly four finite ones.
bool readNumberList(const std::string& text, std::size_t count, std::vector<double>& values);

// The sky map window "RA1,RA2,DEC1,DEC2": the right ascension of the left
// and right edges in hours 0..24 and the declination of the top and bottom
// edges in degrees -90..90, top above bottom.
struct MapWindowEdges {
    double raLeftHours = 0, raRightHours = 0;
    double decTopDeg = 0, decBottomDeg = 0;
};
// The hours of right ascension a window spans, 0 to 24, counted from its
// left edge down to its right.
double mapWidthHours(const MapWindowEdges& edges);
bool readMapWindow(const std::string& text, MapWindowEdges& edges);

// A display mode by name and the size it draws.
struct ToolMode {
    const char* name;
    ForcedGraphicsMode forced;
    int superVgaMode;
    int width, height;
};
const ToolMode* findModeByName(const std::string& name);
// "WxH" of one of the modes (the first mode of that size).
const ToolMode* findModeBySize(const std::string& text);
// "vga, ega, ..." and "640x480, 640x350, ..." for the messages and the help.
std::string modeNameList();
std::string modeSizeList();

// The daylight-saving rule names: usa, european, australian, none.
// A zone's offset ahead of Greenwich, east positive, as the zone database
// has them: whole hours (-6, +1), or with quarters, halves and three
// quarters of an hour (5.5, 5:30, -3:30, 12.75), from -12 to +14. Gives
// the offset in minutes, positive west, as the program keeps zones.
bool readZoneOffset(const std::string& text, int& zoneMinutesWest);

// A step of time: a whole number with s, m, h or d ("30m", "1h", "2d"),
// from one second to 366 days.
bool readTimeStep(const std::string& text, int& seconds);

bool readRuleName(const std::string& text, int& daylightCorrection, int& european, int& australian);
