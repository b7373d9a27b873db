// Feeds arbitrary save files to celovine-sky's --settings reader and makes
// what the displays behind it make of them, in memory. The input's first
// line names one of the command lines below (an unknown name takes the
// first); the rest is the save file, with forty line ends added so that
// every input reaches the last value. The run is the program's own: the
// options read, the settings applied, then the chart drawn or the table made
// at one fixed moment (no series, one row of moments). A chart or table that
// is made is not empty, a PNG starts with its signature, and one that is not
// says why. Standard output and standard error are pointed at /dev/null
// around each run (the fuzzer's own reports do not go through them).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "argument_lines.h"
#include "catalogue/catalogue.h"
#include "sky_tool/tool_options.h"
#include "sky_tool/tool_output.h"
#include "sky_tool/tool_products.h"
#include "sky_tool/tool_settings.h"

namespace {

// A command line by name: the words after celovine-sky, before the save
// file, the data folder and the moment that every run is given.
struct NamedCommand {
    const char* name;
    const char* words;
};

constexpr NamedCommand kCommands[] = {
    {"horizon", "horizon -o chart.png"},
    {"horizon-screen", "horizon --style screen -o chart.png"},
    {"horizon-screen-pdf", "horizon --style screen -o chart.pdf"},
    {"horizon-classic", "horizon --ephemeris classic --style screen -o chart.png"},
    {"zenith", "zenith -o chart.svg"},
    {"zenith-screen", "zenith --style screen --outlines -o chart.png"},
    {"map", "map -o chart.png"},
    {"map-screen", "map --style screen -o chart.png"},
    {"map-screen-svg", "map --style screen --outlines -o chart.svg"},
    {"map-classic", "map --ephemeris classic --style screen -o chart.png"},
    {"orbits", "orbits -o chart.png"},
    {"orbits-edge", "orbits-edge -o chart.png"},
    {"jupiter", "jupiter -o chart.png"},
    {"sizes", "sizes -o chart.png"},
    {"positions", "positions"},
    {"positions-json", "positions --format json"},
    {"riseset-csv", "riseset --format csv"},
    {"distances", "distances"},
    {"tonight", "tonight"},
};

FILE* quiet() {
    static FILE* sink = std::fopen("/dev/null", "w");
    return sink;
}

std::string madeFolder;  // removed when the fuzzer ends

void removeScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(madeFolder, ignored);
}

// The folder the save file is written in, made once for this process.
const std::string& scratchFolder() {
    static const std::string folder = [] {
        const std::string f = "/tmp/celovine_sky_settings_fuzz_" + std::to_string(getpid()) + "/";
        std::error_code error;
        std::filesystem::create_directories(f, error);
        madeFolder = f;
        std::atexit(removeScratchFolder);
        return error ? std::string() : f;
    }();
    return folder;
}

const NamedCommand& commandNamed(const std::string& name) {
    for (const NamedCommand& c : kCommands)
        if (name == c.name) return c;
    return kCommands[0];
}

// The command line: the named words, then the save file, the shipped data
// and the moment, one argument a line as argument_lines reads them.
std::string commandLines(const NamedCommand& command, const std::string& savePath) {
    std::string lines;
    for (const char* w = command.words; *w != '\0'; ++w) lines += *w == ' ' ? '\n' : *w;
    return lines + "\n--settings\n" + savePath +
           "\n--data\n" CELOVINE_SOURCE_DIR "/data\n--utc\n1994-06-15 03:30\n";
}

bool writeSaveFile(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    std::fwrite(data, 1, size, file);
    for (int i = 0; i < 40; ++i) std::fputc('\n', file);
    return std::fclose(file) == 0;
}

// The program's steps after its options: the output's form, the settings,
// then the product. False when something made breaks its promise.
bool runCommand(ArgumentLines& lines, Catalogue& catalogue) {
    ToolOptions options;
    if (parseToolOptions(lines.count(), lines.argv.data(), options) != ParseOutcome::Run) return true;
    ChartFile file = ChartFile::Png;
    TableFormat format = TableFormat::Text;
    std::string error, bytes;
    const bool chart = isChart(options.product);
    const bool known =
        chart ? chooseChartFile(options.outputPath, file, error) : chooseTableFormat(options, format, error);
    if (!known || !applyToolSettings(options, error)) return !error.empty();
    const ProductStatus status = chart ? makeChartBytes(options, catalogue, file, bytes, error)
                                       : makeTableBytes(options, format, bytes, error);
    if (status != ProductStatus::Made) return !error.empty();
    if (chart && file == ChartFile::Png) return bytes.rfind("\x89PNG", 0) == 0;
    return !bytes.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = scratchFolder();
    if (folder.empty() || size > 8192) return 0;
    const uint8_t* end = static_cast<const uint8_t*>(std::memchr(data, '\n', size));
    const size_t nameLength = end != nullptr ? static_cast<size_t>(end - data) : size;
    const NamedCommand& command = commandNamed(std::string(reinterpret_cast<const char*>(data), nameLength));
    const size_t saveStart = end != nullptr ? nameLength + 1 : size;
    const std::string savePath = folder + "fuzz.mnu";
    if (!writeSaveFile(savePath, data + saveStart, size - saveStart)) return 0;

    const std::string text = commandLines(command, savePath);
    ArgumentLines lines;
    readArgumentLines(reinterpret_cast<const uint8_t*>(text.data()), text.size(), "celovine-sky", lines);
    static Catalogue catalogue;  // the run's, as a series of charts keeps it
    FILE* const out = stdout;
    FILE* const err = stderr;
    stdout = quiet();
    stderr = quiet();
    const bool kept = runCommand(lines, catalogue);
    stdout = out;
    stderr = err;
    if (!kept) __builtin_trap();
    return 0;
}
