// Finding a finder chart's centre.
#include "sky_tool/chart_centre.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "astro/body_places.h"
#include "astro/comet_sky_place.h"
#include "astro/coordinates.h"
#include "catalogue/catalogue_files.h"
#include "core/body_id.h"
#include "core/body_names.h"
#include "sky/catalogue_places.h"
#include "sky/find.h"

namespace {

std::string lowered(const std::string& text) {
    std::string out = text;
    // tolower is undefined for negative values, which a plain char can have for bytes above 127,
    // hence the cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The pattern must already be in lower case, since only the name is lowered here. "M31 Andromeda"
// is tried as "m31 andromeda" and then as "m31"; a name without a space is tried whole both times.
bool matches(const std::string& name, const std::string& pattern) {
    const std::string n = lowered(name);
    return matchPattern(n.c_str(), pattern.c_str()) ||
           matchPattern(n.substr(0, n.find(' ')).c_str(), pattern.c_str());
}

bool readPosition(const std::string& text, ChartCentre& c) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    char* end = nullptr;
    const double ra = std::strtod(text.c_str(), &end);
    // The first number must end exactly at the comma: "5.5,-10" passes, "5.5 ,-10" does not.
    if (end != text.c_str() + comma) return false;
    const double dec = std::strtod(text.c_str() + comma + 1, &end);
    // The ranges are tested as "not inside", so that a NaN, for which every comparison is false,
    // is refused too. `c` is written only after this.
    if (*end != '\0' || !(ra >= 0 && ra <= 24) || !(dec >= -90 && dec <= 90)) return false;
    c.raHours = ra;
    c.decDeg = dec;
    return true;
}

// The first match wins, comets before bodies, so a wide pattern such as "*" gives the first comet
// in the list. The Earth is passed over, being where the observer stands.
bool findBodyOrComet(const std::string& pattern, const CentreSky& sky, ChartCentre& c) {
    const DayNumber d = sky.dayNumber;
    const EphemerisModel model = sky.model;
    const GeoPlace& observer = sky.observer;
    for (const CometRecord* comet = sky.comets; comet; comet = comet->next) {
        if (!matches(comet->name, pattern)) continue;
        const CometSkyPlace place = cometSkyPlace(model, d, *comet, observer);
        c.raHours = place.raHours;
        c.decDeg = place.decDegrees;
        c.name = comet->name;
        return true;
    }
    for (int body = 0; body < kBodyCount; ++body) {
        if (body == Earth || !matches(fullBodyName(body), pattern)) continue;
        const BodySkyPlace place = bodySkyPlace(model, body, d, observer);
        c.raHours = place.raHours;
        c.decDeg = place.decDegrees;
        c.name = fullBodyName(body);
        return true;
    }
    return false;
}

}  // namespace

bool findChartCentre(const std::string& text, const CentreSky& sky, ChartCentre& c, std::string& error) {
    // A text that is not a position, even one with a comma, goes on to be tried as a name.
    if (readPosition(text, c)) return true;
    const std::string pattern = lowered(text);
    if (findBodyOrComet(pattern, sky, c)) return true;
    bool found = false;
    const CataloguePlacer placer = cataloguePlacer(sky.model, sky.dayNumber);
    scanStarRecords([&](int32_t index, const StarRecord& record) {
        // True passes on to the next record and false ends the scan, so the first match in file
        // order is kept.
        if (!matches(record.name, pattern)) return true;
        shownPlace(placer, index, record.rightAscension, record.declination, c.raHours, c.decDeg);
        c.name = record.name;
        found = true;
        return false;
    });
    if (!found)
        error = "--center '" + text +
                "': no comet, body or catalogue object of that name; give a name (M31, Vega, Mars) or RA,DEC "
                "in hours and degrees";
    return found;
}
