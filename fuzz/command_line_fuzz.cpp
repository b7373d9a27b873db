// Feeds arbitrary command lines to the option scanner: each line of the
// input is one argument. The scanner accepts the line, setting values within
// their ranges, refuses it with lines to show, or asks for the usage text;
// nothing is written, so a run does not log the usage text for every input.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "argument_lines.h"
#include "core/settings.h"
#include "shell/command_line.h"

namespace {

Settings settings;  // the record each input is read onto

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
    ArgumentLines lines;
    readArgumentLines(data, size, "celovine", lines);

    settings = Settings{};
    OptionScanner scanner;
    scanner.report = false;
    std::vector<const char*> refusal;
    switch (scanCommandLine(scanner, lines.count(), lines.argv.data(), settings, refusal)) {
        case CommandLineVerdict::Accepted:
            if (!settingsInRange()) __builtin_trap();
            break;
        case CommandLineVerdict::Refused:
            if (refusal.empty()) __builtin_trap();
            for (const char* line : refusal)
                if (line == nullptr) __builtin_trap();
            break;
        case CommandLineVerdict::Usage:
            break;
    }
    return 0;
}
