// Feeds arbitrary command lines to the option reader: each line of the input
// is one argument. The reader either accepts the line, setting values within
// their ranges, or ends the program with status 0 or -1; the end is caught
// here so the next line can run.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "devices/sound.h"
#include "platform/keyboard.h"
#include "platform/process.h"
#include "shell/command_line.h"
#include "shell/settings_instance.h"

namespace {

struct ProgramEnded {
    int status;
};

[[noreturn]] void catchEnd(int status) {
    throw ProgramEnded{status};
}

bool settingsInRange() {
    const Settings& s = settings;
    const bool limitOk =
        s.magnitudeLimit == Settings{}.magnitudeLimit ||
        (std::isfinite(s.magnitudeLimit) && s.magnitudeLimit >= -1.0 && s.magnitudeLimit <= 50.0);
    return limitOk && s.starCountLimit >= 0 && s.menuBackground >= 0 && s.menuBackground <= 6 &&
           s.printerPasses >= 1 && s.printerPasses <= 1000 && s.symbolSet >= 0 && s.symbolSet <= 2 &&
           s.superVgaMode >= 0 && s.superVgaMode <= 4;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        plat::process::setExitHookForTest(catchEnd);
        // The failure cue and the usage text's pages cost no time here: the
        // voice output is taken as on (its files are not found, so nothing
        // plays), and the pages' key waits are answered below.
        voiceReady = 1;
        return true;
    }();
    (void)ready;
    std::vector<std::string> words = {"celovine"};
    std::string word;
    for (size_t i = 0; i < size && words.size() < 40; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n') {
            words.push_back(word);
            word.clear();
        } else if (c != '\0') {
            word += c;
        }
    }
    if (!word.empty() || size == 0) words.push_back(word);
    if (size == 0) words.pop_back();
    std::vector<char*> arguments;
    for (std::string& w : words) arguments.push_back(w.data());
    arguments.push_back(nullptr);

    settings = Settings{};
    optionScanner = OptionScanner{};
    optionScanner.report = false;
    plat::keys::clearKeys();
    for (int i = 0; i < 4; ++i) plat::keys::pushKey(' ');
    try {
        readCommandLine(static_cast<int>(words.size()), arguments.data());
        if (!settingsInRange()) __builtin_trap();
    } catch (const ProgramEnded& end) {
        if (end.status != 0 && end.status != -1) __builtin_trap();
    }
    plat::keys::clearKeys();
    return 0;
}
