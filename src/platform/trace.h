// The event trace (CELOVINE_TRACE names its file): one line per event that the
// program shows or plays. Format, one event a line, fields separated by a tab:
//   text<TAB>x<TAB>y<TAB>hjust<TAB>vjust<TAB>font<TAB>mult/div<TAB>colour<TAB>TEXT
//   cue<TAB>NAME<TAB>count
//   mode<TAB>graphics WIDTHxHEIGHT | mode<TAB>text
//   print<TAB>BYTES
// Positions are screen coordinates. The first field names the event kind.
// Text is written as UTF-8; control characters other than the tab as \xNN.
#pragma once

namespace plat::trace {

// (Re)opens the file CELOVINE_TRACE names, relative to the folder the
// program started in; startPlatform calls it. Without it the first event
// opens the file.
void open();
// No trace for this run, whatever CELOVINE_TRACE says (a program that draws
// for itself).
void openNone();
bool enabled();
void event(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace plat::trace
