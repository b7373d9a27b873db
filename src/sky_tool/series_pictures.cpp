#include "sky_tool/series_pictures.h"

#include <algorithm>
#include <thread>

#include "sky_tool/tool_output.h"

namespace {

// Encodings at once: the processors but the drawing thread's, at most 4 (the
// drawing thread then keeps up with them).
size_t mostPending() {
    const unsigned processors = std::thread::hardware_concurrency();
    return std::clamp<size_t>(processors > 1 ? processors - 1 : 1, 1, 4);
}

// Waits for the oldest picture's bytes and writes them to its file.
bool writeOldest(SeriesPictures& series, std::string& error) {
    PendingPicture oldest = std::move(series.pending.front());
    series.pending.pop_front();
    const std::vector<uint8_t> png = oldest.png.get();
    if (png.empty()) {
        error = "the chart could not be drawn";
        return false;
    }
    return writeOutput(oldest.path, std::string(png.begin(), png.end()), error);
}

// The pictures not written are dropped (an encoding still running is waited
// for as its result goes).
void dropPending(SeriesPictures& series) {
    series.pending.clear();
}

}  // namespace

bool addSeriesPicture(SeriesPictures& series, const std::string& path, plat::png::IndexedImage picture,
                      std::string& error) {
    if (series.pending.size() >= mostPending() && !writeOldest(series, error)) {
        dropPending(series);
        return false;
    }
    // Where no thread can be started the picture is encoded when written.
    series.pending.push_back(
        PendingPicture{path, std::async(std::launch::async | std::launch::deferred,
                                        [image = std::move(picture)] { return plat::png::encode(image); })});
    return true;
}

bool finishSeriesPictures(SeriesPictures& series, std::string& error) {
    while (!series.pending.empty())
        if (!writeOldest(series, error)) {
            dropPending(series);
            return false;
        }
    return true;
}
