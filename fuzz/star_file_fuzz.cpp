// Feeds arbitrary bytes to the catalogue loader as a star file, then reads
// records back by number and by scanning. A header the loader would refuse
// (ending the program) is replaced by an accepted one, so every input reaches
// the record reading.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "catalogue/catalogue_files.h"

namespace {

std::string scratchPath() {
    return "/tmp/celovine_star_fuzz_" + std::to_string(getpid());
}

bool acceptedRevision(const uint8_t* data, size_t size) {
    if (size < 4) return false;
    float revision = 0;
    std::memcpy(&revision, data, 4);
    return std::isfinite(revision) && double(revision) >= kOldestStarFileRevision &&
           double(revision) <= kNewestStarFileRevision;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = scratchPath();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return 0;
    if (!acceptedRevision(data, size)) {
        const float revision = 5.3f;
        std::fwrite(&revision, 4, 1, file);
        if (size >= 4) {
            data += 4;
            size -= 4;
        }
    }
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    const double limit = size > 0 && data[0] % 2 ? 3.0 : kNoMagnitudeLimit;
    Catalogue catalogue;
    loadCatalogue(catalogue, "/nonexistent/cometfil", path, true, limit, 32767);
    for (const CatalogueObject* o = catalogue.list.next; o != nullptr; o = o->next) {
        if (!(o->rightAscension >= 0 && o->rightAscension <= 24 && std::abs(o->declination) <= 90))
            __builtin_trap();
        StarRecord record;
        if (readStarRecord(o->index, record) != 0) __builtin_trap();
        if (std::strlen(record.name) > 21 || std::strlen(record.constellation) > 17) __builtin_trap();
        objectTypeName(record.typeCode);
    }
    int32_t scanned = 0;
    scanStarRecords([&](int32_t, const StarRecord&) { return ++scanned < 1000; });
    clearCatalogue(catalogue);
    std::remove(path.c_str());
    return 0;
}
