// The loaded catalogue: the object list, the comet list and what loading
// counted. Each program's entry point owns one and hands it by reference to
// what reads or draws it; loadCatalogue fills it, clearCatalogue empties it.
#pragma once

#include <cstdint>

#include "core/catalogue_records.h"

struct Catalogue {
    Catalogue() = default;
    Catalogue(const Catalogue&) = delete;  // it owns its lists
    Catalogue& operator=(const Catalogue&) = delete;
    ~Catalogue();  // frees the lists (clearCatalogue)

    // The object list's sentinel: its next is the first object.
    CatalogueObject list{};
    CometRecord* comets = nullptr;  // the first comet, nullptr when none
    int32_t count = 0;              // objects in the list
    int32_t cometCount = 0;
    float faintestMagnitude = -99.0f;  // -99 until an object is loaded
    float brightestMagnitude = 99.0f;  // 99 until an object is loaded
    // Records left out because their position or magnitude is not finite or
    // out of range, and comet lines left out because their elements are
    // unusable.
    int32_t skippedRecords = 0;
    int32_t skippedComets = 0;
    bool cometLimitReached = false;  // the comet file held more than are read
};
