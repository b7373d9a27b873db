// The characters the terminal takes from the graphics device's text record
// give the lines of text a search of the whole screen finds, whatever was drawn between
// two frames: texts, stars beside them, bars over them, a text box opened
// and closed over them, an exclusive-or line across them and back, and more
// drawing than the record keeps.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/backends/terminal/terminal_picture.h"
#include "platform/graphics_device.h"

namespace {

using namespace plat::term;
namespace gfx = plat::gfx;

Picture devicePicture() {
    const gfx::Surface s = gfx::surface();
    return Picture{s.width, s.height, s.pixels, s.paletteRgb};
}

// The lines of text found, as "x,y colour:text" lines.
std::string lines(const Picture& picture, const std::vector<FoundGlyph>& glyphs) {
    std::vector<TextRun> runs;
    textRuns(picture, glyphs, runs);
    std::string out;
    for (const TextRun& run : runs) {
        out += std::to_string(run.x) + "," + std::to_string(run.y) + " " +
               std::to_string(run.glyphs.front().colour) + ":";
        for (const FoundGlyph& g : run.glyphs) out += char(g.code);
        out += "\n";
    }
    return out;
}

void text(int x, int y, const char* s, int colour) {
    gfx::setColour(int16_t(colour));
    gfx::setTextStyle(gfx::kBitmapFont, gfx::kHorizontal, 1);
    gfx::setTextJustify(gfx::kLeftText, gfx::kTopText);
    gfx::outTextXY(int16_t(x), int16_t(y), s);
}

class GlyphTrackerTest : public testing::Test {
  protected:
    void SetUp() override {
        int16_t driver = gfx::kVga, mode = 2;
        gfx::open(driver, mode, "");
        ASSERT_TRUE(gfx::isOpen());
    }
    void TearDown() override { gfx::close(); }
    GlyphTracker tracker;
};

TEST_F(GlyphTrackerTest, RecordedTextsAreWhatASearchFinds) {
    std::vector<uint8_t> saved;
    struct Step {
        const char* label;
        std::function<void()> draw;
    } const steps[] = {
        {"texts",
         [] {
             text(8, 10, "6/15/1994  21:30:00 DST", 14);
             text(100, 460, "Updating: Real Time", 11);
         }},
        {"a star beside a letter", [] { gfx::putPixel(6, 12, 15); }},
        {"a new time over the old", [] { text(8, 10, "6/15/1994  21:31:00 DST", 14); }},
        {"a bar over half the line",
         [] {
             gfx::setFillStyle(gfx::kSolidFill, 0);
             gfx::bar(0, 0, 100, 30);
         }},
        {"a text box over the status line",
         [&saved] {
             saved.resize(gfx::imageSize(90, 440, 300, 479));
             gfx::getImage(90, 440, 300, 479, saved.data());
             gfx::setFillStyle(gfx::kSolidFill, 1);
             gfx::bar(90, 440, 300, 479);
             text(100, 450, "Sirius", 15);
         }},
        {"the box closed", [&saved] { gfx::putImage(90, 440, saved.data(), gfx::kPutCopy); }},
        {"an exclusive-or line across",
         [] {
             gfx::setColour(12);
             gfx::setWriteMode(gfx::kXorWrite);
             gfx::line(90, 455, 300, 465);
         }},
        {"and back",
         [] {
             gfx::line(90, 455, 300, 465);
             gfx::setWriteMode(gfx::kCopyWrite);
         }},
        {"texts in a viewport, clipped at its edge",
         [] {
             gfx::setViewport(200, 200, 260, 260, true);
             text(0, 0, "Jupiter", 13);
             text(40, 30, "Io", 10);
             gfx::setViewport(0, 0, 639, 479, true);
         }},
        {"more than the record keeps",
         [] {
             for (int i = 0; i < int(gfx::kTextRecordSize); ++i) text(8 * (i % 70), 300, "x", 2 + i % 7);
         }},
        {"the screen cleared", [] { gfx::clearDevice(); }},
    };
    std::vector<FoundGlyph> tracked, searched;
    for (const Step& step : steps) {
        step.draw();
        trackBitmapText(tracker, devicePicture(), tracked);
        findBitmapText(devicePicture(), searched);
        // The search also finds glyph-like bits of other drawing (a dash
        // inside a letter, an underscore along a bar's edge), which are no
        // lines of text; the lines are the same.
        EXPECT_EQ(lines(devicePicture(), tracked), lines(devicePicture(), searched)) << step.label;
    }
}

void strokedText(int x, int y, const char* s, int colour, int16_t multiplier, int16_t divisor) {
    gfx::setColour(int16_t(colour));
    gfx::setTextStyle(gfx::kTriplexFont, gfx::kHorizontal, gfx::kUserCharSize);
    gfx::setUserCharSize(multiplier, divisor, multiplier, divisor);
    gfx::setTextJustify(gfx::kLeftText, gfx::kTopText);
    gfx::outTextXY(int16_t(x), int16_t(y), s);
}

// The stroked texts a frame shows, as "text,text".
std::string standingStrokeTexts(GlyphTracker& tracker) {
    std::vector<FoundGlyph> glyphs;
    trackBitmapText(tracker, devicePicture(), glyphs);
    std::string out;
    for (const StrokeText& text : tracker.strokeTexts)
        if (strokeTextStands(devicePicture(), text)) out += (out.empty() ? "" : ",") + text.text;
    return out;
}

// The stroked texts come from the record alone: drawn before the first
// frame, hidden by a bar and given back by a saved image put back, erased,
// crossed by an exclusive-or line and uncrossed, drawn among more entries
// than the record keeps, and gone with the screen.
TEST_F(GlyphTrackerTest, StrokedTextsAreKeptFromTheRecord) {
    std::vector<uint8_t> saved;
    struct Step {
        const char* label;
        std::function<void()> draw;
        const char* standing;
    } const steps[] = {
        {"before the first frame", [] { strokedText(20, 10, "Moon", 8, 2, 3); }, "Moon"},
        {"another",
         [] {
             strokedText(560, 10, "Jup", 8, 2, 3);
             strokedText(200, 200, "Celovine", 9, 7, 2);  // a title's size: read as the picture
         },
         "Moon,Jup"},
        {"a bar over half of one",
         [&saved] {
             saved.resize(gfx::imageSize(0, 0, 40, 40));
             gfx::getImage(0, 0, 40, 40, saved.data());
             gfx::setFillStyle(gfx::kSolidFill, 0);
             gfx::bar(0, 0, 40, 40);
         },
         "Jup"},
        {"put back", [&saved] { gfx::putImage(0, 0, saved.data(), gfx::kPutCopy); }, "Moon,Jup"},
        {"an exclusive-or line across",
         [] {
             gfx::setColour(12);
             gfx::setWriteMode(gfx::kXorWrite);
             gfx::line(550, 17, 610, 17);
         },
         "Moon"},
        {"and back",
         [] {
             gfx::line(550, 17, 610, 17);
             gfx::setWriteMode(gfx::kCopyWrite);
         },
         "Moon,Jup"},
        {"erased in black", [] { strokedText(20, 10, "Moon", 0, 2, 3); }, "Jup"},
        {"more entries than the record keeps",
         [] {
             for (int i = 0; i < int(gfx::kTextRecordSize); ++i) {
                 text(8 * (i % 70), 300, "x", 2 + i % 7);
                 if (i == 100) strokedText(20, 400, "East", 8, 1, 1);
             }
         },
         "Jup,East"},
        {"the screen cleared", [] { gfx::clearDevice(); }, ""},
    };
    for (const Step& step : steps) {
        step.draw();
        EXPECT_EQ(standingStrokeTexts(tracker), step.standing) << step.label;
    }
}

// A frame that finds its characters in the record reads far fewer pixels:
// here, a few texts drawn after the first frame leave the rest untouched.
TEST_F(GlyphTrackerTest, TextsDrawnSinceTheLastFrameAreAllThatIsTaken) {
    text(8, 10, "Horizon", 15);
    std::vector<FoundGlyph> found;
    trackBitmapText(tracker, devicePicture(), found);
    ASSERT_EQ(found.size(), 7u);
    const uint64_t taken = tracker.next;
    text(8, 20, "N", 15);
    trackBitmapText(tracker, devicePicture(), found);
    EXPECT_EQ(tracker.next, taken + 1);
    EXPECT_EQ(found.size(), 8u);
}

// A star of the title screen's field that falls inside a character's square,
// touching its strokes, left the character unread and cut the line in two in
// some runs: a recorded character stands with a star or two beside it, but
// not with a line drawn across it.
TEST_F(GlyphTrackerTest, StarsTouchingALetterCutItsLine) {
    std::vector<FoundGlyph> found;
    trackBitmapText(tracker, devicePicture(), found);  // the first frame, before the text
    text(200, 100, "Mouse Installed", 12);
    gfx::putPixel(200 + 6 * 8 + 1, 100 + 7, 15);  // in the square of "I", below its foot
    gfx::putPixel(200 + 7 * 8 + 7, 100 + 3, 8);   // at the right edge of "n"
    trackBitmapText(tracker, devicePicture(), found);
    EXPECT_EQ(lines(devicePicture(), found), "200,100 12:Mouse Installed\n");

    gfx::setColour(12);
    gfx::line(200 + 8 * 8, 100, 200 + 8 * 8 + 7, 107);  // across the "s" of "Installed"
    trackBitmapText(tracker, devicePicture(), found);
    EXPECT_EQ(found.size(), 13u);
}

}  // namespace
