// The event trace (CELOVINE_TRACE names its file): one line per event that the
// program shows or plays. Format, one event a line, fields separated by a tab:
//   text<TAB>x<TAB>y<TAB>hjust<TAB>vjust<TAB>font<TAB>mult/div<TAB>colour<TAB>TEXT
//   cue<TAB>NAME<TAB>count
//   mode<TAB>graphics WIDTHxHEIGHT | mode<TAB>text
//   print<TAB>BYTES
// Positions are screen coordinates. The first field names the event kind.
#pragma once

namespace plat::trace {

bool enabled();
void event(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace plat::trace
