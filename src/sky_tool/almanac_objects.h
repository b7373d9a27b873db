// The catalogue objects the almanac looks at: the bright Messier objects for
// tonight's plan, any object named with --object, and the first-magnitude
// stars the Moon passes, read from the program's star catalogue (J2000).
#pragma once

#include <string>
#include <vector>

struct CatalogueTarget {
    std::string name;
    std::string type;  // the catalogue's type code (SS, CG, GS...)
    double raJ2000Hours = 0;
    double decJ2000Degrees = 0;
    double magnitude = 0;
};

// Deep-sky objects of the Messier list at least this bright go into tonight's plan.
constexpr double kBrightDeepSkyMagnitude = 6.0;
// Stars at least this bright are the "first-magnitude" ones the Moon passes.
constexpr double kFirstMagnitudeLimit = 1.5;

// Every record of the catalogue file; false with the reason when it cannot be read.
bool readCatalogueTargets(const std::string& starFile, std::vector<CatalogueTarget>& all, std::string& error);

std::vector<CatalogueTarget> brightMessierObjects(const std::vector<CatalogueTarget>& all);
std::vector<CatalogueTarget> firstMagnitudeStars(const std::vector<CatalogueTarget>& all);

// An object by name, ignoring case and spaces: the whole catalogue name
// ("M31 Andromeda"), its first word ("M31", "NGC7000") or a star's name ("Vega").
const CatalogueTarget* findTarget(const std::vector<CatalogueTarget>& all, const std::string& name);
