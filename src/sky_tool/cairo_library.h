// cairo and fontconfig, loaded the first time a vector or chart-style chart
// is drawn: a screen-style PNG chart or a table never loads them, nor the
// font, image and X libraries they bring, and a machine without cairo still
// makes those. The program is compiled against cairo's headers but links none
// of its code: cairo_library.cpp defines each cairo function the program calls
// as a call into the loaded library.
#pragma once

#include <string>

// Loads the libraries and takes their functions, once; false with the reason
// when one is not there or lacks a function (every later call answers the
// same). Calling a cairo function loads them too, ending the program with
// the reason when that fails, so a caller that can report the failure calls
// this first.
bool loadCairo(std::string& failure);
