// The screen print on known screens: the print file read back by the ESC/P
// decoder gives the screen's pixels back by colour class, with the band
// layout, graphics counts and line spacings of an 8-pin printer.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "devices/escp_decoder.h"
#include "devices/graphics.h"
#include "devices/printer.h"
#include "platform/keyboard.h"
#include "test_settings.h"

namespace {

using Kind = EscpCommandKind;

constexpr int kBandUnits = 24;  // 8 pins of 3/216 inch

class ScreenPrintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A folder of this run's own: test runs side by side (ctest -j, two
        // builds at once) never share a print file or folder.
        std::string pattern = ::testing::TempDir() + "screen_print_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        path_ = folder_ + "/print.prn";
        setenv("CELOVINE_PRINTER", path_.c_str(), 1);
        plat::keys::clearKeys();
    }
    void TearDown() override {
        stopGraphics();
        unsetenv("CELOVINE_PRINTER");
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
        settings = Settings{};
        configurePrinter({});
    }
    void startScreen(ForcedGraphicsMode mode) {
        ASSERT_EQ(registerGraphics({mode}), 0);
        ASSERT_EQ(startGraphics(), 0);
    }
    std::vector<uint8_t> printedBytes() const {
        std::ifstream in(path_, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    EscpPrint printed() const {
        const std::vector<uint8_t> bytes = printedBytes();
        return decodeEscp(bytes.data(), bytes.size());
    }
    std::string folder_;
    std::string path_;
};

// The screen as the print shows it: strikes per screen pixel, taking band b
// (b-th from the top of the page) as screen columns maxX - 8b down to
// maxX - 8b - 7 and each pair of dot columns as one screen row.
std::vector<int> strikesPerPixel(const EscpPrint& print, int maxX, int maxY) {
    const int width = maxX + 1, height = maxY + 1;
    std::vector<int> strikes(static_cast<size_t>(width) * height, 0);
    for (const EscpGraphicsLine& line : print.lines) {
        EXPECT_EQ(line.columns.size(), 2u * height);
        EXPECT_EQ(line.xUnits, 0);
        const int band = line.yUnits / kBandUnits;
        for (int y = 0; y < height && 2 * y + 1 < static_cast<int>(line.columns.size()); ++y) {
            const uint8_t dots = line.columns[2 * y];
            EXPECT_EQ(dots, line.columns[2 * y + 1]) << "each row is sent twice";
            for (int pin = 0; pin < kEscpPins; ++pin) {
                const int x = maxX - 8 * band - pin;
                if ((dots & (0x80 >> pin)) && x >= 0) ++strikes[static_cast<size_t>(y) * width + x];
            }
        }
    }
    return strikes;
}

std::vector<EscpCommand> commandsOf(const EscpPrint& p, Kind kind) {
    std::vector<EscpCommand> out;
    for (const EscpCommand& c : p.commands)
        if (c.kind == kind) out.push_back(c);
    return out;
}

}  // namespace

TEST_F(ScreenPrintTest, PrintOfAKnownScreenGivesBackItsColourClasses) {
    startScreen(ForcedGraphicsMode::Vga);
    const struct {
        const char* label;
        int16_t x, y, colour;
        int strikes;
    } pixels[] = {
        {"white, top right corner", 639, 0, 15, 3},
        {"light grey, bottom left corner", 0, 479, 7, 2},
        {"blue", 320, 240, 1, 1},
        {"dark grey", 321, 240, 8, 1},
        {"yellow on a band edge", 7, 100, 14, 1},
        {"light red beside it", 8, 100, 12, 1},
        {"red", 100, 101, 4, 0},
        {"white in a band of red", 101, 101, 15, 3},
    };
    for (const auto& p : pixels) plotPixel(p.x, p.y, p.colour);
    printScreen();

    const EscpPrint print = printed();
    EXPECT_FALSE(print.truncated);
    const std::vector<int> strikes = strikesPerPixel(print, 639, 479);
    for (const auto& p : pixels) EXPECT_EQ(strikes[p.y * 640 + p.x], p.strikes) << p.label;
    int struck = 0;
    for (int s : strikes) struck += s != 0;
    EXPECT_EQ(struck, 7) << "every other pixel is black and prints nothing";
}

TEST_F(ScreenPrintTest, BandsAreLaidOutWithTheirSpacingsAndCounts) {
    startScreen(ForcedGraphicsMode::Vga);
    plotPixel(639, 0, 15);  // the first band: all three layers
    plotPixel(3, 5, 9);     // the last band: layer 1 only
    printScreen();
    const std::vector<uint8_t> bytes = printedBytes();
    const EscpPrint print = decodeEscp(bytes.data(), bytes.size());

    // The probe byte, then ESC L with 960 columns (C0h 03h) for the first band.
    ASSERT_GE(bytes.size(), 5u);
    EXPECT_EQ(bytes[0], 0x02);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 1, bytes.begin() + 5),
              (std::vector<uint8_t>{0x1B, 'L', 0xC0, 0x03}));
    EXPECT_EQ(bytes.back(), 0x0C);

    const auto spacings = commandsOf(print, Kind::LineSpacing);
    ASSERT_EQ(spacings.size(), 3u * 80);  // 80 bands of 8 columns
    for (size_t i = 0; i < spacings.size(); ++i) ASSERT_EQ(spacings[i].value, i % 3 == 2 ? 20 : 2) << i;
    EXPECT_EQ(commandsOf(print, Kind::LineFeed).size(), 3u * 80);
    EXPECT_EQ(commandsOf(print, Kind::FormFeed).size(), 1u);

    // Only inked layers are sent: three lines in the first band, one in the last.
    ASSERT_EQ(print.lines.size(), 4u);
    const int firstBandLines[] = {0, 2, 4};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(print.lines[i].yUnits, firstBandLines[i]);
    EXPECT_EQ(print.lines[3].yUnits, 79 * kBandUnits);
    for (const EscpCommand& c : commandsOf(print, Kind::Graphics)) EXPECT_EQ(c.value, 960);

    // A blank band is its three spacings with their line feeds and nothing else.
    const std::vector<Kind> blankBand = {Kind::LineSpacing, Kind::LineFeed, Kind::CarriageReturn,
                                         Kind::LineSpacing, Kind::LineFeed, Kind::CarriageReturn,
                                         Kind::LineSpacing, Kind::LineFeed, Kind::CarriageReturn};
    const size_t firstBandCommands = 1 + 3 * 2 + 9;  // probe, three lines with their returns, spacings
    for (size_t i = 0; i < blankBand.size(); ++i)
        EXPECT_EQ(print.commands[firstBandCommands + i].kind, blankBand[i]) << i;
}

TEST_F(ScreenPrintTest, PassesStrikeEachInkedLineAgainAfterACarriageReturn) {
    startScreen(ForcedGraphicsMode::Vga);
    configurePrinter({3});
    plotPixel(636, 10, 7);  // layers 1 and 2 of the first band
    printScreen();
    const EscpPrint print = printed();
    const std::vector<Kind> band = {
        Kind::Other,          Kind::Graphics,       Kind::CarriageReturn, Kind::Graphics,
        Kind::CarriageReturn, Kind::Graphics,       Kind::CarriageReturn, Kind::LineSpacing,
        Kind::LineFeed,       Kind::CarriageReturn, Kind::Graphics,       Kind::CarriageReturn,
        Kind::Graphics,       Kind::CarriageReturn, Kind::Graphics,       Kind::CarriageReturn,
        Kind::LineSpacing,    Kind::LineFeed,       Kind::CarriageReturn, Kind::LineSpacing};
    ASSERT_GE(print.commands.size(), band.size());
    for (size_t i = 0; i < band.size(); ++i) EXPECT_EQ(print.commands[i].kind, band[i]) << i;
    const std::vector<int> strikes = strikesPerPixel(print, 639, 479);
    EXPECT_EQ(strikes[10 * 640 + 636], 6);
}

TEST_F(ScreenPrintTest, ScreenTallerThan481RowsPrintsWhole) {
    startScreen(ForcedGraphicsMode::Ibm8514High);
    ASSERT_EQ(graphicsState().maxY, 767);
    plotPixel(0, 767, 15);
    plotPixel(1023, 600, 7);
    printScreen();
    const EscpPrint print = printed();
    for (const EscpCommand& c : commandsOf(print, Kind::Graphics)) EXPECT_EQ(c.value, 1536);
    EXPECT_EQ(commandsOf(print, Kind::LineSpacing).size(), 3u * 128);
    const std::vector<int> strikes = strikesPerPixel(print, 1023, 767);
    EXPECT_EQ(strikes[767 * 1024 + 0], 3);
    EXPECT_EQ(strikes[600 * 1024 + 1023], 2);
}

TEST_F(ScreenPrintTest, EscapeStopsAtTheEndOfABandAndOtherKeysAreDropped) {
    startScreen(ForcedGraphicsMode::Vga);
    plotPixel(600, 0, 15);
    plat::keys::pushKey('x');
    plat::keys::pushKey(plat::keys::kEscape);
    printScreen();
    const EscpPrint print = printed();
    EXPECT_EQ(commandsOf(print, Kind::LineSpacing).size(), 3u * 2) << "two bands, then the page is fed out";
    ASSERT_FALSE(print.commands.empty());
    EXPECT_EQ(print.commands.back().kind, Kind::FormFeed);
    EXPECT_FALSE(plat::keys::keyWaiting());
}

TEST_F(ScreenPrintTest, ChannelThatCannotBeOpenedTimesOutUntilEscape) {
    startScreen(ForcedGraphicsMode::Vga);
    const std::string missing = folder_ + "/no_such_folder/print.prn";
    setenv("CELOVINE_PRINTER", missing.c_str(), 1);
    plat::keys::pushKey('a');  // read and dropped while the printer does not answer
    plat::keys::pushKey(plat::keys::kEscape);
    EXPECT_EQ(checkPrinter(), -1);
    EXPECT_FALSE(plat::keys::keyWaiting());

    plat::keys::pushKey(plat::keys::kEscape);
    printScreen();  // cancelled before anything is printed
    EXPECT_FALSE(plat::keys::keyWaiting());
    std::ifstream in(missing);
    EXPECT_FALSE(in.good());
}

TEST_F(ScreenPrintTest, PrinterThatAnswersLaterGetsThePrint) {
    startScreen(ForcedGraphicsMode::Vga);
    const std::string folder = folder_ + "/later";
    const std::string later = folder + "/print.prn";
    setenv("CELOVINE_PRINTER", later.c_str(), 1);
    // The printer is "switched on" while the print waits with its message.
    std::thread switchOn([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        mkdir(folder.c_str(), 0755);
    });
    plotPixel(639, 0, 15);
    printScreen();
    switchOn.join();
    std::ifstream in(later, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    const EscpPrint print = decodeEscp(bytes.data(), bytes.size());
    EXPECT_EQ(print.lines.size(), 3u);
    EXPECT_EQ(commandsOf(print, Kind::FormFeed).size(), 1u);
    // The message was erased again: the screen holds only the printed pixel.
    int lit = 0;
    for (int16_t y = 0; y <= 479; ++y)
        for (int16_t x = 0; x <= 639; ++x) lit += readPixel(x, y) != 0;
    EXPECT_EQ(lit, 1);
}
