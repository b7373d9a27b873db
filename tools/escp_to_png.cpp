// Renders an ESC/P print file (such as the screen print's output) as a PNG
// picture of the paper: 240 pixels to the inch across, 216 down, white paper
// with ink darker where the head struck more often (one strike light grey,
// two dark grey, three or more black).
// Usage: escp_to_png PRINT_FILE OUTPUT.png [PAGE]   (PAGE from 1; default the last)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "devices/escp_decoder.h"
#include "platform/png_writer.h"

namespace {

// Paper white, light grey, dark grey and black for 0, 1, 2 and 3 or more strikes.
const uint8_t kInkPalette[] = {255, 255, 255, 170, 170, 170, 85, 85, 85, 0, 0, 0};

int lastPageWithGraphics(const EscpPrint& print) {
    return print.lines.empty() ? 0 : print.lines.back().page;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: escp_to_png PRINT_FILE OUTPUT.png [PAGE]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "escp_to_png: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    const EscpPrint print = decodeEscp(bytes.data(), bytes.size());
    if (print.lines.empty()) {
        std::fprintf(stderr, "escp_to_png: %s holds no graphics\n", argv[1]);
        return 1;
    }
    int page = lastPageWithGraphics(print);
    if (argc == 4) {
        char* end = nullptr;
        const long wanted = std::strtol(argv[3], &end, 10);
        if (*argv[3] == '\0' || *end != '\0' || wanted < 1 || wanted > page + 1) {
            std::fprintf(stderr, "escp_to_png: no page %s (the file has %d)\n", argv[3], page + 1);
            return 2;
        }
        page = static_cast<int>(wanted) - 1;
    }
    if (print.truncated) std::fprintf(stderr, "escp_to_png: the print data ends inside a command\n");
    const EscpPageImage image = renderEscpPage(print, page);
    if (image.width == 0 || image.height == 0) {
        std::fprintf(stderr, "escp_to_png: page %d is blank\n", page + 1);
        return 1;
    }
    plat::png::IndexedImage picture;
    picture.width = image.width;
    picture.height = image.height;
    picture.paletteRgb.assign(std::begin(kInkPalette), std::end(kInkPalette));
    picture.pixels.resize(image.strikes.size());
    for (size_t i = 0; i < image.strikes.size(); ++i)
        picture.pixels[i] = std::min<uint8_t>(image.strikes[i], 3);
    std::string error;
    if (!plat::png::writeFile(argv[2], picture, error)) {
        std::fprintf(stderr, "escp_to_png: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s: page %d of %d, %dx%d pixels\n", argv[2], page + 1, print.pages, image.width,
                image.height);
    return 0;
}
