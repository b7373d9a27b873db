// The constellation name lookup.
#include "catalogue/constellations.h"

#include <cstring>

#include "catalogue/constellation_tables.h"

// Whole-string comparison in table order; the first match wins.
const char* constellationMeaning(const char* latinName) {
    for (const ConstellationName& row : kConstellationNames) {
        if (std::strcmp(row.latin, latinName) == 0) return row.english;
    }
    return nullptr;
}
