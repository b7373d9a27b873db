// Sound cues and the title sound. Voice files play on the audio device in the
// background and are polled for their end; without the device each cue is a
// rising arpeggio of square-wave tones on the speaker.
#include "devices/sound.h"

#include <algorithm>
#include <cstdio>

#include "devices/console.h"
#include "devices/timer.h"
#include "devices/voice_file.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/regular_file.h"
#include "platform/trace.h"

namespace {

int16_t ready = 0;  // 1 once the voice output is ready

constexpr unsigned kArpeggioHz[] = {1046, 1318, 1568};
constexpr unsigned kNoteMs = 25;
constexpr long kMaxVoiceFileBytes = 64L << 20;
constexpr unsigned kPlaybackPollMs = 10;
// Slack beyond a sound's own length before the wait gives up on an output
// that has stopped taking samples.
constexpr double kPlaybackSlackMs = 1000.0;

std::vector<uint8_t> voiceBuffer;  // the file now playing
double voiceLengthMs = 0.0;

const char* cueFileName(SoundCue cue) {
    switch (cue) {
        case SoundCue::Success:
            return "success.voc";
        case SoundCue::Failure:
            return "failure.voc";
        case SoundCue::Question:
            return "question.voc";
    }
    return nullptr;
}

void traceCue(int count, SoundCue cue) {
    switch (cue) {
        case SoundCue::Success:
            plat::trace::event("cue\tSuccess\t%d", count);
            return;
        case SoundCue::Failure:
            plat::trace::event("cue\tFailure\t%d", count);
            return;
        case SoundCue::Question:
            plat::trace::event("cue\tQuestion\t%d", count);
            return;
    }
    plat::trace::event("cue\t%d\t%d", static_cast<int>(cue), count);
}

void playArpeggio(int count) {
    for (int i = 0; i < count; ++i) {
        for (unsigned hz : kArpeggioHz) {
            plat::audio::speakerOn(hz);
            plat::clock::delayMs(kNoteMs);
        }
    }
}

}  // namespace

int16_t voiceReady() {
    return ready;
}

void forgetSound() {
    ready = 0;
    voiceBuffer.clear();
}

int16_t initSound(bool soundOption) {
    if (ready == 1) return 0;
    // Option s keeps the voice output off whatever the caller does.
    if (!soundOption) return -1;
    // The device itself is opened when the first sound plays.
    if (!plat::audio::deviceOffered()) return -1;
    ready = 1;
    return 0;
}

int16_t loadVoiceFile(const char* fileName, std::vector<uint8_t>& buffer) {
    buffer.clear();
    if (fileName == nullptr) return 1;
    // Only a regular file: a FIFO or a device would hold the open or the reads.
    std::FILE* file = plat::openRegularFile(fileName, "rb");
    if (file == nullptr) return 1;
    long length = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) length = std::ftell(file);
    if (length < 0 || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return 1;  // not a file we can read as a whole (a directory, a pipe)
    }
    if (length > kMaxVoiceFileBytes) {
        std::fclose(file);
        return 2;
    }
    buffer.resize(static_cast<size_t>(length));
    constexpr size_t kPiece = 16384;
    size_t done = 0;
    while (done < buffer.size()) {
        const size_t got = std::fread(buffer.data() + done, 1, std::min(kPiece, buffer.size() - done), file);
        if (got == 0) break;
        done += got;
    }
    std::fclose(file);
    buffer.resize(done);
    return 0;
}

int16_t playVoice(const char* fileName) {
    if (!ready) return -1;
    plat::audio::stopPcm();  // one sound at a time
    voiceLengthMs = 0.0;
    if (loadVoiceFile(fileName, voiceBuffer) != 0) {
        voiceBuffer.clear();
        return -2;
    }
    VoiceSound sound;
    if (parseVoiceFile(voiceBuffer.data(), voiceBuffer.size(), sound) != VoiceError::None) {
        voiceBuffer.clear();
        return -2;
    }
    if (!sound.samples.empty() &&
        !plat::audio::playPcm(sound.samples.data(), sound.samples.size(), sound.sampleRateHz)) {
        voiceBuffer.clear();
        // The device could not be opened after all: later cues take the speaker.
        if (!plat::audio::deviceOffered()) ready = 0;
        return -2;
    }
    if (sound.sampleRateHz > 0) voiceLengthMs = 1000.0 * sound.samples.size() / sound.sampleRateHz;
    return 0;
}

void finishVoice() {
    if (ready) {
        const double giveUpMs = plat::clock::monotonicMs() + voiceLengthMs + kPlaybackSlackMs;
        while (plat::audio::pcmPlaying()) {
            if (keyWaiting() && readKeyCode() == plat::keys::kEscape) {
                plat::audio::stopPcm();
                break;
            }
            if (plat::clock::monotonicMs() > giveUpMs) {
                plat::audio::stopPcm();
                break;
            }
            plat::waitForInput(kPlaybackPollMs);
        }
    }
    voiceBuffer.clear();
    voiceBuffer.shrink_to_fit();
    voiceLengthMs = 0.0;
}

void playCue(int count, SoundCue cue) {
    traceCue(count, cue);
    if (multitaskerPresent()) beginCritical();
    if (ready) {
        const char* name = cueFileName(cue);
        if (name != nullptr) {
            playVoice(name);
            finishVoice();
        }
    } else {
        playArpeggio(count);
    }
    plat::audio::speakerOff();
    if (multitaskerPresent()) endCritical();
}
