// celovine-sky as a user runs it: refused command lines (status 2, one line
// naming the option and what it accepts), outputs that cannot be written
// (status 1, nothing left behind), and the vector files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>

#include "sky_tool_run.h"

namespace {

// It begins with a space so that it can be appended straight to a chart name, and the inner quotes
// keep date and time one shell word.
constexpr const char* kMoment = " --at '1994-06-15 21:30'";

// One command line that must be refused; arguments goes to the shell unchanged, so its quotes
// group words there.
struct RefusalCase {
    const char* arguments;
    const char* named;  // what the one line must name
};

TEST(SkyToolCommand, BadOptionsGetOneLineAndStatusTwo) {
    constexpr RefusalCase kCases[] = {
        {"horizon -o a.png --lat 91N", "--lat '91N'"},
        {"horizon -o a.png --lon 93.21Q", "--lon '93.21Q'"},
        {"horizon -o a.png --at '1994-02-30 10:00'", "--at '1994-02-30 10:00'"},
        {"horizon -o a.png --zone 14.5", "--zone '14.5'"},
        {"horizon -o a.png --zone 5.2", "in quarters of an hour"},
        {"horizon -o a.png --zone 5:3", "--zone '5:3'"},
        {"horizon -o a.png --rule mars", "usa, european, australian or none"},
        {"horizon -o a.png --tz Mars/Olympus", "--tz 'Mars/Olympus'"},
        {"horizon -o a.png --tz zone.tab", "--tz 'zone.tab': not a zone"},
        {"horizon -o a.png --tz America/Chicago --at '2026-03-08 02:30'",
         "does not exist: the clocks go forward from 02:00 CST to 03:00 CDT"},
        {"horizon -o a.png --direction SSS", "compass point"},
        {"zenith -o a.png --angle 95", "--angle '95'"},
        {"map -o a.png --window 1,2,3", "--window '1,2,3'"},
        {"horizon -o a.png --cutoffs 4,3,2", "--cutoffs '4,3,2'"},
        {"horizon -o a.png --symbols 3", "0, 1 or 2"},
        {"horizon -o a.png --mode xga", "vga, ega"},
        {"horizon -o a.png --style screen --size 10x10", "640x480"},
        {"horizon -o a.gif", "-o 'a.gif'"},
        {"horizon", "needs -o FILE"},
        {"skyline -o a.png", "horizon|zenith|map"},
        {"positions --format xml", "text, csv or json"},
        {"horizon -o a.png --frobnicate", "--frobnicate"},
        {"horizon -o a.png --at '1994-06-15 21:30' --utc '1994-06-15 21:30'", "--at and --utc"},
        {"horizon -o a.png --data /nonexistent", "--data '/nonexistent'"},
        {"map -o a.png --data .", "--data '.': no starfile there"},
        {"horizon -o a.png --settings missing.mnu", "--settings 'missing.mnu'"},
        {"horizon -o a.png --settings short.mnu", "ends early"},
    };
    SkyToolFolder folder;
    folder.writeFile("short.mnu", "comment\n1\n93.21\n");
    for (const RefusalCase& c : kCases) {
        const ToolRun run = folder.runTool(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.arguments << ": " << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << c.arguments << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << c.arguments;
        EXPECT_TRUE(folder.readFile("a.png").empty()) << c.arguments;
    }
}

// With no --data and no CELOVINE, the build's program takes the repository's
// data as an installed one takes its shipped data; a copy that has neither
// says how to name the folder instead of drawing an empty sky.
TEST(SkyToolCommand, FindsItsDataOrSaysHowToNameIt) {
    SkyToolFolder folder;
    const ToolRun found = folder.runToolFindingData(
        CELOVINE_SKY_PROGRAM, std::string("horizon --style screen") + kMoment + " -o found.png");
    ASSERT_EQ(found.status, 0) << found.err;
    EXPECT_TRUE(found.err.empty()) << found.err;
    const ToolRun named = folder.runTool(std::string("horizon --style screen") + kMoment + " -o named.png");
    ASSERT_EQ(named.status, 0) << named.err;
    EXPECT_TRUE(decodePng(folder.path() + "/found.png").rgb == decodePng(folder.path() + "/named.png").rgb);

    ASSERT_EQ(std::system(("cp '" CELOVINE_SKY_PROGRAM "' '" + folder.path() + "/copy'").c_str()), 0);
    const std::string copy = folder.path() + "/copy";
    for (const char* chart : {"horizon", "zenith", "map"}) {
        const ToolRun lost = folder.runToolFindingData(copy, std::string(chart) + kMoment + " -o lost.png");
        EXPECT_EQ(lost.status, 1) << chart;
        EXPECT_NE(lost.err.find("no star catalogue"), std::string::npos) << lost.err;
        EXPECT_NE(lost.err.find("--data DIR or CELOVINE=DIR"), std::string::npos) << lost.err;
        EXPECT_TRUE(folder.readFile("lost.png").empty()) << chart;
    }
    // The charts and tables without stars need no catalogue.
    for (const char* made : {"orbits -o orbits.png", "positions --format csv"}) {
        const ToolRun run = folder.runToolFindingData(copy, std::string(made) + kMoment);
        EXPECT_EQ(run.status, 0) << made << ": " << run.err;
        EXPECT_TRUE(run.err.empty()) << made << ": " << run.err;
    }
}

TEST(SkyToolCommand, HelpAndVersionGoToStandardOutput) {
    SkyToolFolder folder;
    const ToolRun help = folder.runTool("--help");
    EXPECT_EQ(help.status, 0);
    // The last entry is no option but the wording that tells the user the sign convention, so it
    // is guarded along with the names.
    for (const char* option : {"--at", "--utc", "--lat", "--lon", "--zone", "--rule", "--tz", "--settings",
                               "--direction", "--angle", "--window", "--cutoffs", "--outlines", "--symbols",
                               "--mode", "--size", "--data", "--format", "EAST positive"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    const ToolRun version = folder.runTool("--version");
    EXPECT_EQ(version.status, 0);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(version.out.rfind("celovine-sky ", 0), 0u) << version.out;
}

TEST(SkyToolCommand, AnUnwritableOutputFailsAndLeavesNothing) {
    SkyToolFolder folder;
    folder.writeFile("plain", "a file, not a folder\n");
    ::mkdir((folder.path() + "/folder.png").c_str(), 0755);
    // The targets fail in different ways: a plain file used as a folder, a folder that does not
    // exist, a folder already bearing the output's name, and the plain file again for a table
    // instead of a chart.
    for (const char* target : {"plain/a.png", "missing/a.png", "folder.png", "plain/t.csv"}) {
        // The suffix chooses the command, so that the CSV target goes through the table output and
        // the others through the chart output.
        const std::string what = std::string(target).ends_with(".csv") ? "positions --format csv" : "horizon";
        const ToolRun run = folder.runTool(what + kMoment + " -o " + target);
        EXPECT_EQ(run.status, 1) << target << ": " << run.err;
        EXPECT_NE(run.err.find(std::string("cannot write '") + target + "'"), std::string::npos) << run.err;
    }
    // The folder in the way is as it was, and no temporary file stayed beside it.
    const ToolRun listing = folder.runTool("positions -o listing.txt");
    ASSERT_EQ(listing.status, 0) << listing.err;
    // The first test needs folder.png to be still empty. The second counts the names containing
    // png in the working folder: only folder.png may remain, so a leftover such as a partly
    // written a.png would raise the count to 2.
    EXPECT_EQ(std::system(("test -z \"$(ls -A '" + folder.path() +
                           "/folder.png')\" && "
                           "test $(ls -A '" +
                           folder.path() + "' | grep -c png) -eq 1")
                              .c_str()),
              0);
}

TEST(SkyToolCommand, VectorChartsAreWholeSvgAndPdfFiles) {
    SkyToolFolder folder;
    for (const char* chart : {"horizon", "zenith", "map", "orbits", "orbits-edge", "jupiter", "sizes"}) {
        const ToolRun svg = folder.runTool(std::string(chart) + kMoment + " --style screen -o c.svg");
        ASSERT_EQ(svg.status, 0) << chart << ": " << svg.err;
        const std::string svgText = folder.readFile("c.svg");
        EXPECT_EQ(svgText.rfind("<?xml", 0), 0u) << chart;
        EXPECT_NE(svgText.find("width=\"640"), std::string::npos) << chart;
        EXPECT_NE(svgText.find("</svg>"), std::string::npos) << chart;
        const ToolRun pdf = folder.runTool(std::string(chart) + kMoment + " --style screen -o c.pdf");
        ASSERT_EQ(pdf.status, 0) << chart << ": " << pdf.err;
        const std::string pdfBytes = folder.readFile("c.pdf");
        EXPECT_EQ(pdfBytes.rfind("%PDF-", 0), 0u) << chart;
        EXPECT_NE(pdfBytes.find("%%EOF"), std::string::npos) << chart;
    }
}

// The symbols of a vector chart are shapes at their size (cairo writes a disc
// as a filled path of curves), not the screen's pixels as unit squares; and
// the discs of the size display and Jupiter's are filled ellipses, not rows.
int count(const std::string& text, const std::regex& pattern) {
    // The iterator walks matches that do not overlap, and a default-constructed one marks the end,
    // so the distance is the number of matches.
    return static_cast<int>(
        std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

TEST(SkyToolCommand, VectorSymbolsAreShapesNotPixels) {
    const std::regex unitSquare(R"(d="M (\d+) (\d+) L \d+ \d+ L \d+ \d+ L \d+ \d+ Z)");
    const std::regex filledCurve(R"(<path style="[^"]*fill:rgb[^"]*" d="M [^"]* C )");
    struct VectorCase {
        const char* chart;
        int fewestDiscs;
    };
    constexpr VectorCase kCases[] = {
        {"horizon", 100}, {"map", 100}, {"orbits", 20}, {"sizes", 2}, {"jupiter", 1}};
    SkyToolFolder folder;
    for (const VectorCase& c : kCases) {
        const ToolRun svg = folder.runTool(std::string(c.chart) + kMoment + " --style screen -o c.svg");
        ASSERT_EQ(svg.status, 0) << c.chart << ": " << svg.err;
        const std::string text = folder.readFile("c.svg");
        EXPECT_LE(count(text, unitSquare), 8) << c.chart;
        EXPECT_GE(count(text, filledCurve), c.fewestDiscs) << c.chart;
    }
}

// The manual page's examples, as written (roff's \e is the backslash that
// continues a line), run in a fresh folder with a save file for --settings.
std::string manualExamples() {
    // Two flags select the text: inExamples follows the section headings and inBlock the .nf and
    // .fi pairs inside that section. Only lines within such a block reach the script, so prose and
    // other roff requests are dropped.
    std::ifstream manual(std::string(CELOVINE_SOURCE_DIR) + "/docs/celovine-sky.1");
    std::string line, script;
    bool inExamples = false, inBlock = false;
    while (std::getline(manual, line)) {
        // Every heading sets the flag anew, so the next section ends the examples.
        if (line.rfind(".SH", 0) == 0) inExamples = line == ".SH EXAMPLES";
        if (!inExamples) continue;
        if (line == ".nf" || line == ".fi") {
            inBlock = line == ".nf";
            continue;
        }
        if (!inBlock) continue;
        // Each replacement turns two characters into one, so the line shrinks and the loop ends
        // even though the search resumes at the same place.
        for (size_t at = line.find("\\e"); at != std::string::npos; at = line.find("\\e", at))
            line.replace(at, 2, "\\");
        script += line + "\n";
    }
    return script;
}

TEST(SkyToolCommand, TheManualPagesExamplesRunAsWritten) {
    SkyToolFolder folder;
    const std::string script = manualExamples();
    ASSERT_NE(script.find("celovine-sky"), std::string::npos);
    folder.writeFile("examples.sh", script);
    const std::string program = CELOVINE_SKY_PROGRAM;
    const std::string build = program.substr(0, program.rfind('/'));
    // The save file of a user's Menu Save, in the user data folder where it
    // lands, for --settings celovine.mnu.
    const std::string saved = folder.path() + "/home/.local/share/celovine";
    const std::string command = "mkdir -p '" + saved + "' && cp '" + std::string(CELOVINE_SOURCE_DIR) +
                                "/tests/sky_tool/club.mnu' '" + saved + "/celovine.mnu' && HOME='" +
                                folder.path() + "/home' XDG_DATA_HOME= PATH='" + build +
                                ":$PATH' bash -e examples.sh";
    const ToolRun run = folder.runToolFindingData("/usr/bin/env", "bash -c \"" + command + "\"");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    for (const char* made : {"tonight.png", "orion.pdf", "paris.svg", "positions.json"})
        EXPECT_FALSE(folder.readFile(made).empty()) << made;
}

}  // namespace

namespace {

// Regression: celovine-sky started itself by rewriting its own environment
// (CELOVINE_DISPLAY, CELOVINE_SCRIPT, CELOVINE_TRACE, CELOVINE_PACE); the
// settings meant for the interactive program must not change its charts or
// stop it, and it writes no trace.
TEST(SkyToolCommand, TheInteractiveProgramsSettingsLeaveTheChartAlone) {
    SkyToolFolder folder;
    const std::string chart =
        "horizon --style screen --at '1994-06-15 21:30' --lat 45N --lon 93W --zone 6 -o ";
    const ToolRun plain = folder.runTool(chart + "plain.png");
    const ToolRun steered = folder.runTool(chart + "steered.png",
                                           "CELOVINE_DISPLAY=sdl CELOVINE_SCRIPT=no_such_script "
                                           "CELOVINE_TRACE=trace.txt CELOVINE_PACE=fast");
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(steered.status, 0) << steered.err;
    EXPECT_EQ(folder.readFile("steered.png"), folder.readFile("plain.png"));
    EXPECT_EQ(folder.readFile("trace.txt"), "");
}

}  // namespace
