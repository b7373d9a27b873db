// The main menu screen and its key loop.
#include "menus/main_menu.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/settings.h"
#include "devices/console.h"
#include "devices/timer.h"
#include "menus/main_menu_entries.h"
#include "menus/menu_windows.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace {

// 128 is the blink bit and 12 is light red, which makes 140.
constexpr int kHighlightColour = 140;  // light red, blinking

// Working copies of the table's labels, shared by the functions below; the setters overwrite the
// value part in place.
std::string labels[kSetupEntryCount];
bool labelsReady = false;

// Copies the table only once, since a second copy would wipe out the values already written into
// the labels. Call it before anything reads or edits them.
void prepareLabels() {
    if (labelsReady) return;
    for (int i = 0; i < kSetupEntryCount; ++i) labels[i] = kSetupEntries[i].label;
    labelsReady = true;
}

// The index 4 ties this to the order of kSetupEntries, as do 5 and 6 in the next two setters. "On
// " is padded to the length of "Off", so a redraw covers the old word.
void setTrailsLabel(const Settings& s) {
    labels[4].replace(kTrailsTail, kTrailsWidth, s.trails == 1 ? "On " : "Off");
}

// An index outside 0..7 leaves the label's text as it was.
void setViewDirLabel(int16_t viewDirectionIndex) {
    if (viewDirectionIndex >= 0 && viewDirectionIndex <= 7)
        labels[5].replace(kViewDirTail, kViewDirWidth, kDirectionLabels[viewDirectionIndex]);
}

// The label holds four places. A value too wide for them (possible only from
// a hand-edited save file, since the form keeps the angle within 0..89) shows
// as "????" instead of spilling over the grid and the rows below.
void setViewAngleLabel(const Settings& s) {
    char value[32];
    const int length = std::snprintf(value, sizeof value, "%4.1f", s.zenithViewAngle);
    const bool fits = length > 0 && length <= kViewAngleWidth;
    labels[6].replace(kViewAngleTail, std::string::npos, fits ? value : "????");
}

// The view direction in 45-degree steps; -1 for one outside a full turn.
int16_t directionIndexOf(double viewDirection) {
    // Truncates to the step already reached: 100 degrees gives 2.22 and so index 2. The range is
    // tested before the cast because converting an oversized double to int16_t is undefined; a NaN
    // fails the test too and gives -1.
    const double steps = std::trunc(viewDirection / 45.0);
    return steps >= 0.0 && steps <= 8.0 ? static_cast<int16_t>(steps) : -1;
}

void writeAt(int column, int row, const std::string& text) {
    plat::text::gotoXY(column, row);
    plat::text::writeText(text.c_str());
}

// A row of the frame: the ends, then 76 positions with the crossing at every 16th.
std::string frameRow(char left, char fill, char crossing, char right) {
    // The row is 78 characters long. Started at column 2 it ends at column 79, with crossings at
    // columns 18, 34, 50 and 66, which makes five cells.
    std::string row(1, left);
    for (int position = 1; position <= 76; ++position) row += position % 16 == 0 ? crossing : fill;
    row += right;
    return row;
}

// The characters are box-drawing codes of code page 437. The side walls go down first, because
// rows 21 to 24 are then written over them with their own joints and cell dividers; the reverse
// order would erase the joints.
void drawFrames() {
    const char kDoubleH = '\xCD', kDoubleV = '\xBA';
    writeAt(2, 1, frameRow('\xC9', kDoubleH, kDoubleH, '\xBB'));
    writeAt(2, 25, frameRow('\xC8', kDoubleH, '\xCF', '\xBC'));
    for (int row = 2; row <= 24; ++row) {
        writeAt(2, row, std::string(1, kDoubleV));
        writeAt(79, row, std::string(1, kDoubleV));
    }
    writeAt(2, 21, frameRow('\xC7', kDoubleH, '\xD1', '\xB6'));
    writeAt(2, 23, frameRow('\xC7', kDoubleH, '\xD8', '\xB6'));
    writeAt(2, 22, frameRow(kDoubleV, ' ', '\xB3', kDoubleV));
    writeAt(2, 24, frameRow(kDoubleV, ' ', '\xB3', kDoubleV));
    drawSingleBox(5, 8, 75, 16);
}

// Does not check the index, so callers must pass one within the table. The text comes from the
// working copy, so refresh the labels before drawing.
void drawSetupLabel(int16_t index) {
    const SetupEntry& entry = kSetupEntries[index];
    centreText(kCellLeft[entry.cell], kCellRight[entry.cell], labels[index].c_str(), entry.row);
}

}  // namespace

// An index out of range gives the first entry's label. The pointer refers to the shared copy, so
// use it before the labels are rewritten.
const char* setupLabel(int16_t index) {
    prepareLabels();
    return labels[index >= 0 && index < kSetupEntryCount ? index : 0].c_str();
}

void refreshSetupLabels(const Settings& s, const MenuState& menu) {
    prepareLabels();
    setViewDirLabel(menu.viewDirectionIndex);
    setTrailsLabel(s);
    setViewAngleLabel(s);
}

// The direction index is stored in the menu before the refresh, which reads it from there. The
// drawing sits between beginCritical and endCritical, so an early return added in between would
// leave the section open.
void drawMainMenu(const Settings& s, MenuState& menu) {
    if (multitaskerPresent()) beginCritical();
    prepareLabels();
    menu.viewDirectionIndex = directionIndexOf(s.viewDirection);
    refreshSetupLabels(s, menu);
    plat::text::setWindow(1, 1, plat::text::kColumns, plat::text::kRows);
    plat::text::setTextBackground(s.menuBackground);
    plat::text::setTextColour(15);
    setTextCursor(0);
    clearTextScreen();
    drawFrames();
    for (const MenuLine& line : kDisplayLines) centreText(5, 75, line.text, line.row);
    for (int16_t i = 0; i < kSetupEntryCount; ++i) drawSetupLabel(i);
    for (const MenuLine& line : kHeadingLines) centreText(2, 79, line.text, line.row);
    if (multitaskerPresent()) endCritical();
}

// Redraws the label in place and puts the colour back to white, so that text written afterwards
// does not blink.
void highlightSetup(int16_t index, int attribute) {
    if (index < 0 || index >= kSetupEntryCount) return;
    plat::text::setTextColour(attribute == 128 ? kHighlightColour : 15);
    drawSetupLabel(index);
    plat::text::setTextColour(15);
}

void showSetupDescription(int16_t index) {
    if (index < 0 || index >= kSetupEntryCount) return;
    // Blanks columns 3 to 78, just inside the side walls, so that a shorter description leaves
    // nothing of a longer one.
    writeAt(3, 20, std::string(76, ' '));
    centreText(2, 79, kSetupEntries[index].description, 20);
}

// Translates a chord into a key, so the mouse and the keyboard can share the same handling. Only
// chord 1 looks at the press position, and the row must match a display line exactly.
int mainMenuChordKey(int16_t chord, int16_t pressX, int16_t pressY) {
    if (chord == 2) return plat::keys::kTab;
    if (chord == 3 || chord == 4) return plat::keys::kEnter;
    if (chord != 1) return 0;
    for (int line = 0; line < 4; ++line) {
        if (pressY != kMouseLineY[line]) continue;
        // A press exactly on an edge belongs to the third on its right.
        const int third = pressX < kMouseThirdEdges[0] ? 0 : pressX < kMouseThirdEdges[1] ? 1 : 2;
        return kMouseLineKeys[line][third];
    }
    return 0;
}

// Treats the entries as two rows of five. Stepping right or left wraps between 9 and 0; up and
// down both switch rows, so 3 goes to 8 and 8 back to 3. With nothing selected (-1), right, up and
// down start at 0 and left starts at 9.
int16_t nextSetupSelection(int16_t selection, int key) {
    switch (key) {
        case plat::keys::kTab:
        case plat::keys::kScanRight:
            return static_cast<int16_t>(selection + 1 > 9 ? 0 : selection + 1);
        case plat::keys::kScanLeft:
            return static_cast<int16_t>(selection - 1 < 0 ? 9 : selection - 1);
        case plat::keys::kScanUp:
        case plat::keys::kScanDown:
            if (selection == -1) return 0;
            return static_cast<int16_t>(selection < 5 ? selection + 5 : selection - 5);
        default:
            return selection;
    }
}
