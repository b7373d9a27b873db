// Names of the catalogue's object type codes, for the information box.
#include <cstring>

#include "catalogue/catalogue_files.h"

namespace {

struct ObjectType {
    const char* code;
    const char* name;
};

// In the order the codes are matched.
constexpr ObjectType kObjectTypes[] = {
    {"SS", "Star"},
    {"GP", "Sphereical Galaxy"},
    {"SD", "Double Star"},
    {"ND", "Diffused Nebula"},
    {"CG", "Globular Cluster"},
    {"SV", "Variable Star"},
    {"CO", "Open Cluster"},
    {"GS", "Spiral Galaxy"},
    {"NP", "Planetary Nebula"},
    {"SB", "Binary Star"},
    {"GC", "Galactic Cluster"},
    {"GE", "Eliptical Cluster"},
    {"GI", "Irregular Cluster"},
    {"GY", "Yound Galaxy"},
    {"BS", "Barred Spiral"},
    {"EX", "Exploding Galaxy"},
    {"QS", "Quasar"},
    {"N", "Nova"},
    {"SN", "Super Nova Remnant"},
};

}  // namespace

// The whole code must match, so "SSx" or "S" name nothing and come back as they are.
const char* objectTypeName(const char* code) {
    for (const ObjectType& type : kObjectTypes) {
        if (std::strcmp(code, type.code) == 0) return type.name;
    }
    return code;
}
