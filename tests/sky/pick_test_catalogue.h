// Small crafted catalogue files for the pick mode and find tests: records
// written in the catalogue file's layout into a temporary folder and
// loaded as the program loads its catalogue.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/catalogue_files.h"
#include "test_catalogue.h"

namespace {

struct TestStar {
    float raHours, decDeg;
    const char* constellation;
    const char* name;
    float magnitude;
    const char* typeCode;
    const char* spectralType;
};

inline void putFloat(uint8_t* at, float value) {
    std::memcpy(at, &value, 4);  // the test hosts are little-endian, as the file is
}

inline void putText(uint8_t* at, const char* text, size_t size) {
    const size_t length = std::strlen(text);
    std::memcpy(at, text, length < size ? length : size);
}

// Writes the records to a fresh file and returns its path.
inline std::string writeStarFile(const std::vector<TestStar>& stars) {
    const std::string dir =
        std::filesystem::temp_directory_path() / ("celovine_pick_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/starfile";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    uint8_t header[4];
    putFloat(header, 6.0f);
    std::fwrite(header, 1, 4, f);
    for (const TestStar& s : stars) {
        uint8_t r[kStarRecordBytes] = {};
        putFloat(r + 2, s.raHours);
        putFloat(r + 6, s.decDeg);
        putText(r + 10, s.constellation, 17);
        putText(r + 27, s.name, 21);
        putFloat(r + 48, s.magnitude);
        putText(r + 52, s.typeCode, 3);
        putText(r + 55, s.spectralType, 3);
        std::fwrite(r, 1, sizeof r, f);
    }
    std::fclose(f);
    return path;
}

// Loads the records as the catalogue (no comets); every object gets kind 12.
inline void loadTestCatalogue(const std::vector<TestStar>& stars) {
    const std::string path = writeStarFile(stars);
    loadCatalogue(testCatalogue(), path + ".no_comets", path, true, kNoMagnitudeLimit, 32767);
    for (CatalogueObject* o = testCatalogue().list.next; o; o = o->next) o->kind = kKindMedium;
}

// Removes the file and its folder: the folders of earlier runs piled up in
// the temporary folder, one for each process.
inline void removeTestCatalogue() {
    const std::filesystem::path folder = std::filesystem::path(starFilePath()).parent_path();
    std::filesystem::remove(starFilePath());
    std::error_code ignored;
    if (folder.filename().string().rfind("celovine_pick_", 0) == 0) std::filesystem::remove(folder, ignored);
}

}  // namespace
