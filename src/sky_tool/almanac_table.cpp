/*
 * Turns tables of text cells into three output forms, each gathered in one string and returned.
 * The text form measures the cells first and then pads each line to those widths, the CSV form
 * writes line by line with quoting, and the JSON form builds a document and dumps it at the end.
 * The tables keep an empty cell empty, and each form shows it in its own way: a dash in text,
 * nothing between the commas in CSV, null in JSON.
 */
#include "sky_tool/almanac_table.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace {

constexpr const char* kEmptyMark = "-";

std::string cellText(const std::string& cell) {
    return cell.empty() ? kEmptyMark : cell;
}

// The columns a text takes on a terminal: its UTF-8 characters.
std::size_t widthOf(const std::string& text) {
    std::size_t width = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so "é", two bytes,
    // counts as one.
    for (char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return width;
}

std::string textTable(const AlmanacTable& table) {
    std::vector<std::size_t> widths;
    for (const std::string& column : table.columns) widths.push_back(widthOf(column));
    // The dash counts as the width of an empty cell, and cells beyond the last column are left out
    // of the text.
    for (const auto& row : table.rows)
        for (std::size_t i = 0; i < row.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], widthOf(cellText(row[i])));
    auto line = [&](const std::vector<std::string>& cells, bool heading) {
        std::string out;
        for (std::size_t i = 0; i < widths.size(); ++i) {
            const std::string text = i < cells.size() ? (heading ? cells[i] : cellText(cells[i])) : "";
            out += text;
            // The column is at least as wide as the text, so the unsigned subtraction cannot wrap.
            // In a column of width 4, "Az" gets 4 - 2 + 2 = 4 spaces.
            if (i + 1 < widths.size()) out += std::string(widths[i] - widthOf(text) + 2, ' ');
        }
        while (!out.empty() && out.back() == ' ') out.pop_back();
        return out + "\n";
    };
    std::string out = line(table.columns, true);
    for (const auto& row : table.rows) out += line(row, false);
    return out;
}

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    // A quote inside the field is doubled, so 5" lens becomes "5"" lens".
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string csvLine(const std::vector<std::string>& cells) {
    std::string out;
    for (std::size_t i = 0; i < cells.size(); ++i) out += (i ? "," : "") + csvField(cells[i]);
    return out + "\n";
}

nlohmann::json jsonValue(const std::string& cell, bool numeric) {
    if (cell.empty()) return nullptr;
    if (numeric) return std::strtod(cell.c_str(), nullptr);
    return cell;
}

}  // namespace

std::string almanacText(const std::vector<std::string>& heading, const std::vector<AlmanacTable>& tables) {
    std::string out;
    for (const std::string& line : heading) out += line + "\n";
    for (const AlmanacTable& table : tables) out += "\n" + textTable(table);
    return out;
}

std::string almanacCsv(const std::vector<AlmanacTable>& tables) {
    std::string out;
    for (const AlmanacTable& table : tables) {
        if (!out.empty()) out += "\n";
        std::vector<std::string> header = {"table"};
        header.insert(header.end(), table.columns.begin(), table.columns.end());
        out += csvLine(header);
        for (const auto& row : table.rows) {
            std::vector<std::string> cells = {table.name};
            cells.insert(cells.end(), row.begin(), row.end());
            out += csvLine(cells);
        }
    }
    return out;
}

std::string almanacJson(const std::string& placeJson, const std::vector<AlmanacTable>& tables) {
    nlohmann::json doc = nlohmann::json::object();
    doc["place"] = nlohmann::json::parse(placeJson, nullptr, false);
    nlohmann::json all = nlohmann::json::object();
    for (const AlmanacTable& table : tables) {
        nlohmann::json rows = nlohmann::json::array();
        for (const auto& row : table.rows) {
            nlohmann::json item = nlohmann::json::object();
            // A column past the end of `numeric` is written as text.
            for (std::size_t i = 0; i < row.size() && i < table.columns.size(); ++i)
                item[table.columns[i]] = jsonValue(row[i], i < table.numeric.size() && table.numeric[i]);
            rows.push_back(item);
        }
        all[table.name] = rows;
    }
    doc["tables"] = all;
    return doc.dump(2) + "\n";
}
