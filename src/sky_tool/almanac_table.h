// The almanac's tables (tonight's plan, the events of a span) in the forms
// celovine-sky writes: aligned text for a person, CSV and JSON for programs.
#pragma once

#include <string>
#include <vector>

// One table: its name, named columns and rows of texts ("" where a row has
// no value). A column marked numeric is written as a number in JSON.
struct AlmanacTable {
    std::string name;
    std::vector<std::string> columns;
    std::vector<bool> numeric;
    std::vector<std::vector<std::string>> rows;
};

// Lines of a heading, then the table in columns two spaces apart; "-" where empty.
std::string almanacText(const std::vector<std::string>& heading, const std::vector<AlmanacTable>& tables);
// The tables one after the other, each with its header line, fields quoted
// where they hold a comma, a quote or a line break; a blank line between tables.
std::string almanacCsv(const std::vector<AlmanacTable>& tables);
// {"place": ..., "tables": {name: [row objects]}}; empty values are null.
std::string almanacJson(const std::string& placeJson, const std::vector<AlmanacTable>& tables);
