// The PNG writer through libpng: 8-bit palette images with the palette in a
// PLTE chunk and libpng's own compression.
#include "platform/png_writer.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>

#include "platform/whole_file.h"

namespace plat::png {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void noFlush(png_structp) {}

// The palette with an entry (black) for every index the pixels use.
std::vector<png_color> fullPalette(const IndexedImage& image, size_t entries) {
    uint8_t highest = 0;
    for (uint8_t p : image.pixels) highest = std::max(highest, p);
    std::vector<png_color> palette(std::max<size_t>(entries, size_t(highest) + 1), png_color{0, 0, 0});
    for (size_t i = 0; i < entries; ++i)
        palette[i] =
            png_color{image.paletteRgb[3 * i], image.paletteRgb[3 * i + 1], image.paletteRgb[3 * i + 2]};
    return palette;
}

// libpng reports its errors by a long jump back to here; nothing in this
// function owns memory that the jump would leak.
bool writePng(png_structp png, png_infop info, const IndexedImage& image,
              const std::vector<png_color>& palette, std::vector<png_bytep>& rows,
              std::vector<uint8_t>& out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &out, appendBytes, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

}  // namespace

std::vector<uint8_t> encode(const IndexedImage& image) {
    const size_t entries = image.paletteRgb.size() / 3;
    if (image.width <= 0 || image.height <= 0 || entries == 0 || entries > 256 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height)
        return {};
    const std::vector<png_color> palette = fullPalette(image, entries);
    std::vector<png_bytep> rows(static_cast<size_t>(image.height));
    for (int y = 0; y < image.height; ++y)
        rows[size_t(y)] = const_cast<png_bytep>(image.pixels.data() + static_cast<size_t>(y) * image.width);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<uint8_t> out;
    const bool written = info != nullptr && writePng(png, info, image, palette, rows, out);
    png_destroy_write_struct(&png, &info);
    if (!written) out.clear();
    return out;
}

bool writeFile(const std::string& path, const IndexedImage& image, std::string& error) {
    const std::vector<uint8_t> bytes = encode(image);
    if (bytes.empty()) {
        error = "no picture to write";
        return false;
    }
    // Written whole or not at all: a failed write leaves no cut picture.
    return writeWholeFile(path, bytes.data(), bytes.size(), error);
}

}  // namespace plat::png
