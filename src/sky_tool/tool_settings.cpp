// The settings of a celovine-sky run, layered as the program layers its own:
// defaults, a save file, then the options; the moment last.
#include "sky_tool/tool_settings.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "astro/calendar.h"
#include "astro/civil_instant.h"
#include "astro/civil_zone.h"
#include "menus/save_file.h"
#include "platform/clock.h"
#include "shell/data_directory.h"
#include "shell/ephemeris_choice.h"
#include "shell/sky_map_window.h"
#include "shell/user_data_directory.h"
#include "sky/clock_reading.h"
#include "sky/named_zone.h"

namespace {

constexpr int kWestmostZone = 11;  // the program's zones, hours positive west
constexpr int kEastmostZone = -12;

void applyRule(Settings& settings, const std::string& name) {
    int correction = 1, european = 0, australian = 0;
    readRuleName(name, correction, european, australian);
    settings.daylightCorrection = static_cast<int16_t>(correction);
    settings.europeanDaylight = static_cast<int16_t>(european);
    settings.australianDaylight = static_cast<int16_t>(australian);
    setProgramDaylightRule(daylightRule(settings));
}

bool readSettingsFile(Settings& settings, const std::string& path, std::string& error) {
    switch (readSaveFile(settings, path)) {
        case SaveFileRead::Read:
            return true;
        case SaveFileRead::NotOpened:
            error =
                "--settings " + quoted(path) + ": cannot be read; give a save file of the program (FILE.mnu)";
            return false;
        case SaveFileRead::Short:
            error = "--settings " + quoted(path) + ": ends early; it is not a whole save file of the program";
            return false;
    }
    return false;
}

// The save file --settings names. A bare name (no folder) that is not in
// the current folder is looked for in the user data folder, where the
// program's Menu Save writes; --verbose says which file was read.
std::string settingsFilePath(const ToolOptions& o) {
    std::string path = o.settingsPath;
    struct stat status {};
    if (path.find('/') == std::string::npos && ::stat(path.c_str(), &status) != 0) {
        const std::string user = userDataDirectoryPath(userDataPlaces());
        if (!user.empty() && ::stat((user + path).c_str(), &status) == 0) path = user + path;
    }
    if (o.verbose) std::fprintf(stderr, "celovine-sky: settings from %s\n", quoted(path).c_str());
    return path;
}

// Where the settings came from, for a refusal.
std::string settingsSource(const ToolOptions& o) {
    return o.settingsPath.empty() ? "" : " (from --settings " + quoted(o.settingsPath) + ")";
}

// The sky map's centre and width as the program's check takes them before a
// display: its silent corrections, and its refusals (a centre of 32767
// hours, a width of 0h 0m) instead of a map of them.
bool mapSettingsUsable(Settings& settings, const ToolOptions& o, std::string& error) {
    Settings& s = settings;
    auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    s.mapCentreDecDegrees = static_cast<int16_t>(std::clamp<int>(s.mapCentreDecDegrees, -90, 90));
    if (s.mapWidthHours < 0) s.mapWidthHours = 1;
    if (s.mapWidthHours >= 24) s.mapWidthHours = 24;
    if (s.mapWidthMinutes < 0) s.mapWidthMinutes = 1;
    if (s.mapWidthMinutes >= 60) s.mapWidthMinutes = 60;
    if (!within(s.mapCentreRaHours, 0, 23) || !within(s.mapCentreRaMinutes, 0, 59) ||
        !within(s.mapCentreDecMinutes, 0, 59))
        error = "the sky map's centre" + settingsSource(o) + " is out of range";
    else if (s.mapWidthHours == 0 && s.mapWidthMinutes == 0)
        error = "the sky map's width" + settingsSource(o) + " is zero";
    return error.empty();
}

// The values a save file may bring that the displays cannot use.
bool settingsUsable(Settings& settings, const ToolOptions& o, std::string& error) {
    const Settings& s = settings;
    const std::string from = settingsSource(o);
    if (s.timeZone < kEastmostZone || s.timeZone > kWestmostZone)
        error = "the time zone" + from +
                " is outside the program's zones, 12 hours east to 11 hours west of Greenwich";
    else if (!(s.latitude > -90.0 && s.latitude < 90.0))
        error = "the latitude" + from + " is not inside -90 to 90 degrees";
    else if (!(s.longitude >= -180.0 && s.longitude <= 180.0))
        error = "the longitude" + from + " is not within -180 to 180 degrees";
    else if (s.updateMode < 0 || s.updateMode > 8 || s.updateRate < -60 || s.updateRate > 60)
        error = "the update mode or rate" + from + " is out of range";
    else if (s.sizeObjectA < 0 || s.sizeObjectA > 28 || s.sizeObjectB < 0 || s.sizeObjectB > 28)
        error = "the size objects" + from + " are not 0 to 28";
    return error.empty();
}

bool inCalendarYears(int year) {
    return year >= kFirstCalendarYear && year <= kLastCalendarYear;
}

// What names the moment in a refusal: the option that gave it, or the clock.
std::string momentSource(const ToolOptions& o) {
    if (o.localMoment) return "--at '" + momentText(*o.localMoment) + "'";
    if (o.utcMoment) return "--utc '" + momentText(*o.utcMoment) + "'";
    return "the clock's moment";
}

// The zone the options name stands in for the settings' whole-hour zone:
// --tz from the database, a --zone that is not whole hours or lies beyond
// the program's zones as that offset with the rule. A whole-hour --zone of
// the program's zones is the settings' zone itself.
bool applyZone(Settings& settings, const ToolOptions& o, std::string& error) {
    setProgramZone(std::nullopt);
    if (o.zoneName) {
        ZoneSpec zone;
        if (!loadNamedZone(*o.zoneName, zone, error)) {
            error = "--tz " + quoted(*o.zoneName) + ": " + error;
            return false;
        }
        settings.timeZone = nearestSettingsZone(zone.zoneMinutesWest);
        setProgramZone(std::move(zone));
        return true;
    }
    if (!o.zoneMinutesWest) return true;
    const int minutes = *o.zoneMinutesWest;
    settings.timeZone = nearestSettingsZone(minutes);
    if (minutes != settings.timeZone * 60) setProgramZone(ZoneSpec{minutes, daylightRule(settings), nullptr});
    return true;
}

CivilMoment civilMoment(const DateTime& t) {
    return CivilMoment{t.year, t.month, t.day, t.hour, t.minute, t.second};
}

DateTime dateTime(const CivilMoment& m) {
    return DateTime{int16_t(m.month), int16_t(m.day),    int16_t(m.year),
                    int16_t(m.hour),  int16_t(m.minute), int16_t(m.second)};
}

// "02:00 CST": the clock at an instant in a state of the zone.
std::string clockReading(int64_t utcSeconds, const ZoneState& state) {
    const DateTime t = civilDateTime(utcSeconds + state.offsetSeconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", t.hour, t.minute);
    return text + (state.abbreviation.empty() ? "" : " " + state.abbreviation);
}

std::string clockReading(const ZoneSpec& zone, int64_t utcSeconds) {
    return clockReading(utcSeconds, zoneStateAt(zone, utcSeconds));
}

// "from 02:00 CST to 03:00 CDT": the clock's jump at the change before a
// skipped reading's instant.
std::string skippedHours(const ZoneSpec& zone, int64_t utcSeconds) {
    const int64_t change = latestChange(zone, utcSeconds).value_or(utcSeconds);
    return "from " + clockReading(change, zoneStateAt(zone, change - 1)) + " to " +
           clockReading(zone, change);
}

// The Greenwich instant of the --at reading. A reading the spring change
// skips does not exist: refused, naming the change. One the autumn change
// repeats is taken as its first pass, with a notice naming the second.
bool utcOfLocal(const Settings& settings, const CivilMoment& local, CivilMoment& utc, std::string& error) {
    const ZoneSpec zone = programZoneSpec(settings.timeZone);
    const LocalInstant at = resolveLocal(zone, civilSeconds(dateTime(local)));
    const std::string given = "--at '" + momentText(local) + "'";
    if (at.reading == LocalReading::Skipped) {
        error = given + ": that local time does not exist: the clocks go forward " +
                skippedHours(zone, at.utcSeconds) + " then; give a time after the change, or --utc";
        return false;
    }
    utc = civilMoment(civilDateTime(at.utcSeconds));
    if (at.reading == LocalReading::Repeated)
        std::fprintf(
            stderr,
            "celovine-sky: %s: that local time comes twice (the clocks go back); taking the first, %s "
            "(%s UTC); --utc '%s' gives the second, %s\n",
            given.c_str(), clockReading(zone, at.utcSeconds).c_str(), momentText(utc).c_str(),
            momentText(civilMoment(civilDateTime(at.laterUtcSeconds))).c_str(),
            clockReading(zone, at.laterUtcSeconds).c_str());
    return true;
}

CivilMoment utcNow() {
    const plat::clock::CivilTime t = plat::clock::greenwichTime();
    return CivilMoment{t.year, t.month, t.day, t.hour, t.minute, t.second};
}

// The Greenwich moment and its local date and hour, with the clock frozen
// at the moment so that a display reading it sees the same. Both the local
// and the Greenwich date must fall in the calendar's years: a moment near
// either end of the range may cross it in one of them, and would otherwise
// be drawn as another year.
bool readMomentAt(Settings& settings, const ToolOptions& o, const CivilMoment& utc, std::string& error) {
    const std::string outside = momentSource(o) + ": the moment is outside the years " +
                                std::to_string(kFirstCalendarYear) + " to " +
                                std::to_string(kLastCalendarYear) + " ";
    Settings& s = settings;
    const CivilMoment local = civilMoment(localDateTime(dateTime(utc), s.timeZone));
    if (!inCalendarYears(local.year)) {
        error = outside + "at the place (" + momentText(local) + " local time)";
        return false;
    }
    if (!inCalendarYears(utc.year)) {
        error = outside + "in Greenwich time (" + momentText(utc) + ")";
        return false;
    }
    plat::clock::freezeGreenwichTime(
        plat::clock::CivilTime{utc.year, utc.month, utc.day, utc.hour, utc.minute, utc.second});
    DateTime& m = s.moment;
    readClock(s.timeZone, m);
    DateHour localDate;
    greenwichToLocal(m, s.timeZone, localDate);
    s.localMonth = localDate.month, s.localDay = localDate.day;
    s.localYear = localDate.year, s.localHour = localDate.hour;
    return true;
}

bool applyPlaceAndMoment(Settings& settings, const ToolOptions& o, std::string& error) {
    Settings& s = settings;
    if (o.latitudeDeg) s.latitude = *o.latitudeDeg;
    if (o.longitudeWestDeg) s.longitude = *o.longitudeWestDeg;
    if (o.rule) applyRule(settings, *o.rule);
    if (!applyZone(settings, o, error) || !settingsUsable(settings, o, error)) return false;
    if (o.product == ToolProduct::Map && !o.window && !mapSettingsUsable(settings, o, error)) return false;
    CivilMoment utc = o.utcMoment ? *o.utcMoment : utcNow();
    if (o.localMoment && !utcOfLocal(settings, *o.localMoment, utc, error)) return false;
    return readMomentAt(settings, o, utc, error);
}

void applyDisplayOptions(Settings& settings, const ToolOptions& o) {
    Settings& s = settings;
    if (o.directionDeg) s.viewDirection = *o.directionDeg;
    if (o.zenithAngleDeg) s.zenithViewAngle = *o.zenithAngleDeg;
    if (o.cutoffs)
        for (int i = 0; i < 3; ++i) s.magnitudeCutoffs[i] = (*o.cutoffs)[i];
    if (o.accurateEphemeris)
        s.ephemeris = *o.accurateEphemeris ? EphemerisModel::Accurate : EphemerisModel::Classic;
    if (o.symbolSet) s.symbolSet = static_cast<int16_t>(*o.symbolSet);
    if (o.mode) {
        s.forcedGraphicsMode = o.mode->forced;
        s.superVgaMode = static_cast<int16_t>(o.mode->superVgaMode);
    }
    if (o.window)
        storeMapEdges(settings, MapEdges{o.window->raLeftHours, o.window->raRightHours, o.window->decTopDeg,
                                         o.window->decBottomDeg});
    // A chart is made at once: the catalogue loads without its pauses.
    s.skipPauses = 1;
}

bool isFolder(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool hasCatalogue(const std::string& folder) {
    struct stat status {};
    return ::stat((folder + "starfile").c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string withSeparator(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

// The folder --data or CELOVINE names: it must be a folder, and for a sky
// view hold the catalogue, so that a mistyped folder is not drawn as an
// empty sky.
bool useNamedDataFolder(ToolOptions& o, const std::string& folder, std::string& error) {
    const std::string named =
        o.dataFolder.empty() ? "CELOVINE=" + quoted(folder) : "--data " + quoted(folder);
    if (!isFolder(folder)) {
        error = named + ": not a folder; name the folder of starfile";
        return false;
    }
    o.data = dataPathsIn(withSeparator(folder));
    if (drawsStars(o.product) && !hasCatalogue(o.data.directory)) {
        error = named + ": no starfile there; name the folder of starfile";
        return false;
    }
    return true;
}

// The data folder: --data, else CELOVINE, else the current folder when it
// holds a catalogue, else the data shipped with the program (installed
// beside it, or the repository's for the programs of a build tree). The
// tool only reads there, so no per-user copy is made and the current folder
// stays.
bool chooseDataFolder(ToolOptions& o, std::string& error) {
    const char* variable = std::getenv("CELOVINE");
    if (!o.dataFolder.empty()) return useNamedDataFolder(o, o.dataFolder, error);
    if (variable != nullptr && *variable != '\0') return useNamedDataFolder(o, variable, error);
    const std::string installed = userDataPlaces().installedData;
    o.data = dataPathsIn(!hasCatalogue("./") && !installed.empty() ? withSeparator(installed) : "./");
    return true;
}

}  // namespace

bool chartDataFound(const ToolOptions& options, std::string& error) {
    if (!drawsStars(options.product) || hasCatalogue(options.data.directory)) return true;
    error =
        "no star catalogue: the current folder holds no starfile and no data was installed with "
        "celovine-sky; name the folder of starfile with --data DIR or CELOVINE=DIR";
    return false;
}

namespace {

// A chart shows one moment. Trails are what a running display leaves of
// the passes before; a chart has only its first pass, so trails from a save
// file are left out (and said so) rather than drawn as half of a trail.
void leaveTrailsOut(Settings& settings, const ToolOptions& options) {
    if (settings.trails == 0) return;
    settings.trails = 0;
    if (isChart(options.product))
        std::fprintf(stderr, "celovine-sky: the save file's trails are left out: a chart shows one moment\n");
}

}  // namespace

bool applyToolSettings(ToolOptions& options, std::string& error) {
    Settings& settings = options.settings;
    settings = Settings{};
    // A chart tool's user wants the sky as it is: the accurate model unless
    // CELOVINE_EPHEMERIS names a model; --ephemeris overrides the variable,
    // whatever it holds.
    if (!options.accurateEphemeris) settings.ephemeris = chooseEphemeris(EphemerisModel::Accurate);
    if (!chooseDataFolder(options, error)) return false;
    if (!options.settingsPath.empty() && !readSettingsFile(settings, settingsFilePath(options), error))
        return false;
    leaveTrailsOut(settings, options);
    if (!applyPlaceAndMoment(settings, options, error)) return false;
    applyDisplayOptions(settings, options);
    return true;
}

MapWindowEdges chartMapWindow(const ToolOptions& options, double pixelAspect) {
    const Settings& settings = options.settings;
    if (options.window) return *options.window;
    const MapEdges e = mapEdgesFromSettings(settings, pixelAspect);
    return MapWindowEdges{e.raLeft, e.raRight, e.decTop, e.decBottom};
}
