// The graphics device: an 8-bit indexed framebuffer with the drawing operations
// the program's graphics layer needs (drivers and modes, viewports, pixels,
// lines, circles, fills, saved images, bitmap and stroked text).
//
// One device for the whole process. Coordinates given to the drawing calls are
// relative to the current viewport; with clipping on, nothing is drawn outside
// it. Pixel values are stored masked to the mode's colour range (a 2-colour
// mode keeps bit 0, a 4-colour mode bits 0..1), so colour 15 shows as the
// mode's highest colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat::gfx {

// Driver numbers.
constexpr int16_t kDetect = 0;
constexpr int16_t kCga = 1;
constexpr int16_t kMcga = 2;
constexpr int16_t kEga = 3;
constexpr int16_t kEga64 = 4;
constexpr int16_t kEgaMono = 5;
constexpr int16_t kIbm8514 = 6;
constexpr int16_t kHercules = 7;
constexpr int16_t kAtt400 = 8;
constexpr int16_t kVga = 9;
constexpr int16_t kPc3270 = 10;
// Drivers installed with installUserDriver get numbers from kFirstUserDriver up.
constexpr int16_t kFirstUserDriver = 11;

// Result codes (result(), errorText()).
constexpr int16_t kOk = 0;
constexpr int16_t kNotInitialised = -1;
constexpr int16_t kNotDetected = -2;
constexpr int16_t kDriverFileNotFound = -3;
constexpr int16_t kInvalidDriver = -4;
constexpr int16_t kNoLoadMemory = -5;
constexpr int16_t kNoScanMemory = -6;
constexpr int16_t kNoFloodMemory = -7;
constexpr int16_t kFontFileNotFound = -8;
constexpr int16_t kNoFontMemory = -9;
constexpr int16_t kInvalidMode = -10;
constexpr int16_t kGeneralError = -11;
constexpr int16_t kIoError = -12;
constexpr int16_t kInvalidFont = -13;
constexpr int16_t kInvalidFontNumber = -14;
constexpr int16_t kInvalidVersion = -18;

// Resources linked into the program, registered before the first open().
enum class LinkedResource { EgaVgaDriver, CgaDriver, HerculesDriver, TriplexFont };
// Returns >= 0 on success, a negative result code on failure.
int16_t registerLinked(LinkedResource resource);

// A user driver ("SVGA256": modes 0..4 = 320x200, 640x400, 640x480, 800x600,
// 1024x768, 256 colours; "SVGA16": mode 4 = 1024x768, 16 colours) with the
// routine that detection calls to learn the wanted mode. Returns the driver
// number, or a negative result code (also kept for result()).
using DetectRoutine = int16_t (*)();
int16_t installUserDriver(const char* name, DetectRoutine detect);

// Detection: reports VGA (9) mode 2 (640x480, 16 colours), unless a user
// driver is installed, whose number and detected mode are then reported.
// CELOVINE_DETECT may name another answer for testing (see README).
void detect(int16_t& driver, int16_t& mode);

// Opens the device. driver kDetect runs detect() first. On failure driver is
// set to the negative result code and result() returns it.
void open(int16_t& driver, int16_t& mode, const char* driverPath);
void close();  // back to the text screen
bool isOpen();
int16_t result();  // the last result code; reading it resets it to kOk
const char* errorText(int16_t code);

int16_t maxX();
int16_t maxY();
// Aspect figures: yAspect / xAspect is a pixel's height over its width, so that
// the screen fills a 4:3 picture (640x480: 1.0, 640x350: ~1.37, 320x200: 1.2,
// 640x200: 2.4, 720x348: ~1.55).
void aspectRatio(int16_t& xAspect, int16_t& yAspect);
int16_t paletteSize();
int16_t maxColour();
const char* modeName(int16_t mode);  // name of a mode of the driver in use
int16_t driverInUse();
int16_t modeInUse();

// Palette entry in the 0..63 scale of the palette registers.
void setRgbPalette(int16_t colour, int16_t red, int16_t green, int16_t blue);

void clearDevice();  // whole screen to colour 0, viewport reset to the screen

struct Viewport {
    int16_t left = 0, top = 0, right = 0, bottom = 0;
    bool clip = true;
};
void setViewport(int16_t left, int16_t top, int16_t right, int16_t bottom, bool clip);
Viewport viewport();
void clearViewport();  // viewport area to colour 0; current position to (0, 0)

void putPixel(int16_t x, int16_t y, int16_t colour);
int16_t getPixel(int16_t x, int16_t y);  // 0 outside the screen

// Which pixels of the screen are lit (of another colour than 0), one bit
// each, kept with every change of the pixels: a test of many pixels
// scattered over the screen reads an eighth of the memory the pixels take.
// Valid until the next mode starts; the origin is the viewport's top left
// corner when the mask was taken.
struct LitMask {
    const uint64_t* words = nullptr;  // row by row, bit x % 64 of word x / 64
    int wordsPerRow = 0, width = 0, height = 0;
    int originX = 0, originY = 0;
};
LitMask litMask();
// getPixel(x, y) != 0, read from the mask (x, y in the viewport's
// coordinates of when it was taken); false outside the screen.
inline bool pixelLit(const LitMask& m, int x, int y) {
    const int sx = m.originX + x, sy = m.originY + y;
    if (unsigned(sx) >= unsigned(m.width) || unsigned(sy) >= unsigned(m.height)) return false;
    return (m.words[size_t(sy) * size_t(m.wordsPerRow) + unsigned(sx) / 64] >> (unsigned(sx) % 64)) & 1u;
}

void setColour(int16_t colour);
int16_t colour();
constexpr int16_t kCopyWrite = 0;
constexpr int16_t kXorWrite = 1;
void setWriteMode(int16_t mode);  // for line, rectangle and drawPoly-like calls
void line(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void rectangle(int16_t left, int16_t top, int16_t right, int16_t bottom);
// Circles and arcs are corrected by the aspect figures so that they look round:
// the vertical radius is radius * xAspect / yAspect.
void circle(int16_t x, int16_t y, int16_t radius);
void arc(int16_t x, int16_t y, int16_t startDeg, int16_t endDeg, int16_t radius);
void ellipse(int16_t x, int16_t y, int16_t startDeg, int16_t endDeg, int16_t xRadius, int16_t yRadius);

constexpr int16_t kEmptyFill = 0;  // fills with colour 0
constexpr int16_t kSolidFill = 1;  // other pattern numbers draw solid too
void setFillStyle(int16_t pattern, int16_t colour);
void bar(int16_t left, int16_t top, int16_t right, int16_t bottom);  // filled, no outline
void fillEllipse(int16_t x, int16_t y, int16_t xRadius, int16_t yRadius);
// Fills the area around (x, y) bounded by pixels of the border colour.
void floodFill(int16_t x, int16_t y, int16_t border);

// Saved screen areas. imageSize is the byte count of a buffer for the area;
// getImage fills it (4-byte header of width-1 and height-1, then the pixels).
uint32_t imageSize(int16_t left, int16_t top, int16_t right, int16_t bottom);
void getImage(int16_t left, int16_t top, int16_t right, int16_t bottom, void* buffer);
constexpr int16_t kPutCopy = 0;
constexpr int16_t kPutXor = 1;
constexpr int16_t kPutOr = 2;
constexpr int16_t kPutAnd = 3;
constexpr int16_t kPutNot = 4;
void putImage(int16_t left, int16_t top, const void* buffer, int16_t op);

// Text. Font 0 is the 8x8 bitmap font of code page 437 (character size n draws
// 8n x 8n; the user size counts as 1); font 1 the stroked triplex font, scaled
// by the user size multiplier/divisor of its design size.
constexpr int16_t kBitmapFont = 0;
constexpr int16_t kTriplexFont = 1;
// The stroked font's line, in font units from its centre line: the text's
// top row at kStrokeTopUnits, its last row at kStrokeBottomUnits.
constexpr int kStrokeTopUnits = -16, kStrokeBottomUnits = 16;
constexpr int16_t kHorizontal = 0;
constexpr int16_t kUserCharSize = 0;
constexpr int16_t kLeftText = 0, kCentreText = 1, kRightText = 2;  // horizontal
constexpr int16_t kBottomText = 0, kTopText = 2;                   // vertical (1 centre)
void setTextJustify(int16_t horizontal, int16_t vertical);
void setTextStyle(int16_t font, int16_t direction, int16_t charSize);
void setUserCharSize(int16_t multX, int16_t divX, int16_t multY, int16_t divY);
void outTextXY(int16_t x, int16_t y, const char* text);  // text is code page 437
// The same as outTextXY of oldText in eraseColour and then of newText in
// colour (the current colour afterwards), traced and recorded the same; for
// bitmap texts of one length at size 1 only the cells whose picture would
// change are drawn: a cell whose letter stays and already stands in colour
// is left as it is.
void redrawTextXY(int16_t x, int16_t y, const char* oldText, int16_t eraseColour, const char* newText,
                  int16_t colour);
int16_t textWidth(const char* text);
int16_t textHeight(const char* text);

// For the backends: the framebuffer as it stands and its palette.
struct Surface {
    int width = 0, height = 0;
    const uint8_t* pixels = nullptr;      // width * height bytes, row by row
    const uint8_t* paletteRgb = nullptr;  // 256 entries of r, g, b in 0..255
    int colours = 0;                      // entries in use
    uint64_t generation = 0;              // grows with every change of pixels or palette
};
Surface surface();

// For the backends: a record, in drawing order, of the characters drawn
// with the bitmap font at size 1 (whole on the screen), of the stroked texts
// (whole on the screen) and of the areas whose pixels were replaced
// wholesale, so that a backend that shows the texts as characters needs not
// search the whole screen for them. Entries are numbered from 0 on; the
// record keeps the last kTextRecordSize, and of them the last
// kStrokeTextsKept stroked texts.
enum class TextRecordKind : uint8_t {
    Glyph,       // code drawn in colour with its top-left pixel at (left, top)
    Cleared,     // the area left .. bottom was filled with one colour
    Replaced,    // the area was put back from a saved image (it may hold any text)
    Reset,       // the whole screen was cleared, opened or closed
    StrokeText,  // a stroked text drawn in colour, the pixels it set within left .. bottom
};
struct TextRecordEntry {
    TextRecordKind kind = TextRecordKind::Reset;
    uint8_t code = 0, colour = 0;
    int16_t left = 0, top = 0, right = 0, bottom = 0;
    uint32_t strokeNumber = 0;  // a stroked text's number among the stroked texts
};
constexpr uint64_t kTextRecordSize = 4096;
constexpr uint32_t kStrokeTextsKept = 256;
uint64_t textRecordEnd();  // the number of the next entry
// The entry of that number; false when it is not (or no longer) kept.
bool textRecordEntry(uint64_t number, TextRecordEntry& entry);
// The text of a StrokeText entry and the screen pixels its strokes set, each
// once (as y * width + x, in increasing order); false when the entry is not
// (or no longer) kept, not a stroked text, or of another screen's size.
bool strokeTextEntry(uint64_t number, std::string& text, std::vector<uint32_t>& pixels);

}  // namespace plat::gfx
