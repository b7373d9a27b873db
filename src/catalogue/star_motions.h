// The proper motions of the catalogue's stars, shipped beside the star file
// in "starmotn" (made by tools/catalogue/make_star_motions.py). The star
// file's records carry no motion; the accurate model moves the stars listed
// here and leaves every other object at its catalogue place.
#pragma once

#include <cstdint>
#include <string>

#include "astro/star_places.h"

// The motion file's name beside the star file.
constexpr const char* kStarMotionFileName = "starmotn";

// The path of the motion file in the folder of the star file at starFile.
std::string starMotionPathBeside(const std::string& starFile);

// Reads the motion file, replacing what was read before. A missing or
// unreadable file, and any line that is not "index motion motion", leave the
// objects concerned at rest. Returns how many motions were read.
int loadStarMotions(const std::string& path);

// The motion of the object at record index (zero when it has none).
StarMotion starMotionOf(int32_t recordIndex);
