/*
 * Finds the catalogue records whose names match the patterns and works out their rows for one
 * moment and place. The matches hold catalogue coordinates and nothing of the moment, so one list
 * serves objectPositionRows for as many moments as a table has.
 */
#include "sky_tool/object_rows.h"

#include <cctype>

#include "astro/calendar.h"
#include "astro/sky_frame.h"
#include "catalogue/catalogue_files.h"
#include "sky/catalogue_places.h"
#include "sky/find.h"

namespace {

std::string lowered(const std::string& text) {
    std::string out = text;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The pattern's matches appended to matches; false when there is none.
bool matchOne(const std::string& pattern, std::vector<CatalogueMatch>& matches) {
    const std::string wanted = lowered(pattern);
    // These hold the last match, not the last record read: a record that does not match does not
    // end a run, while another match in between does.
    std::string lastName, lastConstellation;
    bool any = false;
    scanStarRecords([&](int32_t index, const StarRecord& record) {
        if (!matchPattern(lowered(record.name).c_str(), wanted.c_str())) return true;
        if (lastName == record.name && lastConstellation == record.constellation) return true;
        lastName = record.name;
        lastConstellation = record.constellation;
        matches.push_back({index, record});
        any = true;
        return true;
    });
    return any;
}

}  // namespace

bool matchCatalogue(const std::vector<std::string>& patterns, std::vector<CatalogueMatch>& matches,
                    std::string& error) {
    // Matches are appended pattern by pattern, so an object that two patterns match is listed
    // twice. On false, those of the earlier patterns are still in the vector.
    for (const std::string& pattern : patterns) {
        if (matchOne(pattern, matches)) continue;
        error =
            "--object '" + pattern +
            "': no object of the catalogue has that name (names like M31, Vega, NGC7000; * and ? are wild)";
        return false;
    }
    return true;
}

std::vector<ObjectPositionRow> objectPositionRows(const std::vector<CatalogueMatch>& matches,
                                                  const ReportRequest& r) {
    const DayNumber d = dayNumber(r.moment);
    const double greenwichHours = decimalHours(r.moment.hour, r.moment.minute, r.moment.second);
    // Depends on the model and the moment alone, so one placer serves all the matches.
    const CataloguePlacer placer = cataloguePlacer(r.ephemeris, d);
    std::vector<ObjectPositionRow> rows;
    for (const CatalogueMatch& m : matches) {
        ObjectPositionRow row{m.record.name, {}};
        // Fills the row's right ascension and declination, which the horizon conversion below
        // reads, so this has to come first.
        shownPlace(placer, m.index, m.record.rightAscension, m.record.declination, row.place.raHours,
                   row.place.decDegrees);
        const HorizonPoint h = equatorialToHorizontalBy(
            r.ephemeris, SkyPoint{.raHours = row.place.raHours, .decDegrees = row.place.decDegrees}, r.place,
            d, greenwichHours);
        row.place.altitudeDegrees = h.altitudeDegrees;
        row.place.azimuthDegrees = h.azimuthDegrees;
        rows.push_back(row);
    }
    return rows;
}
