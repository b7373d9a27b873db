// The catalogue the tests load and hand to what they test, as the program's
// entry point hands its own; tests/fresh_start.cpp empties it before each
// suite.
#pragma once

#include "catalogue/catalogue.h"

inline Catalogue& testCatalogue() {
    static Catalogue catalogue;
    return catalogue;
}

// A catalogue over objects and comets the test owns (on its stack or in its
// fixture): the lists are let go, not freed, at its end.
struct BorrowedCatalogue {
    Catalogue catalogue;
    ~BorrowedCatalogue() {
        catalogue.list.next = nullptr;
        catalogue.comets = nullptr;
    }
};
