// Framed windows on the text screen that save the cells under them, and text
// centred between two columns.
#pragma once

#include <vector>

#include "platform/text_screen.h"

struct Settings;

struct MenuWindow {
    int left = 0, top = 0, right = 0, bottom = 0;  // text coordinates
    std::vector<plat::text::Cell> saved;           // the cells under the window
    const Settings* settings = nullptr;            // its colours (read again on closing)
};

// The window's colours come from the settings' menu background and reversed
// submenus switch.
MenuWindow openMenuWindow(const Settings& s, int left, int top, int right, int bottom, const char* title);
void closeMenuWindow(MenuWindow& window);
void centreText(int left, int right, const char* text, int row);
// A single-line box in the current colours, whole-screen text coordinates.
void drawSingleBox(int left, int top, int right, int bottom);
