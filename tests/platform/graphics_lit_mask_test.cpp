// The lit mask follows every way the device changes its pixels: after each
// drawing operation of a sequence, in modes of several sizes and colour
// counts, every pixel's bit says whether getPixel reads another colour than 0.
#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics_device.h"

namespace gfx = plat::gfx;

namespace {

// The pixels whose bit differs from getPixel, counted over the whole screen
// (and a pixel off each edge, which reads 0), with the viewport's origin.
int mismatches() {
    // The mask is fetched anew on each call, along with the viewport. pixelLit and getPixel both
    // take viewport coordinates, so the origin is subtracted to walk the whole screen.
    const gfx::LitMask m = gfx::litMask();
    const gfx::Viewport v = gfx::viewport();
    int wrong = 0;
    for (int y = -1; y <= gfx::maxY() + 1; ++y)
        for (int x = -1; x <= gfx::maxX() + 1; ++x) {
            const int16_t vx = int16_t(x - v.left), vy = int16_t(y - v.top);
            wrong += gfx::pixelLit(m, vx, vy) != (gfx::getPixel(vx, vy) != 0);
        }
    return wrong;
}

// The steps are plain function pointers and cannot capture anything, so whatever they share lives
// in the device or in savedImage.
struct Step {
    const char* label;
    void (*draw)();
};

std::vector<uint8_t>& savedImage() {
    static std::vector<uint8_t> image;
    return image;
}

void saveImage() {
    savedImage().assign(gfx::imageSize(0, 0, 40, 20), 0);
    gfx::getImage(0, 0, 40, 20, savedImage().data());
}

// The order matters: each step draws on what the ones before it left. Colour 0 goes over (3, 2),
// which the first step lit with i = 1, and the viewport set near the end stays in force until
// clearDevice resets it.
const Step kSteps[] = {
    {"pixels",
     [] {
         // The colours include 0, and with two colours 2 and 4 are stored as 0 as well, so a pixel
         // drawn in a non-zero colour may have to stay unlit. In 320x200 the points from i = 100
         // on fall below the screen.
         for (int i = 0; i < 200; ++i) gfx::putPixel(int16_t(i * 3), int16_t(i * 2), int16_t(i % 5));
     }},
    {"colour 0 over a lit pixel", [] { gfx::putPixel(3, 2, 0); }},
    {"lines in exclusive-or, twice over one",
     [] {
         gfx::setWriteMode(gfx::kXorWrite);
         gfx::line(0, 0, 300, 150);
         gfx::line(10, 100, 10, 10);
         // The second drawing cancels the first, so bits that were just changed have to change
         // back.
         gfx::line(10, 100, 10, 10);
         gfx::setWriteMode(gfx::kCopyWrite);
     }},
    {"rectangle and circle",
     [] {
         gfx::rectangle(20, 20, 120, 90);
         gfx::circle(150, 100, 40);
     }},
    {"bar and filled ellipse",
     [] {
         gfx::setFillStyle(gfx::kSolidFill, 2);
         gfx::bar(60, 5, 130, 40);
         gfx::fillEllipse(90, 120, 30, 15);
     }},
    {"empty bar",
     [] {
         gfx::setFillStyle(gfx::kEmptyFill, 2);
         gfx::bar(70, 10, 90, 30);
     }},
    {"flood fill",
     [] {
         gfx::setFillStyle(gfx::kSolidFill, 3);
         gfx::floodFill(150, 100, gfx::colour());
     }},
    {"texts",
     [] {
         gfx::setTextStyle(gfx::kBitmapFont, gfx::kHorizontal, 1);
         gfx::outTextXY(5, 150, "Lit mask 1994");
         gfx::redrawTextXY(5, 150, "Lit mask 1994", 0, "Lit mask 2027", 7);
         gfx::setTextStyle(gfx::kTriplexFont, gfx::kHorizontal, 1);
         gfx::outTextXY(5, 170, "Stroked");
     }},
    {"saved image put back each way",
     [] {
         saveImage();
         for (int16_t op : {gfx::kPutCopy, gfx::kPutXor, gfx::kPutOr, gfx::kPutAnd, gfx::kPutNot})
             gfx::putImage(int16_t(100 + 7 * op), int16_t(60 + 5 * op), savedImage().data(), op);
         // Inverting turns the image's 0 pixels into lit ones, so a put that runs over the edge
         // would show in the mask if it were not clipped. Here 11 columns and 6 rows remain on the
         // screen.
         gfx::putImage(int16_t(gfx::maxX() - 10), int16_t(gfx::maxY() - 5), savedImage().data(),
                       gfx::kPutNot);
         gfx::putImage(-20, -8, savedImage().data(), gfx::kPutNot);
     }},
    {"viewport cleared, then drawn in at its offset",
     [] {
         gfx::setViewport(40, 30, 160, 110, true);
         gfx::clearViewport();
         gfx::putPixel(0, 0, 1);
         gfx::putPixel(500, 5, 1);  // clipped
         gfx::line(-10, 5, 200, 60);
     }},
    {"screen cleared",
     [] {
         gfx::clearDevice();
         gfx::putPixel(7, 7, 1);
     }},
};

TEST(GraphicsLitMaskTest, FollowsEveryChangeOfThePixels) {
    struct Mode {
        const char* label;
        int16_t driver, mode;
    };
    const Mode modes[] = {{"VGA", gfx::kVga, 2},
                          {"CGA", gfx::kCga, 1},
                          {"Hercules", gfx::kHercules, 0},
                          {"8514", gfx::kIbm8514, 0}};
    for (const Mode& mode : modes) {
        // open may write to its arguments, so it gets copies and the table stays constant.
        int16_t d = mode.driver, m = mode.mode;
        gfx::open(d, m, "");
        ASSERT_EQ(gfx::result(), gfx::kOk) << mode.label;
        EXPECT_EQ(mismatches(), 0) << mode.label << ": a fresh screen";
        for (const Step& step : kSteps) {
            step.draw();
            // A wrong bit can survive into later steps, so the first label reported for a mode
            // points to the operation at fault.
            EXPECT_EQ(mismatches(), 0) << mode.label << ": " << step.label;
        }
        gfx::close();
    }
}

}  // namespace
