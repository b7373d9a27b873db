// The catalogue loader's progress on the graphics screen and its failure cue,
// installed before the objects are loaded, and the program's end when the
// loading says it must.
#pragma once

#include "catalogue/catalogue_files.h"

void installLoaderScreen();

// Ends the program for a load that must not go on: exitProgram(-999) for an
// incompatible catalogue, the quiet end with status -1 for an unbound comet.
// Returns for a load that went through.
void endOnLoadFailure(CatalogueLoad load);
