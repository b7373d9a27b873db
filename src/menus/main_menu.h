// The main menu: the ten displays chosen with one key or click, the grid of
// setup entries walked with the arrows and Tab and opened with Enter, the
// program information window, the command shell and the confirmed exit.
#pragma once

#include <cstdint>

#include "catalogue/catalogue.h"
#include "menus/save_file.h"

struct Settings;

// What the main menu keeps: the highlighted setup entry (none each time the
// menu opens), the horizon view direction its label shows, and the save
// file's name, which the program's session keeps from one menu to the next.
struct MenuState {
    int16_t setupSelection = -1;     // 0..9, -1 none
    int16_t viewDirectionIndex = 0;  // in 45-degree steps; -1 outside a full turn
    SaveFileName saveFile;
};

// -1 when the user confirmed leaving, else the chosen display 0..9. The text
// screen is left cleared with a black background.
int16_t runMainMenu(Settings& s, const Catalogue& catalogue, MenuState& menu);
// Draws the menu, the view direction's label taken from the settings.
void drawMainMenu(const Settings& s, MenuState& menu);
// The value labels (Trails, View Dir, View Angle) rewritten from the settings
// and the menu's view direction; nothing is drawn.
void refreshSetupLabels(const Settings& s, const MenuState& menu);
// attribute 128: the label in blinking light red; 0: in white.
void highlightSetup(int16_t index, int attribute);
void showSetupDescription(int16_t index);

// The key that a mouse chord stands for in the main menu, 0 when the chord is
// ignored. A left click picks the display line entry under the last left
// press (driver text coordinates).
int mainMenuChordKey(int16_t chord, int16_t pressX, int16_t pressY);
// The next setup selection after a grid key (Tab, the arrows or their
// letters); the selection unchanged for any other key.
int16_t nextSetupSelection(int16_t selection, int key);
// The label text of a setup entry as the settings make it.
const char* setupLabel(int16_t index);
