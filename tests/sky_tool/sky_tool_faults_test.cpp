// Regressions of celovine-sky found by running it as new and hostile users
// would: each test is named after the fault it catches.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "sky_tool_run.h"

namespace {

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A moment near either end of the years 1000 to 9999 that crosses the range
// in local or in Greenwich time was drawn as today (the frozen clock refused
// it silently) or with a year of 999; charts of it named a CELOVINE_CLOCK the
// user never set. Such a moment is refused naming the option; one just
// inside the range is drawn as given.
TEST(SkyToolFaults, MomentsCrossingTheYearRangeBecameTodayOrYear999) {
    const struct {
        const char* arguments;
        const char* said;  // nullptr: accepted
    } cases[] = {
        {"positions --utc '9999-12-31 23:00' --zone 12 --format json", "10000-01-01 11:00:00 local time"},
        {"positions --utc '1000-01-01 00:30' --zone -11 --format json", "0999-12-31 13:30:00 local time"},
        {"positions --at '1000-01-01 00:00' --zone 1 --format json", "in Greenwich time (0999-12-31"},
        {"horizon -o a.png --at '1000-01-01 00:00' --zone 1", "in Greenwich time (0999-12-31"},
        {"positions --utc '9999-12-31 23:00' --zone 0 --format json", nullptr},
        {"positions --at '1000-01-01 01:00' --zone 1 --format json", nullptr},
    };
    SkyToolFolder folder;
    for (const auto& c : cases) {
        const ToolRun run = folder.runTool(c.arguments);
        EXPECT_FALSE(has(run.err, "CELOVINE_CLOCK")) << c.arguments << ": " << run.err;
        if (c.said) {
            EXPECT_EQ(run.status, 2) << c.arguments;
            EXPECT_TRUE(has(run.err, "outside the years 1000 to 9999")) << c.arguments << ": " << run.err;
            EXPECT_TRUE(has(run.err, c.said)) << c.arguments << ": " << run.err;
            EXPECT_TRUE(run.out.empty()) << c.arguments;
        } else {
            EXPECT_EQ(run.status, 0) << c.arguments << ": " << run.err;
            EXPECT_TRUE(has(run.out, "9999-12-31T23:00:00") || has(run.out, "1000-01-01T01:00:00"))
                << c.arguments << ": " << run.out.substr(0, 300);
        }
    }
    EXPECT_TRUE(folder.readFile("a.png").empty());
}

// Regression: -o naming a FIFO wrote what the pipe held at once (65,536 of
// 75,549 bytes) and failed, "Resource temporarily unavailable"; a reader
// that opens it late and takes its time must get the whole chart.
TEST(SkyToolFaults, FifoWithASlowReaderGotPartOfTheChart) {
    SkyToolFolder folder;
    const std::string at = " --at '1994-06-15 21:30'";
    ASSERT_EQ(folder.runTool("map -o whole.svg" + at).status, 0);
    const std::string whole = folder.readFile("whole.svg");
    ASSERT_GT(whole.size(), 70000u);
    const std::string fifo = folder.path() + "/chart.svg";
    ASSERT_EQ(std::system(("mkfifo '" + fifo + "'").c_str()), 0);
    const std::string reader = "(sleep 1; cat '" + fifo + "' > '" + folder.path() + "/read.svg') &";
    ASSERT_EQ(std::system(reader.c_str()), 0);
    const ToolRun run = folder.runTool("map -o chart.svg" + at);
    EXPECT_EQ(run.status, 0) << run.err;
    // The reader's copy is whole once cat has written it out.
    for (int tries = 0; tries < 100 && folder.readFile("read.svg") != whole; ++tries) ::usleep(100000);
    EXPECT_EQ(folder.readFile("read.svg"), whole);
}

// Regression: -o naming a link to standard output replaced the link and
// wrote nothing, with status 0. Links to special files are written through,
// and -o - is standard output for a table and, as PNG, for a chart.
TEST(SkyToolFaults, LinkToStandardOutputWasReplacedAndGotNothing) {
    SkyToolFolder folder;
    ASSERT_EQ(std::system(("ln -s /proc/self/fd/1 '" + folder.path() + "/out'").c_str()), 0);
    const ToolRun table = folder.runTool("positions --at '1994-06-15 21:30' -o out");
    EXPECT_EQ(table.status, 0) << table.err;
    EXPECT_TRUE(has(table.out, "The following are for")) << table.out;
    struct stat status {};
    EXPECT_EQ(::lstat((folder.path() + "/out").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    const ToolRun chart = folder.runTool("horizon --at '1994-06-15 21:30' -o -");
    EXPECT_EQ(chart.status, 0) << chart.err;
    EXPECT_EQ(chart.out.substr(0, 4), "\x89PNG");
}

// Regression: a table ignored the output's ending: -o week.csv wrote the text
// report, and riseset -o r.png wrote text into a .png. The ending names the
// form; one that fits none, or contradicts --format, is refused.
TEST(SkyToolFaults, TablesIgnoredTheOutputsEnding) {
    const struct {
        const char* arguments;
        const char* file;
        const char* starts;  // the file's first bytes, or nullptr: refused
    } cases[] = {
        {"positions -o week.csv", "week.csv", "# celovine-sky positions\n"},
        {"positions -o pos.json", "pos.json", "{"},
        {"positions -o POS.JSON", "POS.JSON", "{"},
        {"riseset -o r.txt", "r.txt", "The following are for"},
        {"riseset -o plain", "plain", "The following are for"},
        {"distances -o d.dat --format csv", "d.dat", "# celovine-sky distances\n"},
        {"riseset -o r.png", "r.png", nullptr},
        {"riseset -o r.dat", "r.dat", nullptr},
        {"positions -o p.json --format csv", "p.json", nullptr},
    };
    SkyToolFolder folder;
    for (const auto& c : cases) {
        const ToolRun run = folder.runTool(std::string(c.arguments) + " --at '1994-06-15 21:30'");
        const std::string written = folder.readFile(c.file);
        if (c.starts) {
            EXPECT_EQ(run.status, 0) << c.arguments << ": " << run.err;
            EXPECT_EQ(written.substr(0, std::string(c.starts).size()), c.starts) << c.arguments;
        } else {
            EXPECT_EQ(run.status, 2) << c.arguments;
            EXPECT_TRUE(has(run.err, std::string("-o '") + c.file + "'")) << c.arguments << ": " << run.err;
            EXPECT_TRUE(written.empty()) << c.arguments;
        }
    }
}

// Regression: statuses outside 0, 1 and 2. A periodic comet with an
// eccentricity of 1 ended every chart with 255 and its message on standard
// output; an empty or old starfile gave 25 even for charts that draw no
// stars; CELOVINE_EPHEMERIS=foo refused a run whose --ephemeris overrides it.
TEST(SkyToolFaults, StatusesOutsideZeroOneTwo) {
    SkyToolFolder folder;
    const std::string at = " --at '1994-06-15 21:30'";
    ASSERT_EQ(
        std::system(("cd '" + folder.path() + "' && mkdir unbound old && cp data/starfile unbound/ && " +
                     "printf 'p 1990.0 10 20 5.0 2.9 1.0 3.0 Unbound\\n' > unbound/cometfil && " +
                     ": > old/starfile && cp data/cometfil old/")
                        .c_str()),
        0);
    const struct {
        const char* arguments;
        int status;
        const char* said;  // on standard error
    } cases[] = {
        {"horizon -o - --data unbound", 1, "Eccentricity must be less 1.0"},
        {"orbits -o o.png --data unbound", 1, "holds a comet that cannot be drawn"},
        {"orbits -o o.png --data old", 0, ""},
        {"sizes -o s.svg --data old", 0, ""},
        {"horizon -o h.png --data old", 1, "is not a star catalogue"},
        {"CELOVINE_EPHEMERIS=foo positions --ephemeris accurate", 0, ""},
        {"CELOVINE_EPHEMERIS=foo positions", 1, "CELOVINE_EPHEMERIS=foo: unknown model"},
    };
    for (const auto& c : cases) {
        const std::string arguments = c.arguments;
        const size_t space = arguments.find(' ');
        const bool environment = arguments.find('=') < space;
        const ToolRun run = folder.runTool(environment ? arguments.substr(space + 1) + at : arguments + at,
                                           environment ? arguments.substr(0, space) : "");
        EXPECT_EQ(run.status, c.status) << c.arguments << ": " << run.err;
        EXPECT_TRUE(has(run.err, c.said)) << c.arguments << ": " << run.err;
        if (c.status != 0) {
            EXPECT_TRUE(run.out.empty()) << c.arguments << ": " << run.out;
        }
    }
}

// Regression: CELOVINE_EPHEMERIS holding an escape sequence was echoed to
// the terminal as it was. It is shown escaped and cut.
TEST(SkyToolFaults, RawEscapesOfTheEphemerisVariableReachedTheTerminal) {
    SkyToolFolder folder;
    const ToolRun run = folder.runTool(
        "positions", "CELOVINE_EPHEMERIS=\"$(printf '\\033[31m')" + std::string(300, 'x') + "\"");
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(has(run.err, "\x1b")) << run.err;
    EXPECT_TRUE(has(run.err, "CELOVINE_EPHEMERIS=\\x1B[31mxxx")) << run.err;
    EXPECT_LT(run.err.size(), 200u) << run.err;
}

// A save file of the compiled-in settings with lines changed (0 is the
// comment, 25 to 30 the map's centre and width).
std::string saveFileWith(const std::vector<std::pair<int, const char*>>& changes) {
    std::vector<std::string> lines = {"c", "1", "93.210", "45.050", "6",     "180.000", "45.000", "0",
                                      "1", "1", "0",      "1.750",  "3.100", "4.200",   "1",      "1",
                                      "1", "1", "1",      "1",      "1",     "1",       "1",      "1",
                                      "1", "5", "0",      "0",      "0",     "6",       "30",     "0",
                                      "1", "1", "1",      "1980",   "0",     "0",       "0",      "21"};
    for (const auto& [line, text] : changes) lines[line] = text;
    std::string file;
    for (const std::string& line : lines) file += line + "\n";
    return file;
}

// Regression: degenerate input was drawn or ignored: --window 0,24,... an
// empty map with status 0 (4,7,... a 21-hour map without a word), a save
// file's map width of 0h 0m or centre of 32767 hours (which the program
// refuses), empty --lat and --at values, and files of the zone database that
// are tables, not zones (iso3166.tab as zone -1, zone.tab as Greenwich).
TEST(SkyToolFaults, DegenerateInputWasAcceptedSilently) {
    SkyToolFolder folder;
    folder.writeFile("zero.mnu", saveFileWith({{29, "0"}, {30, "0"}}));
    folder.writeFile("huge.mnu", saveFileWith({{25, "32767"}}));
    const struct {
        const char* arguments;
        int status;
        const char* said;  // on standard error
    } cases[] = {
        {"map -o m.png --window 0,24,90,-90", 2, "--window '0,24,90,-90'"},
        {"map -o m.png --window 24,0,90,-90", 0, ""},
        {"map -o m.png --window 4,7,20,-15", 0, "spans 21 hours across 0h (7,4 for the 3 hours between)"},
        {"map -o m.png --settings zero.mnu", 2, "width (from --settings 'zero.mnu') is zero"},
        {"map -o m.png --settings huge.mnu", 2, "centre (from --settings 'huge.mnu') is out of range"},
        {"map -o m.png --settings huge.mnu --window 24,0,90,-90", 0, ""},
        {"horizon -o h.png --settings zero.mnu", 0, ""},
        {"positions --lat ''", 2, "--lat '': needs a value"},
        {"positions --at ''", 2, "--at '': needs a value"},
        {"positions --tz iso3166.tab", 2, "--tz 'iso3166.tab': not a zone"},
        {"positions --tz zone.tab", 2, "--tz 'zone.tab': not a zone"},
    };
    for (const auto& c : cases) {
        const ToolRun run = folder.runTool(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << ": " << run.err;
        EXPECT_TRUE(has(run.err, c.said)) << c.arguments << ": " << run.err;
    }
}

// Regression: option values were echoed raw: escape sequences, bytes that
// are not UTF-8 and a value of 120 KB in full. They are escaped and cut.
TEST(SkyToolFaults, OptionValuesWereEchoedRaw) {
    SkyToolFolder folder;
    const std::string huge(120000, 'x');
    for (const std::string& arguments :
         {std::string("positions --lat \"$(printf '\\033]0;owned\\007\\377')\""), "positions --lat " + huge,
          std::string("positions --frobnicate=\"$(printf '\\033[2J')\""),
          std::string("horizon -o \"$(printf 'a\\033[31m.gif')\"")}) {
        const ToolRun run = folder.runTool(arguments);
        EXPECT_EQ(run.status, 2) << run.err.substr(0, 300);
        EXPECT_EQ(run.err.find_first_of("\x1b\x07\xff"), std::string::npos) << run.err.substr(0, 300);
        EXPECT_LT(run.err.size(), 1000u);
        EXPECT_TRUE(has(run.err, "\\x1B") || has(run.err, "...")) << run.err.substr(0, 300);
    }
}

// Regression: a misspelt option got the parser's raw message ("The
// following arguments were not expected: 45N --lattitude"); and a bare
// --lon 93.2, which is east, showed nowhere. The nearest option is
// suggested, and --verbose says the place and moment used.
TEST(SkyToolFaults, MisspeltOptionsAndSignMistakesWentUnexplained) {
    SkyToolFolder folder;
    const struct {
        const char* arguments;
        const char* said;
    } cases[] = {
        {"horizon -o a.png --lattitude 45N", "'--lattitude' is not an option; did you mean --lat?"},
        {"horizon -o a.png --outline", "did you mean --outlines?"},
        {"horizon -o a.png --zon 1", "did you mean --zone?"},
        {"horizon -o a.png --frobnicate", "'--frobnicate' is not an option (see --help)"},
        {"horizon -o a.png 45N", "'45N' was not expected"},
    };
    for (const auto& c : cases) {
        const ToolRun run = folder.runTool(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_TRUE(has(run.err, c.said)) << c.arguments << ": " << run.err;
        EXPECT_FALSE(has(run.err, "following arguments")) << c.arguments << ": " << run.err;
    }
    const ToolRun run = folder.runTool("positions --lon 93.2 --lat 45.05N --verbose --at '1994-06-15 21:30'");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(has(run.err, "place 45.050N 93.200E")) << run.err;
    EXPECT_TRUE(has(run.err, "moment 1994-06-16 02:30:00 Greenwich time")) << run.err;
}

// The model a table is made by: the accurate one unless the environment or
// --ephemeris names the classic one.
TEST(SkyToolDefaults, TheAccurateModelUnlessTheClassicIsNamed) {
    SkyToolFolder folder;
    const std::string table = "positions --format json --at '2026-03-11 03:00'";
    const struct {
        const char* environment;
        const char* options;
        const char* model;
    } cases[] = {
        {"", "", "\"ephemeris\": \"accurate\""},
        {"CELOVINE_EPHEMERIS=classic", "", "\"ephemeris\": \"classic\""},
        {"", " --ephemeris classic", "\"ephemeris\": \"classic\""},
        {"CELOVINE_EPHEMERIS=classic", " --ephemeris accurate", "\"ephemeris\": \"accurate\""},
    };
    for (const auto& c : cases) {
        const ToolRun run = folder.runTool(table + c.options, c.environment);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(has(run.out, c.model)) << c.environment << c.options << ": " << run.out.substr(0, 300);
    }
}

// Outside the accurate model's years its tables say so: a JSON field, a line
// on standard error beside a CSV table; inside them, and in the classic
// model, nothing is said.
TEST(SkyToolDefaults, TablesSayWhenTheAccurateModelDoesNotHold) {
    SkyToolFolder folder;
    const char* notice = "Accurate model holds 1800-2200 only";
    const ToolRun json = folder.runTool("positions --format json --utc '2350-06-15 12:00'");
    EXPECT_TRUE(has(json.out, std::string("\"notice\": \"") + notice)) << json.out.substr(0, 400);
    const ToolRun csv = folder.runTool("riseset --format csv --utc '1750-06-15 12:00'");
    EXPECT_EQ(csv.status, 0);
    EXPECT_TRUE(has(csv.err, notice)) << csv.err;
    for (const char* arguments : {"positions --format json --utc '2026-06-15 12:00'",
                                  "positions --format json --ephemeris classic --utc '2350-06-15 12:00'"}) {
        const ToolRun run = folder.runTool(arguments);
        EXPECT_FALSE(has(run.out, "notice")) << arguments;
        EXPECT_TRUE(run.err.empty()) << arguments << ": " << run.err;
    }
}

// --object adds catalogue objects to the positions table: by name or
// pattern, in either model; a name the catalogue lacks fails, and the other
// tables refuse the option.
TEST(SkyToolObjects, PositionsTableTakesCatalogueObjects) {
    SkyToolFolder folder;
    const std::string at = " --utc '2027-07-27 00:00' --lat 51.48N --lon 0 --zone 0 --rule none";
    // Regulus of date from its J2000 place and motion, by JPL DE405 through
    // skyfield: 10.163888 h, 11.832661 deg.
    const ToolRun accurate = folder.runTool("positions --format csv --object Regulus --object 'm3?'" + at);
    EXPECT_EQ(accurate.status, 0) << accurate.err;
    EXPECT_TRUE(has(accurate.out, "\nRegulus,10.16389,11.8326")) << accurate.out;
    EXPECT_TRUE(has(accurate.out, "\nM32,")) << accurate.out;
    EXPECT_TRUE(has(accurate.out, "\nM39,")) << accurate.out;
    const ToolRun classic =
        folder.runTool("positions --format csv --ephemeris classic --object Regulus" + at);
    EXPECT_TRUE(has(classic.out, "\nRegulus,10.13953")) << classic.out;  // the catalogue's J2000 place
    const ToolRun text = folder.runTool("positions --object Regulus" + at);
    EXPECT_TRUE(has(text.out, "Regulus              10h 10m  +11° 50'")) << text.out;
    const ToolRun missing = folder.runTool("positions --object Nothingxyz" + at);
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(has(missing.err, "'Nothingxyz'")) << missing.err;
    EXPECT_EQ(folder.runTool("riseset --object Vega" + at).status, 2);
}

// Regression: a PDF of the program's screen carried the time it was made,
// so the same chart never gave the same bytes. SOURCE_DATE_EPOCH dates it.
TEST(SkyToolFaults, ScreenPdfsWereNotByteReproducible) {
    SkyToolFolder folder;
    const std::string chart = "horizon --style screen --at '1994-06-15 21:30' -o ";
    ASSERT_EQ(folder.runTool(chart + "one.pdf", "SOURCE_DATE_EPOCH=1700000000").status, 0);
    ::sleep(1);
    ASSERT_EQ(folder.runTool(chart + "two.pdf", "SOURCE_DATE_EPOCH=1700000000").status, 0);
    EXPECT_EQ(folder.readFile("one.pdf"), folder.readFile("two.pdf"));
    EXPECT_TRUE(has(folder.readFile("one.pdf"), "20231114221320Z"));
}

}  // namespace

// Regression: with trails on in the save file a chart drew the program's
// first pass only (one time line where the running display's screen differs
// from its second pass on). A chart shows one moment: the trails are left
// out, said on standard error, and the chart is the one without them.
TEST(SkyToolFaults, TrailsFromTheSaveFileDrewOnlyTheFirstPass) {
    SkyToolFolder folder;
    folder.writeFile("plain.mnu", saveFileWith({}));
    folder.writeFile("trails.mnu", saveFileWith({{7, "1"}}));
    const std::string chart = " --style screen --ephemeris classic --at '1994-06-15 21:30' --settings ";
    const ToolRun plain = folder.runTool("horizon -o plain.png" + chart + "plain.mnu");
    const ToolRun trails = folder.runTool("horizon -o trails.png" + chart + "trails.mnu");
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(trails.status, 0) << trails.err;
    EXPECT_FALSE(has(plain.err, "trails")) << plain.err;
    EXPECT_TRUE(has(trails.err, "the save file's trails are left out")) << trails.err;
    EXPECT_EQ(folder.readFile("plain.png"), folder.readFile("trails.png"));
    const ToolRun table = folder.runTool("positions --settings trails.mnu");
    EXPECT_FALSE(has(table.err, "trails")) << table.err;
}

// Regression: --settings NAME looked only in the current folder, though the
// program's Menu Save writes into the user data folder. A bare name not in
// the current folder is read from there (--verbose names the file); a file
// in the current folder comes first, and a name with a folder is taken as
// given.
TEST(SkyToolFaults, SettingsNameWasNotLookedForInTheUserDataFolder) {
    SkyToolFolder folder;
    ASSERT_EQ(::mkdir((folder.path() + "/home").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((folder.path() + "/home/.local").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((folder.path() + "/home/.local/share").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((folder.path() + "/home/.local/share/celovine").c_str(), 0755), 0);
    folder.writeFile("home/.local/share/celovine/saved.mnu", saveFileWith({{29, "0"}, {30, "0"}}));
    folder.writeFile("here.mnu", saveFileWith({}));
    folder.writeFile("home/.local/share/celovine/here.mnu", saveFileWith({{29, "0"}, {30, "0"}}));
    const std::string home = "HOME='" + folder.path() + "/home' XDG_DATA_HOME=";
    const struct {
        const char* arguments;
        int status;
        const char* said;
    } cases[] = {
        {"map -o m.png --verbose --settings saved.mnu", 2, "home/.local/share/celovine/saved.mnu"},
        {"map -o m.png --verbose --settings here.mnu", 0, "settings from 'here.mnu'"},
        {"map -o m.png --settings ./saved.mnu", 2, "'./saved.mnu': cannot be read"},
        {"map -o m.png --settings missing.mnu", 2, "'missing.mnu': cannot be read"},
    };
    for (const auto& c : cases) {
        const ToolRun run = folder.runTool(c.arguments, home);
        EXPECT_EQ(run.status, c.status) << c.arguments << ": " << run.err;
        EXPECT_TRUE(has(run.err, c.said)) << c.arguments << ": " << run.err;
    }
}
