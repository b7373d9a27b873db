// The program information screen: what the program found and loaded at
// start-up, written into the current text window.
#pragma once

#include "catalogue/catalogue.h"

// Draws the lines and returns when Escape (or left and right buttons) is read.
void showProgramInfo(const Catalogue& catalogue);
