// The sky views' stroked labels on the terminal: the legend's names, the
// compass words under the horizon and the zenith view's E and W are written
// as words in the cells where they stand, at the terminal sizes and in
// braille, and nothing else of the frame changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/backends/terminal/terminal_picture.h"
#include "platform/graphics_device.h"
#include "sky/frames.h"
#include "sky/sky_style.h"
#include "sky/sky_test_screen.h"

namespace {

using namespace plat::term;

enum class View { Horizon, Zenith, SkyMap };

void drawView(View view) {
    startTestScreen();
    const SkyStyle style = skyStyleOf(settings);
    if (view == View::Horizon) drawHorizonFrame(style, 180, 0, 1);  // facing South: East on the left
    if (view == View::Zenith) drawZenithFrame(style, 0, 1);
    if (view == View::SkyMap) drawSkyMapFrame(style, 1, 0, 1, SkyWindow{8.25, 1.75, 20, -20});
}

plat::term::Picture devicePicture() {
    const plat::gfx::Surface s = plat::gfx::surface();
    return plat::term::Picture{s.width, s.height, s.pixels, s.paletteRgb};
}

std::string rowText(const std::vector<TermCell>& cells, const CellLayout& layout, int row) {
    std::string text;
    for (int column = 0; column < layout.columns; ++column) {
        const char32_t glyph = cells[static_cast<size_t>(row) * layout.columns + column].glyph;
        text += glyph < 0x80 ? char(glyph) : '#';
    }
    return text;
}

// Regression: the legend's names and the compass words were drawn in the
// stroked font, which the cells showed as blobs of colour; which way the
// horizon view faced could not be told.
TEST(TerminalStrokedLabelsTest, LegendAndCompassLabelsWereBlobsInTheTerminal) {
    const std::vector<std::string> legend = {"Sun", "Moon", "Mer", "Ven", "Mars",
                                             "Jup", "Sat",  "Ura", "Nep", "Plu"};
    struct Case {
        const char* label;
        View view;
        int columns, rows;
        bool braille;
        std::vector<std::string> words;  // besides the legend
    } const cases[] = {
        {"horizon 80x24", View::Horizon, 80, 24, false, {"East", "South", "West"}},
        {"horizon 120x40", View::Horizon, 120, 40, false, {"East", "South", "West"}},
        {"horizon 200x60", View::Horizon, 200, 60, false, {"East", "South", "West"}},
        {"horizon 120x40 braille", View::Horizon, 120, 40, true, {"East", "South", "West"}},
        {"zenith 80x24", View::Zenith, 80, 24, false, {"E", "W"}},
        {"zenith 200x60 braille", View::Zenith, 200, 60, true, {"E", "W"}},
        {"sky map 120x40", View::SkyMap, 120, 40, false, {}},
    };
    for (const Case& c : cases) {
        drawView(c.view);
        const Picture picture = devicePicture();
        const CellLayout layout = layoutCells(c.columns, c.rows, picture.width, picture.height);
        CellPainter painter;
        painter.braille = c.braille;
        painter.trackText = true;
        std::vector<TermCell> cells;
        pictureCells(painter, picture, layout, cells);

        // Each stroked text reads as its word on the row of its middle,
        // centred on the column of its middle.
        std::multiset<std::string> written;
        std::vector<bool> lettered(cells.size(), false);
        for (const StrokeText* text : painter.strokeTexts) {
            const int row = (text->top + text->bottom + 1) / 2 * layout.rows / picture.height;
            const int middle = (text->left + text->right + 1) / 2 * layout.columns / picture.width;
            const int length = int(text->text.size());
            const size_t at =
                rowText(cells, layout, row).find(text->text, size_t(std::max(middle - length, 0)));
            ASSERT_NE(at, std::string::npos) << c.label << ": " << text->text << " on row " << row;
            EXPECT_LE(std::abs(int(at) + length / 2 - middle), 1) << c.label << ": " << text->text;
            for (size_t k = 0; k < text->text.size(); ++k)
                lettered[static_cast<size_t>(row) * layout.columns + at + k] = true;
            written.insert(text->text);
        }
        std::multiset<std::string> expected(legend.begin(), legend.end());
        expected.insert(c.words.begin(), c.words.end());
        EXPECT_EQ(written, expected) << c.label;

        // Elsewhere the cells are those of the frame without its stroked
        // texts, as the reduction of the picture alone gives them: no dots of
        // the texts' pixels beside the words, the rest as before.
        std::vector<uint8_t> without(picture.pixels, picture.pixels + size_t(picture.width) * picture.height);
        for (const StrokeText* text : painter.strokeTexts)
            for (const uint32_t at : text->pixels) without[at] = 0;
        CellPainter plain;
        plain.braille = c.braille;
        std::vector<TermCell> expectedCells;
        pictureCells(plain, Picture{picture.width, picture.height, without.data(), picture.paletteRgb},
                     layout, expectedCells);
        int differing = 0;
        for (size_t i = 0; i < cells.size(); ++i)
            differing += !lettered[i] && !(cells[i] == expectedCells[i]);
        EXPECT_EQ(differing, 0) << c.label;
    }
    stopGraphics();
}

// The compass words tell the way the horizon view faces, at the corners and
// the middle of its bottom rows.
TEST(TerminalStrokedLabelsTest, CompassWordsTellTheViewDirection) {
    struct Case {
        double viewDirectionDeg;
        const char *left, *centre, *right;
    } const cases[] = {
        {180, "East", "South", "West"}, {0, "West", "North", "East"}, {45, "N-West", "N-East", "S-East"}};
    for (const Case& c : cases) {
        startTestScreen();
        drawHorizonFrame(skyStyleOf(settings), c.viewDirectionDeg, 0, 1);
        const Picture picture = devicePicture();
        const CellLayout layout = layoutCells(80, 24, picture.width, picture.height);
        CellPainter painter;
        painter.trackText = true;
        std::vector<TermCell> cells;
        pictureCells(painter, picture, layout, cells);
        const std::string last = rowText(cells, layout, layout.rows - 1);
        const std::string above = rowText(cells, layout, layout.rows - 2);
        EXPECT_LE(last.find(c.left), 1u) << last;
        EXPECT_GE(last.rfind(c.right), last.size() - std::string(c.right).size() - 2) << last;
        const size_t centre = above.find(c.centre);
        ASSERT_NE(centre, std::string::npos) << above;
        EXPECT_NEAR(double(centre) + std::string(c.centre).size() / 2.0, 40, 2) << above;
    }
    stopGraphics();
}

}  // namespace
