// The setup forms of the zenith view angle, the sky-map bounds, and the two
// forms shown before a display: the orbit type and the objects to compare.
#include <cstdlib>

#include "core/settings.h"
#include "devices/console.h"
#include "devices/sound.h"
#include "menus/field_editors.h"
#include "menus/form_cycle.h"
#include "menus/menu_windows.h"
#include "menus/setup_forms.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace {

FormField integerField(int column, int row, int16_t& value, int width) {
    return {column, row, [&value, width] { return editInteger(value, width); }};
}

// A map field whose value is kept without its sign (the sign has a field
// of its own).
FormField unsignedField(int column, int row, int16_t& value, int width) {
    return {column, row, [&value, width] {
                const int16_t key = editInteger(value, width);
                value = static_cast<int16_t>(std::abs(static_cast<int>(value)));
                return key;
            }};
}

void drawSizeObjectsText(const Settings& s, int left, int right) {
    const int width = right - left;
    centreText(0, width, "SELECT TWO OBJECTS TO COMPARE", 1);
    printAt(14, 3, "Object A :%2d     Object B :%2d", s.sizeObjectA, s.sizeObjectB);
    printAt(4, 5, "0-Sun      1-Mercury    2-Venus      3-Earth");
    printAt(4, 6, "4-Mars     5-Jupiter    6-Saturn     7-Uranus");
    printAt(4, 7, "8-Neptune  9-Pluto     10-Moon");
    centreText(0, width, "Distant Stars", 9);
    printAt(4, 10, "11-Auriga Beta                   12-Betelgeuse");
    centreText(0, width, "Moons of other Planets", 12);
    printAt(4, 13, "13-Io      14-Europa   15-Ganymede  16-Callisto");
    printAt(4, 14, "17-Titan   18-Rhea     19-Phoebe    20-Iapetus");
    printAt(4, 15, "21-Miranda 22-Oberon   23-Ariel     24-1986 U8");
    printAt(4, 16, "25-Triton  26-Nereid   27-1989 N1   28-Charon");
}

void correctViewAngle(Settings& s) {
    if (s.zenithViewAngle > 89.9) s.zenithViewAngle = 89.0;
    if (s.zenithViewAngle < 0.0) s.zenithViewAngle = 0.0;
}

}  // namespace

void setupViewAngle(Settings& s) {
    // An angle from a save file that would not fit its field shows as it
    // will be on leaving, not as digits across the form.
    correctViewAngle(s);
    printAt(4, 2, "Only bodies whose altitude is above this");
    printAt(4, 3, "value will be seen on the Zenith Display");
    printAt(4, 5, "Zenith View Angle :%04.1lf", s.zenithViewAngle);
    runFieldCycle({{23, 5, [&s] { return editReal(s.zenithViewAngle, 4); }}});
    correctViewAngle(s);
}

void setupMapBounds(Settings& s) {
    printAt(4, 2, "Center Right Asc   :%02dh %02dm", s.mapCentreRaHours, s.mapCentreRaMinutes);
    printAt(4, 4, "Center Declination :%c%02dd %02dm", s.mapCentreDecSign, s.mapCentreDecDegrees,
            s.mapCentreDecMinutes);
    printAt(4, 7, "Window Width       :%02dh %02dm", s.mapWidthHours, s.mapWidthMinutes);
    runFieldCycle({
        integerField(24, 2, s.mapCentreRaHours, 2),
        integerField(28, 2, s.mapCentreRaMinutes, 2),
        {24, 4, [&s] { return editSign(s.mapCentreDecSign); }},
        unsignedField(25, 4, s.mapCentreDecDegrees, 2),
        unsignedField(29, 4, s.mapCentreDecMinutes, 2),
        integerField(24, 7, s.mapWidthHours, 2),
        integerField(28, 7, s.mapWidthMinutes, 2),
    });
}

void setupOrbitType(Settings& s, int left, int right) {
    centreText(0, right - left, "SELECT SOLAR ORBIT TYPE", 1);
    printAt(14, 3, "Orbit Type:%1d", s.orbitView);
    printAt(4, 5, "1- Zenith (Looking Down on Solar System)");
    printAt(4, 7, "2- Ecliptic (Looking at Solar System Edge On)");
    // The form can only be left with a valid type: after every edit a wrong
    // one becomes 1, is shown as such, and the field is asked again.
    setTextCursor(1);
    for (;;) {
        plat::text::gotoXY(25, 3);
        const int16_t key = editInteger(s.orbitView, 1);
        if (s.orbitView != 1 && s.orbitView != 2) {
            s.orbitView = 1;
            printAt(25, 3, "%1d", s.orbitView);
            playCue(1, SoundCue::Failure);
            continue;
        }
        if (key == plat::keys::kEscape) break;
    }
    setTextCursor(0);
}

void setupSizeObjects(Settings& s, int left, int right) {
    drawSizeObjectsText(s, left, right);
    runFieldCycle({
        integerField(24, 3, s.sizeObjectA, 2),
        integerField(41, 3, s.sizeObjectB, 2),
    });
}
