// Creative Voice File parsing: header check, the block walk and the sample
// formats we play (8-bit unsigned and 16-bit signed PCM, mono or stereo).
#include "devices/voice_file.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Turns the bytes of a Creative Voice File into one run of 8-bit mono samples, and builds such
// files from samples. Parsing checks the header, then walks the blocks in file order and hands
// each to a handler chosen by its type. The handlers share one Walk, which keeps the last sound
// format for continuation blocks and an extended block's settings for a later sound data block.
// Sound and silence both end in appendFrames, which takes the output rate from the first of them
// and resamples the rest to it. The first error ends the walk.
constexpr char kSignature[] = "Creative Voice File\x1A";
constexpr size_t kSignatureBytes = 20;
constexpr uint16_t kVersion = 0x010A;
// The check word is the inverted version plus this, cut to 16 bits: for 0x010A, 0xFEF5 + 0x1234 =
// 0x11129, stored as 0x1129.
constexpr uint16_t kCheckBase = 0x1234;
// The largest length that fits the 24-bit field of a block header.
constexpr size_t kMaxBlockBytes = 0xFFFFFF;

enum BlockType : uint8_t {
    kTerminator = 0,
    kSoundData = 1,
    kSoundContinue = 2,
    kSilence = 3,
    kMarker = 4,
    kText = 5,
    kRepeatStart = 6,
    kRepeatEnd = 7,
    kExtended = 8,
    kNewSoundData = 9,
};

uint16_t readU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t readU24(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (static_cast<uint32_t>(p[2]) << 16);
}
uint32_t readU32(const uint8_t* p) {
    return readU24(p) | (static_cast<uint32_t>(p[3]) << 24);
}

// The layout of the samples in the blocks that carry sound.
struct SampleFormat {
    unsigned rateHz = 0;
    unsigned channels = 1;
    bool signed16 = false;  // 16-bit signed little-endian, else 8-bit unsigned
    unsigned frameBytes() const { return channels * (signed16 ? 2 : 1); }
};

// The walk's state: the current format, a pending extended block and the sound.
struct Walk {
    VoiceSound sound;
    SampleFormat format;
    bool haveFormat = false;
    // Set by an extended block and cleared by the type 1 block that uses it; other blocks leave it
    // pending.
    bool haveExtended = false;
    SampleFormat extended;
};

// Averages the channels of one frame into one unsigned sample. A 16-bit value keeps its high byte,
// shifted to unsigned: -32768 gives 0, 0 gives 128, 32767 gives 255. The format needs at least one
// channel, or the division fails.
uint8_t frameSample(const uint8_t* frame, const SampleFormat& f) {
    int sum = 0;
    for (unsigned c = 0; c < f.channels; ++c) {
        if (f.signed16) {
            const int16_t s = static_cast<int16_t>(readU16(frame + 2 * c));
            sum += (s >> 8) + 128;
        } else {
            sum += frame[c];
        }
    }
    return static_cast<uint8_t>(sum / static_cast<int>(f.channels));
}

// Appends frames, mixed down to mono and brought to the sound's rate (the
// first sound block's rate) by taking the nearest frame.
VoiceError appendFrames(Walk& w, const uint8_t* data, size_t bytes, const SampleFormat& f, bool silence,
                        size_t silentFrames) {
    if (f.rateHz == 0) return VoiceError::BadBlock;
    VoiceSound& s = w.sound;
    // A leading silence block sets the rate of the whole sound too.
    if (s.sampleRateHz == 0) s.sampleRateHz = f.rateHz;
    // Bytes left over after the last whole frame are dropped. The 64-bit type keeps the products
    // with the rates below from overflowing.
    const uint64_t frames = silence ? silentFrames : bytes / f.frameBytes();
    const uint64_t outFrames = frames * s.sampleRateHz / f.rateHz;
    // Tested before the resize, so a block that claims too much sound costs no memory.
    if (s.samples.size() + outFrames > kMaxVoiceSamples) return VoiceError::TooLong;
    const size_t start = s.samples.size();
    // New samples start as silence (128), which is all a silence block needs; its data pointer is
    // null and must not be read.
    s.samples.resize(start + outFrames, 128);
    if (silence) return VoiceError::None;
    for (uint64_t i = 0; i < outFrames; ++i) {
        // Rounding down keeps src below frames. With the sound at 8000 Hz and a block at 16000 Hz,
        // 100 frames give 50 samples, taken from frames 0, 2, 4 up to 98.
        const uint64_t src = i * f.rateHz / s.sampleRateHz;
        s.samples[start + i] = frameSample(data + src * f.frameBytes(), f);
    }
    return VoiceError::None;
}

// The divisor runs from 256 down to 1, so it is never zero: time constant 131 gives 1000000 / 125
// = 8000 Hz, 0 gives 3906 Hz.
unsigned rateFromTimeConstant(uint8_t timeConstant) {
    return 1000000u / (256u - timeConstant);
}

VoiceError soundDataBlock(Walk& w, const uint8_t* body, size_t length) {
    if (length < 2) return VoiceError::BadBlock;
    SampleFormat f;
    uint8_t pack = body[1];
    // A pending extended block replaces this block's own rate and packing bytes, and serves one
    // block only. The two bytes are still present and are skipped below.
    if (w.haveExtended) {
        f = w.extended;
        w.haveExtended = false;
        pack = 0;  // the extended block has checked its own packing
    } else {
        f.rateHz = rateFromTimeConstant(body[0]);
    }
    if (pack != 0) return VoiceError::UnsupportedData;
    w.format = f;
    w.haveFormat = true;
    return appendFrames(w, body + 2, length - 2, f, false, 0);
}

// Holds a 16-bit time constant, a packing byte and a mode byte (0 mono, 1 stereo), and adds no
// sound itself. The constant counts samples of all channels, hence the division by channels: 49536
// in stereo gives 256000000 / (16000 * 2) = 8000 Hz.
VoiceError extendedBlock(Walk& w, const uint8_t* body, size_t length) {
    if (length < 4) return VoiceError::BadBlock;
    if (body[2] != 0) return VoiceError::UnsupportedData;
    if (body[3] > 1) return VoiceError::BadBlock;
    const unsigned channels = body[3] + 1u;
    const unsigned timeConstant = readU16(body);
    w.extended = SampleFormat{};
    w.extended.channels = channels;
    w.extended.rateHz = 256000000u / ((65536u - timeConstant) * channels);
    w.haveExtended = true;
    return VoiceError::None;
}

// The sample data starts after 12 bytes of settings, of which the last four are not read. The
// limit of two channels and the nonzero rate protect the divisions in frameSample and
// appendFrames.
VoiceError newSoundDataBlock(Walk& w, const uint8_t* body, size_t length) {
    if (length < 12) return VoiceError::BadBlock;
    SampleFormat f;
    f.rateHz = readU32(body);
    const uint8_t bits = body[4];
    f.channels = body[5];
    const uint16_t codec = readU16(body + 6);
    if (f.rateHz == 0 || f.rateHz > 1000000 || f.channels < 1 || f.channels > 2) return VoiceError::BadBlock;
    if (codec == 0 && bits == 8) {
        f.signed16 = false;
    } else if (codec == 4 && bits == 16) {
        f.signed16 = true;
    } else {
        return VoiceError::UnsupportedData;
    }
    w.format = f;
    w.haveFormat = true;
    return appendFrames(w, body + 12, length - 12, f, false, 0);
}

// The length is stored less one: 7999 with time constant 131 means 8000 frames at 8000 Hz, one
// second. The walk's format is left alone, so a continuation block after the silence still follows
// the last sound block.
VoiceError silenceBlock(Walk& w, const uint8_t* body, size_t length) {
    if (length < 3) return VoiceError::BadBlock;
    SampleFormat f;
    f.rateHz = rateFromTimeConstant(body[2]);
    return appendFrames(w, nullptr, 0, f, true, readU16(body) + 1u);
}

VoiceError block(Walk& w, uint8_t type, const uint8_t* body, size_t length) {
    switch (type) {
        case kSoundData:
            return soundDataBlock(w, body, length);
        case kSoundContinue:
            // A continuation has no format of its own, so one that comes before any sound block
            // cannot be read.
            if (!w.haveFormat) return VoiceError::BadBlock;
            return appendFrames(w, body, length, w.format, false, 0);
        case kSilence:
            return silenceBlock(w, body, length);
        case kMarker:
        case kText:
        case kRepeatStart:  // repeats play once
        case kRepeatEnd:
            return VoiceError::None;
        case kExtended:
            return extendedBlock(w, body, length);
        case kNewSoundData:
            return newSoundDataBlock(w, body, length);
        default:
            return VoiceError::BadBlock;
    }
}

// The size test comes first because the fields read below reach up to byte 25. The data may start
// later than byte 26, or right at the end of the file, which then has no blocks.
bool headerValid(const uint8_t* bytes, size_t count, size_t& dataStart) {
    if (count < kVoiceHeaderBytes) return false;
    if (std::memcmp(bytes, kSignature, kSignatureBytes) != 0) return false;
    dataStart = readU16(bytes + 20);
    const uint16_t version = readU16(bytes + 22);
    const uint16_t check = readU16(bytes + 24);
    if (dataStart < kVoiceHeaderBytes || dataStart > count) return false;
    return check == static_cast<uint16_t>(~version + kCheckBase);
}

}  // namespace

VoiceError parseVoiceFile(const uint8_t* bytes, size_t count, VoiceSound& out) {
    out = VoiceSound{};
    size_t pos = 0;
    if (bytes == nullptr || !headerValid(bytes, count, pos)) return VoiceError::BadHeader;
    Walk w;
    // A file that ends on a block boundary without its terminator is taken as
    // ended there; a block cut short is damage.
    while (pos < count && bytes[pos] != kTerminator) {
        if (count - pos < 4) return VoiceError::BadBlock;
        const uint8_t type = bytes[pos];
        const size_t length = readU24(bytes + pos + 1);
        pos += 4;
        // Compared with the bytes left rather than by adding to pos, so the sum cannot overflow
        // and the handlers get only bytes inside the file.
        if (length > count - pos) return VoiceError::BadBlock;
        const VoiceError e = block(w, type, bytes + pos, length);
        if (e != VoiceError::None) return e;
        pos += length;
    }
    if (w.haveExtended) return VoiceError::BadBlock;  // an extended block belongs to a sound block
    // The sound reaches the caller only here, so an error midway leaves out as it was reset above.
    out = std::move(w.sound);
    return VoiceError::None;
}

const char* voiceErrorText(VoiceError error) {
    switch (error) {
        case VoiceError::None:
            return "no error";
        case VoiceError::BadHeader:
            return "not a voice file or a damaged header";
        case VoiceError::BadBlock:
            return "a damaged block";
        case VoiceError::UnsupportedData:
            return "a sound format that cannot be played";
        case VoiceError::TooLong:
            return "too long a sound";
    }
    return "unknown error";
}

namespace {

// Writes the length low byte first, as readU24 reads it. Bits above the 24th are lost, so callers
// must stay within kMaxBlockBytes.
void appendBlockHeader(std::vector<uint8_t>& file, uint8_t type, size_t length) {
    file.push_back(type);
    file.push_back(static_cast<uint8_t>(length));
    file.push_back(static_cast<uint8_t>(length >> 8));
    file.push_back(static_cast<uint8_t>(length >> 16));
}

}  // namespace

std::vector<uint8_t> makeVoiceFile(const std::vector<uint8_t>& samples, unsigned sampleRateHz) {
    const uint16_t check = static_cast<uint16_t>(~kVersion + kCheckBase);
    uint8_t header[kVoiceHeaderBytes];
    std::memcpy(header, kSignature, kSignatureBytes);
    header[20] = kVoiceHeaderBytes;
    header[21] = 0;
    header[22] = kVersion & 0xFF;
    header[23] = kVersion >> 8;
    header[24] = static_cast<uint8_t>(check);
    header[25] = static_cast<uint8_t>(check >> 8);
    std::vector<uint8_t> file;
    file.reserve(kVoiceHeaderBytes + samples.size() + 16);
    for (uint8_t b : header) file.push_back(b);
    // Keeps the divisor within the one-byte time constant: 1000000 / 3907 = 255, stored as 1.
    if (sampleRateHz < 3907) sampleRateHz = 3907;
    // Whole division makes some rates inexact: 22050 Hz gives divisor 45, which reads back as
    // 22222 Hz.
    const unsigned divisor = 1000000u / sampleRateHz;
    const uint8_t timeConstant = static_cast<uint8_t>(256u - (divisor > 256 ? 256 : divisor));
    // The first block carries the rate; larger sounds go on in continuation blocks.
    size_t done = 0;
    bool first = true;
    // Runs at least once, so an empty sound still gets a block with its rate.
    do {
        // The rate and packing bytes count towards the first block's length, leaving room for
        // 16777213 samples there.
        const size_t room = kMaxBlockBytes - (first ? 2 : 0);
        const size_t part = std::min(room, samples.size() - done);
        appendBlockHeader(file, first ? kSoundData : kSoundContinue, part + (first ? 2 : 0));
        if (first) {
            file.push_back(timeConstant);
            file.push_back(0);  // 8-bit unsigned PCM, not packed
        }
        file.insert(file.end(), samples.begin() + done, samples.begin() + done + part);
        done += part;
        first = false;
    } while (done < samples.size());
    file.push_back(kTerminator);
    return file;
}
