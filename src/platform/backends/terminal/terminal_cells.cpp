// The graphics framebuffer as half-block cells: layout, scaling that keeps
// single pixels, the cells with the found texts, and painting by difference.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/backends/terminal/terminal_picture.h"
#include "platform/backends/terminal/terminal_text_painter.h"
#include "platform/cp437_text.h"
#include "platform/fonts/cp437.h"
#include "platform/text_palette.h"

namespace plat::term {

namespace {

constexpr char32_t kUpperHalfBlock = U'\u2580';
constexpr char32_t kBrailleBlank = U'\u2800';  // plus a bit for each of the 8 dots
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr int kGlyphSize = 8;

uint32_t rgbAt(const uint8_t* palette, int index) {
    const uint8_t* p = palette + index * 3;
    return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
}

// The index 0..15 of a colour of the text palette, or -1.
int textPaletteIndex(uint32_t rgb) {
    for (int i = 0; i < 16; ++i)
        if (rgbAt(text::kTextPaletteRgb, i) == rgb) return i;
    return -1;
}

int squaredDistance(uint32_t a, uint32_t b) {
    const int dr = int(a >> 16) - int(b >> 16), dg = int((a >> 8) & 0xFF) - int((b >> 8) & 0xFF);
    const int db = int(a & 0xFF) - int(b & 0xFF);
    return dr * dr + dg * dg + db * db;
}

int nearestTextColour(uint32_t rgb) {
    int best = 0;
    for (int i = 1; i < 16; ++i)
        if (squaredDistance(rgb, rgbAt(text::kTextPaletteRgb, i)) <
            squaredDistance(rgb, rgbAt(text::kTextPaletteRgb, best)))
            best = i;
    return best;
}

// The nearest entry of the 256-colour palette's colour cube and grey ramp.
int nearest256(uint32_t rgb) {
    static constexpr int kLevels[6] = {0, 95, 135, 175, 215, 255};
    auto level = [](int v) {
        int best = 0;
        for (int i = 1; i < 6; ++i)
            if (std::abs(v - kLevels[i]) < std::abs(v - kLevels[best])) best = i;
        return best;
    };
    const int r = level(int(rgb >> 16)), g = level(int((rgb >> 8) & 0xFF)), b = level(int(rgb & 0xFF));
    const uint32_t cube = (uint32_t(kLevels[r]) << 16) | (uint32_t(kLevels[g]) << 8) | uint32_t(kLevels[b]);
    const int average = (int(rgb >> 16) + int((rgb >> 8) & 0xFF) + int(rgb & 0xFF)) / 3;
    const int grey = std::clamp((average - 8 + 5) / 10, 0, 23);
    const uint32_t greyValue = uint32_t(8 + grey * 10) * 0x010101u;
    if (squaredDistance(rgb, greyValue) < squaredDistance(rgb, cube)) return 232 + grey;
    return 16 + 36 * r + 6 * g + b;
}

void appendSgrNumber(std::string& out, int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    out += buffer;
}

// The cell of a picture pixel.
void cellOf(const Picture& picture, const CellLayout& layout, int x, int y, int& column, int& row) {
    column = int(int64_t(x) * layout.columns / picture.width);
    row = int(int64_t(y) * layout.rows / picture.height);
}

// The cell of a run's character: a line of text takes consecutive cells,
// centred where the line lies in the picture, so that its words stay whole
// when the cells are narrower than the font's characters.
void glyphCell(const TextRun& run, size_t index, const Picture& picture, const CellLayout& layout,
               int& column, int& row) {
    const int length = static_cast<int>(run.glyphs.size());
    int centreColumn = 0;
    cellOf(picture, layout, run.x + length * kGlyphSize / 2, run.y + kGlyphSize / 2, centreColumn, row);
    column = centreColumn - length / 2 + static_cast<int>(index);
}

bool runFits(const TextRun& run, const Picture& picture, const CellLayout& layout,
             const std::vector<bool>& lettered, int rowShift) {
    for (size_t k = 0; k < run.glyphs.size(); ++k) {
        int column = 0, row = 0;
        glyphCell(run, k, picture, layout, column, row);
        row += rowShift;
        if (row < 0 || row >= layout.rows || column < 0 || column >= layout.columns) return false;
        if (lettered[static_cast<size_t>(row) * layout.columns + column]) return false;
    }
    return true;
}

void placeRun(const TextRun& run, const Picture& picture, const CellLayout& layout, int shift,
              std::vector<bool>& lettered, std::vector<TermCell>& cells) {
    for (size_t k = 0; k < run.glyphs.size(); ++k) {
        const FoundGlyph& g = run.glyphs[k];
        int column = 0, row = 0;
        glyphCell(run, k, picture, layout, column, row);
        row += shift;
        if (row < 0 || row >= layout.rows || column < 0 || column >= layout.columns) continue;
        const size_t i = static_cast<size_t>(row) * layout.columns + column;
        if (lettered[i]) continue;
        lettered[i] = true;
        cells[i].glyph = g.code == ' ' ? U' ' : fonts::kCp437ToUnicode[g.code];
        cells[i].foreground = rgbAt(picture.paletteRgb, g.colour);
        cells[i].background = rgbAt(picture.paletteRgb, 0);
        if (g.code == ' ') cells[i].foreground = cells[i].background;
    }
}

// Rows tried for a line whose own row another line has taken: stacked lines
// of text closer than a cell is high move apart to stay readable.
constexpr int kRowShifts[] = {0, 1, -1, 2, -2, 3, -3};

// Writes the lines of text over the cells, marking the cells lettered. A
// line whose cells another line has taken moves to the nearest rows that are
// free, and otherwise keeps the cells that are free.
void placeText(const std::vector<TextRun>& runs, const Picture& picture, const CellLayout& layout,
               std::vector<bool>& lettered, std::vector<TermCell>& cells) {
    // The runs of one line (same top row of pixels; the finder gives them in
    // order of rows) move together, so that a line stays on one row of cells.
    for (size_t first = 0; first < runs.size();) {
        size_t end = first;
        while (end < runs.size() && runs[end].y == runs[first].y) ++end;
        int shift = 0;
        for (int s : kRowShifts) {
            bool fits = true;
            for (size_t i = first; i < end && fits; ++i)
                fits = runFits(runs[i], picture, layout, lettered, s);
            if (fits) {
                shift = s;
                break;
            }
        }
        for (size_t i = first; i < end; ++i) placeRun(runs[i], picture, layout, shift, lettered, cells);
        first = end;
    }
}

}  // namespace

CellLayout layoutCells(int terminalColumns, int terminalRows, int pictureWidth, int pictureHeight) {
    CellLayout layout;
    if (terminalColumns <= 0 || terminalRows <= 0 || pictureWidth <= 0 || pictureHeight <= 0) return layout;
    // Half-block dots are about square: a 4:3 picture of dots.
    const int maxWidth = terminalColumns, maxHeight = terminalRows * 2;
    int width = maxWidth, height = maxWidth * 3 / 4;
    if (height > maxHeight) {
        height = maxHeight;
        width = height * 4 / 3;
    }
    // Wide enough for the texts: a cell for each character of the bitmap font.
    const int textColumns = (pictureWidth + kGlyphSize - 1) / kGlyphSize;
    if (width < textColumns) width = std::min(terminalColumns, textColumns);
    layout.columns = std::max(width, 1);
    layout.rows = std::clamp((height + 1) / 2, 1, terminalRows);
    layout.originColumn = (terminalColumns - layout.columns) / 2;
    layout.originRow = (terminalRows - layout.rows) / 2;
    return layout;
}

void scalePicture(const Picture& picture, int width, int height, std::vector<uint8_t>& out) {
    out.assign(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0), 0);
    if (picture.pixels == nullptr || picture.width <= 0 || picture.height <= 0) return;
    // The source columns of each target column, worked out once.
    static thread_local std::vector<int> firstColumn, endColumn;
    firstColumn.resize(static_cast<size_t>(width));
    endColumn.resize(static_cast<size_t>(width));
    for (int tx = 0; tx < width; ++tx) {
        firstColumn[tx] = int(int64_t(tx) * picture.width / width);
        endColumn[tx] = std::max(firstColumn[tx] + 1, int(int64_t(tx + 1) * picture.width / width));
    }
    // The rows of a target row, combined: a target pixel whose source
    // pixels are all 0 (most of a night sky) is known without counting.
    static thread_local std::vector<uint8_t> bandAny;
    bandAny.resize(static_cast<size_t>(picture.width));
    uint32_t counts[256] = {};
    uint8_t seen[256];
    for (int ty = 0; ty < height; ++ty) {
        const int y0 = int(int64_t(ty) * picture.height / height);
        const int y1 = std::max(y0 + 1, int(int64_t(ty + 1) * picture.height / height));
        uint8_t* target = out.data() + static_cast<size_t>(ty) * width;
        std::fill(bandAny.begin(), bandAny.end(), uint8_t(0));
        for (int y = y0; y < y1; ++y) {
            const uint8_t* row = picture.pixels + static_cast<size_t>(y) * picture.width;
            for (int x = 0; x < picture.width; ++x) bandAny[x] |= row[x];
        }
        for (int tx = 0; tx < width; ++tx) {
            const int x0 = firstColumn[tx], x1 = endColumn[tx];
            bool lit = false;
            for (int x = x0; x < x1 && !lit; ++x) lit = bandAny[x] != 0;
            if (!lit) continue;
            int best = 0, kinds = 0;
            for (int y = y0; y < y1; ++y) {
                const uint8_t* row = picture.pixels + static_cast<size_t>(y) * picture.width;
                for (int x = x0; x < x1; ++x) {
                    const uint8_t c = row[x];
                    if (c == 0) continue;
                    if (counts[c]++ == 0) seen[kinds++] = c;
                    if (best == 0 || counts[c] > counts[best]) best = c;
                }
            }
            for (int k = 0; k < kinds; ++k) counts[seen[k]] = 0;
            target[tx] = static_cast<uint8_t>(best);
        }
    }
}

void invalidateCells(CellPainter& painter) {
    painter.shown.clear();
    painter.shownForeground = painter.shownBackground = ~0u;
}

namespace {

void halfBlockCells(CellPainter& painter, const Picture& picture, const CellLayout& layout,
                    std::vector<TermCell>& cells) {
    const int columns = layout.columns;
    scalePicture(picture, columns, layout.rows * 2, painter.scaled);
    for (int row = 0; row < layout.rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int top = painter.scaled[static_cast<size_t>(row * 2) * columns + column];
            const int bottom = painter.scaled[static_cast<size_t>(row * 2 + 1) * columns + column];
            TermCell& cell = cells[static_cast<size_t>(row) * columns + column];
            cell.background = rgbAt(picture.paletteRgb, bottom);
            cell.foreground = rgbAt(picture.paletteRgb, top);
            cell.glyph = top == bottom ? U' ' : kUpperHalfBlock;
            if (top == bottom) cell.foreground = cell.background;
        }
    }
}

// Braille cells: 2 x 4 dots each, the lit dots in the most frequent colour
// among them, on colour 0.
void brailleCells(CellPainter& painter, const Picture& picture, const CellLayout& layout,
                  std::vector<TermCell>& cells) {
    static constexpr int kDotBit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
    const int dotsWide = layout.columns * 2;
    scalePicture(picture, dotsWide, layout.rows * 4, painter.scaled);
    for (int row = 0; row < layout.rows; ++row) {
        for (int column = 0; column < layout.columns; ++column) {
            // The colours of the cell's eight dots and how often each comes.
            int bits = 0, colour = 0, colourCount = 0, kinds = 0;
            int seen[8] = {}, counts[8] = {};
            for (int dy = 0; dy < 4; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const int c =
                        painter.scaled[static_cast<size_t>(row * 4 + dy) * dotsWide + column * 2 + dx];
                    if (c == 0) continue;
                    bits |= kDotBit[dy][dx];
                    int k = 0;
                    while (k < kinds && seen[k] != c) ++k;
                    if (k == kinds) seen[kinds++] = c;
                    if (++counts[k] > colourCount || colour == 0) {
                        colour = c;
                        colourCount = counts[k];
                    }
                }
            }
            TermCell& cell = cells[static_cast<size_t>(row) * layout.columns + column];
            cell.background = rgbAt(picture.paletteRgb, 0);
            cell.foreground = bits == 0 ? cell.background : rgbAt(picture.paletteRgb, colour);
            cell.glyph = bits == 0 ? U' ' : static_cast<char32_t>(kBrailleBlank + bits);
        }
    }
}

// The stroked texts that stand, and each as a line of characters centred
// where the text's middle lies (glyphCell centres a run there), in order of
// rows.
void standingStrokeTexts(CellPainter& painter, const Picture& picture) {
    painter.strokeTexts.clear();
    painter.strokeRuns.clear();
    for (const StrokeText& text : painter.tracker.strokeTexts)
        if (strokeTextStands(picture, text)) painter.strokeTexts.push_back(&text);
    for (const StrokeText* text : painter.strokeTexts) {
        const int length = static_cast<int>(text->text.size());
        TextRun run;
        run.x = (text->left + text->right + 1) / 2 - length * kGlyphSize / 2;
        run.y = (text->top + text->bottom + 1) / 2 - kGlyphSize / 2;
        for (int i = 0; i < length; ++i)
            run.glyphs.push_back(
                FoundGlyph{run.x + kGlyphSize * i, run.y, uint8_t(text->text[size_t(i)]), text->colour});
        painter.strokeRuns.push_back(std::move(run));
    }
    std::stable_sort(painter.strokeRuns.begin(), painter.strokeRuns.end(),
                     [](const TextRun& a, const TextRun& b) { return a.y < b.y; });
}

// The picture without the pixels of the texts that are written as
// characters, so that their cells alone show them: scaled, a line of text is
// wider than its characters' cells, and its pixels would stand as dots on
// either side.
Picture withoutTexts(CellPainter& painter, const Picture& picture) {
    if (painter.runs.empty() && painter.strokeTexts.empty()) return picture;
    painter.untexted.assign(picture.pixels,
                            picture.pixels + static_cast<size_t>(picture.width) * picture.height);
    for (const StrokeText* text : painter.strokeTexts)
        for (const uint32_t at : text->pixels)
            if (painter.untexted[at] == text->colour) painter.untexted[at] = 0;
    for (const TextRun& run : painter.runs) {
        for (const FoundGlyph& g : run.glyphs) {
            if (g.code == ' ') continue;
            const uint64_t mask = bitmapGlyphMask(g.code);
            for (int row = 0; row < kGlyphSize; ++row) {
                uint8_t* pixels =
                    painter.untexted.data() + static_cast<size_t>(g.y + row) * picture.width + g.x;
                const unsigned bits = unsigned(mask >> (8 * (kGlyphSize - 1 - row))) & 0xFFu;
                for (int column = 0; column < kGlyphSize; ++column)
                    if ((bits & (0x80u >> column)) != 0 && pixels[column] == g.colour) pixels[column] = 0;
            }
        }
    }
    Picture untexted = picture;
    untexted.pixels = painter.untexted.data();
    return untexted;
}

}  // namespace

void pictureCells(CellPainter& painter, const Picture& picture, const CellLayout& layout,
                  std::vector<TermCell>& cells) {
    cells.assign(static_cast<size_t>(layout.columns) * layout.rows, TermCell{});
    if (picture.pixels == nullptr || layout.columns <= 0 || layout.rows <= 0) return;
    if (painter.trackText)
        trackBitmapText(painter.tracker, picture, painter.glyphs);
    else
        findBitmapText(picture, painter.glyphs);
    textRuns(picture, painter.glyphs, painter.runs);
    if (painter.trackText) standingStrokeTexts(painter, picture);
    const Picture shown = withoutTexts(painter, picture);
    if (painter.braille)
        brailleCells(painter, shown, layout, cells);
    else
        halfBlockCells(painter, shown, layout, cells);
    // The bitmap font's lines first, in the cells they always took.
    std::vector<bool> lettered(cells.size(), false);
    placeText(painter.runs, picture, layout, lettered, cells);
    placeText(painter.strokeRuns, picture, layout, lettered, cells);
}

void appendColour(std::string& out, uint32_t rgb, bool foreground, ColourDepth depth) {
    if (depth == ColourDepth::TrueColour) {
        out += foreground ? "38;2;" : "48;2;";
        appendSgrNumber(out, int(rgb >> 16));
        out += ';';
        appendSgrNumber(out, int((rgb >> 8) & 0xFF));
        out += ';';
        appendSgrNumber(out, int(rgb & 0xFF));
        return;
    }
    int pc = textPaletteIndex(rgb);
    if (pc < 0 && depth == ColourDepth::Sixteen) pc = nearestTextColour(rgb);
    if (pc >= 0) {
        appendSgrNumber(out, (foreground ? 30 : 40) + (pc >= 8 ? 60 : 0) + kAnsiOfPc[pc & 7]);
        return;
    }
    out += foreground ? "38;5;" : "48;5;";
    appendSgrNumber(out, nearest256(rgb));
}

void paintCells(CellPainter& painter, const std::vector<TermCell>& cells, const CellLayout& layout,
                std::string& out) {
    const bool full = painter.shown.size() != cells.size() || painter.shownColumns != layout.columns ||
                      painter.shownRows != layout.rows;
    if (full) {
        painter.shown.assign(cells.size(), TermCell{});
        painter.shownColumns = layout.columns;
        painter.shownRows = layout.rows;
    }
    int cursorColumn = -1, cursorRow = -1;
    for (int row = 0; row < layout.rows; ++row) {
        for (int column = 0; column < layout.columns; ++column) {
            const size_t i = static_cast<size_t>(row) * layout.columns + column;
            if (!full && cells[i] == painter.shown[i]) continue;
            const TermCell& cell = cells[i];
            const int termColumn = layout.originColumn + column + 1, termRow = layout.originRow + row + 1;
            if (termColumn != cursorColumn || termRow != cursorRow) appendMoveTo(out, termColumn, termRow);
            const bool newForeground = cell.glyph != U' ' && cell.foreground != painter.shownForeground;
            if (newForeground || cell.background != painter.shownBackground) {
                out += "\x1b[";
                if (newForeground) appendColour(out, cell.foreground, true, painter.depth);
                if (newForeground && cell.background != painter.shownBackground) out += ';';
                if (cell.background != painter.shownBackground)
                    appendColour(out, cell.background, false, painter.depth);
                out += 'm';
                if (newForeground) painter.shownForeground = cell.foreground;
                painter.shownBackground = cell.background;
            }
            cp437::appendUtf8(out, cell.glyph);
            painter.shown[i] = cell;
            cursorColumn = termColumn + 1;
            cursorRow = termRow;
        }
    }
}

}  // namespace plat::term
