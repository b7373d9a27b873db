// Calls into parts of the program that are still being built. Each stands in
// for the named routine, showing a screen that says so, until the real one is
// wired in its place.
#pragma once

void placeholderDistanceTable();
void placeholderRiseSetTable();
void placeholderPositionTable();
