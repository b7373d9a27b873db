// Catalogue objects in celovine-sky's positions table (--object): the
// records whose names match a pattern as find takes it, and their places at
// the table's moments in the columns of the bodies' rows, by either model.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/catalogue_records.h"
#include "displays/report_rows.h"

struct CatalogueMatch {
    int32_t index = 0;  // record number in the star file
    StarRecord record;
};

// Every record whose name matches one of the patterns (case ignored; * any
// run of characters, ? any one), one for each run of equal name and
// constellation, in file order for each pattern. False, with the error
// naming the pattern, when a pattern matches nothing or the file cannot be read.
bool matchCatalogue(const std::vector<std::string>& patterns, std::vector<CatalogueMatch>& matches,
                    std::string& error);

// The object's row at the request's moment and place: its place as the sky
// views show it (the accurate model's of date), altitude and azimuth.
struct ObjectPositionRow {
    std::string name;
    PositionRow place;
};
std::vector<ObjectPositionRow> objectPositionRows(const std::vector<CatalogueMatch>& matches,
                                                  const ReportRequest& r);
