// The pass over the catalogue before each sky display: magnitude classes from
// the three cut-offs.
#pragma once

#include <cstdint>

struct CatalogueObject;

// Gives every object after the sentinel `list` its drawing kind (11, 12, 13 by
// magnitude below c1, c2, c3; else 14; 14 for all when displayStars is 0).
// Shows " Stand By ..." on the text screen first.
void prepareCatalogue(CatalogueObject& list, double c1, double c2, double c3, int16_t displayStars);
