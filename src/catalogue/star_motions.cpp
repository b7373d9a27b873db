/*
 * Loads the motion lines into one file-wide vector sorted by record index, which starMotionOf
 * searches by halving. Each load replaces the vector, so a lookup before the first load or after a
 * failed one gives zero motion.
 */
#include "catalogue/star_motions.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/regular_file.h"

namespace {

struct IndexedMotion {
    int32_t index;
    StarMotion motion;
};

std::vector<IndexedMotion> motions;  // sorted by index

constexpr int kLineChars = 128;

}  // namespace

std::string starMotionPathBeside(const std::string& starFile) {
    const size_t slash = starFile.find_last_of('/');
    // The slash is kept: "data/stars" gives "data/starmotn", and a bare "stars" gives "starmotn".
    return (slash == std::string::npos ? std::string() : starFile.substr(0, slash + 1)) + kStarMotionFileName;
}

int loadStarMotions(const std::string& path) {
    motions.clear();
    std::FILE* file = plat::openRegularFile(path.c_str(), "r");
    if (file == nullptr) return 0;
    char line[kLineChars];
    while (std::fgets(line, sizeof line, file)) {
        IndexedMotion m{};
        if (line[0] == '#') continue;
        if (std::sscanf(line, "%d %lf %lf", &m.index, &m.motion.raCosDecMasPerYear,
                        &m.motion.decMasPerYear) == 3)
            motions.push_back(m);
    }
    std::fclose(file);
    // The binary search in starMotionOf depends on this order; the file's lines may come in any.
    std::sort(motions.begin(), motions.end(),
              [](const IndexedMotion& a, const IndexedMotion& b) { return a.index < b.index; });
    return static_cast<int>(motions.size());
}

StarMotion starMotionOf(int32_t recordIndex) {
    const auto found =
        std::lower_bound(motions.begin(), motions.end(), recordIndex,
                         [](const IndexedMotion& m, int32_t index) { return m.index < index; });
    // With 3 and 9 stored, a search for 5 stops at 9, so the index must be compared.
    return found != motions.end() && found->index == recordIndex ? found->motion : StarMotion{};
}
