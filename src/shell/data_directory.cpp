// findDataDirectory and the data file paths.
#include "shell/data_directory.h"

#include <cstring>

#include "catalogue/loader_screen.h"
#include "devices/console.h"
#include "devices/text_output.h"
#include "platform/process.h"
#include "shell/user_data_directory.h"

namespace {

constexpr const char* kVariable = "CELOVINE";
constexpr char kSeparator = '/';

// The value of the first entry named exactly CELOVINE; null when none.
const char* findVariable(char** environment) {
    const size_t nameLength = std::strlen(kVariable);
    for (char** entry = environment; entry != nullptr && *entry != nullptr; ++entry)
        if (std::strncmp(*entry, kVariable, nameLength) == 0 && (*entry)[nameLength] == '=')
            return *entry + nameLength + 1;
    return nullptr;
}

// True when the program is now in the folder.
bool enterDirectory(const std::string& path) {
    // The root keeps its one separator; other paths lose the final one.
    const std::string directory = path.size() > 1 ? path.substr(0, path.size() - 1) : path;
    std::string errorText;
    if (plat::process::changeDirectory(directory.c_str(), errorText)) return true;
    printStandardError("Directory Error: %s\n", errorText.c_str());
    writeStandardError("check your CELOVINE environment variable\n");
    writeStandardError("Press Return to continue CELOVINE\n");
    waitKeyOrButton();
    return false;
}

}  // namespace

void findDataDirectory(char** environment, std::string& path) {
    const char* value = findVariable(environment);
    // An empty value names no directory: the current one is used.
    const bool named = value != nullptr && *value != '\0';
    path = named ? value : plat::process::currentDirectory();
    if (path.empty() || path.back() != kSeparator) path += kSeparator;
    if (named) {
        // A relative name leads from the folder the program was in; once the
        // program is inside that folder the same name would lead further
        // down, so the data files are then named from the current folder.
        if (enterDirectory(path) && path.front() != kSeparator) path = std::string(".") + kSeparator;
        return;
    }
    const PreparedUserData prepared = prepareUserDataDirectory(userDataPlaces(), path);
    // Where the user looks: the loader says it under "STARFILE. not found".
    if (prepared.failed) setMissingCatalogueNote("Data folder not made: check HOME");
    const std::string& userPath = prepared.path;
    if (userPath.empty()) return;
    path = userPath;
    enterDirectory(path);
}

DataPaths dataPathsIn(const std::string& directory) {
    return DataPaths{directory, directory + "starfile", directory + "cometfil"};
}
