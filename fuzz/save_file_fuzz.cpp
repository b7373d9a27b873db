// Feeds arbitrary text to the silent restore as a menu save file. Forty line
// ends are added after the input, so every input reaches the last value
// instead of the outdated-format end of the program; afterwards no real
// setting may be NaN or infinite.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/settings.h"
#include "menus/save_file.h"
#include "shell/data_directory.h"

namespace {

Settings settings;  // the record each input is read onto

std::string saveFolder;  // this process's folder, removed when the fuzzer ends

void removeSaveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(saveFolder, ignored);
}

bool settingsFinite() {
    const Settings& s = settings;
    const double reals[] = {s.longitude,           s.latitude,
                            s.viewDirection,       s.zenithViewAngle,
                            s.magnitudeCutoffs[0], s.magnitudeCutoffs[1],
                            s.magnitudeCutoffs[2]};
    for (double value : reals)
        if (!std::isfinite(value)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string directory = "/tmp/celovine_save_fuzz_" + std::to_string(getpid()) + "/";
    static const bool made = [] {
        saveFolder = directory;
        std::atexit(removeSaveFolder);
        std::error_code error;
        std::filesystem::create_directories(directory, error);
        return !error;
    }();
    if (!made) return 0;
    // The save file lies in the save folder: set, so that nothing is written
    // into the folder the fuzzer runs in.
    SaveFileName name{directory};
    std::FILE* file = std::fopen(saveFilePath(name).c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(data, 1, size, file);
    for (int i = 0; i < 40; ++i) std::fputc('\n', file);
    std::fclose(file);
    settings = Settings{};
    restoreMenu(settings, name, 1);
    if (!settingsFinite()) __builtin_trap();
    return 0;
}
