#include "platform/png_writer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/whole_file.h"

namespace plat::png {

namespace {

constexpr std::array<uint32_t, 256> makeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = makeCrcTable();

// Deflate's length codes 257..285 and distance codes 0..29: base and extra bits.
constexpr uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kDistanceBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                        33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                        1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                        6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

constexpr int kWindow = 32768;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr int kHashBits = 15;
constexpr int kMaxChain = 48;

class BitWriter {
  public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
    // Writes the low count bits of value, least significant first.
    void bits(uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            if (((value >> i) & 1) != 0) current_ |= static_cast<uint8_t>(1u << filled_);
            if (++filled_ == 8) flushByte();
        }
    }
    // Writes a Huffman code, most significant bit first.
    void code(uint32_t value, int length) {
        for (int i = length - 1; i >= 0; --i) bits((value >> i) & 1, 1);
    }
    void finish() {
        if (filled_ > 0) flushByte();
    }

  private:
    void flushByte() {
        out_.push_back(current_);
        current_ = 0;
        filled_ = 0;
    }
    std::vector<uint8_t>& out_;
    uint8_t current_ = 0;
    int filled_ = 0;
};

// The fixed literal/length code of deflate for symbol 0..287.
void writeFixedSymbol(BitWriter& writer, int symbol) {
    if (symbol < 144)
        writer.code(0x30 + symbol, 8);
    else if (symbol < 256)
        writer.code(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        writer.code(symbol - 256, 7);
    else
        writer.code(0xC0 + symbol - 280, 8);
}

void writeMatch(BitWriter& writer, int length, int distance) {
    int lengthCode = 28;
    while (kLengthBase[lengthCode] > length) --lengthCode;
    writeFixedSymbol(writer, 257 + lengthCode);
    writer.bits(length - kLengthBase[lengthCode], kLengthExtra[lengthCode]);
    int distanceCode = 29;
    while (kDistanceBase[distanceCode] > distance) --distanceCode;
    writer.code(distanceCode, 5);
    writer.bits(distance - kDistanceBase[distanceCode], kDistanceExtra[distanceCode]);
}

uint32_t hashAt(const std::vector<uint8_t>& data, size_t i) {
    const uint32_t v = data[i] | (data[i + 1] << 8) | (data[i + 2] << 16);
    return (v * 2654435761u) >> (32 - kHashBits);
}

// One final block with the fixed codes; matches found through hash chains.
void deflateFixed(const std::vector<uint8_t>& data, std::vector<uint8_t>& out) {
    BitWriter writer(out);
    writer.bits(1, 1);  // final block
    writer.bits(1, 2);  // fixed Huffman codes
    std::vector<int32_t> head(size_t{1} << kHashBits, -1);
    std::vector<int32_t> previous(data.size(), -1);
    const size_t size = data.size();
    size_t i = 0;
    auto insert = [&](size_t at) {
        if (at + kMinMatch > size) return;
        const uint32_t h = hashAt(data, at);
        previous[at] = head[h];
        head[h] = static_cast<int32_t>(at);
    };
    while (i < size) {
        int bestLength = 0, bestDistance = 0;
        if (i + kMinMatch <= size) {
            int32_t candidate = head[hashAt(data, i)];
            const int limit = static_cast<int>(std::min<size_t>(kMaxMatch, size - i));
            for (int chain = 0; candidate >= 0 && chain < kMaxChain; ++chain) {
                const int distance = static_cast<int>(i - candidate);
                if (distance > kWindow) break;
                int length = 0;
                while (length < limit && data[candidate + length] == data[i + length]) ++length;
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = distance;
                    if (length == limit) break;
                }
                candidate = previous[candidate];
            }
        }
        if (bestLength >= kMinMatch) {
            writeMatch(writer, bestLength, bestDistance);
            for (int k = 0; k < bestLength; ++k) insert(i + k);
            i += bestLength;
        } else {
            writeFixedSymbol(writer, data[i]);
            insert(i);
            ++i;
        }
    }
    writeFixedSymbol(writer, 256);  // end of block
    writer.finish();
}

void putBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void putChunk(std::vector<uint8_t>& out, const char type[5], const std::vector<uint8_t>& body) {
    putBigEndian(out, static_cast<uint32_t>(body.size()));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    putBigEndian(out, crc32(out.data() + typeAt, out.size() - typeAt));
}

}  // namespace

uint32_t crc32(const uint8_t* data, size_t length, uint32_t crc) {
    uint32_t c = crc ^ 0xFFFFFFFFu;
    for (size_t i = 0; i < length; ++i) c = kCrcTable[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t adler32(const uint8_t* data, size_t length) {
    uint32_t a = 1, b = 0;
    for (size_t i = 0; i < length; ++i) {
        a = (a + data[i]) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

std::vector<uint8_t> zlibCompress(const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out = {0x78, 0x01};  // deflate, 32 KiB window; header check bits
    deflateFixed(data, out);
    putBigEndian(out, adler32(data.data(), data.size()));
    return out;
}

std::vector<uint8_t> encode(const IndexedImage& image) {
    const size_t entries = image.paletteRgb.size() / 3;
    if (image.width <= 0 || image.height <= 0 || entries == 0 || entries > 256 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height)
        return {};
    std::vector<uint8_t> palette = image.paletteRgb;
    palette.resize(entries * 3);
    uint8_t highest = 0;
    for (uint8_t p : image.pixels) highest = std::max(highest, p);
    if (highest >= entries) palette.resize((highest + 1) * 3, 0);

    std::vector<uint8_t> raw;
    raw.reserve(image.pixels.size() + image.height);
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);  // no filter
        const uint8_t* row = image.pixels.data() + static_cast<size_t>(y) * image.width;
        raw.insert(raw.end(), row, row + image.width);
    }

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    putBigEndian(header, static_cast<uint32_t>(image.width));
    putBigEndian(header, static_cast<uint32_t>(image.height));
    header.insert(header.end(), {8, 3, 0, 0, 0});  // 8 bits, indexed colour, deflate, no filter, no interlace
    putChunk(file, "IHDR", header);
    putChunk(file, "PLTE", palette);
    putChunk(file, "IDAT", zlibCompress(raw));
    putChunk(file, "IEND", {});
    return file;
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
