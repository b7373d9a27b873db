// Start-up, in the order the rest of the program relies on.
#include "shell/startup.h"

#include "astro/calendar.h"
#include "catalogue/catalogue_files.h"
#include "devices/graphics.h"
#include "devices/mouse.h"
#include "devices/printer.h"
#include "devices/program_end.h"
#include "devices/sound.h"
#include "devices/timer.h"
#include "menus/save_file.h"
#include "platform/process.h"
#include "platform/text_screen.h"
#include "shell/command_line.h"
#include "shell/data_directory.h"
#include "shell/ephemeris_choice.h"
#include "shell/loader_display.h"
#include "shell/math_errors.h"
#include "shell/program_exit.h"
#include "shell/title_screen.h"
#include "sky/clock_reading.h"
#include "sky/named_zone.h"
#include "sky/pick_cursor.h"
#include "sky/status_lines.h"

namespace {

void loadObjects(Catalogue& catalogue, const DataPaths& data, const Settings& settings) {
    endOnLoadFailure(loadCatalogue(catalogue, data.cometFile, data.starFile, settings.skipPauses != 0,
                                   settings.magnitudeLimit, settings.starCountLimit));
}

void startGraphicsAndTitle(const Settings& settings) {
    if (registerGraphics({settings.forcedGraphicsMode, settings.superVgaMode}) < 0) exitProgram(-1);
    startGraphics();
    createPickCursor();
    if (multitaskerPresent()) beginCritical();
    showTitle(settings);
    if (multitaskerPresent()) endCritical();
}

// The clock read as the observer's local time gives the Greenwich moment and
// its local date and hour.
void readMoment(Settings& settings) {
    DateTime& m = settings.moment;
    readClock(settings.timeZone, m);
    DateHour local;
    greenwichToLocal(m, settings.timeZone, local);
    settings.localMonth = local.month, settings.localDay = local.day;
    settings.localYear = local.year, settings.localHour = local.hour;
}

// CELOVINE_TZ names a zone of the system's database that stands in for the
// settings' whole-hour zone and summer-time rule (the value was checked
// with the other settings); the settings' zone shows the nearest whole hour.
void useNamedZoneSetting(Settings& settings) {
    const char* name = plat::process::getEnv("CELOVINE_TZ");
    if (name == nullptr || *name == '\0') return;
    ZoneSpec zone;
    std::string error;
    if (!loadNamedZone(name, zone, error)) return;
    settings.timeZone = nearestSettingsZone(zone.zoneMinutesWest);
    setProgramZone(std::move(zone));
}

}  // namespace

void startProgram(Session& session, int argumentCount, char** arguments) {
    installMathErrorHandler();
    installLoaderScreen();
    Settings& settings = session.settings;
    settings.ephemeris = chooseEphemeris();
    detectMultitasker();
    plat::process::setBreakHook(ctrlBreakHook);
    plat::process::setEnv("TZ", "");
    std::string directory;
    findDataDirectory(plat::process::environment(), directory);
    session.data = dataPathsIn(directory);
    session.menu.saveFile.folder = directory;
    restoreMenu(settings, session.menu.saveFile, 1);
    readCommandLine(settings, argumentCount, arguments);
    setProgramDaylightRule(daylightRule(settings));
    useNamedZoneSetting(settings);
    detectMouse();
    initSound(settings.soundEnabled == 1);
    configurePrinter({settings.printerPasses, showMessage});
    startGraphicsAndTitle(settings);
    loadObjects(session.catalogue, session.data, settings);
    stopGraphics();
    if (!multitaskerPresent()) plat::text::setTextMode(plat::text::kColour80);
    readMoment(settings);
    if (settings.magnitudeLimit > 0.0)
        for (double& cutoff : settings.magnitudeCutoffs) cutoff += settings.magnitudeLimit;
}
