// The tables of celovine-sky: the program's three reports for one moment, as
// the report's own text, or as rows of plain numbers in CSV or JSON.
#pragma once

#include <string>
#include <vector>

#include "sky_tool/object_rows.h"
#include "sky_tool/table_columns.h"
#include "sky_tool/tool_options.h"

// One table: named columns (their names carry the units) and rows of cells.
struct ReportTable {
    std::string name;              // positions, riseset, distances
    const char* notice = nullptr;  // the model's word on the moment (accurateRangeNotice), or none
    std::vector<std::string> columns;
    std::vector<std::vector<TableCell>> rows;
    Settings settings;  // the place, zone, moment and model the table was made for
};

// The rows for each of the moments (Greenwich), at the settings' place, for
// the switched-on bodies; the last column is the row's moment.
// The positions table takes a row for each catalogue object of objects too,
// after the bodies' rows of each moment.
ReportTable buildReportTable(const Settings& settings, ToolProduct product,
                             const std::vector<DateTime>& moments,
                             const std::vector<CatalogueMatch>& objects = {});
// The report as the program shows it for each moment: its screen lines from
// the first to the last that is not blank, a blank line between moments.
// Needs the headless platform started.
std::string reportText(const Settings& settings, ToolProduct product, const std::vector<DateTime>& moments,
                       const std::vector<CatalogueMatch>& objects = {});
std::string tableCsv(const ReportTable& table);
std::string tableJson(const ReportTable& table);
