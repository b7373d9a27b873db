// Decodes arbitrary terminal input twice: in one read, and as the same bytes
// cut into reads of the lengths the input's head gives (byte by byte when it
// gives none). Reads may be split anywhere, so both must end in the same
// events once the input has gone quiet.
// Input: a count byte n (0..7), n read lengths (each byte % 96 + 1, taken in
// turn), then the bytes the terminal sends.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/backends/terminal/terminal_input.h"

using plat::term::InputDecoder;
using plat::term::InputEvent;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t lengthCount = data[0] % 8u;
    if (size < 1 + lengthCount) return 0;
    std::vector<size_t> lengths;
    for (size_t i = 0; i < lengthCount; ++i) lengths.push_back(data[1 + i] % 96u + 1);
    if (lengths.empty()) lengths.push_back(1);
    const char* bytes = reinterpret_cast<const char*>(data + 1 + lengthCount);
    const size_t count = size - 1 - lengthCount;

    std::vector<InputEvent> whole;
    InputDecoder wholeDecoder;
    plat::term::decodeInput(wholeDecoder, bytes, count, whole);
    plat::term::flushPending(wholeDecoder, whole);

    std::vector<InputEvent> split;
    InputDecoder splitDecoder;
    size_t at = 0;
    for (size_t read = 0; at < count; ++read) {
        const size_t length = std::min(lengths[read % lengths.size()], count - at);
        plat::term::decodeInput(splitDecoder, bytes + at, length, split);
        at += length;
    }
    plat::term::flushPending(splitDecoder, split);

    if (whole != split) __builtin_trap();
    return 0;
}
