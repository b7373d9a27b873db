// The JavaScript side of the calls of web_page.h, on the page's state object
// Module.celovinePage (made by web/celovine_page.js before the program runs).
#include "platform/backends/web/web_page.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>

#include "platform/audio.h"

// clang-format off
EM_JS(int, celovine_next_event, (int* numbers, char* text, int textBytes), {
    var e = Module.celovinePage.events.shift();
    if (!e) return 0;
    HEAP32.set([e.modifiers | 0, e.x | 0, e.y | 0, e.dx | 0, e.dy | 0, e.button | 0], numbers >> 2);
    stringToUTF8(e.key || "", text, textBytes);
    return e.kind;
});

// The subarray is a view of the program's memory, not a copy, at four bytes a pixel.
EM_JS(void, celovine_draw, (const uint8_t* rgba, int width, int height), {
    Module.celovinePage.draw(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});

// The C++ caller is suspended until the promise resolves, and the browser runs meanwhile.
EM_ASYNC_JS(void, celovine_wait_input, (int timeoutMs), {
    await Module.celovinePage.waitForEvent(timeoutMs);
});

EM_ASYNC_JS(void, celovine_wait_frame, (), {
    await Module.celovinePage.waitForFrame();
});

// Even 0 milliseconds goes through a timer, so the browser gets a turn; pollPage relies on this.
EM_ASYNC_JS(void, celovine_sleep, (int milliseconds), {
    await new Promise(function(resolve) { setTimeout(resolve, milliseconds); });
});

// The promise awaited last never resolves, so this call never returns to C++.
EM_ASYNC_JS(void, celovine_end, (int status), {
    Module.celovinePage.ended(status);
    await new Promise(function() {});
});

EM_JS(void, celovine_store, (), { Module.celovinePage.store(); });

EM_JS(void, celovine_download, (const char* path, double lastBytes), {
    Module.celovinePage.download(UTF8ToString(path), lastBytes);
});

// Here slice copies the bytes, so the caller may free its vector once the call returns, as
// printedOnPage does with its picture.
EM_JS(void, celovine_download_bytes, (const char* name, const uint8_t* bytes, int size), {
    Module.celovinePage.offer(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
});

EM_JS(void, celovine_full_screen, (int on), { Module.celovinePage.fullScreen(on != 0); });

EM_JS(void, celovine_pointer, (int shown), { Module.celovinePage.pointer(shown != 0); });

EM_JS(int, celovine_open_audio, (), { return Module.celovinePage.openAudio() ? 1 : 0; });

EM_JS(void, celovine_close_audio, (), { Module.celovinePage.closeAudio(); });
// clang-format on

// The page's audio callback: mono samples at rateHz, as floats in -1..1.
extern "C" EMSCRIPTEN_KEEPALIVE float* celovine_audio_samples(int frames, int rateHz) {
    // Static, so the returned pointer outlives the call; the next call overwrites the samples.
    static int16_t samples[8192];
    static float out[8192];
    // Keeps the count within both buffers: a negative request renders nothing, and one above 8192
    // gets 8192 samples.
    const size_t count = static_cast<size_t>(std::clamp(frames, 0, 8192));
    plat::audio::renderSamples(samples, count, static_cast<unsigned>(rateHz));
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
    for (size_t i = 0; i < count; ++i) out[i] = samples[i] / 32768.0f;
    return out;
}

// Whether a sound plays: keys typed meanwhile go to the sound, so a page
// that types for the user (the browser test) waits for the end.
extern "C" EMSCRIPTEN_KEEPALIVE int celovine_sound_playing() {
    return plat::audio::pcmPlaying() ? 1 : 0;
}

namespace plat::web {

PageInput nextPageEvent() {
    PageInput input;
    int numbers[6] = {};
    // The script fills the numbers in the order they are read below, so both sides must change
    // together. With an empty queue it returns 0 before writing anything, and the numbers stay
    // zero.
    input.kind = static_cast<PageEvent>(celovine_next_event(numbers, input.text, sizeof input.text));
    input.modifiers = numbers[0];
    input.x = numbers[1];
    input.y = numbers[2];
    input.dx = numbers[3];
    input.dy = numbers[4];
    input.button = numbers[5];
    return input;
}

void drawOnPage(const uint8_t* rgba, int width, int height) {
    celovine_draw(rgba, width, height);
}

void waitOnPage(unsigned timeoutMs) {
    // The cap keeps the conversion to int positive; an unsigned timeout of all ones would
    // otherwise arrive as -1.
    celovine_wait_input(static_cast<int>(std::min(timeoutMs, 1u << 30)));
}

void waitPageFrame() {
    celovine_wait_frame();
}

void sleepOnPage(unsigned milliseconds) {
    celovine_sleep(static_cast<int>(std::min(milliseconds, 1u << 30)));
}

void endOnPage(int status) {
    // Buffered output is written out now, because the program stays suspended in the next call and
    // never reaches the flush of a normal exit.
    std::fflush(nullptr);
    celovine_end(status);
    // Holds only as long as celovine_end never resumes; if it did return, behaviour here would be
    // undefined.
    __builtin_unreachable();
}

void storeUserFolder() {
    celovine_store();
}

void offerDownload(const char* path, size_t lastBytes) {
    // The count crosses as a double, which is what a JavaScript number is; whole numbers up to
    // 2^53 stay exact.
    celovine_download(path, static_cast<double>(lastBytes));
}

void offerDownloadOf(const char* fileName, const std::vector<uint8_t>& bytes) {
    celovine_download_bytes(fileName, bytes.data(), static_cast<int>(bytes.size()));
}

void setPageFullScreen(bool on) {
    celovine_full_screen(on ? 1 : 0);
}

void showPagePointer(bool shown) {
    celovine_pointer(shown ? 1 : 0);
}

bool openPageAudio() {
    return celovine_open_audio() != 0;
}

void closePageAudio() {
    celovine_close_audio();
}

}  // namespace plat::web
