// celovine-sky's screen-style PNG charts against the program's own headless snaps of the
// same display, moment and settings: the decoded pixels must be the same.
#include <gtest/gtest.h>

#include "sky_tool_run.h"

namespace {

constexpr const char* kClock = "1994-06-15 21:30:00";

struct ChartCase {
    const char* label;
    const char* chart;  // celovine-sky's name of the display
    const char* keys;   // the program's script from the main menu to the display
};

// From the main menu: 1 to 3 the sky views, 4 the orbit form (1 above, 2 edge
// on), 5 Jupiter's moons, 6 the size objects form; Escape leaves a form for
// its display.
constexpr ChartCase kCharts[] = {
    {"horizon", "horizon", "type 1\n"},
    {"zenith", "zenith", "type 2\n"},
    {"map", "map", "type 3\n"},
    {"orbits", "orbits", "type 4\ntype 1\nkey Esc\n"},
    {"orbitsEdge", "orbits-edge", "type 4\ntype 2\nkey Esc\n"},
    {"jupiter", "jupiter", "type 5\n"},
    {"sizes", "sizes", "type 6\nkey Esc\n"},
};

std::string snapScript(const SkyToolFolder& folder, const ChartCase& c) {
    return std::string(c.keys) + "wait 400\nsnap " + folder.path() + "/program.png\nquit\n";
}

void expectSamePixels(const SkyToolFolder& folder, const char* label) {
    const DecodedImage program = decodePng(folder.path() + "/program.png");
    const DecodedImage tool = decodePng(folder.path() + "/tool.png");
    ASSERT_GT(program.width, 0) << label << ": the program's snap";
    ASSERT_GT(tool.width, 0) << label << ": the tool's chart";
    EXPECT_EQ(program.width, tool.width) << label;
    EXPECT_EQ(program.height, tool.height) << label;
    EXPECT_TRUE(program.rgb == tool.rgb) << label << ": the pixels differ";
}

// A save file of the program for a southern place: Sydney (151.2 E, 33.87 S,
// ten hours east), looking north, a low zenith view, enlarged stars, a map
// of Orion 4 hours wide, and the Moon switched off.
std::string southernSaveFile() {
    const char* lines[] = {"southern sky",
                           "1",
                           "-151.200",
                           "-33.870",
                           "-10",
                           "0.000",
                           "30.000",
                           "0",
                           "1",
                           "1",
                           "1",
                           "2.000",
                           "3.500",
                           "4.500",
                           "1",
                           "0",
                           "1",
                           "1",
                           "1",
                           "1",
                           "1",
                           "1",
                           "1",
                           "1",
                           "1",
                           "5",
                           "30",
                           "5",
                           "0",
                           "4",
                           "0",
                           "0",
                           "1",
                           "6",
                           "15",
                           "1994",
                           "21",
                           "30",
                           "0",
                           "21"};
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\n";
    return text;
}

// celovine-sky draws the accurate model unless told otherwise; with
// "--ephemeris classic" it draws the program's own default picture.
TEST(SkyToolCharts, PngEqualsTheProgramsSnapForEveryDisplay) {
    for (const ChartCase& c : kCharts) {
        SkyToolFolder folder;
        const ToolRun program = folder.runProgram(snapScript(folder, c), kClock, "-w");
        ASSERT_EQ(program.status, 0) << c.label << ": " << program.err;
        const ToolRun tool = folder.runTool(
            std::string(c.chart) + " --style screen --ephemeris classic --at '1994-06-15 21:30' -o tool.png");
        ASSERT_EQ(tool.status, 0) << c.label << ": " << tool.err;
        expectSamePixels(folder, c.label);
    }
}

TEST(SkyToolCharts, PngFromASaveFileEqualsTheProgramsSnap) {
    for (const ChartCase& c : kCharts) {
        SkyToolFolder folder;
        folder.writeFile("data/celovine.mnu", southernSaveFile());
        const ToolRun program = folder.runProgram(snapScript(folder, c), kClock, "-w -A -e");
        ASSERT_EQ(program.status, 0) << c.label << ": " << program.err;
        const ToolRun tool = folder.runTool(
            std::string(c.chart) +
            " --style screen --ephemeris classic --settings data/celovine.mnu --rule australian"
            " --mode ega"
            " --at '1994-06-15 21:30:00' -o tool.png");
        ASSERT_EQ(tool.status, 0) << c.label << ": " << tool.err;
        expectSamePixels(folder, c.label);
    }
}

// Other display modes: the program forced by its letter, the tool by name or size.
TEST(SkyToolCharts, PngEqualsTheProgramsSnapInOtherModes) {
    struct ModeCase {
        const char* programOption;
        const char* toolOption;
    };
    constexpr ModeCase kModes[] = {{"-c", "--mode cga"}, {"-h", "--size 720x348"}, {"-V4", "--mode svga4"}};
    for (const ModeCase& m : kModes) {
        for (const ChartCase& c : {kCharts[0], kCharts[2], kCharts[5]}) {
            SkyToolFolder folder;
            const ToolRun program =
                folder.runProgram(snapScript(folder, c), kClock, std::string("-w ") + m.programOption);
            ASSERT_EQ(program.status, 0) << c.label << " " << m.toolOption << ": " << program.err;
            const ToolRun tool =
                folder.runTool(std::string(c.chart) + " --style screen --ephemeris classic " + m.toolOption +
                               " --at '1994-06-15 21:30' -o tool.png");
            ASSERT_EQ(tool.status, 0) << c.label << ": " << tool.err;
            expectSamePixels(folder, (std::string(c.label) + " " + m.toolOption).c_str());
        }
    }
}

// The same southern chart from options alone: the place in hemisphere
// letters and east-positive degrees, the zone east-positive.
TEST(SkyToolCharts, OptionsGiveTheSameChartAsTheSaveFile) {
    SkyToolFolder folder;
    folder.writeFile("south.mnu", southernSaveFile());
    const ToolRun fromFile =
        folder.runTool("horizon --style screen --settings south.mnu --at '1994-06-15 21:30' -o tool.png");
    ASSERT_EQ(fromFile.status, 0) << fromFile.err;
    folder.writeFile("base.mnu", southernSaveFile());
    const ToolRun fromOptions = folder.runTool(
        "horizon --style screen --lat 33.87S --lon 151.2 --zone 10 --direction N --at '1994-06-15 21:30' "
        "--settings base.mnu"
        " -o program.png");
    ASSERT_EQ(fromOptions.status, 0) << fromOptions.err;
    expectSamePixels(folder, "options");
}

}  // namespace
