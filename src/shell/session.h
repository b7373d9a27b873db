// What one run of the program holds from its start to its end: the entry
// point builds it and hands it by reference to start-up, the main loop and
// the displays, so that what a function reads shows in its signature.
#pragma once

#include "catalogue/catalogue.h"
#include "core/settings.h"
#include "displays/jupiter_moons.h"
#include "menus/main_menu.h"
#include "shell/data_directory.h"

struct Session {
    Settings settings;        // defaults, the save file, the command line: what the menus edit
    DataPaths data;           // the data directory and the catalogues in it, found at start-up
    Catalogue catalogue;      // loaded at start-up, kept to the end
    JupiterView jupiterView;  // the Jupiter display's zoom, tilt and orbits, kept between its runs
    MenuState menu;           // the main menu's selection and the save file's name
};
