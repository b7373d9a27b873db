// Reading back ESC/P print data, as an 8-pin dot-matrix printer would put it
// on paper: the commands in order, and every graphics line with its place on
// its page. Positions are in printer units: 1/240 inch across the paper,
// 1/216 inch down it. Pin 0 (bit 7 of a column byte) is the top pin; pins are
// 1/72 inch (3 units) apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kEscpUnitsPerInchAcross = 240;
constexpr int kEscpUnitsPerInchDown = 216;
constexpr int kEscpPinPitchUnits = 3;
constexpr int kEscpPins = 8;

enum class EscpCommandKind {
    Graphics,  // value: the column count; detail: the density command's letter
    CarriageReturn,
    LineFeed,
    LineSpacing,  // value: the spacing in 1/216 inch
    FormFeed,
    Other,  // value: the byte (text, or a control we pass over)
};

struct EscpCommand {
    EscpCommandKind kind = EscpCommandKind::Other;
    int value = 0;
    int detail = 0;
};

struct EscpGraphicsLine {
    int page = 0;                  // 0 for the first page; each form feed starts the next
    int yUnits = 0;                // the head's position down the page
    int xUnits = 0;                // the first column's position across the page
    int columnUnits = 2;           // width of one column (120 dots per inch: 2)
    std::vector<uint8_t> columns;  // bit 7 the top pin
};

struct EscpPrint {
    std::vector<EscpCommand> commands;
    std::vector<EscpGraphicsLine> lines;
    int pages = 0;           // pages with anything on them or fed out
    bool truncated = false;  // the data ended inside a command
};

EscpPrint decodeEscp(const uint8_t* bytes, size_t count);

// A page as ink on paper: strike counts on a grid of 1/240 inch across and
// 1/216 inch down, each dot as wide as its column and 3 units tall.
struct EscpPageImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> strikes;  // width * height, row by row, saturating at 255
};
EscpPageImage renderEscpPage(const EscpPrint& print, int page);
