// Any byte string given to the voice file parser is either refused or gives
// a sound that fits its limits.
#include <cstdlib>

#include "devices/voice_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VoiceSound sound;
    const VoiceError error = parseVoiceFile(data, size, sound);
    if (error != VoiceError::None && !sound.samples.empty()) std::abort();
    if (sound.samples.size() > kMaxVoiceSamples) std::abort();
    if (!sound.samples.empty() && sound.sampleRateHz == 0) std::abort();
    return 0;
}
