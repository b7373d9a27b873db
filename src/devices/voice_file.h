// Creative Voice Files: a 26-byte header ("Creative Voice File", 1Ah, the
// header size, the format version and its check word) followed by blocks,
// each a type byte and a 24-bit little-endian length, ending with a block of
// type 0. The sound is gathered into one run of 8-bit unsigned mono samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr size_t kVoiceHeaderBytes = 26;
constexpr size_t kMaxVoiceSamples = 16u << 20;  // about half an hour at 8 kHz

struct VoiceSound {
    unsigned sampleRateHz = 0;
    std::vector<uint8_t> samples;  // 8-bit unsigned, 128 is silence
};

enum class VoiceError {
    None,
    BadHeader,        // not a voice file, or its header is damaged
    BadBlock,         // a block runs past the end of the file or is malformed
    UnsupportedData,  // packed (compressed) sound, or a sample format we cannot play
    TooLong,          // more samples than a voice file may sensibly hold
};

// Parses a whole voice file. On success out holds the sound (sampleRateHz 0
// and no samples for a file without sound data) and VoiceError::None comes
// back; on any error out is left empty.
VoiceError parseVoiceFile(const uint8_t* bytes, size_t count, VoiceSound& out);
const char* voiceErrorText(VoiceError error);

// Writes a voice file of one sound data block (rate byte from the sample rate)
// and the terminator; the sound tools and the tests make their files with it.
std::vector<uint8_t> makeVoiceFile(const std::vector<uint8_t>& samples, unsigned sampleRateHz);
