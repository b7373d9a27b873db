/*
 * Decodes a PNG held in memory through libpng and gives back its raw palette and index bytes, so
 * that tests can compare them value for value. decodePng checks the signature and owns the libpng
 * structures, readPng takes the image apart, and libpng pulls its input through readBytes, which
 * moves the position in Source forward. A failure shows as ok being false with a short error text.
 */
#include "png_reader.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <fstream>
#include <iterator>

namespace pngtest {

namespace {

struct Source {
    const std::vector<uint8_t>& file;
    size_t at = 0;
};

void readBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    // libpng expects the full length it asked for. png_error does not return but jumps to the
    // setjmp in readPng.
    if (source->at + length > source->file.size()) png_error(png, "file too short");
    std::copy_n(source->file.begin() + static_cast<long>(source->at), length, data);
    source->at += length;
}

// libpng reports faults by a long jump back to here.
bool readPng(png_structp png, png_infop info, Source& source, DecodedPng& out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &source, readBytes);
    png_read_info(png, info);
    out.width = static_cast<int>(png_get_image_width(png, info));
    out.height = static_cast<int>(png_get_image_height(png, info));
    out.bitDepth = png_get_bit_depth(png, info);
    out.colourType = png_get_color_type(png, info);
    // The rows below take exactly width bytes each, which holds for 8-bit indices. An RGB row
    // would need three times that and overrun pixels.
    if (out.bitDepth != 8 || out.colourType != PNG_COLOR_TYPE_PALETTE) return false;
    png_colorp palette = nullptr;
    int entries = 0;
    png_get_PLTE(png, info, &palette, &entries);
    for (int i = 0; i < entries; ++i)
        out.palette.insert(out.palette.end(), {palette[i].red, palette[i].green, palette[i].blue});
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y)
        png_read_row(png, out.pixels.data() + static_cast<size_t>(y) * out.width, nullptr);
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

DecodedPng decodePng(const std::vector<uint8_t>& file) {
    DecodedPng out;
    if (file.size() < 8 || png_sig_cmp(file.data(), 0, 8) != 0) return out.error = "signature", out;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    Source source{file};
    out.ok = info != nullptr && readPng(png, info, source, out);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!out.ok && out.error.empty()) out.error = "not a whole 8-bit indexed PNG";
    return out;
}

// A file that cannot be opened gives an empty vector, which decodePng then refuses with
// "signature".
std::vector<uint8_t> readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace pngtest
