// The rise-and-set columns of the CSV and JSON tables for each kind of day.
#include "sky_tool/table_columns.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Turns a cell into text so one string comparison serves numbers, flags, words and blanks;
// std::to_string writes six decimals, hence "390.000000".
std::string shown(const TableCell& cell) {
    if (const double* v = std::get_if<double>(&cell)) return std::to_string(*v);
    if (const bool* b = std::get_if<bool>(&cell)) return *b ? "yes" : "no";
    if (const char* const* s = std::get_if<const char*>(&cell)) return *s;
    // Keeps a cell without a value distinct from zero, which reads "0.000000".
    return "empty";
}

TEST(TableColumns, RiseSetCellsForEachKindOfDay) {
    struct Case {
        const char* label;
        DailyRiseSet day;
        const char* rise;
        const char* upNow;
        const char* minutesUp;
        const char* event;
    };
    // Each day gives its kind, rise and set hours, up-now mark and hours up: 6.5 becomes 390
    // minutes, 11.5 becomes 690. A mark of -1 leaves the cell empty on a crossing day, but "never
    // sets" expects "yes" and 1440 despite its -1 and 0, because the kind decides there.
    const Case cases[] = {
        {"crosses, up",
         {RiseSetKind::Crosses, 6.5, 18, 1, 11.5},
         "390.000000",
         "yes",
         "690.000000",
         "rises_and_sets"},
        {"crosses, down",
         {RiseSetKind::Crosses, 6.5, 18, 0, 11.5},
         "390.000000",
         "no",
         "690.000000",
         "rises_and_sets"},
        {"rise equals set",
         {RiseSetKind::Crosses, 12, 12, -1, 0},
         "720.000000",
         "empty",
         "0.000000",
         "rises_and_sets"},
        {"never sets", {RiseSetKind::NeverSets, 0, 0, -1, 0}, "empty", "yes", "1440.000000", "never_sets"},
        {"never rises", {RiseSetKind::NeverRises, 0, 0, -1, 0}, "empty", "no", "0.000000", "never_rises"},
    };
    for (const Case& c : cases) {
        const RiseSetRow row{Mars, 90, 1.5, c.day};
        const auto& columns = kRiseSetColumns;
        // Cells are picked by position, so this name check catches a column inserted ahead of the
        // rise time.
        EXPECT_EQ(std::string(columns[3].name), "rise_local_minutes");
        EXPECT_EQ(shown(columns[3].cell(row)), c.rise) << c.label;
        EXPECT_EQ(shown(columns[5].cell(row)), c.upNow) << c.label;
        EXPECT_EQ(shown(columns[6].cell(row)), c.minutesUp) << c.label;
        EXPECT_EQ(shown(columns[7].cell(row)), c.event) << c.label;
        EXPECT_EQ(shown(columns[0].cell(row)), "Mars") << c.label;
    }
}

}  // namespace
