// The per-user data directory: where it is, and making and seeding it.
#include "shell/user_data_directory.h"

#include <filesystem>
#include <system_error>

#include "devices/text_output.h"
#include "platform/printable_text.h"
#include "platform/process.h"
#include "shell/shipped_data.h"

namespace fs = std::filesystem;

namespace {

// The shipped data directory relative to the directory of the installed
// program; the build sets it from its install layout.
#ifndef CELOVINE_DATA_FROM_BINARY
#define CELOVINE_DATA_FROM_BINARY "../share/celovine"
#endif
// The build tree's folder of programs and the repository's data folder: a
// program run from where the build made it takes the repository's data as
// its shipped data. Empty when the build does not say.
#ifndef CELOVINE_BUILD_PROGRAM_DIR
#define CELOVINE_BUILD_PROGRAM_DIR ""
#endif
#ifndef CELOVINE_REPOSITORY_DATA
#define CELOVINE_REPOSITORY_DATA ""
#endif
constexpr const char* kBuiltPrograms[] = {"celovine", "celovine-sky"};

constexpr const char* kCatalogueName = "starfile";
constexpr const char* kSubdirectory = "celovine";

std::string withSeparator(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

bool holdsCatalogue(const fs::path& directory) {
    std::error_code error;
    return fs::is_regular_file(directory / kCatalogueName, error);
}

// The program's own file, through the kernel's link to it; empty when unknown.
fs::path runningProgram() {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : program;
}

std::string environmentValue(const char* name) {
    const char* value = plat::process::getEnv(name);
    return value != nullptr ? value : "";
}

// Copies each shipped file that the user directory lacks.
bool seed(const fs::path& from, const fs::path& to, std::string& failure) {
    std::error_code error;
    for (const char* name : kShippedDataFiles) {
        const fs::path source = from / name;
        if (!fs::is_regular_file(source, error)) continue;
        const fs::path target = to / name;
        if (fs::exists(target, error)) continue;
        // Copied under a passing name and renamed when whole, so that a copy
        // cut short (a full disk) never stands as a damaged data file.
        // What stands at the passing name (a copy cut short, or a link) is
        // removed first, never written through.
        fs::path partial = target;
        partial += ".part";
        fs::remove(partial, error);
        if (!error) fs::copy_file(source, partial, error);
        if (!error) fs::rename(partial, target, error);
        if (error) {
            failure = target.string() + ": " + error.message();
            std::error_code ignored;
            fs::remove(partial, ignored);
            return false;
        }
    }
    return true;
}

// The program as the build made it, in the build tree (not a copy elsewhere,
// not a test program beside it).
bool runFromBuildTree(const fs::path& program) {
    const fs::path buildDirectory = CELOVINE_BUILD_PROGRAM_DIR;
    if (buildDirectory.empty() || program.parent_path() != buildDirectory.lexically_normal()) return false;
    for (const char* name : kBuiltPrograms)
        if (program.filename() == name) return true;
    return false;
}

}  // namespace

UserDataPlaces userDataPlaces() {
    UserDataPlaces places;
    const fs::path program = runningProgram();
    if (!program.empty()) {
        const fs::path shipped = (program.parent_path() / CELOVINE_DATA_FROM_BINARY).lexically_normal();
        if (holdsCatalogue(shipped)) {
            places.installedData = withSeparator(shipped.string());
        } else if (runFromBuildTree(program) && holdsCatalogue(CELOVINE_REPOSITORY_DATA)) {
            places.installedData = withSeparator(CELOVINE_REPOSITORY_DATA);
        }
    }
    places.xdgDataHome = environmentValue("XDG_DATA_HOME");
    places.home = environmentValue("HOME");
    return places;
}

std::string userDataDirectoryPath(const UserDataPlaces& places) {
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules ask.
    if (!places.xdgDataHome.empty() && places.xdgDataHome.front() == '/')
        return withSeparator((fs::path(places.xdgDataHome) / kSubdirectory).lexically_normal().string());
    if (!places.home.empty() && places.home.front() == '/')
        return withSeparator(
            (fs::path(places.home) / ".local" / "share" / kSubdirectory).lexically_normal().string());
    return "";
}

PreparedUserData prepareUserDataDirectory(const UserDataPlaces& places, const std::string& currentDirectory) {
    if (places.installedData.empty() || holdsCatalogue(currentDirectory)) return {};
    const std::string path = userDataDirectoryPath(places);
    if (path.empty()) return {};
    std::error_code error;
    std::string failure;
    // Folders are made only below one that exists: a HOME that names no
    // folder makes nothing under a made-up path. A data home of its own may
    // be made, as the XDG rules ask, but only in a folder that exists.
    const bool ownDataHome = !places.xdgDataHome.empty() && places.xdgDataHome.front() == '/';
    const fs::path base = ownDataHome ? fs::path(places.xdgDataHome) : fs::path(places.home);
    const fs::path mustExist = ownDataHome ? base.lexically_normal().parent_path() : base;
    if (!fs::is_directory(mustExist, error)) {
        printStandardError("Cannot prepare the data directory %s: %s is not a folder\n",
                           plat::printableText(path, plat::kShownSettingBytes).c_str(),
                           plat::printableText(mustExist.string(), plat::kShownSettingBytes).c_str());
        return {"", true};
    }
    fs::create_directories(path, error);
    if (error)
        failure = path + ": " + error.message();
    else if (!fs::is_directory(path, error))
        failure = path + ": not a directory";
    else
        seed(places.installedData, path, failure);
    if (failure.empty()) return {path, false};
    printStandardError("Cannot prepare the data directory %s\n",
                       plat::printableText(failure, plat::kShownSettingBytes).c_str());
    return {"", true};
}
