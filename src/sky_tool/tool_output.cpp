// The output's ending and what it asks for.
#include "sky_tool/tool_output.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>

#include "platform/whole_file.h"

namespace {

// Endings are stored in lower case and without the dot, the shape endingOf returns, because they
// are matched by plain equality.
struct EndingForm {
    const char* ending;
    TableFormat format;
};
constexpr EndingForm kTableEndings[] = {
    {"txt", TableFormat::Text},  {"text", TableFormat::Text}, {"csv", TableFormat::Csv},
    {"json", TableFormat::Json}, {"ics", TableFormat::Ics},
};

struct EndingChart {
    const char* ending;
    ChartFile file;
};
constexpr EndingChart kChartEndings[] = {
    {"png", ChartFile::Png}, {"svg", ChartFile::Svg}, {"pdf", ChartFile::Pdf}};

// The last name's ending after its last dot, lower case; empty when it has
// none (a leading dot, as in ".profile", starts no ending).
std::string endingOf(const std::string& path) {
    // Only the last name counts, so a dot in a folder's name starts no ending: "runs.v2/sky"
    // becomes "sky" and gives "".
    const size_t slash = path.rfind('/');
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return "";
    std::string ending = name.substr(dot + 1);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which
    // bytes of UTF-8 names can be where char is signed.
    for (char& c : ending) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ending;
}

// A FIFO, a device or a socket, itself or through links.
bool specialFile(const std::string& path) {
    // A path that does not exist fails stat and counts as ordinary, so a new file's name is judged
    // by its ending alone.
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

const char* formatName(TableFormat format) {
    if (format == TableFormat::Ics) return "ics";
    return format == TableFormat::Csv ? "csv" : format == TableFormat::Json ? "json" : "text";
}

}  // namespace

bool writesStandardOutput(const std::string& path) {
    return path.empty() || path == "-";
}

bool chooseChartFile(const std::string& path, ChartFile& file, std::string& error) {
    const std::string ending = endingOf(path);
    for (const EndingChart& e : kChartEndings)
        if (ending == e.ending) {
            file = e.file;
            return true;
        }
    // Reached only when no chart ending matched, so a FIFO named "sky.svg" still gets SVG. A plain
    // new file "sky" is refused, and so is a device whose name has some other ending.
    if (writesStandardOutput(path) || (ending.empty() && specialFile(path))) {
        file = ChartFile::Png;
        return true;
    }
    error = "-o " + quoted(path) + ": a chart is written as .png, .svg or .pdf";
    return false;
}

bool chooseTableFormat(const ToolOptions& o, TableFormat& format, std::string& error) {
    const std::string ending = writesStandardOutput(o.outputPath) ? "" : endingOf(o.outputPath);
    const EndingForm* fitting = nullptr;
    for (const EndingForm& e : kTableEndings)
        if (ending == e.ending) fitting = &e;
    // Checked before --format is considered: "sky.png" is refused for a table even with --format
    // csv.
    for (const EndingChart& e : kChartEndings)
        if (ending == e.ending) {
            error = "-o " + quoted(o.outputPath) + ": a table is text, not a ." + ending + " picture";
            return false;
        }
    // An unknown ending passes once --format names the form, as in "sky.dat" with --format csv.
    if (!ending.empty() && fitting == nullptr && !o.formatGiven) {
        error = "-o " + quoted(o.outputPath) +
                ": a table is written as .txt, .csv or .json (or name its form with --format)";
        return false;
    }
    // The forms are compared, not the endings, so "a.txt" and "a.text" both agree with --format
    // text, while "a.csv" with --format json is refused.
    if (fitting != nullptr && o.formatGiven && fitting->format != o.format) {
        error = "-o " + quoted(o.outputPath) + " and --format " + formatName(o.format) + " do not agree";
        return false;
    }
    format = o.formatGiven ? o.format : fitting != nullptr ? fitting->format : TableFormat::Text;
    return true;
}

bool writeOutput(const std::string& path, const std::string& bytes, std::string& error) {
    if (writesStandardOutput(path)) {
        // fwrite may only fill the buffer, so a full disk can first show at the flush; both must
        // succeed.
        const bool ok =
            std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
        if (!ok) error = "cannot write to standard output";
        return ok;
    }
    std::string reason;
    if (plat::writeWholeFile(path, bytes.data(), bytes.size(), reason)) return true;
    error = "cannot write " + quoted(path) + ": " + reason;
    return false;
}
