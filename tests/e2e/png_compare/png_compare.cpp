// Compares two PNG files by their decoded pixels, so that a new libpng or
// zlib (which may pack the same picture into other bytes) changes nothing.
//   e2e_png_compare EXPECTED GOT DIFF
// Exit status 0: the same size and the same pixels. 1: they differ; DIFF is
// then written, the expected picture dimmed with each differing pixel in
// red (or, for pictures of different sizes, the run's picture unchanged).
// 2: a file could not be read or written.
#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct Picture {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    std::vector<png_byte> rgba;  // 4 bytes a pixel, rows top to bottom
};

constexpr int kUnreadable = 2;
constexpr png_byte kDimShift = 2;  // the unchanged pixels at a quarter of their brightness

bool readPicture(const char* path, Picture& picture) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) {
        std::fprintf(stderr, "%s: %s\n", path, image.message);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    picture.width = image.width;
    picture.height = image.height;
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
        std::fprintf(stderr, "%s: %s\n", path, image.message);
        return false;
    }
    return true;
}

bool writePicture(const char* path, const Picture& picture) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.width;
    image.height = picture.height;
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path, 0, picture.rgba.data(), 0, nullptr)) {
        std::fprintf(stderr, "%s: %s\n", path, image.message);
        return false;
    }
    return true;
}

// The expected picture dimmed, with the pixels that differ in red; returns
// how many differ.
long markDifferences(const Picture& want, const Picture& got, Picture& diff) {
    diff = want;
    long count = 0;
    for (std::size_t i = 0; i < want.rgba.size(); i += 4) {
        const bool same = std::memcmp(&want.rgba[i], &got.rgba[i], 4) == 0;
        const png_byte red[4] = {255, 0, 0, 255};
        for (int c = 0; c < 3; ++c)
            diff.rgba[i + c] = same ? png_byte(want.rgba[i + c] >> kDimShift) : red[c];
        diff.rgba[i + 3] = 255;
        count += same ? 0 : 1;
    }
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: e2e_png_compare EXPECTED GOT DIFF\n");
        return kUnreadable;
    }
    Picture want, got, diff;
    if (!readPicture(argv[1], want) || !readPicture(argv[2], got)) return kUnreadable;
    if (want.width != got.width || want.height != got.height) {
        std::printf("size %ux%u, expected %ux%u\n", unsigned(got.width), unsigned(got.height),
                    unsigned(want.width), unsigned(want.height));
        return writePicture(argv[3], got) ? 1 : kUnreadable;
    }
    const long count = markDifferences(want, got, diff);
    if (count == 0) return 0;
    std::printf("%ld of %lu pixels differ\n", count, static_cast<unsigned long>(want.width) * want.height);
    return writePicture(argv[3], diff) ? 1 : kUnreadable;
}
