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

namespace {

// A PNG of 8-bit grey pixels, compressed with fixed-code deflate whose only
// matches are runs of the previous byte: paper is mostly blank, so runs do
// nearly all the work.
class PngWriter {
  public:
    static std::vector<uint8_t> encode(const std::vector<uint8_t>& grey, int width, int height) {
        PngWriter w;
        const uint8_t signature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
        w.out_.assign(signature, signature + sizeof signature);
        std::vector<uint8_t> header;
        put32(header, static_cast<uint32_t>(width));
        put32(header, static_cast<uint32_t>(height));
        header.insert(header.end(), {8, 0, 0, 0, 0});  // 8-bit grey, deflate, no filter, no interlace
        w.chunk("IHDR", header);
        std::vector<uint8_t> raw;
        raw.reserve(static_cast<size_t>(width + 1) * height);
        for (int y = 0; y < height; ++y) {
            raw.push_back(0);  // filter type none
            raw.insert(raw.end(), grey.begin() + static_cast<size_t>(y) * width,
                       grey.begin() + static_cast<size_t>(y + 1) * width);
        }
        w.chunk("IDAT", zlib(raw));
        w.chunk("IEND", {});
        return w.out_;
    }

  private:
    std::vector<uint8_t> out_;

    static void put32(std::vector<uint8_t>& v, uint32_t x) {
        for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
    }

    static uint32_t crc(const uint8_t* p, size_t n, uint32_t c = 0xFFFFFFFFu) {
        for (size_t i = 0; i < n; ++i) {
            c ^= p[i];
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return c;
    }

    void chunk(const char* type, const std::vector<uint8_t>& data) {
        put32(out_, static_cast<uint32_t>(data.size()));
        const size_t start = out_.size();
        out_.insert(out_.end(), type, type + 4);
        out_.insert(out_.end(), data.begin(), data.end());
        put32(out_, crc(out_.data() + start, out_.size() - start) ^ 0xFFFFFFFFu);
    }

    struct Bits {
        std::vector<uint8_t> bytes;
        uint32_t acc = 0;
        int count = 0;
        void put(uint32_t value, int n) {  // least significant bit first
            acc |= value << count;
            count += n;
            while (count >= 8) {
                bytes.push_back(static_cast<uint8_t>(acc));
                acc >>= 8;
                count -= 8;
            }
        }
        void putCode(uint32_t code, int n) {  // Huffman codes go most significant bit first
            uint32_t r = 0;
            for (int i = 0; i < n; ++i) r |= ((code >> i) & 1u) << (n - 1 - i);
            put(r, n);
        }
        void finish() {
            if (count > 0) put(0, 8 - count);
        }
    };

    static void literal(Bits& b, unsigned symbol) {
        if (symbol < 144) {
            b.putCode(0x30 + symbol, 8);
        } else if (symbol < 256) {
            b.putCode(0x190 + symbol - 144, 9);
        } else if (symbol < 280) {
            b.putCode(symbol - 256, 7);
        } else {
            b.putCode(0xC0 + symbol - 280, 8);
        }
    }

    // A match of length 3..258 at distance 1.
    static void run(Bits& b, unsigned length) {
        static const unsigned base[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                        31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static const int extra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        int code = 28;
        while (base[code] > length) --code;
        literal(b, 257 + static_cast<unsigned>(code));
        b.put(length - base[code], extra[code]);
        b.putCode(0, 5);  // distance code 0: distance 1
    }

    static std::vector<uint8_t> zlib(const std::vector<uint8_t>& raw) {
        Bits b;
        b.bytes = {0x78, 0x01};
        b.put(1, 1);  // the last block
        b.put(1, 2);  // fixed codes
        size_t i = 0;
        while (i < raw.size()) {
            literal(b, raw[i]);
            size_t n = 0;
            while (i + 1 + n < raw.size() && raw[i + 1 + n] == raw[i] && n < 258) ++n;
            if (n >= 3) {
                run(b, static_cast<unsigned>(n));
                i += 1 + n;
            } else {
                ++i;
            }
        }
        literal(b, 256);
        b.finish();
        uint32_t s1 = 1, s2 = 0;
        for (uint8_t c : raw) {
            s1 = (s1 + c) % 65521;
            s2 = (s2 + s1) % 65521;
        }
        put32(b.bytes, (s2 << 16) | s1);
        return b.bytes;
    }
};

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
    std::vector<uint8_t> grey(image.strikes.size());
    for (size_t i = 0; i < grey.size(); ++i)
        grey[i] = static_cast<uint8_t>(255 - 85 * std::min<int>(image.strikes[i], 3));
    const std::vector<uint8_t> png = PngWriter::encode(grey, image.width, image.height);
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out.flush()) {
        std::fprintf(stderr, "escp_to_png: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%s: page %d of %d, %dx%d pixels\n", argv[2], page + 1, print.pages, image.width,
                image.height);
    return 0;
}
