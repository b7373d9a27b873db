// Calls into parts of the program that are still being built. Each stands in
// for the named routine, doing nothing (or the least the caller needs), until
// the real one is wired in its place.
#pragma once

void placeholderStartGraphics();
void placeholderStopGraphics();
