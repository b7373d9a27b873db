// The setup forms of the time, the stars, the planets and the observer's
// location: static text with the current values, the field cycle, and the
// corrections made on leaving.
#include "menus/setup_forms.h"

#include "astro/civil_zone.h"
#include "catalogue/catalogue_files.h"
#include "core/settings.h"
#include "menus/field_editors.h"
#include "menus/form_cycle.h"
#include "menus/local_moment.h"
#include "menus/menu_windows.h"

namespace {

const char* yesNo(int16_t value) {
    return value ? "Yes" : "No";
}

FormField integerField(int column, int row, int16_t& value, int width) {
    return {column, row, [&value, width] { return editInteger(value, width); }};
}

FormField realField(int column, int row, double& value, int width) {
    return {column, row, [&value, width] { return editReal(value, width); }};
}

FormField yesNoField(int column, int row, int16_t& value) {
    return {column, row, [&value] { return editYesNo(value); }};
}

template <typename T>
void limitRange(T& value, T lowest, T highest) {
    if (value > highest) value = highest;
    if (value < lowest) value = lowest;
}

void drawTimeText(const Settings& s, int left, int right) {
    printAt(4, 2, "Update Mode :%d   (Value must be non-Zero to access lower fields)", s.updateMode);
    printAt(4, 4, "0 - System Clock Mode (Use System Clock)");
    printAt(4, 5, "1 -Increment by Secs  2 -Increment by Mins  3 -Increment by Hrs");
    printAt(4, 6, "4 -Increment by Days  5 -Increment by Mons  6 -Increment by Yrs");
    printAt(4, 7, "7 -Increment by Sidereal Day          8 -Increment by Lunar Day");
    centreText(0, right - left, "Following Values used ONLY for Non 'System Clock' Mode", 10);
    printAt(4, 12, "Update Rate :%+02d      ( -60 to 60 )", s.updateRate);
    printAt(4, 14, "Hours   :%02d                 Month :%02d", s.localHour, s.localMonth);
    printAt(4, 15, "Minutes :%02d                 Day   :%02d", s.moment.minute, s.localDay);
    printAt(4, 16, "Seconds :%02d                 Year  :%02d", s.moment.second, s.localYear);
}

void drawStarsText(const Settings& s) {
    printAt(4, 2, "Display Stars  :%s", yesNo(s.displayStars));
    printAt(4, 4, "Enlarged Stars :%s", yesNo(s.enlargedStars));
    printAt(11, 6, "The following values defines star Brightness/Size");
    printAt(4, 8, "Maximum Magnitude       :-INFINITY");
    printAt(36, 9, "<--- This Range is Bright/Large");
    printAt(4, 10, "First Magnitude Cutoff  :%+6.2lf", s.magnitudeCutoffs[0]);
    printAt(36, 11, "<--- This Range is Medium/Medium");
    printAt(4, 12, "Second Magnitude Cutoff :%+6.2lf", s.magnitudeCutoffs[1]);
    printAt(36, 13, "<--- This Range is Dim/Small");
    printAt(4, 14, "Third Magnitude Cutoff  :%+6.2lf", s.magnitudeCutoffs[2]);
    printAt(36, 15, "<--- This Range is Black/Off");
    printAt(4, 16, "Minimum Magnitude       :+INFINITY");
}

// The planet form's lines: label, row and the switch it shows.
struct PlanetLine {
    const char* label;
    int row;
    int16_t* value;
};

std::vector<PlanetLine> planetLines(Settings& s) {
    return {
        {"Sun     :%s", 3, &s.showBody[Sun]},      {"Moon    :%s", 4, &s.showBody[Moon]},
        {"Comets  :%s", 5, &s.showComets},         {"Mercury :%s", 7, &s.showBody[Mercury]},
        {"Venus   :%s", 8, &s.showBody[Venus]},    {"Earth   :%s", 9, &s.showBody[Earth]},
        {"Mars    :%s", 10, &s.showBody[Mars]},    {"Jupiter :%s", 11, &s.showBody[Jupiter]},
        {"Saturn  :%s", 12, &s.showBody[Saturn]},  {"Uranus  :%s", 13, &s.showBody[Uranus]},
        {"Neptune :%s", 14, &s.showBody[Neptune]}, {"Pluto   :%s", 15, &s.showBody[Pluto]},
    };
}

// Values out of range are made plainly wrong, so that the settings check
// names the field before the next display.
void correctLocation(Settings& s) {
    if (s.longitude > 180.0) s.longitude = 999.0;
    if (s.longitude < -180.0) s.longitude = -999.0;
    if (s.latitude < -89.9) s.latitude = -99.9;
    if (s.latitude > 89.9) s.latitude = 99.9;
    if (s.timeZone > 11) s.timeZone = 99;
    if (s.timeZone < -12) s.timeZone = -99;
}

constexpr std::size_t kShownZoneName = 24;  // to the window's right edge

void drawLocationText(const Settings& s) {
    printAt(9, 2, "Observers Longitude :%+6.1lf", s.longitude);
    printAt(10, 3, "+West -East  ( +180 to -180 )");
    printAt(9, 5, "Observers Latitude  :%+6.1lf", s.latitude);
    printAt(10, 6, "+North -South  ( +89.9 to -89.9 )");
    printAt(9, 8, "Observers Time Zone :%+2d", s.timeZone);
    // A zone of the database standing in for this one says so where the
    // zone is edited: the number then only shows its nearest whole hour.
    const std::optional<ZoneSpec>& named = programZone();
    if (named && named->history)
        printAt(10, 9, "CELOVINE_TZ: %s", named->history->name.substr(0, kShownZoneName).c_str());
    else
        printAt(10, 9, "Range  ( 11 to -12 )");
    printAt(3, 11, "TZ Examples, Dublin Ireland   =   0");
    printAt(16, 12, "Mpls,Minnesota   =   6");
    printAt(16, 13, "Los Angeles      =   8");
    printAt(16, 14, "Hawaii           =  10");
    printAt(16, 15, "New Zealand      = -12");
    printAt(16, 16, "Melbourne Austrl = -10");
}

}  // namespace

void setupTime(Settings& s, int left, int right) {
    useLocalMinutes(s);
    drawTimeText(s, left, right);
    runFieldCycle(
        {
            integerField(17, 2, s.updateMode, 1),
            integerField(17, 12, s.updateRate, 3),
            integerField(13, 14, s.localHour, 2),
            integerField(13, 15, s.moment.minute, 2),
            integerField(13, 16, s.moment.second, 2),
            integerField(39, 14, s.localMonth, 2),
            integerField(39, 15, s.localDay, 2),
            integerField(39, 16, s.localYear, 4),
        },
        // The fields below the mode are only for the stepped clock.
        [&s] { return s.updateMode > 0; });
    limitRange<int16_t>(s.updateRate, -60, 60);
    applyLocalTimeToMoment(s);
}

void setupStars(Settings& s, double faintestLoadedMagnitude) {
    double* cutoff = s.magnitudeCutoffs;
    // A cutoff from a save file beyond the range shows as it will be on
    // leaving, not as digits across the form.
    for (int i = 0; i < 3; ++i) limitRange(cutoff[i], -9.0, 99.9);
    drawStarsText(s);
    runFieldCycle({
        yesNoField(20, 2, s.displayStars),
        yesNoField(20, 4, s.enlargedStars),
        realField(29, 10, cutoff[0], 6),
        realField(29, 12, cutoff[1], 6),
        realField(29, 14, cutoff[2], 6),
    });
    // The last range ends past the faintest object loaded, and each range
    // is at least two magnitudes wide when the order was broken.
    const double faintest = faintestLoadedMagnitude;
    if (faintest < cutoff[2]) cutoff[2] = faintest + 0.01;
    if (cutoff[1] > cutoff[2]) cutoff[1] = cutoff[2] - 2.0;
    if (cutoff[0] > cutoff[1]) cutoff[0] = cutoff[1] - 2.0;
    for (int i = 0; i < 3; ++i) limitRange(cutoff[i], -9.0, 99.9);
}

void setupPlanets(Settings& s, int left, int right) {
    centreText(0, right - left, "Mark the Bodies to be Displayed", 2);
    std::vector<FormField> fields;
    for (const PlanetLine& line : planetLines(s)) {
        printAt(13, line.row, line.label, yesNo(*line.value));
        fields.push_back(yesNoField(22, line.row, *line.value));
    }
    runFieldCycle(fields);
}

void setupLocation(Settings& s) {
    // A value from a save file that would not fit its field shows as it will
    // be on leaving, not as digits across the form.
    correctLocation(s);
    drawLocationText(s);
    runFieldCycle({
        realField(30, 2, s.longitude, 6),
        realField(30, 5, s.latitude, 6),
        integerField(30, 8, s.timeZone, 3),
    });
    correctLocation(s);
}
