/*
 * Reads the star catalogue's fixed-size records into CatalogueTargets and picks objects from that
 * list. brightMessierObjects and firstMagnitudeStars return copies, whereas findTarget returns a
 * pointer into the caller's vector, which must not grow or go away while the pointer is in use.
 */
#include "sky_tool/almanac_objects.h"

#include <cctype>
#include <cstdio>
#include <memory>

#include "catalogue/catalogue_files.h"

namespace {

std::string folded(const std::string& text) {
    std::string out;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string firstWord(const std::string& name) {
    return name.substr(0, name.find(' '));
}

bool isMessier(const std::string& name) {
    // The digit after the M tells "M31" from a name such as "Mira".
    return name.size() > 1 && name[0] == 'M' && std::isdigit(static_cast<unsigned char>(name[1]));
}

bool isStar(const CatalogueTarget& t) {
    return t.type == "SS" || t.type == "SV";
}

}  // namespace

bool readCatalogueTargets(const std::string& starFile, std::vector<CatalogueTarget>& all,
                          std::string& error) {
    // Closes the file on each way out; a null pointer is not passed to fclose.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(starFile.c_str(), "rb"),
                                                               std::fclose);
    if (!file) {
        error = "cannot read the star catalogue '" + starFile + "'; name its folder with --data DIR";
        return false;
    }
    uint8_t bytes[kStarRecordBytes];
    // The header is read into the record buffer and skipped, so it must not be longer than a
    // record.
    if (std::fread(bytes, 1, kStarFileHeaderBytes, file.get()) != kStarFileHeaderBytes) {
        error = "the star catalogue '" + starFile + "' is empty";
        return false;
    }
    // Records are appended to what the vector already holds. A tail shorter than a record ends the
    // loop and is not decoded.
    while (std::fread(bytes, 1, sizeof bytes, file.get()) == sizeof bytes) {
        const StarRecord r = decodeStarRecord(bytes);
        all.push_back({r.name, r.typeCode, r.rightAscension, r.declination, r.magnitude});
    }
    return true;
}

std::vector<CatalogueTarget> brightMessierObjects(const std::vector<CatalogueTarget>& all) {
    std::vector<CatalogueTarget> bright;
    // Magnitudes fall as brightness rises, so 5.8 passes the limit of 6.0 and 6.2 does not.
    for (const CatalogueTarget& t : all)
        if (isMessier(t.name) && !isStar(t) && t.magnitude <= kBrightDeepSkyMagnitude) bright.push_back(t);
    return bright;
}

std::vector<CatalogueTarget> firstMagnitudeStars(const std::vector<CatalogueTarget>& all) {
    std::vector<CatalogueTarget> stars;
    for (const CatalogueTarget& t : all)
        if (isStar(t) && t.magnitude <= kFirstMagnitudeLimit) stars.push_back(t);
    return stars;
}

const CatalogueTarget* findTarget(const std::vector<CatalogueTarget>& all, const std::string& name) {
    const std::string wanted = folded(name);
    // Whole names are tried across the list before first words, so an exact name wins over an
    // earlier record that shares only its first word. The first word is cut before folding, which
    // removes the spaces that mark its end.
    for (const CatalogueTarget& t : all)
        if (folded(t.name) == wanted) return &t;
    for (const CatalogueTarget& t : all)
        if (folded(firstWord(t.name)) == wanted) return &t;
    return nullptr;
}
