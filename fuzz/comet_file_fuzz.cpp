// Feeds arbitrary text to the comet reader and computes every comet it keeps
// at a few moments: the positions and magnitudes must stay finite. The reader
// stops (as the loader would end the program) at an unbound comet.
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "astro/comets.h"
#include "catalogue/catalogue_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "r");
    if (file == nullptr) return 0;
    CometRecord* first = nullptr;
    int32_t count = 0;
    int32_t skipped = 0;
    char unboundLine[kCometLineChars + 2];
    readCometFile(file, first, count, skipped, unboundLine);
    std::fclose(file);
    for (const CometRecord* c = first; c != nullptr; c = c->next) {
        if (c->name[kCometNameChars] != '\0') __builtin_trap();
        for (DayNumber d : {-40000.0, 0.0, 3654.5, 9000.25}) {
            const CometGeocentric g = cometPosition(d, *c);
            const CometHeliocentric h = cometHeliocentric(d, *c);
            const double m = cometMagnitude(d, *c);
            if (!std::isfinite(g.longitudeDeg) || !std::isfinite(g.latitudeDeg) ||
                !std::isfinite(h.radiusAu) || !std::isfinite(h.heightAu) || !std::isfinite(m)) {
                __builtin_trap();
            }
        }
    }
    freeCometList(first);
    return 0;
}
