// The graphics device's drivers and modes: detection, opening and closing,
// result codes, screen figures, palettes, viewports, single pixels and the
// surface that the backends show.
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/environment_settings.h"
#include "platform/graphics_device_state.h"
#include "platform/graphics_recording.h"
#include "platform/text_screen.h"
#include "platform/trace.h"

namespace plat::gfx {

namespace detail {
// Turns a driver and mode number into a working screen and keeps its state in one shared device
// object. A request passes through detect when the driver is kDetect, is looked up in the fixed
// mode table, and reaches startMode, which rebuilds the pixels, lit mask, palette, viewport and
// drawing defaults together. User drivers must be installed before detection or opening can use
// them. Functions that fail leave a code in device.result, which stays there until result() reads
// it or a later call overwrites it.
Device device;
}  // namespace detail

using detail::device;

namespace {

// One row of the mode table. The colour count must be a power of two, because startMode uses
// colours - 1 as the pixel mask.
struct ModeInfo {
    int16_t driver;
    int16_t mode;
    int16_t width, height;
    int16_t colours;
    int8_t cgaPalette;  // 0..3 for the 4-colour CGA palettes, -1 otherwise
    const char* name;
};

// Pseudo driver numbers of the two user drivers, before installation gives
// them their real numbers.
constexpr int16_t kSvga256 = 100, kSvga16 = 101;

// Row order matters: detectedMode takes the last row of a driver, so each driver's modes must be
// listed with the preferred one last. The user drivers appear under their pseudo numbers, not the
// numbers callers receive.
constexpr ModeInfo kModes[] = {
    {kCga, 0, 320, 200, 4, 0, "320 x 200 CGA palette 0"},
    {kCga, 1, 320, 200, 4, 1, "320 x 200 CGA palette 1"},
    {kCga, 2, 320, 200, 4, 2, "320 x 200 CGA palette 2"},
    {kCga, 3, 320, 200, 4, 3, "320 x 200 CGA palette 3"},
    {kCga, 4, 640, 200, 2, -1, "640 x 200 CGA"},
    {kMcga, 0, 320, 200, 4, 0, "320 x 200 MCGA palette 0"},
    {kMcga, 1, 320, 200, 4, 1, "320 x 200 MCGA palette 1"},
    {kMcga, 2, 320, 200, 4, 2, "320 x 200 MCGA palette 2"},
    {kMcga, 3, 320, 200, 4, 3, "320 x 200 MCGA palette 3"},
    {kMcga, 4, 640, 200, 2, -1, "640 x 200 MCGA"},
    {kMcga, 5, 640, 480, 2, -1, "640 x 480 MCGA"},
    {kEga, 0, 640, 200, 16, -1, "640 x 200 EGA"},
    {kEga, 1, 640, 350, 16, -1, "640 x 350 EGA"},
    {kEga64, 0, 640, 200, 16, -1, "640 x 200 EGA 64K"},
    {kEga64, 1, 640, 350, 4, -1, "640 x 350 EGA 64K"},
    {kEgaMono, 0, 640, 350, 2, -1, "640 x 350 EGA monochrome"},
    {kIbm8514, 0, 640, 480, 256, -1, "640 x 480 IBM 8514"},
    {kIbm8514, 1, 1024, 768, 256, -1, "1024 x 768 IBM 8514"},
    {kHercules, 0, 720, 348, 2, -1, "720 x 348 Hercules"},
    {kAtt400, 0, 320, 200, 4, 0, "320 x 200 AT&T palette 0"},
    {kAtt400, 1, 320, 200, 4, 1, "320 x 200 AT&T palette 1"},
    {kAtt400, 2, 320, 200, 4, 2, "320 x 200 AT&T palette 2"},
    {kAtt400, 3, 320, 200, 4, 3, "320 x 200 AT&T palette 3"},
    {kAtt400, 4, 640, 200, 2, -1, "640 x 200 AT&T"},
    {kAtt400, 5, 640, 400, 2, -1, "640 x 400 AT&T"},
    {kVga, 0, 640, 200, 16, -1, "640 x 200 VGA"},
    {kVga, 1, 640, 350, 16, -1, "640 x 350 VGA"},
    {kVga, 2, 640, 480, 16, -1, "640 x 480 VGA"},
    {kPc3270, 0, 720, 350, 2, -1, "720 x 350 PC 3270"},
    {kSvga256, 0, 320, 200, 256, -1, "320 x 200 SuperVGA 256"},
    {kSvga256, 1, 640, 400, 256, -1, "640 x 400 SuperVGA 256"},
    {kSvga256, 2, 640, 480, 256, -1, "640 x 480 SuperVGA 256"},
    {kSvga256, 3, 800, 600, 256, -1, "800 x 600 SuperVGA 256"},
    {kSvga256, 4, 1024, 768, 256, -1, "1024 x 768 SuperVGA 256"},
    {kSvga16, 0, 320, 200, 16, -1, "320 x 200 SuperVGA 16"},
    {kSvga16, 1, 640, 400, 16, -1, "640 x 400 SuperVGA 16"},
    {kSvga16, 2, 640, 480, 16, -1, "640 x 480 SuperVGA 16"},
    {kSvga16, 3, 800, 600, 16, -1, "800 x 600 SuperVGA 16"},
    {kSvga16, 4, 1024, 768, 16, -1, "1024 x 768 SuperVGA 16"},
};

// The 16 PC colours in the 0..63 scale of the palette registers.
constexpr uint8_t kPcColours[16][3] = {
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
    {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
};

// The four-colour CGA palettes: PC colour numbers of entries 1..3.
constexpr uint8_t kCgaPalettes[4][3] = {{10, 12, 14}, {11, 13, 15}, {2, 4, 6}, {3, 5, 7}};

// A slot in the installation table. Slots are filled in order and not removed, so kFirstUserDriver
// plus the slot index stays a valid driver number for the caller.
struct UserDriver {
    char name[16] = {};
    int16_t pseudoDriver = 0;
    DetectRoutine detect = nullptr;
    int installOrder = 0;  // detection asks the most recently installed driver first
};
constexpr int kMaxUserDrivers = 10;
UserDriver userDrivers[kMaxUserDrivers];
int userDriverCount = 0;
// Grows on each successful installation, including a repeated one, so a reinstalled driver moves
// to the front of detection while keeping its slot.
int installCount = 0;

// Translates a caller's driver number to the one used in kModes. If SVGA16 is in slot 1,
// kFirstUserDriver + 1 becomes 101; numbers outside the installed slots pass through unchanged.
int16_t tableDriver(int16_t driver) {
    int index = driver - kFirstUserDriver;
    if (index >= 0 && index < userDriverCount) return userDrivers[index].pseudoDriver;
    return driver;
}

// The pointer refers to the constant table, so it stays valid and is not freed. Null means that
// the driver has no such mode.
const ModeInfo* findMode(int16_t driver, int16_t mode) {
    int16_t wanted = tableDriver(driver);
    for (const ModeInfo& m : kModes) {
        if (m.driver == wanted && m.mode == mode) return &m;
    }
    return nullptr;
}

// Kept apart from findMode so that open can tell an invalid driver from an invalid mode of a known
// driver.
bool knownDriver(int16_t driver) {
    int16_t wanted = tableDriver(driver);
    return std::any_of(std::begin(kModes), std::end(kModes),
                       [&](const ModeInfo& m) { return m.driver == wanted; });
}

// The mode that detection proposes: the driver's highest resolution.
int16_t detectedMode(int16_t driver) {
    int16_t best = 0;
    for (const ModeInfo& m : kModes) {
        // Later rows overwrite earlier ones, so kVga passes through 0 and 1 and ends at 2. A
        // driver without rows gives 0.
        if (m.driver == driver) best = m.mode;
    }
    return best;
}

// Clamps before scaling, so out-of-range levels saturate instead of wrapping: 21 becomes 85, 42
// becomes 170, and both 63 and 70 become 255.
uint8_t toByte(int value63) {
    return uint8_t(std::clamp(value63, 0, 63) * 255 / 63);
}

// Entries are packed as three bytes, red first. The index is not checked here; callers must keep
// it inside the palette.
void setEntry(int index, int red, int green, int blue) {
    device.paletteRgb[index * 3] = toByte(red);
    device.paletteRgb[index * 3 + 1] = toByte(green);
    device.paletteRgb[index * 3 + 2] = toByte(blue);
}

void setPcColour(int index, int pcColour) {
    const uint8_t* c = kPcColours[pcColour];
    setEntry(index, c[0], c[1], c[2]);
}

// The usual VGA 256-colour start palette: the 16 PC colours, 16 greys, then
// a 24-step hue wheel at three intensities and three saturations, then black.
void loadVga256Palette() {
    for (int i = 0; i < 16; ++i) setPcColour(i, i);
    static constexpr uint8_t kGreys[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
    for (int i = 0; i < 16; ++i) setEntry(16 + i, kGreys[i], kGreys[i], kGreys[i]);
    static constexpr uint8_t kLevels[3][3][2] = {{{63, 0}, {63, 31}, {63, 45}},  // {high, low}
                                                 {{28, 0}, {28, 14}, {28, 20}},
                                                 {{16, 0}, {16, 8}, {16, 11}}};
    int index = 32;
    // Nine wheels of 24 steps fill entries 32 to 247, which leaves the last eight entries for
    // black.
    for (const auto& intensity : kLevels) {
        for (const auto& level : intensity) {
            int high = level[0], low = level[1];
            // Interpolates in quarters from low to high, the added 2 rounding to nearest. For low
            // 0 and high 63, k from 0 to 4 gives 0, 16, 32, 47 and 63.
            auto ramp = [&](int k) { return low + ((high - low) * k + 2) / 4; };
            for (int step = 0; step < 24; ++step) {
                // Each of the six phases moves one channel over four steps while the other two
                // stay at high or low. The phases start at blue, magenta, red, yellow, green and
                // cyan, and each one ends a step short of the next one's start, so no colour is
                // repeated at the joins.
                int phase = step / 4, k = step % 4;
                int up = ramp(k), down = ramp(4 - k);
                int rgb[6][3] = {{up, low, high},   {high, low, down}, {high, up, low},
                                 {down, high, low}, {low, high, up},   {low, down, high}};
                setEntry(index++, rgb[phase][0], rgb[phase][1], rgb[phase][2]);
            }
        }
    }
    for (; index < 256; ++index) setEntry(index, 0, 0, 0);
}

void loadPalette(const ModeInfo& m) {
    // Clears entries left by a previous mode, so those beyond the new colour count are black.
    std::memset(device.paletteRgb, 0, sizeof device.paletteRgb);
    if (m.colours == 256) {
        loadVga256Palette();
    } else if (m.colours == 16) {
        for (int i = 0; i < 16; ++i) setPcColour(i, i);
    } else if (m.colours == 4 && m.cgaPalette >= 0) {
        // Entry 0 is the black background; the CGA table supplies only entries 1 to 3.
        setPcColour(0, 0);
        for (int i = 0; i < 3; ++i) setPcColour(i + 1, kCgaPalettes[m.cgaPalette][i]);
    } else {  // two colours, or four grey levels
        for (int i = 0; i < m.colours; ++i) {
            // Spreads the levels evenly from black to white: 0, 21, 42, 63 for four colours and 0,
            // 63 for two. The divisor needs at least two colours.
            int level = 63 * i / (m.colours - 1);
            setEntry(i, level, level, level);
        }
    }
}

// Aspect figures so that the screen fills a 4:3 picture: a pixel's height
// over its width is (3 * width) / (4 * height).
void setAspect(const ModeInfo& m) {
    device.yAspect = 10000;
    // Half the divisor is added to round to nearest. A 640 x 480 mode gives 10000, meaning square
    // pixels; 320 x 200 gives 8333, so a circle of horizontal radius 60 gets a vertical radius of
    // 50.
    device.xAspect = int16_t((4L * m.height * 10000 + 3L * m.width / 2) / (3L * m.width));
}

// Resets all drawing state, so nothing set in an earlier mode carries over. The driver is stored
// as the caller's number, not the table's, and modeName translates it again when it looks up a
// mode.
void startMode(int16_t driver, const ModeInfo& m) {
    device.open = true;
    device.driver = driver;
    device.mode = m.mode;
    device.width = m.width;
    device.height = m.height;
    device.colours = m.colours;
    // With a power-of-two count the mask keeps exactly the valid colour numbers: 16 colours give
    // 15, 256 give 255.
    device.pixelMask = uint8_t(m.colours - 1);
    device.pixels.assign(size_t(m.width) * size_t(m.height), 0);
    // Rounds up to whole 64-bit words, so each row starts on a new word: 720 pixels need 12 words,
    // not 11.
    device.litWordsPerRow = (m.width + 63) / 64;
    // All bits clear matches the pixels just set to 0; the two buffers must always change
    // together.
    device.lit.assign(size_t(device.litWordsPerRow) * size_t(m.height), 0);
    setAspect(m);
    loadPalette(m);
    // The corners are inclusive, hence the minus one.
    device.view = Viewport{0, 0, int16_t(m.width - 1), int16_t(m.height - 1), true};
    device.colour = int16_t(m.colours - 1);
    device.writeMode = kCopyWrite;
    device.fillPattern = kSolidFill;
    device.fillColour = int16_t(m.colours - 1);
    device.text = detail::TextStyle{};
    detail::recordArea(TextRecordKind::Reset, 0, 0, m.width - 1, m.height - 1);
    detail::changed();
    plat::trace::event("mode\tgraphics %dx%d", m.width, m.height);
}

// CELOVINE_DETECT="DRIVER" or "DRIVER MODE" (numbers) names the answer of
// detection, for trying the program's mode choice; a negative driver is the
// answer that no graphics hardware was found.
bool detectOverride(int16_t& driver, int16_t& mode) {
    const char* setting = std::getenv("CELOVINE_DETECT");
    if (!setting || !*setting) return false;
    bool modeGiven = false;
    // A setting that cannot be parsed counts as no setting, and detection goes on to its default.
    if (!settings::parseDetectSetting(setting, driver, mode, modeGiven)) return false;
    if (!modeGiven) mode = detectedMode(driver);
    return true;
}

}  // namespace

// Loads nothing; it only answers with the number of the resource. A value outside the enumeration
// falls past the switch and reports an error.
int16_t registerLinked(LinkedResource resource) {
    switch (resource) {
        case LinkedResource::EgaVgaDriver:
            return kEga;
        case LinkedResource::CgaDriver:
            return kCga;
        case LinkedResource::HerculesDriver:
            return kHercules;
        case LinkedResource::TriplexFont:
            return kTriplexFont;
    }
    device.result = kInvalidDriver;
    return kInvalidDriver;
}

// Returns the driver number to pass to open, or an error code that is also left in device.result.
// Names are compared without regard to case.
int16_t installUserDriver(const char* name, DetectRoutine detect) {
    int16_t pseudo = 0;
    if (name && strcasecmp(name, "SVGA256") == 0) pseudo = kSvga256;
    if (name && strcasecmp(name, "SVGA16") == 0) pseudo = kSvga16;
    // The name must leave room for its terminator in the 16-byte field, so 15 characters is the
    // longest accepted; the strcpy below depends on this check.
    if (!name || !*name || std::strlen(name) >= sizeof userDrivers[0].name) {
        device.result = kInvalidDriver;
        return kInvalidDriver;
    }
    // Installing a known name again replaces its routine and renews its order but returns the same
    // number, and works even when the table is full.
    for (int i = 0; i < userDriverCount; ++i) {
        if (strcasecmp(userDrivers[i].name, name) == 0) {
            userDrivers[i].detect = detect;
            userDrivers[i].installOrder = ++installCount;
            return int16_t(kFirstUserDriver + i);
        }
    }
    if (userDriverCount == kMaxUserDrivers) {
        device.result = kGeneralError;
        return kGeneralError;
    }
    UserDriver& d = userDrivers[userDriverCount];
    std::strcpy(d.name, name);
    d.pseudoDriver = pseudo;  // 0 for a name we have no driver for: opening it fails
    d.detect = detect;
    d.installOrder = ++installCount;
    return int16_t(kFirstUserDriver + userDriverCount++);
}

// Asks the user drivers first, then the environment setting, and finally falls back to 640 x 480
// VGA. If A, B and then A again are installed, A is asked before B.
void detect(int16_t& driver, int16_t& mode) {
    bool asked[kMaxUserDrivers] = {};
    for (int k = 0; k < userDriverCount; ++k) {
        int next = -1;  // the most recently installed driver not yet asked
        for (int i = 0; i < userDriverCount; ++i) {
            if (!asked[i] && (next < 0 || userDrivers[i].installOrder > userDrivers[next].installOrder))
                next = i;
        }
        asked[next] = true;
        // A driver without a routine counts as declining, like any negative answer. A routine's
        // non-negative answer is the mode number, which is not checked until open looks it up.
        int16_t wanted = userDrivers[next].detect ? userDrivers[next].detect() : int16_t(-1);
        if (wanted >= 0) {
            driver = int16_t(kFirstUserDriver + next);
            mode = wanted;
            return;
        }
    }
    if (detectOverride(driver, mode)) return;
    driver = kVga;
    mode = 2;
}

// Both arguments are input and output: detection fills them in, and on failure the driver receives
// the error code. A failed call changes only the result in the device, so a mode already running
// continues.
void open(int16_t& driver, int16_t& mode, const char* /*driverPath*/) {
    if (driver == kDetect) {
        detect(driver, mode);
        if (driver < 0) {
            device.result = kNotDetected;
            driver = kNotDetected;
            return;
        }
    }
    int16_t code = kOk;
    const ModeInfo* m = nullptr;
    int userIndex = driver - kFirstUserDriver;
    // Tested before the table lookup, so an installed name without a built-in driver gets its own
    // error code.
    if (userIndex >= 0 && userIndex < userDriverCount && userDrivers[userIndex].pseudoDriver == 0) {
        code = kDriverFileNotFound;
    } else if (!knownDriver(driver)) {
        code = kInvalidDriver;
    } else if (!(m = findMode(driver, mode))) {
        code = kInvalidMode;
    }
    if (code != kOk) {
        device.result = code;
        driver = code;
        return;
    }
    // The code is kOk only when findMode has run and returned a row, so m is not null here.
    startMode(driver, *m);
    device.result = kOk;
}

// Leaves the pixels, size and palette in place and clears only the open flag; a second call
// returns at once and records nothing.
void close() {
    if (!device.open) return;
    device.open = false;
    plat::text::clearForModeChange();
    detail::recordArea(TextRecordKind::Reset, 0, 0, device.width - 1, device.height - 1);
    detail::changed();
    plat::trace::event("mode\ttext");
}

bool isOpen() {
    return device.open;
}

// Reading clears the code, so a caller that needs it twice must keep it: a second call in a row
// returns kOk.
int16_t result() {
    int16_t code = device.result;
    device.result = kOk;
    return code;
}

const char* errorText(int16_t code) {
    switch (code) {
        case kOk:
            return "No error";
        case kNotInitialised:
            return "Graphics not initialised";
        case kNotDetected:
            return "Graphics hardware not detected";
        case kDriverFileNotFound:
            return "Device driver file not found";
        case kInvalidDriver:
            return "Invalid device driver";
        case kNoLoadMemory:
            return "Not enough memory to load driver";
        case kNoScanMemory:
            return "Out of memory in scan fill";
        case kNoFloodMemory:
            return "Out of memory in flood fill";
        case kFontFileNotFound:
            return "Font file not found";
        case kNoFontMemory:
            return "Not enough memory to load font";
        case kInvalidMode:
            return "Invalid graphics mode for selected driver";
        case kGeneralError:
            return "Graphics error";
        case kIoError:
            return "Graphics input/output error";
        case kInvalidFont:
            return "Invalid font file";
        case kInvalidFontNumber:
            return "Invalid font number";
        case kInvalidVersion:
            return "Invalid version number";
        default:
            return "Unknown graphics error";
    }
}

int16_t maxX() {
    return int16_t(device.width - 1);
}
int16_t maxY() {
    return int16_t(device.height - 1);
}

void aspectRatio(int16_t& xAspect, int16_t& yAspect) {
    xAspect = device.xAspect;
    yAspect = device.yAspect;
}

int16_t paletteSize() {
    return int16_t(device.colours);
}
int16_t maxColour() {
    return int16_t(device.colours - 1);
}

// Looks the mode up under the driver now in use, so the same number can give different names after
// another driver is opened.
const char* modeName(int16_t mode) {
    const ModeInfo* m = findMode(device.driver, mode);
    return m ? m->name : "Invalid mode";
}

int16_t driverInUse() {
    return device.driver;
}
int16_t modeInUse() {
    return device.mode;
}

// Levels run from 0 to 63 and are clamped. Pixels hold colour numbers, so those already drawn in
// this colour change appearance too.
void setRgbPalette(int16_t colour, int16_t red, int16_t green, int16_t blue) {
    if (colour < 0 || colour >= device.colours) {
        device.result = kGeneralError;
        return;
    }
    setEntry(colour, red, green, blue);
    detail::changed();
}

void clearDevice() {
    if (detail::recordingShapes()) {
        RecordedShape shape;
        shape.kind = ShapeKind::Clear;
        detail::ShapeScope{shape};
    }
    // The pixels and the lit mask are cleared together to keep them in step.
    std::fill(device.pixels.begin(), device.pixels.end(), uint8_t(0));
    std::fill(device.lit.begin(), device.lit.end(), uint64_t(0));
    // Clearing also drops the caller's viewport for the whole screen with clipping on; colours,
    // write mode and fill style are kept.
    device.view = Viewport{0, 0, maxX(), maxY(), true};
    detail::recordArea(TextRecordKind::Reset, 0, 0, device.width - 1, device.height - 1);
    detail::changed();
}

void setViewport(int16_t left, int16_t top, int16_t right, int16_t bottom, bool clip) {
    // Corners are inclusive and must already be in order. A bad request is refused whole, leaving
    // the previous viewport active; equal corners give a valid one-pixel viewport.
    if (left < 0 || top < 0 || right >= device.width || bottom >= device.height || left > right ||
        top > bottom) {
        device.result = kGeneralError;
        return;
    }
    device.view = Viewport{left, top, right, bottom, clip};
}

Viewport viewport() {
    return device.view;
}

void clearViewport() {
    const Viewport& v = device.view;
    if (detail::recordingShapes()) {
        RecordedShape shape;
        shape.kind = ShapeKind::Box;
        shape.x1 = v.left, shape.y1 = v.top, shape.x2 = v.right, shape.y2 = v.bottom;
        detail::ShapeScope{shape};
    }
    for (int y = v.top; y <= v.bottom; ++y) {
        uint8_t* row = device.pixels.data() + size_t(y) * size_t(device.width);
        // The end of the fill is exclusive, so the right column needs the extra one.
        std::fill(row + v.left, row + v.right + 1, uint8_t(0));
        // These writes go straight to the pixel buffer, so the row's lit bits must be refreshed
        // afterwards.
        detail::refreshLit(y, v.left, v.right + 1);
    }
    detail::recordArea(TextRecordKind::Cleared, v.left, v.top, v.right, v.bottom);
    detail::changed();
}

void putPixel(int16_t x, int16_t y, int16_t colour) {
    // The shape is recorded only if the pixel can be drawn; the test takes screen coordinates,
    // while plot below takes viewport ones.
    if (detail::recordingShapes() && detail::drawable(device.view.left + x, device.view.top + y)) {
        RecordedShape shape;
        shape.kind = ShapeKind::Box;
        shape.x1 = shape.x2 = device.view.left + x, shape.y1 = shape.y2 = device.view.top + y;
        shape.fillColour = colour & device.pixelMask;
        detail::ShapeScope{shape};
    }
    // The exclusive-or flag is fixed to false, so the write mode has no effect on single pixels.
    detail::plot(x, y, colour, false);
    detail::changed();
}

// Coordinates are relative to the viewport: with its corner at (10, 20), asking for (0, 0) reads
// screen pixel (10, 20).
int16_t getPixel(int16_t x, int16_t y) {
    return int16_t(detail::screenPixel(device.view.left + x, device.view.top + y));
}

// Stored as given, without a range check, so colour() returns the same number even if it exceeds
// maxColour().
void setColour(int16_t colour) {
    device.colour = colour;
}
int16_t colour() {
    return device.colour;
}
void setWriteMode(int16_t mode) {
    // Any value other than kXorWrite selects plain copying.
    device.writeMode = mode == kXorWrite ? kXorWrite : kCopyWrite;
}

// The pixel and palette pointers refer to the device's own storage, not to copies. Opening a mode
// can reallocate the pixels, so fetch a new surface afterwards.
Surface surface() {
    Surface s;
    s.width = device.width;
    s.height = device.height;
    s.pixels = device.pixels.data();
    s.paletteRgb = device.paletteRgb;
    s.colours = device.colours;
    s.generation = device.generation;
    return s;
}

}  // namespace plat::gfx
