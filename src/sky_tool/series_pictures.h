// The screen-style PNG charts of a series: while the next charts are drawn,
// each picture is encoded on a thread of its own (the compression is most of
// a chart's time), and the files are written in the series' order by the
// thread that draws, so that a write that fails ends the series with every
// chart before it written and none after it.
#pragma once

#include <cstdint>
#include <deque>
#include <future>
#include <string>
#include <vector>

#include "platform/png_writer.h"

struct PendingPicture {
    std::string path;
    std::future<std::vector<uint8_t>> png;
};

struct SeriesPictures {
    std::deque<PendingPicture> pending;  // oldest first
};

// Starts encoding the picture of the chart for path. When as many pictures
// are being encoded as there are threads to spare, the oldest is written
// first; false with the failure's text when that write failed.
bool addSeriesPicture(SeriesPictures& series, const std::string& path, plat::png::IndexedImage picture,
                      std::string& error);
// Writes the pictures left, in order; false with the first failure's text
// (those after it are not written).
bool finishSeriesPictures(SeriesPictures& series, std::string& error);
