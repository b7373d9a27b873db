// The catalogue loader's progress on the graphics screen, its failure cue and
// its fatal end through exitProgram, installed before the objects are loaded.
#pragma once

void installLoaderScreen();
