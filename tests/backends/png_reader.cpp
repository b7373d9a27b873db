#include "png_reader.h"

#include <fstream>
#include <iterator>

#include "platform/png_writer.h"

namespace pngtest {

namespace {

struct BitReader {
    const std::vector<uint8_t>& data;
    size_t pos;
    int bit = 0;
    bool overrun = false;
    uint32_t bits(int count) {
        uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            if (pos >= data.size()) {
                overrun = true;
                return 0;
            }
            value |= ((data[pos] >> bit) & 1u) << i;
            if (++bit == 8) bit = 0, ++pos;
        }
        return value;
    }
};

constexpr uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kDistBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                    33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                    1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Reads one fixed-code literal/length symbol (codes are sent high bit first).
int fixedSymbol(BitReader& in) {
    uint32_t code = 0;
    for (int length = 1; length <= 9; ++length) {
        code = (code << 1) | in.bits(1);
        if (length == 7 && code <= 0x17) return static_cast<int>(256 + code);
        if (length == 8 && code >= 0x30 && code <= 0xBF) return static_cast<int>(code - 0x30);
        if (length == 8 && code >= 0xC0 && code <= 0xC7) return static_cast<int>(280 + code - 0xC0);
        if (length == 9 && code >= 0x190) return static_cast<int>(144 + code - 0x190);
    }
    return -1;
}

bool inflateFixed(BitReader& in, std::vector<uint8_t>& out, std::string& error) {
    for (;;) {
        const int symbol = fixedSymbol(in);
        if (in.overrun || symbol < 0 || symbol > 285) return error = "bad symbol", false;
        if (symbol < 256) {
            out.push_back(static_cast<uint8_t>(symbol));
            continue;
        }
        if (symbol == 256) return true;
        const int li = symbol - 257;
        const int length = kLengthBase[li] + static_cast<int>(in.bits(kLengthExtra[li]));
        uint32_t dcode = 0;
        for (int i = 0; i < 5; ++i) dcode = (dcode << 1) | in.bits(1);
        if (dcode > 29) return error = "bad distance code", false;
        const size_t distance = kDistBase[dcode] + in.bits(kDistExtra[dcode]);
        if (distance > out.size()) return error = "distance before start", false;
        for (int i = 0; i < length; ++i) out.push_back(out[out.size() - distance]);
    }
}

uint32_t bigEndian(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

bool zlibInflate(const std::vector<uint8_t>& stream, std::vector<uint8_t>& out, std::string& error) {
    if (stream.size() < 6 || (stream[0] & 0x0F) != 8 || ((stream[0] << 8) | stream[1]) % 31 != 0)
        return error = "bad zlib header", false;
    BitReader in{stream, 2};
    for (bool last = false; !last;) {
        last = in.bits(1) != 0;
        const uint32_t type = in.bits(2);
        if (type == 0) {
            if (in.bit != 0) in.bit = 0, ++in.pos;
            if (in.pos + 4 > stream.size()) return error = "short stored block", false;
            const uint16_t length = stream[in.pos] | (stream[in.pos + 1] << 8);
            const uint16_t check = stream[in.pos + 2] | (stream[in.pos + 3] << 8);
            if ((length ^ check) != 0xFFFF) return error = "bad stored length", false;
            in.pos += 4;
            if (in.pos + length > stream.size()) return error = "short stored data", false;
            out.insert(out.end(), stream.begin() + in.pos, stream.begin() + in.pos + length);
            in.pos += length;
        } else if (type == 1) {
            if (!inflateFixed(in, out, error)) return false;
        } else {
            return error = "unsupported block type", false;
        }
    }
    if (in.bit != 0) ++in.pos;
    if (in.pos + 4 > stream.size()) return error = "no Adler-32", false;
    if (bigEndian(&stream[in.pos]) != plat::png::adler32(out.data(), out.size()))
        return error = "Adler-32 differs", false;
    return true;
}

DecodedPng decodePng(const std::vector<uint8_t>& file) {
    DecodedPng png;
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.size() < 8 || !std::equal(kSignature, kSignature + 8, file.begin()))
        return png.error = "signature", png;
    std::vector<uint8_t> idat;
    bool sawEnd = false;
    for (size_t at = 8; at + 12 <= file.size() && !sawEnd;) {
        const uint32_t length = bigEndian(&file[at]);
        if (at + 12 + length > file.size()) return png.error = "chunk overruns file", png;
        const std::string type(file.begin() + at + 4, file.begin() + at + 8);
        const uint8_t* body = &file[at + 8];
        if (plat::png::crc32(&file[at + 4], length + 4) != bigEndian(body + length))
            return png.error = "CRC of " + type, png;
        if (type == "IHDR") {
            png.width = static_cast<int>(bigEndian(body));
            png.height = static_cast<int>(bigEndian(body + 4));
            png.bitDepth = body[8];
            png.colourType = body[9];
        } else if (type == "PLTE") {
            png.palette.assign(body, body + length);
        } else if (type == "IDAT") {
            idat.insert(idat.end(), body, body + length);
        } else if (type == "IEND") {
            sawEnd = true;
        }
        at += 12 + length;
    }
    if (!sawEnd) return png.error = "no IEND", png;
    if (png.bitDepth != 8 || png.colourType != 3) return png.error = "not 8-bit indexed", png;
    std::vector<uint8_t> raw;
    if (!zlibInflate(idat, raw, png.error)) return png;
    const size_t stride = static_cast<size_t>(png.width) + 1;
    if (raw.size() != stride * png.height) return png.error = "image data size", png;
    for (int y = 0; y < png.height; ++y) {
        if (raw[y * stride] != 0) return png.error = "filter", png;
        png.pixels.insert(png.pixels.end(), raw.begin() + y * stride + 1, raw.begin() + (y + 1) * stride);
    }
    png.ok = true;
    return png;
}

std::vector<uint8_t> readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace pngtest
