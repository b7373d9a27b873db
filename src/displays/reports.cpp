#include "displays/reports.h"

#include <cstdio>

#include "astro/calendar.h"
#include "astro/civil_zone.h"
#include "astro/gregorian_days.h"
#include "devices/console.h"
#include "devices/input_event.h"
#include "devices/object_colours.h"
#include "displays/report_bindings.h"
#include "displays/report_rows.h"
#include "platform/text_screen.h"
#include "sky/display_pass.h"
#include "sky/report_formatters.h"

namespace {

// Both mile columns use this factor; the heading in the distance report shows it rounded to 92.96.
constexpr double kMillionMilesPerAu = 92.957;
// Character 24 is the up arrow in the PC's code page 437; it is printed through %c.
constexpr int kUpArrow = 24;
constexpr int kPromptWords = 14;  // yellow
constexpr int kPromptHints = 10;  // green
constexpr int kReportText = 7;

using plat::text::printFormatted;
using plat::text::setTextColour;
using plat::text::writeText;

// The moment of one refresh, Greenwich and local.
struct ReportTime {
    DateTime local{};
    DayNumber d = 0;
};

// Ends a body row: clears what a longer row of an earlier refresh left to the
// right, then moves to the next line.
void endRow() {
    plat::text::clearToLineEnd();
    writeText("\n\r");
}

void writeDashes(int count) {
    for (int i = 0; i < count; ++i) plat::text::putChar('-');
}

void writeHeader(ReportKind kind, const ReportRequest& r, const ReportTime& t) {
    writeText(kind == ReportKind::Distances ? "\n\r" : "\n\r\n\r");
    writeText("The following are for   ");
    printFormatted("%02d/%02d/%02d   %02d:%02d:%02d", t.local.month, t.local.day, t.local.year, t.local.hour,
                   t.local.minute, t.local.second);
    writeText(summerTimeAtMoment(r.moment, r.timeZone) == 1 ? " DST\n\r" : "    \n\r");
    printFormatted("%24s%02d/%02d/%02d   %02d:%02d:%02d GMT\n\r", "", r.moment.month, r.moment.day,
                   r.moment.year, r.moment.hour, r.moment.minute, r.moment.second);
    // The blank line under the times carries the accurate model's notice
    // when the moment is outside its years.
    const char* notice = accurateRangeNotice(r.ephemeris, r.moment.year);
    if (notice) printFormatted("%24s%s", "", notice);
    writeText("\n\r");
    char days[64];
    std::snprintf(days, sizeof days, "%12.5lf", t.d);
    printFormatted("Days since Jan 0 1980: %s          %s\n\r\n\r", insertThousands(days).c_str(),
                   updateModeText(r.updateMode, r.updateRate).c_str());
}

// The colour holds for the whole row, as endRow does not reset it; writeReport goes back to
// kReportText after the last row.
void useBodyColour(const ReportRequest& r, int body) {
    setTextColour(objectColour(r.symbolSet, body));
}

void writeDistanceRows(const ReportRequest& r) {
    writeText("1 AU (Astronomical Units) = 92.96 MM (Million Miles)\n\r\n\r");
    writeText("Body    Distance (AU)   Distance (AU)     Distance (MM)     Distance (MM)\n\r");
    writeText("          from Sun       from Earth         from Sun         from Earth\n\r");
    writeDashes(74);
    writeText("\n\r\n\r");
    for (const DistanceRow& row : distanceRows(r)) {
        useBodyColour(r, row.body);
        printShortName(row.body);
        char sunMiles[64], earthMiles[64];
        std::snprintf(sunMiles, sizeof sunMiles, "%8.3lf", row.sunDistanceAu * kMillionMilesPerAu);
        std::snprintf(earthMiles, sizeof earthMiles, "%8.3lf", row.earthDistanceAu * kMillionMilesPerAu);
        printFormatted("     %7.3lf        %7.3f           %s           %s", row.sunDistanceAu,
                       row.earthDistanceAu, insertThousands(sunMiles).c_str(),
                       insertThousands(earthMiles).c_str());
        endRow();
    }
}

void writePositionRows(const ReportRequest& r) {
    writeText("Body       Right Asc       Declination       Altitude (deg)   Azimuth (deg)\n\r");
    writeDashes(75);
    writeText("\n\r\n\r");
    for (const PositionRow& row : positionRows(r)) {
        useBodyColour(r, row.body);
        printShortName(row.body);
        writeText("        ");
        printRaHm(row.raHours);
        writeText("        ");
        printDecDm(row.decDegrees);
        writeText("        ");
        printFormatted("  %6.2lf\370           %6.2lf\370", row.altitudeDegrees, row.azimuthDegrees);
        endRow();
    }
}

void writeRiseSetTimes(const DailyRiseSet& day) {
    if (day.kind == RiseSetKind::NeverRises) {
        writeText("      Never Rises              ");
        printClockHm(0);
    } else if (day.kind == RiseSetKind::NeverSets) {
        printFormatted("       Never Sets      %c       ", kUpArrow);
        printClockHm(24);
    } else {
        writeText("     ");
        printClockHm(day.localRiseHours);
        writeText("     ");
        printClockHm(day.localSetHours);
        if (day.upNow == 1)
            printFormatted("   %c", kUpArrow);
        else if (day.upNow == 0)
            writeText("    ");
        writeText("       ");
        printClockHm(day.hoursUp);
    }
    endRow();
}

void writeRiseSetRows(const ReportRequest& r) {
    writeText("Body        Phase     Mag      Rise      Set    Up    Total Rise\n\r");
    writeDashes(64);
    writeText("\n\r\n\r");
    for (const RiseSetRow& row : riseSetRows(r)) {
        useBodyColour(r, row.body);
        printShortName(row.body);
        writeText("        ");
        printFormatted("%5.1lf\370", row.phaseDegrees);
        printFormatted("  %5.1lf", row.magnitude);
        writeRiseSetTimes(row.day);
    }
}

// Words in yellow, the mouse hints in green.
void writePrompt(const char* const* parts, int count) {
    // Colours go by position: even entries are words and odd ones hints, so a prompt's parts must
    // alternate, starting with words.
    for (int i = 0; i < count; ++i) {
        setTextColour(i % 2 == 0 ? kPromptWords : kPromptHints);
        writeText(parts[i]);
    }
    setTextColour(kReportText);
}

// Reads and drops the key that stopped auto update (both bytes of an extended key).
void dropKey() {
    // An extended key arrives as 0 and then a scan code. Left unread, that second byte could pass
    // for a choice at the prompt: F7 sends 0 and 65, and 65 is 'A'. The keyWaiting test keeps a
    // lone 0 from blocking here.
    if (readKeyCode() == 0 && keyWaiting()) readKeyCode();
}

// True when a key or a chord stopped auto update.
bool autoUpdateStopped() {
    if (keyWaiting()) {
        dropKey();
        return true;
    }
    if (mousePresent() && readMouseChord() != 0) return true;
    writeText("\n\r\n\r");
    static constexpr const char* kAutoPrompt[] = {"Press any Key ", "(ANY)", " to STOP Auto Updating"};
    writePrompt(kAutoPrompt, 3);
    return false;
}

enum class Choice { Refresh, AutoUpdate, Quit };

Choice waitForChoice() {
    writeText("\n\r\n\r");
    static constexpr const char* kPrompt[] = {
        "Press any Key ", "(L)", " to Update  ( A-Auto Update ", "(R)", ", Escape-Quit ", "(L-R)", " ) ..."};
    writePrompt(kPrompt, 7);
    const InputEvent event = waitInputEvent();
    // The prompt is wiped because the shorter auto update prompt would not cover it on the next
    // refresh.
    writeText("\r");
    plat::text::clearToLineEnd();
    const ReportBinding* b = findBinding<ReportAction>(kReportBindings, event);
    // An input without a binding, such as the left button, means one refresh.
    if (!b) return Choice::Refresh;
    return b->action == ReportAction::AutoUpdate ? Choice::AutoUpdate : Choice::Quit;
}

}  // namespace

namespace {

// One report run: the request's moment is stepped on every refresh.
struct ReportLoop {
    ReportKind kind;
    // A reference, so the request must outlive the loop, and a moment stepped during a pass is
    // seen by its owner.
    ReportRequest& request;
    bool autoUpdate = false;
    bool leaving = false;
};

// The header and the rows for the pass's moment.
bool writeReport(ReportLoop& s) {
    ReportRequest& r = s.request;
    moveTextCursor(1, 1);
    setTextColour(kReportText);
    ReportTime t;
    t.local = localDateTime(r.moment, r.timeZone);  // minutes too: a zone may be half an hour off
    t.d = dayNumber(r.moment);

    writeHeader(s.kind, r, t);
    switch (s.kind) {
        case ReportKind::Distances:
            writeDistanceRows(r);
            break;
        case ReportKind::RiseSet:
            writeRiseSetRows(r);
            break;
        case ReportKind::Positions:
            writePositionRows(r);
            break;
    }
    setTextColour(kReportText);
    return true;
}

// Auto update runs one refresh a shown frame, as the displays do; otherwise
// the report waits on its prompt and refreshes at once after it.
bool pacedByFrames(const ReportLoop& s) {
    return s.autoUpdate;
}

bool neverPaced(const ReportLoop&) {
    return false;
}

// After a refresh: auto update goes on until any input stops it; the prompt
// then takes the next choice.
void takeChoice(ReportLoop& s) {
    // Stopping auto update falls through to the prompt in the same call, whereas choosing it there
    // lets one refresh pass before input is polled again.
    if (s.autoUpdate && autoUpdateStopped()) s.autoUpdate = false;
    if (s.autoUpdate) return;
    const Choice choice = waitForChoice();
    if (choice == Choice::Quit) s.leaving = true;
    if (choice == Choice::AutoUpdate) s.autoUpdate = true;
}

// Neither table has an input step, because the choice is read after the report is drawn. The
// second also omits takeChoice, so a single refresh never waits for the user.
constexpr DisplayPassSteps<ReportLoop> kReportPassSteps{nullptr, writeReport, takeChoice, pacedByFrames};
constexpr DisplayPassSteps<ReportLoop> kRefreshSteps{nullptr, writeReport, nullptr, neverPaced};

}  // namespace

void refreshReport(ReportKind kind, ReportRequest& r) {
    ReportLoop loop{kind, r};
    runDisplayPass(loop, kRefreshSteps);
}

// The request is a copy, so the moments stepped during the run do not reach the caller, unlike
// with refreshReport.
void runReport(ReportKind kind, ReportRequest request) {
    setTextCursor(0);
    ReportLoop loop{kind, request};
    runDisplayPasses(loop, kReportPassSteps);
    setTextCursor(1);
}
