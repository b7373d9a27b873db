// Gathering a sky chart's objects.
#include "sky_tool/chart_objects.h"

#include <cctype>
#include <cstring>

#include "astro/body_places.h"
#include "astro/comet_sky_place.h"
#include "astro/comets.h"
#include "astro/coordinates.h"
#include "catalogue/catalogue_files.h"
#include "core/body_id.h"
#include "core/body_names.h"
#include "sky/catalogue_places.h"

namespace {

// Builds one flat list of what a chart may draw, in three stages that append to the same vector:
// catalogue objects, bodies, comets. Catalogue entries are matched by index with records read
// again from the catalogue file, which supply name, type and spectral class; the name is then
// shortened to the label. Stages apply their own switches and magnitude limits, but whether an
// object falls inside the view is not tested here. Places and unit directions are both stored, so
// projecting needs no further conversion.
struct GreekLetter {
    const char* abbreviation;
    const char* letter;
};
// No abbreviation is the beginning of another, so the order of the rows does not affect the match.
constexpr GreekLetter kGreekLetters[] = {
    {"Alp", "α"}, {"Bet", "β"}, {"Gam", "γ"}, {"Del", "δ"}, {"Eps", "ε"}, {"Zet", "ζ"},
    {"Eta", "η"}, {"The", "θ"}, {"Iot", "ι"}, {"Kap", "κ"}, {"Lam", "λ"}, {"Mu", "μ"},
    {"Nu", "ν"},  {"Xi", "ξ"},  {"Omi", "ο"}, {"Pi", "π"},  {"Rho", "ρ"}, {"Sig", "σ"},
    {"Tau", "τ"}, {"Ups", "υ"}, {"Phi", "φ"}, {"Chi", "χ"}, {"Psi", "ψ"}, {"Ome", "ω"},
};

std::string firstWord(const std::string& name) {
    // Without a space find gives npos, and substr then returns the whole name.
    return name.substr(0, name.find(' '));
}

// "Alp", "Alp1", "Mu2": the letter, with its digit.
const char* greekLetter(const std::string& word, std::string& digit) {
    for (const GreekLetter& g : kGreekLetters) {
        const size_t n = std::strlen(g.abbreviation);
        if (word.compare(0, n, g.abbreviation) != 0) continue;
        // What follows the abbreviation must be nothing or one digit: "Alp1" leaves "1" and
        // matches, "Alphard" leaves "hard" and does not. A failed match can leave such a rest in
        // digit, so it counts only when a letter is returned.
        digit = word.substr(n);
        if (digit.empty() || (digit.size() == 1 && std::isdigit(static_cast<unsigned char>(digit[0]))))
            return g.letter;
    }
    return nullptr;
}

bool startsWithDigit(const std::string& s) {
    // The cast matters because isdigit is undefined for negative values, which the bytes of a
    // non-ASCII name may be where char is signed.
    return !s.empty() && std::isdigit(static_cast<unsigned char>(s[0]));
}

DeepSkyKind deepSkyKind(const char* typeCode) {
    const std::string t = typeCode;
    if (t == "CO") return DeepSkyKind::OpenCluster;
    if (t == "CG") return DeepSkyKind::GlobularCluster;
    if (t == "NP") return DeepSkyKind::PlanetaryNebula;
    if (t == "ND" || t == "SN") return DeepSkyKind::Nebula;
    if (!t.empty() && (t[0] == 'G' || t[0] == 'B')) return DeepSkyKind::Galaxy;
    return DeepSkyKind::Other;
}

bool isStarType(const char* typeCode) {
    return typeCode[0] == 'S';
}

// Every record of the catalogue file by its number.
std::vector<StarRecord> catalogueRecords() {
    std::vector<StarRecord> records;
    scanStarRecords([&](int32_t index, const StarRecord& record) {
        if (index >= 0) {
            // The vector grows to the highest number met: record 5 in an empty vector makes six
            // entries. Numbers that never come keep value-initialised records.
            if (records.size() <= size_t(index)) records.resize(index + 1);
            records[index] = record;
        }
        return true;
    });
    return records;
}

ChartObject catalogueObject(const CatalogueObject& o, const StarRecord* record,
                            const CataloguePlacer& placer) {
    ChartObject c;
    // Fills raHours and decDeg by reference, so it must come before the direction is computed from
    // them.
    shownPlace(placer, o.index, o.rightAscension, o.declination, c.raHours, c.decDeg);
    c.direction = equatorialDirection(SkyPoint{.raHours = c.raHours, .decDegrees = c.decDeg});
    c.magnitude = o.magnitude;
    // Without a record the object stays a nameless, unlabelled star, with its place and magnitude.
    if (record == nullptr) return c;
    c.name = record->name;
    c.kind = isStarType(record->typeCode) ? ChartObjectKind::Star : ChartObjectKind::DeepSky;
    // Set for stars too, so it has a meaning only when kind is DeepSky.
    c.deepSky = deepSkyKind(record->typeCode);
    c.spectralClass = record->spectralType[0];
    c.label = chartLabelOf(c.name, c.kind == ChartObjectKind::DeepSky, c.properName);
    // The digit test tells "M31 Andromeda" from other names in M. It needs kind and name, set
    // above.
    c.messier = c.kind == ChartObjectKind::DeepSky && c.name.size() > 1 && c.name[0] == 'M' &&
                std::isdigit(static_cast<unsigned char>(c.name[1]));
    return c;
}

void gatherCatalogue(const ChartObjectRequest& r, std::vector<ChartObject>& out) {
    const std::vector<StarRecord> records = catalogueRecords();
    const CataloguePlacer placer = cataloguePlacer(r.model, r.dayNumber);
    // The walk begins after the list's own head, which is not an object; a null catalogue gives no
    // objects.
    for (const CatalogueObject* o = r.catalogue ? r.catalogue->list.next : nullptr; o; o = o->next) {
        // A negative index becomes a huge size_t and fails the comparison, so it gets no record
        // rather than a read before the vector.
        const StarRecord* record = size_t(o->index) < records.size() ? &records[o->index] : nullptr;
        ChartObject c = catalogueObject(*o, record, placer);
        const bool deepSky = c.kind == ChartObjectKind::DeepSky;
        // With a limit of 9, a galaxy of magnitude 9.5 is dropped unless it is a Messier object.
        // Stars are held to faintestStar instead.
        if (deepSky ? c.magnitude > r.faintestDeepSky && !c.messier : c.magnitude > r.faintestStar) continue;
        if (!deepSky && !r.showStars) continue;
        out.push_back(std::move(c));
    }
}

void gatherBodies(const ChartObjectRequest& r, std::vector<ChartObject>& out) {
    const GeoPlace& observer = r.place;
    const BodySkyPlace sun = bodySkyPlace(r.model, Sun, r.dayNumber, observer);
    for (int body = 0; body < kBodyCount; ++body) {
        // A null showBody shows all bodies but the Earth; otherwise only a switch of exactly 1
        // does, and the array is indexed by body number.
        if (body == Earth || (r.showBody && r.showBody[body] != 1)) continue;
        const BodySkyPlace place = bodySkyPlace(r.model, body, r.dayNumber, observer);
        ChartObject c;
        c.kind = ChartObjectKind::Body;
        c.body = body;
        c.raHours = place.raHours;
        c.decDeg = place.decDegrees;
        c.direction = equatorialDirection(SkyPoint{.raHours = c.raHours, .decDegrees = c.decDeg});
        // Kept for the drawing only: no magnitude limit applies to bodies.
        c.magnitude = bodyMagnitudeBy(r.model, body, r.dayNumber, observer);
        c.name = c.label = fullBodyName(body);
        c.properName = true;
        c.phaseDeg = place.phaseDegrees;
        c.sunRaHours = sun.raHours;
        c.sunDecDeg = sun.decDegrees;
        out.push_back(std::move(c));
    }
}

void gatherComets(const ChartObjectRequest& r, std::vector<ChartObject>& out) {
    if (!r.showComets) return;
    const GeoPlace& observer = r.place;
    const BodySkyPlace sun = bodySkyPlace(r.model, Sun, r.dayNumber, observer);
    for (const CometRecord* comet = r.catalogue ? r.catalogue->comets : nullptr; comet; comet = comet->next) {
        const CometSkyPlace place = cometSkyPlace(r.model, r.dayNumber, *comet, observer);
        ChartObject c;
        c.kind = ChartObjectKind::Comet;
        c.sunRaHours = sun.raHours;
        c.sunDecDeg = sun.decDegrees;
        c.raHours = place.raHours;
        c.decDeg = place.decDegrees;
        c.direction = equatorialDirection(SkyPoint{.raHours = c.raHours, .decDegrees = c.decDeg});
        c.name = c.label = comet->name;
        c.magnitude = cometMagnitudeBy(r.model, r.dayNumber, *comet, observer);
        // Written as a negation so that a magnitude that is not a number is dropped as well.
        if (!(c.magnitude <= r.faintestComet)) continue;
        out.push_back(std::move(c));
    }
}

}  // namespace

std::string chartLabelOf(const std::string& name, bool deepSky, bool& properName) {
    // Reset first, so that the early returns below leave it false.
    properName = false;
    const std::string first = firstWord(name);
    if (deepSky) return first;
    if (first.rfind("HD", 0) == 0 || first.rfind("HIP", 0) == 0 || first.empty()) return "";
    std::string digit;
    // The letter needs a second word after it: "Mu2 Sco" becomes "μ2", while a name that is just
    // "Eta" goes on to be a proper name.
    if (const char* letter = greekLetter(first, digit); letter && first.size() != name.size())
        return letter + digit;
    if (startsWithDigit(first)) return first;
    properName = true;
    return name;
}

std::vector<ChartObject> gatherChartObjects(const ChartObjectRequest& request) {
    std::vector<ChartObject> objects;
    // With a null catalogue this stage and the comets add nothing, and only the bodies are
    // returned.
    gatherCatalogue(request, objects);
    gatherBodies(request, objects);
    gatherComets(request, objects);
    return objects;
}
