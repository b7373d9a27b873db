// The terminal backend: the program in the terminal it was started from. The
// text screen is painted by difference with its colours and characters; the
// graphics screen as half-block cells or, where the terminal draws them, as
// sixel images; keys and SGR mouse reports are decoded into the keyboard
// queue and the mouse driver model; Ctrl-C is the break.
#include "platform/backends/terminal/terminal_backend.h"

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/backends/backend.h"
#include "platform/backends/terminal/terminal_input.h"
#include "platform/backends/terminal/terminal_modes.h"
#include "platform/backends/terminal/terminal_picture.h"
#include "platform/backends/terminal/terminal_text_painter.h"
#include "platform/clock.h"
#include "platform/graphics_device.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/process.h"
#include "platform/screen_capture.h"
#include "platform/text_screen.h"

namespace plat::term {

namespace {

constexpr int kMouseButtons = 3;
constexpr double kTextFrameMs = 15.0;           // the text screen is shown at most this often
constexpr double kCellFrameMs = 1000.0 / 30.0;  // graphics in cells
constexpr double kSixelFrameMs = 120.0;         // graphics as sixel images, which are large
constexpr double kEscapeQuietMs = 40.0;         // a lone Escape is the key after this much quiet
constexpr int kAnswerWaitMs = 250;              // for the terminal's answers to the start-up queries
constexpr double kPacedFrameMs = 1000.0 / 30.0;
// The largest sixel image where the terminal does not tell its limit
// (xterm's default is 1000x1000 and shows nothing of a larger one).
constexpr int kDefaultSixelLimit = 999;
// The smallest terminal that shows the text screen: 80x24, one row short of
// the screen's 25, shows all but one row that holds nothing of its own.
constexpr int kLeastRows = text::kRows - 1;

enum class Shown { Nothing, Request, Text, Cells, Sixel };
enum class GraphicsStyle { Cells, Sixel };

// Where the picture lies on the terminal, in cells (fractions for sixel).
struct PicturePlace {
    double left = 0, top = 0, width = 1, height = 1;
};

struct Terminal {
    int columns = 80, rows = 25, pixelWidth = 0, pixelHeight = 0;
    int reportedPixelWidth = 0, reportedPixelHeight = 0;  // from the terminal's answer
    bool answered = false, sixelCapable = false;
    bool anyAnswer = false;  // the terminal answered at least one query
    int sixelLimitWidth = kDefaultSixelLimit, sixelLimitHeight = kDefaultSixelLimit;
    GraphicsStyle style = GraphicsStyle::Cells;
    bool paced = true;

    Shown shown = Shown::Nothing;
    bool dirty = true;
    uint64_t shownTextGeneration = ~uint64_t{0}, shownGraphicsGeneration = ~uint64_t{0};
    int shownColumns = 0, shownRows = 0, shownPixelWidth = 0, shownPixelHeight = 0;
    double lastPresentMs = -1e9, lastInputMs = 0, nextFrameMs = 0;
    double lastFrameWaitMs = -1e9;  // a display last waited for its paced frame
    uint64_t presents = 0;

    TextPainter text;
    CellPainter cells;
    std::vector<TermCell> cellScratch;
    std::vector<uint8_t> sixelScratch;
    PicturePlace place;

    InputDecoder decoder;
    std::vector<InputEvent> events;
    bool haveMouse = false;
    int mouseX = 0, mouseY = 0;  // last position in mouse driver units
};

Terminal term;

double nowMs() {
    return clock::wallMs();
}

bool graphicsShown() {
    if (!gfx::isOpen()) return false;
    const gfx::Surface s = gfx::surface();
    return s.pixels != nullptr && s.width > 0 && s.height > 0;
}

bool tooSmall() {
    return term.columns < text::kColumns || term.rows < kLeastRows;
}

void readSize() {
    terminalSize(term.columns, term.rows, term.pixelWidth, term.pixelHeight);
    if (term.pixelWidth == 0 || term.pixelHeight == 0) {
        term.pixelWidth = term.reportedPixelWidth;
        term.pixelHeight = term.reportedPixelHeight;
    }
}

// What the terminal should show now.
Shown wanted() {
    if (tooSmall()) return Shown::Request;
    if (!graphicsShown()) return Shown::Text;
    if (term.style == GraphicsStyle::Sixel && term.pixelWidth > 0 && term.pixelHeight > 0)
        return Shown::Sixel;
    return Shown::Cells;
}

bool screenChanged() {
    const Shown want = wanted();
    if (term.dirty || want != term.shown) return true;
    if (want == Shown::Text) return text::generation() != term.shownTextGeneration;
    if (want == Shown::Cells || want == Shown::Sixel)
        return gfx::surface().generation != term.shownGraphicsGeneration;
    return false;
}

double frameMs(Shown what) {
    return what == Shown::Sixel ? kSixelFrameMs : what == Shown::Cells ? kCellFrameMs : kTextFrameMs;
}

// A fresh start of the screen when what it shows changes kind or size: all
// black, as the PC's screen is around its picture.
void startOver(std::string& out) {
    out += "\x1b[0;40m\x1b[2J\x1b[?25l";  // the text screen shows the cursor again when it has one
    invalidateText(term.text);
    invalidateCells(term.cells);
    term.shownTextGeneration = term.shownGraphicsGeneration = ~uint64_t{0};
}

void showRequest(std::string& out) {
    out += "\x1b[0;97;40m";
    const std::vector<std::string> lines =
        enlargeRequest(term.columns, term.rows, text::kColumns, kLeastRows);
    for (int row = 0; row < static_cast<int>(lines.size()) && row < std::max(term.rows, 1); ++row) {
        appendMoveTo(out, 1, row + 1);
        out += lines[static_cast<size_t>(row)];
    }
    out += "\x1b[?25l";
}

void showText(std::string& out) {
    const int shownRows = std::min(term.rows, int(text::kRows));
    term.text.originColumn = (term.columns - text::kColumns) / 2 + 1;
    term.text.originRow = (term.rows - shownRows) / 2 + 1;
    TextCursorLook cursor;
    int startLine = 0, endLine = 0;
    text::cursorShape(startLine, endLine);
    cursor.visible = text::cursorVisible();
    cursor.block = startLine <= 4 && endLine - startLine >= 3;
    text::cursorPosition(cursor.column, cursor.row);
    int leftOut = -1;
    if (shownRows < text::kRows)
        leftOut = rowToLeaveOut(text::cells(), term.text.leftOutRow, cursor.visible ? cursor.row - 1 : -1);
    if (leftOut != term.text.leftOutRow) {
        invalidateText(term.text);  // the rows below the left-out one move
        term.text.leftOutRow = leftOut;
    }
    paintText(term.text, text::cells(), cursor, out);
    term.shownTextGeneration = text::generation();
    term.place = PicturePlace{double(term.text.originColumn - 1), double(term.text.originRow - 1),
                              double(text::kColumns), double(shownRows)};
}

Picture currentPicture() {
    const gfx::Surface s = gfx::surface();
    return Picture{s.width, s.height, s.pixels, s.paletteRgb};
}

void showCells(std::string& out) {
    const Picture picture = currentPicture();
    const CellLayout layout = layoutCells(term.columns, term.rows, picture.width, picture.height);
    pictureCells(term.cells, picture, layout, term.cellScratch);
    paintCells(term.cells, term.cellScratch, layout, out);
    term.shownGraphicsGeneration = gfx::surface().generation;
    term.place = PicturePlace{double(layout.originColumn), double(layout.originRow), double(layout.columns),
                              double(layout.rows)};
}

// The sixel image fills a 4:3 area of the text area above its last row (so
// that drawing it never scrolls the screen), at the terminal's pixels.
void showSixel(std::string& out) {
    const Picture picture = currentPicture();
    const double cellWidth = double(term.pixelWidth) / term.columns;
    const double cellHeight = double(term.pixelHeight) / term.rows;
    const int areaWidth = term.pixelWidth, areaHeight = int((term.rows - 1) * cellHeight);
    int width = 0, height = 0;
    sixelImageSize(areaWidth, areaHeight, term.sixelLimitWidth, term.sixelLimitHeight, width, height);
    if (width <= 0 || height <= 0) return;
    const int column = int((areaWidth - width) / 2 / cellWidth),
              row = int((areaHeight - height) / 2 / cellHeight);
    scalePicture(picture, width, height, term.sixelScratch);
    appendMoveTo(out, column + 1, row + 1);
    encodeSixel(term.sixelScratch.data(), width, height, picture.paletteRgb, out);
    term.shownGraphicsGeneration = gfx::surface().generation;
    term.place = PicturePlace{double(column), double(row), width / cellWidth, height / cellHeight};
}

void present(double now) {
    readSize();
    const Shown want = wanted();
    std::string out;
    if (want != term.shown || term.dirty || term.columns != term.shownColumns ||
        term.rows != term.shownRows || term.pixelWidth != term.shownPixelWidth ||
        term.pixelHeight != term.shownPixelHeight)
        startOver(out);
    switch (want) {
        case Shown::Request:
            showRequest(out);
            break;
        case Shown::Text:
            showText(out);
            break;
        case Shown::Cells:
            showCells(out);
            break;
        case Shown::Sixel:
            showSixel(out);
            break;
        case Shown::Nothing:
            break;
    }
    term.shown = want;
    term.shownColumns = term.columns;
    term.shownRows = term.rows;
    term.shownPixelWidth = term.pixelWidth;
    term.shownPixelHeight = term.pixelHeight;
    term.dirty = false;
    term.lastPresentMs = now;
    ++term.presents;
    writeTerminal(out);
}

void presentWhenDue(double now) {
    if (takeRedrawRequest()) term.dirty = true;
    if (!screenChanged()) return;
    if (now - term.lastPresentMs < frameMs(wanted())) return;
    present(now);
}

// A terminal cell (1-based) as a position of the mouse driver: pixels of the
// framebuffer, or 8 units to a text cell.
void driverPosition(int column, int row, int& x, int& y) {
    const PicturePlace& p = term.place;
    const double fx = (column - 0.5 - p.left) / p.width, fy = (row - 0.5 - p.top) / p.height;
    if (graphicsShown()) {
        const gfx::Surface s = gfx::surface();
        x = std::clamp(int(fx * s.width), 0, s.width - 1);
        y = std::clamp(int(fy * s.height), 0, s.height - 1);
    } else {
        const int shownRows = int(p.height);
        int textRow = std::clamp(int(fy * shownRows), 0, shownRows - 1);
        if (term.text.leftOutRow >= 0 && textRow >= term.text.leftOutRow) ++textRow;
        x = std::clamp(int(fx * text::kColumns), 0, text::kColumns - 1) * 8;
        y = std::clamp(textRow, 0, text::kRows - 1) * 8;
    }
}

// Motion in mickeys: a pixel of the picture each (the text screen's picture
// has 8 x 16 pixels to the cell).
void mouseAt(int column, int row) {
    int x = 0, y = 0;
    driverPosition(column, row, x, y);
    if (term.haveMouse) {
        const int dx = x - term.mouseX, dy = y - term.mouseY;
        const int scaleY = graphicsShown() ? 1 : 2;
        if (dx != 0 || dy != 0) mouse::addMotion(dx, dy * scaleY);
    }
    term.haveMouse = true;
    term.mouseX = x;
    term.mouseY = y;
    mouse::moveTo(x, y);
}

// Keys and the mouse while the request to enlarge the terminal shows act
// on a screen the user cannot see: they are dropped.
bool unseenInput(const InputEvent& e) {
    const bool input =
        e.kind == InputKind::Key || e.kind == InputKind::ExtendedKey || e.kind == InputKind::MouseButton;
    return input && (term.shown == Shown::Request || tooSmall());
}

void handleEvent(const InputEvent& e) {
    if (unseenInput(e)) return;
    switch (e.kind) {
        case InputKind::Key:
            keys::pushKey(e.code);
            break;
        case InputKind::ExtendedKey:
            keys::pushExtendedKey(e.code);
            break;
        case InputKind::Break:
            process::requestBreak();
            break;
        case InputKind::MouseMove:
            mouseAt(e.column, e.row);
            break;
        case InputKind::MouseButton:
            mouseAt(e.column, e.row);
            if (e.pressed)
                mouse::buttonDown(e.button);
            else
                mouse::buttonUp(e.button);
            break;
        case InputKind::Attributes:
            term.answered = term.anyAnswer = true;
            term.sixelCapable = e.sixel;
            break;
        case InputKind::PixelSize:
            term.anyAnswer = true;
            term.reportedPixelWidth = e.width;
            term.reportedPixelHeight = e.height;
            break;
        case InputKind::SixelLimit:
            term.anyAnswer = true;
            if (e.width > 0) term.sixelLimitWidth = e.width;
            if (e.height > 0) term.sixelLimitHeight = e.height;
            break;
    }
}

void takeInput(double now) {
    char buffer[4096];
    long got = 0;
    bool any = false;
    while ((got = readTerminal(buffer, sizeof buffer)) > 0) {
        decodeInput(term.decoder, buffer, static_cast<size_t>(got), term.events);
        any = true;
    }
    if (any) term.lastInputMs = now;
    if (inputPending(term.decoder) && now - term.lastInputMs >= kEscapeQuietMs)
        flushPending(term.decoder, term.events);
    for (const InputEvent& e : term.events) handleEvent(e);
    term.events.clear();
}

// Sends queries ended by the primary device attributes, which nearly every
// terminal answers, and waits a moment for that answer; keys typed meanwhile
// are kept.
void askAndWait(const char* queries) {
    term.answered = false;
    writeTerminal(queries);
    const double until = nowMs() + kAnswerWaitMs;
    while (!term.answered) {
        const double left = until - nowMs();
        if (left <= 0) break;
        if (waitForTerminalInput(int(left) + 1)) takeInput(nowMs());
    }
}

// Asks the terminal whether it draws sixel images (and, when the size in
// pixels is not known, how large its text area is); one that draws them is
// asked the largest image it draws (a query sent to it alone, since others
// may take it for a scroll).
void askTerminal() {
    askAndWait(term.pixelWidth == 0 ? "\x1b[14t\x1b[c" : "\x1b[c");
    if (term.sixelCapable) askAndWait("\x1b[?2;1;0S\x1b[c");
}

// TERM=dumb says that the terminal takes no control sequences at all.
bool dumbTerminal() {
    const char* name = process::getEnv("TERM");
    return name != nullptr && std::string(name) == "dumb";
}

GraphicsStyle chooseStyle() {
    const char* setting = process::getEnv("CELOVINE_TERMINAL_GRAPHICS");
    const std::string name = setting == nullptr ? "" : setting;
    term.cells.braille = name == "braille";
    if (name == "cells" || name == "braille") return GraphicsStyle::Cells;
    if (name == "sixel") return GraphicsStyle::Sixel;
    return term.sixelCapable ? GraphicsStyle::Sixel : GraphicsStyle::Cells;
}

ColourDepth chooseDepth() {
    const char* colourTerm = process::getEnv("COLORTERM");
    const std::string truecolour = colourTerm == nullptr ? "" : colourTerm;
    if (truecolour == "truecolor" || truecolour == "24bit") return ColourDepth::TrueColour;
    const char* name = process::getEnv("TERM");
    const std::string termName = name == nullptr ? "" : name;
    if (termName == "linux" || termName == "vt100" || termName == "ansi") return ColourDepth::Sixteen;
    return ColourDepth::Palette256;
}

bool startTerminal(std::string& failure) {
    term = Terminal{};
    if (dumbTerminal()) {
        failure =
            "Celovine: this terminal (TERM=dumb) cannot show Celovine; run it in a terminal such as xterm, "
            "or set CELOVINE_DISPLAY=headless to run it with a script";
        return false;
    }
    if (!takeTerminal(STDIN_FILENO, STDOUT_FILENO, failure)) return false;
    readSize();
    askTerminal();
    if (!term.anyAnswer) {
        giveBackTerminal();
        failure =
            "Celovine: this terminal answers none of Celovine's queries and cannot show it; run it in a "
            "terminal such as xterm, or set CELOVINE_DISPLAY=headless to run it with a script";
        return false;
    }
    enterTerminalScreen();
    readSize();
    term.style = chooseStyle();
    term.cells.depth = chooseDepth();
    term.cells.trackText = true;  // the texts of the device's screen from its record
    const char* pace = process::getEnv("CELOVINE_PACE");
    term.paced = !(pace != nullptr && std::string(pace) == "0");
    mouse::setPresent(true, kMouseButtons);
    audio::setDeviceAvailable(false);
    present(nowMs());
    return true;
}

// The text screen's lines without the blank ones around them.
std::string screenLines() {
    std::string lines = capture::textScreenUtf8();
    const size_t first = lines.find_first_not_of('\n');
    if (first == std::string::npos) return {};
    lines.erase(0, first);
    while (lines.size() >= 2 && lines[lines.size() - 1] == '\n' && lines[lines.size() - 2] == '\n')
        lines.pop_back();
    return lines;
}

// At the end the terminal is given back (with what the program wrote to
// standard error meanwhile); when the program said nothing there, what its
// last text screen says stays on the terminal (the break's message, a
// refusal), as it would on the PC's screen after the program.
void stopTerminal() {
    const bool textShown = !graphicsShown();
    giveBackTerminal();
    if (textShown && !standardErrorWasGiven()) writeTerminal(screenLines());
}

// While a display paces its passes, each frame is shown whole by its frame
// wait; a poll in the middle of a pass shows nothing.
bool framesPaced(double now) {
    return term.paced && now - term.lastFrameWaitMs < 2 * kPacedFrameMs;
}

void pollTerminal() {
    const double now = nowMs();
    takeInput(now);
    if (!framesPaced(now)) presentWhenDue(now);
}

// Sleeps until input arrives: the latest screen is shown first (or, when a
// frame was shown too recently, once the next one is due, so that a program
// that draws between short waits is still shown at the frame rate); a
// pending Escape cuts the sleep to the moment it counts as the key.
void waitTerminal(unsigned timeoutMs) {
    double now = nowMs();
    if (takeRedrawRequest()) term.dirty = true;
    int sleepMs = static_cast<int>(std::min(timeoutMs, 3600000u));
    if (screenChanged()) {
        const double dueMs = term.lastPresentMs + frameMs(wanted());
        if (now >= dueMs)
            present(now);
        else
            sleepMs = std::min(sleepMs, int(dueMs - now) + 1);
    }
    if (inputPending(term.decoder)) sleepMs = std::min(sleepMs, int(kEscapeQuietMs) + 1);
    waitForTerminalInput(sleepMs);
    now = nowMs();
    takeInput(now);
    presentWhenDue(now);
}

void presentTerminal() {
    present(nowMs());
}

bool pacedTerminal() {
    return term.paced;
}

// Paced passes: 30 a second, each shown when it changed the screen (sixel
// images, which are large, at their own slower rate).
void waitTerminalFrame() {
    const double now = nowMs();
    if (term.nextFrameMs > now) waitForTerminalInput(int(term.nextFrameMs - now) + 1);
    const double shown = nowMs();
    term.nextFrameMs = std::max(term.nextFrameMs + kPacedFrameMs, shown);
    term.lastFrameWaitMs = shown;
    takeInput(shown);
    if (takeRedrawRequest()) term.dirty = true;
    if (!screenChanged()) return;
    if (wanted() == Shown::Sixel && shown - term.lastPresentMs < kSixelFrameMs) return;
    present(shown);
}

// Before a shell: the terminal given back with the text screen's lines on
// it, so that what the program wrote before the shell (its note on how to
// return) stays in view above the shell's prompt.
void suspendTerminal() {
    giveBackTerminal();
    if (graphicsShown()) return;
    std::string lines = capture::textScreenUtf8();
    while (lines.size() >= 2 && lines[lines.size() - 1] == '\n' && lines[lines.size() - 2] == '\n')
        lines.pop_back();
    if (lines == "\n") return;
    writeTerminal(lines);
}

void resumeTerminal() {
    retakeTerminal();
    term.dirty = true;
    term.shown = Shown::Nothing;
    present(nowMs());
}

constexpr backend::Backend kTerminalBackend = [] {
    backend::Backend b;
    b.kind = BackendKind::Terminal;
    b.start = startTerminal;
    b.stop = stopTerminal;
    b.poll = pollTerminal;
    b.wait = waitTerminal;
    b.present = presentTerminal;
    b.paced = pacedTerminal;
    b.waitFrame = waitTerminalFrame;
    b.suspend = suspendTerminal;
    b.resume = resumeTerminal;
    return b;
}();

}  // namespace

uint64_t presentCount() {
    return term.presents;
}

}  // namespace plat::term

namespace plat::backend {

const Backend* terminal() {
    return &term::kTerminalBackend;
}

}  // namespace plat::backend
