// The graphics layer over the platform graphics device.
#include "devices/graphics.h"

#include <cstring>
#include <new>

#include "devices/text_output.h"
#include "devices/timer.h"
#include "platform/graphics_device.h"

namespace gfx = plat::gfx;

namespace {

GraphicsState current;  // filled by startGraphics
// While this is set, plotPixel combines each colour with the pixel already there, so a second
// identical plot undoes the first.
bool xorPlotting = false;
// The console's direct-video switch, set by registerGraphics: on when no
// multitasker runs beside the program.
[[maybe_unused]] bool directVideo = true;

GraphicsOptions graphicsOptions;

// How mapColour reduces colours in the mode in force.
enum class ColourReduction { None, TwoColour, FourColour };

ColourReduction reduction = ColourReduction::None;
bool monoReadsAsWhite = false;  // EGA monochrome: a lit pixel reads as 15

struct TextBox {
    // Owned by this record; a non-null pointer is what marks a box as open.
    uint8_t* savedImage = nullptr;
    gfx::Viewport previous{};
    gfx::Viewport box{};
};
TextBox textBox;

// The driver and mode that each forcing option asks for.
struct ForcedChoice {
    ForcedGraphicsMode mode;
    int16_t driver;
    int16_t modeNumber;
};
// None and the two Super VGA options have no row here; chooseMode handles them separately.
constexpr ForcedChoice kForcedChoices[] = {
    {ForcedGraphicsMode::Ibm8514Low, gfx::kIbm8514, 0},
    {ForcedGraphicsMode::Ibm8514High, gfx::kIbm8514, 1},
    {ForcedGraphicsMode::Vga, gfx::kVga, 2},
    {ForcedGraphicsMode::Ega, gfx::kEga, 1},
    {ForcedGraphicsMode::Cga, gfx::kCga, 1},
    {ForcedGraphicsMode::CgaMono, gfx::kCga, 4},
    {ForcedGraphicsMode::Hercules, gfx::kHercules, 0},
    {ForcedGraphicsMode::EgaMono, gfx::kEgaMono, 0},
};

void reportInstallError(int16_t code) {
    printStandardOutput(" Graphics Install Error: %s\n", gfx::errorText(code));
}

// Chooses driverKind and modeNumber from the forcing option or detection.
void chooseMode() {
    const ForcedGraphicsMode forced = graphicsOptions.forcedMode;
    // These options run on the user driver that registerGraphics installed, so the choice is left
    // to detection when the device opens.
    if (forced == ForcedGraphicsMode::SuperVga256 || forced == ForcedGraphicsMode::SuperVga16) {
        current.driverKind = gfx::kDetect;
        current.modeNumber = 0;
        return;
    }
    for (const ForcedChoice& c : kForcedChoices) {
        if (c.mode == forced) {
            current.driverKind = c.driver;
            current.modeNumber = c.modeNumber;
            return;
        }
    }
    int16_t driver = 0, mode = 0;
    gfx::detect(driver, mode);
    // Only these five drivers are taken from detection. A detected IBM 8514, for example, becomes
    // CGA mode 1; that driver is used only when forced.
    const bool accepted = driver == gfx::kVga || driver == gfx::kEga || driver == gfx::kCga ||
                          driver == gfx::kHercules || driver == gfx::kEgaMono;
    current.driverKind = accepted ? driver : gfx::kCga;
    current.modeNumber = accepted ? mode : 1;
}

void loadRamps() {
    // Entries 16..79 fall from white to black and 80..143 from full blue to black. Entry 36, for
    // example, has i = 20 and gets 43 in all three parts.
    for (int16_t i = 0; i < 64; ++i) gfx::setRgbPalette(static_cast<int16_t>(16 + i), 63 - i, 63 - i, 63 - i);
    for (int16_t i = 0; i < 64; ++i) gfx::setRgbPalette(static_cast<int16_t>(80 + i), 0, 0, 63 - i);
}

void fillState() {
    GraphicsState& g = current;
    // The device's own answers replace the request left by chooseMode, which under detection names
    // no actual mode.
    g.driverKind = gfx::driverInUse();
    g.modeNumber = gfx::modeInUse();
    g.maxX = gfx::maxX();
    g.maxY = gfx::maxY();
    int16_t xAspect = 1, yAspect = 1;
    gfx::aspectRatio(xAspect, yAspect);
    // An aspect of 5000 across and 10000 down gives 2.0; a zero or negative part gives 1.0 and
    // avoids the division.
    g.pixelAspect = xAspect > 0 && yAspect > 0 ? static_cast<double>(yAspect) / xAspect : 1.0;
    // Colours count from 0, hence the extra one. The larger figure wins: a palette of 16 with a
    // highest colour of 255 gives 256.
    const int16_t highest = static_cast<int16_t>(gfx::maxColour() + 1);
    g.colourCount = gfx::paletteSize() > highest ? gfx::paletteSize() : highest;
    const char* name = gfx::modeName(g.modeNumber);
    std::strncpy(g.modeName, name ? name : "", sizeof g.modeName - 1);
    // strncpy writes no terminator when the name fills the space it is given, so the last byte is
    // set by hand.
    g.modeName[sizeof g.modeName - 1] = '\0';
}

void chooseReduction() {
    const int16_t d = current.driverKind, m = current.modeNumber;
    // CGA is the driver with both outcomes among the forced choices: mode 4 reduces to two
    // colours, mode 1 to four. Drivers outside these three keep their colours unchanged.
    const bool twoColour =
        (d == gfx::kCga && m == 4) || (d == gfx::kHercules && m == 0) || (d == gfx::kEgaMono && m == 0);
    const bool limited = d == gfx::kCga || d == gfx::kHercules || d == gfx::kEgaMono;
    reduction = twoColour ? ColourReduction::TwoColour
                          : (limited ? ColourReduction::FourColour : ColourReduction::None);
    monoReadsAsWhite = d == gfx::kEgaMono && m == 0;
}

void frameLetter(int16_t x, int16_t y, char letter, int16_t horizontal, int16_t vertical, int16_t colour) {
    const char text[2] = {letter, '\0'};
    drawText(x, y, text, TextStyle{horizontal, vertical, 0, 0, 1, 2}, colour);
}

// The double-line frame of code page 437 round a box of w x h pixels.
void drawBoxFrame(int16_t w, int16_t h, int16_t ch, int16_t cw, int16_t colour) {
    // Justification 0 means left or bottom and 2 means right or top, so letters placed on an edge
    // extend into the box and are not clipped away.
    frameLetter(0, 0, '\xC9', 0, 2, colour);
    frameLetter(w, 0, '\xBB', 2, 2, colour);
    frameLetter(0, h, '\xC8', 0, 0, colour);
    frameLetter(w, h, '\xBC', 2, 0, colour);
    // The two corners take one letter width each: w = 100 and cw = 8 give (100 - 16) / 8 = 10
    // letters, at 8, 16 and on to 80. A zero width gives none.
    const int n = cw > 0 ? (w - 2 * cw) / cw : 0;
    for (int k = 1; k <= n; ++k) {
        frameLetter(static_cast<int16_t>(k * cw), 0, '\xCD', 0, 2, colour);
        frameLetter(static_cast<int16_t>(k * cw), h, '\xCD', 0, 0, colour);
    }
    const int m = ch > 0 ? (h - 2 * ch) / ch : 0;
    for (int k = 1; k <= m; ++k) {
        frameLetter(0, static_cast<int16_t>(k * ch), '\xBA', 0, 2, colour);
        frameLetter(w, static_cast<int16_t>(k * ch), '\xBA', 2, 2, colour);
    }
    // The division above rounds down and can leave a gap over the bottom corners. With h = 100 and
    // ch = 8 the column ends at 88 and the corner starts at 92; this pair covers 84..92.
    frameLetter(0, static_cast<int16_t>(h - ch), '\xBA', 0, 0, colour);
    frameLetter(w, static_cast<int16_t>(h - ch), '\xBA', 2, 0, colour);
}

}  // namespace

int16_t registerGraphics(const GraphicsOptions& options) {
    // chooseMode, superVgaDetect and superVgaShading read this copy later, so registration has to
    // come before startGraphics for a forced mode to count.
    graphicsOptions = options;
    directVideo = multitaskerPresent() == 0;
    constexpr gfx::LinkedResource kLinked[] = {
        gfx::LinkedResource::EgaVgaDriver, gfx::LinkedResource::CgaDriver,
        gfx::LinkedResource::HerculesDriver, gfx::LinkedResource::TriplexFont};
    for (gfx::LinkedResource r : kLinked) {
        if (gfx::registerLinked(r) < 0) {
            printStandardOutput("Not enough Memory to load program or No graphics driver found \n");
            return -1;
        }
    }
    const char* userDriver = nullptr;
    if (graphicsOptions.forcedMode == ForcedGraphicsMode::SuperVga256) userDriver = "SVGA256";
    if (graphicsOptions.forcedMode == ForcedGraphicsMode::SuperVga16) userDriver = "SVGA16";
    if (userDriver) {
        // superVgaDetect goes along as a callback through which the driver learns its mode number.
        gfx::installUserDriver(userDriver, superVgaDetect);
        const int16_t code = gfx::result();
        if (code != gfx::kOk) {
            reportInstallError(code);
            return -1;
        }
    }
    return 0;
}

int16_t superVgaDetect() {
    // The 16-colour driver takes mode 4 whatever superVgaMode says; that setting matters only for
    // the 256-colour one.
    return graphicsOptions.forcedMode == ForcedGraphicsMode::SuperVga16 ? 4 : graphicsOptions.superVgaMode;
}

bool superVgaShading() {
    return graphicsOptions.forcedMode == ForcedGraphicsMode::SuperVga256;
}

int16_t startGraphics() {
    chooseMode();
    int16_t driver = current.driverKind, mode = current.modeNumber;
    gfx::open(driver, mode, "");
    // On failure the function returns before fillState, so the record still holds the request and
    // not a working mode.
    if (driver < 0 || gfx::result() < 0) return -1;
    // The ramps reach up to entry 143, so they are loaded only for the 256-colour driver.
    if (superVgaShading()) loadRamps();
    // This must run before chooseReduction, which decides from the driver and mode read back here.
    fillState();
    chooseReduction();
    gfx::clearDevice();
    return 0;
}

// Unlike closeTextBox, this frees an open box's image without drawing it back.
void stopGraphics() {
    // A box still open has lost its screen with the mode; it is dropped so
    // that the next display can open one.
    delete[] textBox.savedImage;
    textBox.savedImage = nullptr;
    gfx::close();
}

void clearGraphics() {
    gfx::clearDevice();
}

int16_t mapColour(int16_t c) {
    switch (reduction) {
        case ColourReduction::None:
            return c;
        case ColourReduction::TwoColour:
            // Zero stays dark and every other colour is lit, so differently coloured objects look
            // alike in these modes.
            return c != 0 ? 15 : 0;
        case ColourReduction::FourColour:
            if (c == 0) return 0;
            if (c == 7 || c == 8 || c == 15) return 15;
            // The remaining colours are spread over 1..3: 4 gives 2 and 12 gives 1. Adding 3
            // before the second remainder keeps negative input in range, so -1 gives 3.
            return static_cast<int16_t>((c % 3 + 3) % 3 + 1);
    }
    return c;
}

void plotPixel(int16_t x, int16_t y, int16_t c) {
    // The colour is reduced before the XOR, because the pixel read back is already a device
    // colour. Plotting 14 over 3 writes 13, and plotting 14 again brings back 3.
    int16_t colour = mapColour(c);
    if (xorPlotting) {
        int16_t reading = gfx::getPixel(x, y);
        // A lit pixel may read as another non-zero value; 15 XOR 1 would leave 14, still lit,
        // where the second plot should erase.
        if (monoReadsAsWhite && reading != 0) reading = 15;
        colour = static_cast<int16_t>(colour ^ reading);
    }
    gfx::putPixel(x, y, colour);
}

void setXorPlotting(bool on) {
    xorPlotting = on;
}

bool xorPlottingOn() {
    return xorPlotting;
}

const GraphicsState& graphicsState() {
    // This refers to the live record, so a caller that keeps the reference sees later mode
    // changes; copy it to keep a snapshot.
    return current;
}

void forgetGraphicsMode() {
    // Only the program's record and the XOR switch are reset; the device itself is not called.
    current = GraphicsState{};
    xorPlotting = false;
}

void drawText(int16_t x, int16_t y, const char* text, const TextStyle& style, int16_t colour) {
    const int16_t multiplier = style.multiplier;
    int16_t divisor = style.divisor;
    // Doubling the divisor halves the letters on CGA: a size of 1/2 becomes 1/4.
    if (current.driverKind == gfx::kCga) divisor = static_cast<int16_t>(divisor * 2);
    // The device keeps one set of text attributes for all callers, so each call sets them afresh.
    gfx::setColour(mapColour(colour));
    gfx::setUserCharSize(multiplier, divisor, multiplier, divisor);
    gfx::setTextJustify(style.horizontal, style.vertical);
    gfx::setTextStyle(style.font, style.direction, gfx::kUserCharSize);
    gfx::outTextXY(x, y, text);
}

void redrawText(ScreenPoint at, const char* oldText, const char* newText, const TextStyle& style,
                int16_t eraseColour, int16_t colour) {
    const int16_t multiplier = style.multiplier;
    int16_t divisor = style.divisor;
    if (current.driverKind == gfx::kCga) divisor = static_cast<int16_t>(divisor * 2);
    gfx::setUserCharSize(multiplier, divisor, multiplier, divisor);
    gfx::setTextJustify(style.horizontal, style.vertical);
    // The direction is fixed at 0 here, whatever style.direction holds.
    gfx::setTextStyle(style.font, 0, gfx::kUserCharSize);
    gfx::redrawTextXY(at.x, at.y, oldText, mapColour(eraseColour), newText, mapColour(colour));
}

// Returns the height first and the width second. The character size and font set here stay in
// force on the device.
void measureText(const char* text, const TextStyle& style, int16_t& height, int16_t& width) {
    gfx::setUserCharSize(style.multiplier, style.divisor, style.multiplier, style.divisor);
    gfx::setTextStyle(style.font, style.direction, gfx::kUserCharSize);
    height = gfx::textHeight(text);
    width = gfx::textWidth(text);
}

void setDrawColour(int16_t colour) {
    gfx::setColour(mapColour(colour));
}

void setFillColourStyle(int16_t pattern, int16_t colour) {
    gfx::setFillStyle(pattern, mapColour(colour));
}

void floodFillTo(int16_t x, int16_t y, int16_t borderColour) {
    // The border is reduced exactly as the outline's colour was; an unreduced number might match
    // no pixel, and the fill would run past the outline.
    gfx::floodFill(x, y, mapColour(borderColour));
}

void drawDiamond(int16_t x, int16_t y, int16_t r, int16_t writeMode) {
    // This mode stays set after the diamond and affects later lines until it is changed again.
    gfx::setWriteMode(writeMode);
    const int16_t left = static_cast<int16_t>(x - r), right = static_cast<int16_t>(x + r);
    const int16_t top = static_cast<int16_t>(y - r), bottom = static_cast<int16_t>(y + r);
    gfx::line(left, y, x, top);
    gfx::line(x, top, right, y);
    gfx::line(right, y, x, bottom);
    gfx::line(x, bottom, left, y);
}

int16_t openTextBox(ScreenPoint corner, int16_t w, int16_t h, int16_t ch, int16_t cw, int16_t colour) {
    const int16_t x = corner.x, y = corner.y;
    // A second box would lose the first one's saved screen, so it is refused.
    if (textBox.savedImage || w < 0 || h < 0) return -1;
    // A zero letter width asks for measured sizes, and the measurement replaces the ch passed in
    // as well.
    if (cw == 0) measureText("A", TextStyle{0, 0, 0, 0, 1, 2}, ch, cw);
    // Both edges are included, so the image covers w + 1 by h + 1 pixels.
    const uint32_t bytes = gfx::imageSize(0, 0, w, h);
    uint8_t* buffer = bytes > 0 ? new (std::nothrow) uint8_t[bytes] : nullptr;
    // Nothing has been drawn or changed on the screen yet, so a failed allocation leaves the
    // display as it was.
    if (!buffer) return -1;
    // The pixels must be copied before the viewport moves and is cleared, or the background would
    // be lost.
    gfx::getImage(x, y, static_cast<int16_t>(x + w), static_cast<int16_t>(y + h), buffer);
    textBox.savedImage = buffer;
    textBox.previous = gfx::viewport();
    gfx::setViewport(x, y, static_cast<int16_t>(x + w), static_cast<int16_t>(y + h), true);
    textBox.box = gfx::viewport();
    gfx::clearViewport();
    drawBoxFrame(w, h, ch, cw, colour);
    return 0;
}

void closeTextBox() {
    if (!textBox.savedImage) return;
    // The position 0, 0 means the box's corner only while the box viewport is in force. After
    // useScreenViewport, call useBoxViewport before closing, and restore the old viewport only
    // after this line.
    gfx::putImage(0, 0, textBox.savedImage, gfx::kPutCopy);
    const gfx::Viewport& p = textBox.previous;
    gfx::setViewport(p.left, p.top, p.right, p.bottom, true);
    delete[] textBox.savedImage;
    textBox.savedImage = nullptr;
}

void useScreenViewport() {
    // Without a box the screen viewport is the whole screen; the viewport
    // saved by an earlier box may belong to another mode.
    if (!textBox.savedImage) {
        gfx::setViewport(0, 0, gfx::maxX(), gfx::maxY(), true);
        return;
    }
    const gfx::Viewport& p = textBox.previous;
    gfx::setViewport(p.left, p.top, p.right, p.bottom, true);
}

void useBoxViewport() {
    // This holds the last box opened, so it is meaningful only while textBoxOpen is true.
    const gfx::Viewport& b = textBox.box;
    gfx::setViewport(b.left, b.top, b.right, b.bottom, true);
}

bool textBoxOpen() {
    return textBox.savedImage != nullptr;
}

void drawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    gfx::line(x1, y1, x2, y2);
}

void drawRectangle(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    gfx::rectangle(left, top, right, bottom);
}

void drawCircle(int16_t x, int16_t y, int16_t radius) {
    gfx::circle(x, y, radius);
}

void drawEllipse(int16_t x, int16_t y, int16_t xRadius, int16_t yRadius) {
    gfx::ellipse(x, y, 0, 360, xRadius, yRadius);
}

void setLineWriteMode(int16_t writeMode) {
    gfx::setWriteMode(writeMode);
}

void setDeviceColour(int16_t colour) {
    // The number goes to the device unreduced, unlike in setDrawColour, so it must already be
    // valid for the mode.
    gfx::setColour(colour);
}

void setClipViewport(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    gfx::setViewport(left, top, right, bottom, true);
}

void clearCurrentViewport() {
    gfx::clearViewport();
}

int16_t readPixel(int16_t x, int16_t y) {
    return gfx::getPixel(x, y);
}

int16_t readScreenPixel(int16_t x, int16_t y) {
    const gfx::Viewport v = gfx::viewport();
    // getPixel counts from the viewport's corner, so the origin is taken off: with the viewport's
    // left edge at 100, screen column 130 is read as 30.
    return gfx::getPixel(static_cast<int16_t>(x - v.left), static_cast<int16_t>(y - v.top));
}

uint32_t imageBytes(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    return gfx::imageSize(left, top, right, bottom);
}

void saveImage(int16_t left, int16_t top, int16_t right, int16_t bottom, void* buffer) {
    // The caller owns the buffer, which must hold at least imageBytes for the same corners.
    gfx::getImage(left, top, right, bottom, buffer);
}

void putSavedImage(int16_t left, int16_t top, const void* buffer, int16_t operation) {
    // The buffer has to be one that saveImage filled, since the image's size is read from it.
    gfx::putImage(left, top, buffer, operation);
}
