// ESC/P decoding: a small model of an 8-pin printer's head and paper. It knows
// the commands the screen print uses and the common ones around them (line
// spacings, the 8-pin graphics densities, reset), and passes over other bytes.
#include "devices/escp_decoder.h"

#include <algorithm>

namespace {

constexpr uint8_t kEsc = 0x1B;
constexpr int kDefaultSpacingUnits = 36;  // 1/6 inch
constexpr int kTextAdvanceUnits = 24;     // 10 characters to the inch
// The largest page drawn: 16 inches across, 60 inches down. Ink beyond it
// (from a damaged file that never returns the carriage, say) is left out.
constexpr int kMaxImageWidth = 16 * kEscpUnitsPerInchAcross;
constexpr int kMaxImageHeight = 60 * kEscpUnitsPerInchDown;
// Head positions are clamped here so that adding one more line or feed cannot overflow an int.
constexpr int kMaxPosition = 1 << 28;

// Where the head stands while bytes are read. pageUsed records marks on the current page, so a
// last page that no form feed ends is still counted.
struct Head {
    int page = 0;
    int xUnits = 0;
    int yUnits = 0;
    int spacingUnits = kDefaultSpacingUnits;
    bool pageUsed = false;
};

struct Reader {
    const uint8_t* bytes;
    size_t count;
    size_t pos = 0;
    // Written as a subtraction so that a large n cannot wrap. It relies on pos never passing
    // count, otherwise the unsigned difference would be huge.
    bool has(size_t n) const { return count - pos >= n; }
};

// Column width in 1/240 inch of the 8-pin graphics densities, 0 for others.
int densityUnits(int letter) {
    switch (letter) {
        case 'K':  // 60 dots per inch
            return 4;
        case 'L':  // 120
        case 'Y':
            return 2;
        case 'Z':  // 240
            return 1;
        default:
            return 0;
    }
}

// Density of the ESC * modes of 8-pin graphics.
int starModeUnits(int mode) {
    switch (mode) {
        case 0:
        case 4:  // 60 and 80 dots per inch, taken as 60
        case 5:
        case 6:
            return 4;
        case 1:
        case 2:
            return 2;
        case 3:
            return 1;
        default:
            return 0;
    }
}

// Reads the two-byte column count, low byte first, then that many column bytes. For example 0x80
// 0x02 means 640 columns, which at 2 units each move the head 1280 units. If the data ends early,
// the columns present are kept and truncated is set, while the command still records the announced
// count.
void graphics(Reader& r, Head& h, EscpPrint& out, int letter, int units) {
    if (!r.has(2)) {
        out.truncated = true;
        r.pos = r.count;
        return;
    }
    const size_t n = r.bytes[r.pos] | (r.bytes[r.pos + 1] << 8);
    r.pos += 2;
    const size_t available = std::min(n, r.count - r.pos);
    if (available < n) out.truncated = true;
    out.commands.push_back({EscpCommandKind::Graphics, static_cast<int>(n), letter});
    EscpGraphicsLine line;
    line.page = h.page;
    line.yUnits = h.yUnits;
    line.xUnits = h.xUnits;
    line.columnUnits = units;
    line.columns.assign(r.bytes + r.pos, r.bytes + r.pos + available);
    r.pos += available;
    h.xUnits = static_cast<int>(std::min<size_t>(h.xUnits + available * units, kMaxPosition));
    h.pageUsed = true;
    out.lines.push_back(std::move(line));
}

void lineSpacing(Head& h, EscpPrint& out, int units) {
    h.spacingUnits = units;
    out.commands.push_back({EscpCommandKind::LineSpacing, units, 0});
}

// Handles the bytes after an ESC. The graphics letters are tried first because they share one
// path; the switch takes the rest.
void escape(Reader& r, Head& h, EscpPrint& out) {
    if (!r.has(1)) {
        out.truncated = true;
        return;
    }
    const int letter = r.bytes[r.pos++];
    if (const int units = densityUnits(letter); units != 0) return graphics(r, h, out, letter, units);
    switch (letter) {
        case '*':
            if (!r.has(1)) break;
            if (const int units = starModeUnits(r.bytes[r.pos]); units != 0) {
                // The mode byte is consumed only once it is known to be an 8-pin mode, which
                // leaves pos at the column count that graphics expects.
                ++r.pos;
                return graphics(r, h, out, letter, units);
            }
            return;  // 24-pin and unknown modes: passed over
        case '3':
            if (!r.has(1)) break;
            return lineSpacing(h, out, r.bytes[r.pos++]);
        case 'A':
            if (!r.has(1)) break;
            // The operand counts 1/72 inch and the head works in 1/216, hence the factor 3: 12
            // gives 36 units, or 1/6 inch.
            return lineSpacing(h, out, 3 * r.bytes[r.pos++]);
        case '0':
            // 27/216 is 1/8 inch; the 21 below is 7/72 inch.
            return lineSpacing(h, out, 27);
        case '1':
            return lineSpacing(h, out, 21);
        case '2':
            return lineSpacing(h, out, kDefaultSpacingUnits);
        case '@':
            // Reset restores the spacing and the left edge but keeps the page and the height on
            // it, since the paper has not moved.
            h.spacingUnits = kDefaultSpacingUnits;
            h.xUnits = 0;
            return;
        default:
            out.commands.push_back({EscpCommandKind::Other, letter, kEsc});
            return;
    }
    // Only a case whose operand is missing breaks out of the switch; the others return.
    out.truncated = true;
}

// A fed page counts even when blank. The new page starts unused, so a print that ends with a form
// feed does not gain an extra page.
void feedPage(Head& h, EscpPrint& out) {
    out.commands.push_back({EscpCommandKind::FormFeed, 0, 0});
    ++h.page;
    h.xUnits = 0;
    h.yUnits = 0;
    h.pageUsed = false;
    out.pages = h.page;
}

}  // namespace

// Walks the bytes once; each pass takes at least one, so the loop ends on any input. A null
// pointer gives an empty print.
EscpPrint decodeEscp(const uint8_t* bytes, size_t count) {
    EscpPrint out;
    if (bytes == nullptr) return out;
    Reader r{bytes, count};
    Head h;
    while (r.pos < r.count) {
        const uint8_t b = r.bytes[r.pos++];
        switch (b) {
            case kEsc:
                escape(r, h, out);
                break;
            case 0x0D:
                out.commands.push_back({EscpCommandKind::CarriageReturn, 0, 0});
                h.xUnits = 0;
                break;
            case 0x0A:
                out.commands.push_back({EscpCommandKind::LineFeed, 0, 0});
                // A line feed moves the paper only; the head keeps its place across until a
                // carriage return.
                h.yUnits = std::min(h.yUnits + h.spacingUnits, kMaxPosition);
                break;
            case 0x0C:
                feedPage(h, out);
                break;
            default:
                out.commands.push_back({EscpCommandKind::Other, b, 0});
                // Printable text is not drawn, but it moves the head by one character and marks
                // the page as used, so graphics later on the same line land in the right place.
                if (b >= 0x20 && b < 0x7F) {
                    h.xUnits = std::min(h.xUnits + kTextAdvanceUnits, kMaxPosition);
                    h.pageUsed = true;
                }
                break;
        }
    }
    if (h.pageUsed) out.pages = h.page + 1;
    return out;
}

// Works in two passes: the first finds the extent of the page's lines, the second adds their dots.
// A page without graphics lines gives an empty image.
EscpPageImage renderEscpPage(const EscpPrint& print, int page) {
    EscpPageImage image;
    for (const EscpGraphicsLine& line : print.lines) {
        if (line.page != page) continue;
        const int64_t right = line.xUnits + static_cast<int64_t>(line.columnUnits) * line.columns.size();
        // The lower bound is the width so far, so the image only grows and stops at the largest
        // page.
        image.width = static_cast<int>(std::clamp<int64_t>(right, image.width, kMaxImageWidth));
        image.height =
            std::clamp(line.yUnits + kEscpPins * kEscpPinPitchUnits, image.height, kMaxImageHeight);
    }
    image.strikes.assign(static_cast<size_t>(image.width) * image.height, 0);
    for (const EscpGraphicsLine& line : print.lines) {
        if (line.page != page) continue;
        for (size_t c = 0; c < line.columns.size(); ++c) {
            for (int pin = 0; pin < kEscpPins; ++pin) {
                if (!(line.columns[c] & (0x80 >> pin))) continue;
                const int x = line.xUnits + static_cast<int>(c) * line.columnUnits;
                const int y = line.yUnits + pin * kEscpPinPitchUnits;
                // A dot that does not fit whole inside the image is skipped, which keeps the index
                // below within strikes.
                if (x + line.columnUnits > image.width || y + kEscpPinPitchUnits > image.height) continue;
                // Each dot fills columnUnits by 3 cells. With yUnits 36, pin 2 covers rows 42 to
                // 44. Overprinted passes add up, and the count stops at 255 instead of wrapping to
                // 0.
                for (int dy = 0; dy < kEscpPinPitchUnits; ++dy) {
                    for (int dx = 0; dx < line.columnUnits; ++dx) {
                        uint8_t& s = image.strikes[static_cast<size_t>(y + dy) * image.width + x + dx];
                        if (s < 255) ++s;
                    }
                }
            }
        }
    }
    return image;
}
