// The tables of celovine-sky: the program's three reports for one moment, as
// the report's own text, or as rows of plain numbers in CSV or JSON.
#pragma once

#include <string>
#include <vector>

#include "sky_tool/table_columns.h"
#include "sky_tool/tool_options.h"

// One table: named columns (their names carry the units) and rows of cells.
struct ReportTable {
    std::string name;              // positions, riseset, distances
    const char* notice = nullptr;  // the model's word on the moment (accurateRangeNotice), or none
    std::vector<std::string> columns;
    std::vector<std::vector<TableCell>> rows;
};

// The rows for the settings' moment, place and switched-on bodies.
ReportTable buildReportTable(ToolProduct product);
// The report as the program shows it: its screen lines from the first to the
// last that is not blank. Needs the headless platform started.
std::string reportText(ToolProduct product);
std::string tableCsv(const ReportTable& table);
std::string tableJson(const ReportTable& table);
