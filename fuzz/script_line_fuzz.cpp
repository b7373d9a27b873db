// Feeds arbitrary text to the script parser line by line: every line must
// come back as a command or an error text, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        plat::script::Command command;
        std::string error;
        const bool ok = plat::script::parseLine(text.substr(start, end - start), command, error);
        // A refusal always says why; an accepted line never carries an error.
        if (ok != error.empty()) __builtin_trap();
        start = end + 1;
    }
    return 0;
}
