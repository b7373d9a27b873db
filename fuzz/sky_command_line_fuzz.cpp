// Feeds arbitrary command lines to celovine-sky's option reader: each line of
// the input is one argument. The reader runs, stops after help, or refuses;
// a line it runs has its place, zone, spans and moments within range.
// Standard output and standard error are pointed at /dev/null around each
// call, so a run does not print the usage text or a refusal for every input
// (the fuzzer's own reports do not go through these streams).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "argument_lines.h"
#include "sky_tool/tool_options.h"

namespace {

FILE* quiet() {
    static FILE* sink = std::fopen("/dev/null", "w");
    return sink;
}

bool inRange(const ToolOptions& o) {
    if (o.latitudeDeg && !(std::fabs(*o.latitudeDeg) <= 90.0)) return false;
    if (o.longitudeWestDeg && !(std::fabs(*o.longitudeWestDeg) <= 360.0)) return false;
    if (o.zoneMinutesWest && std::abs(*o.zoneMinutesWest) > 24 * 60) return false;
    if (o.days && (*o.days < 1 || *o.days > kMostTableDays)) return false;
    if (o.everySeconds && *o.everySeconds < 1) return false;
    if (o.directionDeg && !std::isfinite(*o.directionDeg)) return false;
    if (o.zenithAngleDeg && !std::isfinite(*o.zenithAngleDeg)) return false;
    if (o.cutoffs)
        for (const double c : *o.cutoffs)
            if (!std::isfinite(c)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ArgumentLines lines;
    readArgumentLines(data, size, "celovine-sky", lines);

    FILE* const out = stdout;
    FILE* const err = stderr;
    stdout = quiet();
    stderr = quiet();
    ToolOptions options;
    const ParseOutcome outcome = parseToolOptions(lines.count(), lines.argv.data(), options);
    stdout = out;
    stderr = err;
    if (outcome == ParseOutcome::Run && !inRange(options)) __builtin_trap();
    return 0;
}
