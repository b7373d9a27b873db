// The screen print: the graphics screen read back pixel by pixel and sent to
// the printer channel as ESC/P 8-pin graphics lines, one band of 8 screen
// columns at a time from the right edge to the left, each band in three
// layers of print density.
#include "devices/printer.h"

#include <vector>

#include "devices/console.h"
#include "devices/graphics.h"
#include "devices/sound.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/printer.h"

namespace {

constexpr uint8_t kEsc = 0x1B;
constexpr uint8_t kGraphics120Dpi = 'L';
constexpr uint8_t kLineSpacing = '3';
constexpr uint8_t kCarriageReturn = 0x0D;
constexpr uint8_t kLineFeed = 0x0A;
constexpr uint8_t kFormFeed = 0x0C;
constexpr uint8_t kProbe = 0x02;
constexpr uint8_t kLayerSpacing = 2;       // 2/216 inch between the layers of a band
constexpr uint8_t kBandSpacing = 20;       // the rest of the band's 24/216 inch
constexpr unsigned kTimeoutWaitMs = 1000;  // how long one probe waits for the printer
constexpr int kLayers = 3;
constexpr int kBandColumns = 8;
constexpr int16_t kMessageShow = 4;
constexpr int16_t kMessageErase = 0;
constexpr int16_t kMessageLine = 2;

PrinterOptions printerOptions;

void showPrinterMessage(const char* text, int16_t colour) {
    if (printerOptions.showMessage != nullptr) printerOptions.showMessage(kMessageLine, text, colour);
}
const char kTimeoutMessage[] = "Timeout, Check Printer";

// The channel for one print job: once a byte could not be taken, the rest of
// the job is dropped rather than sent into a printer that has gone away.
struct Job {
    bool failed = false;
    void send(uint8_t byte) {
        if (failed) return;
        if (plat::printer::sendByte(byte) & plat::printer::kTimeout) failed = true;
    }
    void lineSpacing(uint8_t n) {
        send(kEsc);
        send(kLineSpacing);
        send(n);
        send(kLineFeed);
        send(kCarriageReturn);
    }
};

// Colour classes of the three layers: any lit colour but red, light grey and
// white, white alone.
bool inLayer(int layer, int16_t colour) {
    switch (layer) {
        case 0:
            return colour != 0 && colour != 4;
        case 1:
            return colour == 7 || colour == 15;
        default:
            return colour == 15;
    }
}

// One band: layer bytes for every screen row, bit 7 the band's rightmost
// column (the print head's top pin). Columns left of the screen read blank.
struct Band {
    std::vector<uint8_t> layer[kLayers];
    bool ink[kLayers] = {false, false, false};
};

void readBand(int x0, int16_t maxY, Band& band) {
    for (bool& i : band.ink) i = false;
    for (int y = maxY; y >= 0; --y) {
        uint8_t bits[kLayers] = {0, 0, 0};
        for (int k = 0; k < kBandColumns; ++k) {
            const int x = x0 - k;
            const int16_t colour =
                x >= 0 ? readScreenPixel(static_cast<int16_t>(x), static_cast<int16_t>(y)) : 0;
            for (int l = 0; l < kLayers; ++l) {
                if (k > 0) bits[l] = static_cast<uint8_t>(bits[l] << 1);
                if (inLayer(l, colour)) bits[l] |= 1;
            }
        }
        for (int l = 0; l < kLayers; ++l) {
            band.layer[l][y] = bits[l];
            if (bits[l] != 0) band.ink[l] = true;
        }
    }
}

// A layer's graphics line, struck passes times, only when it has ink.
void sendLayer(Job& job, const std::vector<uint8_t>& bytes, bool ink, int passes) {
    if (!ink) return;
    const unsigned columns = 2u * static_cast<unsigned>(bytes.size());
    for (int p = 0; p < passes; ++p) {
        job.send(kEsc);
        job.send(kGraphics120Dpi);
        job.send(static_cast<uint8_t>(columns & 0xFF));
        job.send(static_cast<uint8_t>(columns >> 8));
        for (uint8_t b : bytes) {
            job.send(b);
            job.send(b);
        }
        job.send(kCarriageReturn);
    }
}

void sendBand(Job& job, const Band& band, int passes) {
    sendLayer(job, band.layer[0], band.ink[0], passes);
    job.lineSpacing(kLayerSpacing);
    sendLayer(job, band.layer[1], band.ink[1], passes);
    job.lineSpacing(kLayerSpacing);
    sendLayer(job, band.layer[2], band.ink[2], passes);
    job.lineSpacing(kBandSpacing);
}

bool escapePressed() {
    return keyWaiting() && readKeyCode() == plat::keys::kEscape;
}

// The whole print, from the first band to the form feed. False when the user
// stopped it with Escape or the channel failed on the way.
bool printBands(Job& job, int16_t maxX, int16_t maxY, int passes) {
    Band band;
    for (auto& l : band.layer) l.assign(static_cast<size_t>(maxY) + 1, 0);
    for (int x0 = maxX; x0 >= 0; x0 -= kBandColumns) {
        readBand(x0, maxY, band);
        sendBand(job, band, passes);
        if (job.failed) return false;
        if (escapePressed()) return false;
    }
    return true;
}

}  // namespace

void configurePrinter(const PrinterOptions& options) {
    printerOptions = options;
}

// A printer that failed during the job (a channel that stopped taking it, a
// command that failed): the time-out message for the length of one probe's
// wait (a key ends it early).
void showPrinterFailure() {
    showPrinterMessage(kTimeoutMessage, kMessageShow);
    plat::waitForInput(kTimeoutWaitMs);
    showPrinterMessage(kTimeoutMessage, kMessageErase);
}

int16_t checkPrinter() {
    uint8_t status = plat::printer::sendByte(kProbe);
    while (status & plat::printer::kTimeout) {
        while (keyWaiting())
            if (readKeyCode() == plat::keys::kEscape) return -1;
        showPrinterMessage(kTimeoutMessage, kMessageShow);
        // The wait stands for the printer's own time-out; a key ends it early.
        plat::waitForInput(kTimeoutWaitMs);
        status = plat::printer::sendByte(kProbe);
        showPrinterMessage(kTimeoutMessage, kMessageErase);
    }
    return 0;
}

void printScreen() {
    const int16_t maxX = graphicsState().maxX;
    const int16_t maxY = graphicsState().maxY;
    if (maxX < 0 || maxY < 0) return;
    if (checkPrinter() == -1) {
        plat::printer::endJob();
        return;
    }
    // Pixels are read in screen coordinates; the viewport in force is left
    // as it is, so that the caller's next drawing (the erase of its
    // "Printing" message) lands where it expects.
    const int passes = printerOptions.passes < 1 ? 1 : printerOptions.passes;
    Job job;
    const bool complete = printBands(job, maxX, maxY, passes);
    job.send(kFormFeed);
    const bool taken = plat::printer::endJob();
    if (job.failed || !taken) {
        showPrinterFailure();
        playCue(5, SoundCue::Failure);
    } else if (complete) {
        playCue(5, SoundCue::Success);
    }
}
