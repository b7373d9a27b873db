// The menu save file: the exact lines a save writes, what a restore reads
// back from crafted files, and that a failed save keeps the old file.
#include "menus/save_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "menu_test_screen.h"
#include "menus/menu_windows.h"
#include "platform/whole_file.h"
#include "test_settings.h"

namespace {

using namespace menutest;
namespace fs = std::filesystem;

constexpr int Enter = 13, Esc = 27;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The 40 lines of a save of the compiled-in defaults with the comment "hi".
const char* const kDefaultLines[] = {
    "hi", "1", "93.210", "45.050", "6", "180.000", "45.000", "0",    "1", "1", "0", "1.750", "3.100", "4.200",
    "1",  "1", "1",      "1",      "1", "1",       "1",      "1",    "1", "1", "1", "5",     "0",     "0",
    "0",  "6", "30",     "0",      "1", "1",       "1",      "1980", "0", "0", "0", "21",
};

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

std::vector<std::string> defaultLines() {
    return {std::begin(kDefaultLines), std::end(kDefaultLines)};
}

class SaveFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedSettings_ = settings;
        settings = Settings{};
        char pattern[] = "/tmp/celovine_save_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        directory_ = pattern;
        name.folder = directory_.string() + "/";
        freshScreen();
    }
    void TearDown() override {
        settings = savedSettings_;
        fs::remove_all(directory_);
    }
    fs::path file(const char* name) const { return directory_ / name; }
    // The folder's entries, sorted, each followed by a blank.
    std::string folderNames() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(directory_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        std::string text;
        for (const std::string& name : names) text += name + " ";
        return text;
    }
    bool screenShows(const std::string& text) const {
        for (int row = 1; row <= plat::text::kRows; ++row)
            if (screenRow(row).find(text) != std::string::npos) return true;
        return false;
    }

    fs::path directory_;
    SaveFileName name;  // the save file in the test's folder

  private:
    Settings savedSettings_;
};

TEST_F(SaveFileTest, SaveOfTheDefaultsWritesTheFortyLines) {
    // Name left empty, the comment "hi", then a key after the message.
    typeKeys({Enter, 'h', 'i', Enter, ' '});
    saveMenu(settings, name);
    EXPECT_FALSE(plat::keys::keyWaiting());
    EXPECT_EQ(readFile(file("celovine.mnu")), joinLines(defaultLines()));
    EXPECT_EQ(folderNames(), "celovine.mnu ");
    EXPECT_TRUE(screenShows("Menu Setup Saved to file '" + file("celovine.mnu").string() + "'"));
}

// In the main menu's window (columns 5..76) a path of a usual home data
// folder wrapped and the next line wrote over it, so the user read the wrong
// file name. The path is shortened in its middle and keeps the file name.
TEST_F(SaveFileTest, LongPathMessagesWrappedAndWereOverwritten) {
    const std::string longFolder =
        directory_.string() + "/home/someone-with-a-long-name/.local/share/celovine";
    fs::create_directories(longFolder);
    name.folder = longFolder + "/";
    const std::string path = longFolder + "/celovine.mnu";
    const struct {
        const char* label;
        void (*screen)(Settings&, SaveFileName&);
        std::vector<int> keys;
        const char* before;
    } cases[] = {
        {"save", saveMenu, {Enter, 'h', 'i', Enter, ' '}, "Menu Setup Saved to file '"},
        {"restore",
         [](Settings& s, SaveFileName& n) { restoreMenu(s, n, 0); },
         {Enter, ' '},
         "Menu Setup Restored from file '"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        freshScreen();
        MenuWindow window = openMenuWindow(settings, 5, 8, 76, 14, "");
        for (int key : c.keys) plat::keys::pushKey(key);
        c.screen(settings, name);
        // The window's inside starts at column 6, row 9: its row 2 is screen row 10.
        const std::string row = screenRow(10);
        const size_t start = row.find(c.before);
        ASSERT_NE(start, std::string::npos) << row;
        const size_t end = row.rfind("celovine.mnu'");
        ASSERT_NE(end, std::string::npos) << row;
        EXPECT_LE(end + 13, 75u) << "within the window: " << row;
        const std::string shown =
            row.substr(start + std::strlen(c.before), end + 12 - start - std::strlen(c.before));
        EXPECT_NE(shown.find("..."), std::string::npos) << shown;
        EXPECT_EQ(shown.substr(0, 8), path.substr(0, 8));
        EXPECT_EQ(screenRow(11).substr(8, 10), c.label == std::string("save") ? "          " : "Comment: h");
        closeMenuWindow(window);
    }
}

TEST_F(SaveFileTest, CommentIsAskedUntilEnter) {
    typeKeys({Enter, 'a', Esc, 9, 'o', 'k', Enter, ' '});
    saveMenu(settings, name);
    EXPECT_FALSE(plat::keys::keyWaiting());
    EXPECT_EQ(readFile(file("celovine.mnu")).substr(0, 3), "ok\n");
}

TEST_F(SaveFileTest, TypedNameStaysForTheRun) {
    typeKeys({'S', 'K', 'Y', Enter, Enter, ' '});
    saveMenu(settings, name);
    EXPECT_TRUE(fs::exists(file("SKY.mnu")));
    EXPECT_EQ(name.baseName, "SKY");

    settings.timeZone = 3;
    typeKeys({Enter, ' '});  // restore with the name left empty: SKY again
    restoreMenu(settings, name, 0);
    EXPECT_EQ(settings.timeZone, 6);
    EXPECT_TRUE(screenShows("Menu Setup Restored from file '" + file("SKY.mnu").string() + "'"));
}

TEST_F(SaveFileTest, EscapeAtTheNameDoesNothing) {
    typeKeys({'X', Esc});
    saveMenu(settings, name);
    EXPECT_FALSE(plat::keys::keyWaiting());
    EXPECT_TRUE(fs::is_empty(directory_));
    EXPECT_EQ(name.baseName, "celovine");
}

TEST_F(SaveFileTest, FailedSaveKeepsTheOldFileAndSaysSo) {
    // A directory that cannot be written into.
    name.folder = directory_.string() + "/missing/";
    typeKeys({Enter, ' '});
    saveMenu(settings, name);
    EXPECT_FALSE(plat::keys::keyWaiting());
    EXPECT_TRUE(screenShows("Error opening '" + directory_.string() + "/missing/celovine.mnu' file"));

    // The new file is written but cannot replace what stands at the name.
    name.folder = directory_.string() + "/";
    fs::create_directory(file("celovine.mnu"));
    writeFile(file("celovine.mnu") / "keep", "old");
    freshScreen();
    typeKeys({Enter, 'x', Enter, ' '});
    saveMenu(settings, name);
    EXPECT_TRUE(screenShows("Error opening '" + file("celovine.mnu").string() + "' file"));
    EXPECT_EQ(readFile(file("celovine.mnu") / "keep"), "old");
    EXPECT_EQ(folderNames(), "celovine.mnu ");
}

// A full disk: the lines cannot all be written. The old file stays whole,
// the failure is reported, and no temporary file is left. Run in a child
// whose file size limit stands for the full disk.
TEST_F(SaveFileTest, FullDiskKeepsTheOldFileWhole) {
    writeFile(file("celovine.mnu"), joinLines(defaultLines()));
    const auto saveOnAFullDisk = [this] {
        const rlimit limit{64, 64};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
        typeKeys({Enter, 'x', Enter, ' '});
        saveMenu(settings, name);
        const bool said = screenShows("Error opening '" + file("celovine.mnu").string() + "' file");
        const bool kept = readFile(file("celovine.mnu")) == joinLines(defaultLines());
        std::exit(said && kept && folderNames() == "celovine.mnu " ? 0 : 1);
    };
    EXPECT_EXIT(saveOnAFullDisk(), ::testing::ExitedWithCode(0), "");
}

// Two instances saving to one folder shared one temporary name, so one could
// write into the file the other had just renamed into place. Every save has
// a temporary file of its own now: a save begun, then another finished, then
// the first finished leaves exactly the first one's lines.
TEST_F(SaveFileTest, OverlappingSavesMixedTheFile) {
    plat::Replacement first, second;
    ASSERT_TRUE(plat::beginReplacement(file("celovine.mnu").string(), first));
    ASSERT_TRUE(plat::beginReplacement(file("celovine.mnu").string(), second));
    EXPECT_NE(first.tempPath, second.tempPath);
    std::fputs("second\n", second.file);
    ASSERT_TRUE(plat::commitReplacement(second));
    std::fputs("first\n", first.file);
    ASSERT_TRUE(plat::commitReplacement(first));
    EXPECT_EQ(readFile(file("celovine.mnu")), "first\n");
    EXPECT_EQ(folderNames(), "celovine.mnu ");
}

TEST_F(SaveFileTest, RestoreSetsTheMomentFromTheLocalTime) {
    std::vector<std::string> lines = defaultLines();
    lines[31] = "3";     // updateMode
    lines[33] = "6";     // localMonth
    lines[34] = "15";    // localDay
    lines[35] = "1990";  // localYear
    lines[36] = "12";    // localHour
    lines[37] = "20";    // minute
    lines[38] = "40";    // second
    lines[39] = "33";    // orbitScale
    writeFile(file("celovine.mnu"), joinLines(lines));
    restoreMenu(settings, name, 1);
    EXPECT_EQ(settings.updateMode, 3);
    EXPECT_EQ(settings.moment, (DateTime{6, 15, 1990, 17, 20, 40}));
    EXPECT_EQ(settings.orbitScale, 33);
}

// Regression: a southern map centre lost its sign through a save, since the
// file kept the degrees unsigned (-12d 30m came back as +12d 30m, -0d 45m as
// +0d 45m). The sign rides on the degrees line as a leading minus; a file
// written before, without one, reads as it did.
TEST_F(SaveFileTest, SouthernMapCentreLostItsSignThroughASave) {
    const struct {
        char sign;
        int16_t degrees, minutes;
        const char* line;  // the degrees line written
    } cases[] = {{'-', 12, 30, "-12"}, {'-', 0, 45, "-0"}, {'+', 12, 30, "12"}, {'+', 0, 0, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        settings = Settings{};
        settings.mapCentreDecSign = c.sign;
        settings.mapCentreDecDegrees = c.degrees;
        settings.mapCentreDecMinutes = c.minutes;
        freshScreen();
        typeKeys({Enter, Enter, ' '});
        saveMenu(settings, name);
        std::vector<std::string> expected = defaultLines();
        expected[0] = "";
        expected[27] = c.line;
        expected[28] = std::to_string(c.minutes);
        EXPECT_EQ(readFile(file("celovine.mnu")), joinLines(expected));
        settings = Settings{};
        settings.mapCentreDecSign = c.sign == '-' ? '+' : '-';
        restoreMenu(settings, name, 1);
        EXPECT_EQ(settings.mapCentreDecSign, c.sign);
        EXPECT_EQ(settings.mapCentreDecDegrees, c.degrees);
        EXPECT_EQ(settings.mapCentreDecMinutes, c.minutes);
    }
}

TEST_F(SaveFileTest, RestoreOfBadValues) {
    std::vector<std::string> lines = defaultLines();
    lines[0] = std::string(120, 'c');  // a comment longer than a line
    lines[1] = "3";                    // must still be the background
    lines[2] = "nan";
    lines[3] = "-inf";
    lines[4] = "  -7xyz";
    lines[5] = "1e999";
    lines[6] = "twelve";
    lines[7] = "99999";  // held to the 16-bit range
    lines.push_back("ignored after line 40");
    std::string text = joinLines(lines);
    // Lines ended by carriage return and line feed read the same.
    text.replace(text.find("0\n1.750"), 2, "0\r\n");
    writeFile(file("celovine.mnu"), text);

    typeKeys({Enter, ' '});
    restoreMenu(settings, name, 0);
    EXPECT_FALSE(plat::keys::keyWaiting());
    EXPECT_EQ(settings.menuBackground, 3);
    EXPECT_EQ(settings.longitude, 0.0);
    EXPECT_EQ(settings.latitude, 0.0);
    EXPECT_EQ(settings.timeZone, -7);
    EXPECT_EQ(settings.viewDirection, 0.0);
    EXPECT_EQ(settings.zenithViewAngle, 0.0);
    EXPECT_EQ(settings.trails, 32767);
    EXPECT_EQ(settings.enlargedStars, 0);
    EXPECT_DOUBLE_EQ(settings.magnitudeCutoffs[0], 1.75);
    EXPECT_EQ(settings.orbitScale, 21);
    EXPECT_TRUE(screenShows("Comment: " + std::string(41, 'c') + " "));
}

// Regression: a menu background out of range in a save file was taken as it
// was (15 gave grey-on-grey menus). A restored value outside the command
// line's 0..6 gives the default, and the restore says so.
TEST_F(SaveFileTest, RestoredMenuBackgroundOutOfRangeIsUsedAsItIs) {
    const struct {
        const char* line;
        int16_t background;
        bool reported;
    } cases[] = {
        {"0", 0, false}, {"6", 6, false}, {"3", 3, false}, {"7", 1, true},
        {"15", 1, true}, {"99", 1, true}, {"-3", 1, true}, {"blue", 0, false},
    };
    for (const auto& c : cases) {
        for (int silent : {0, 1}) {
            std::vector<std::string> lines = defaultLines();
            lines[1] = c.line;
            writeFile(file("celovine.mnu"), joinLines(lines));
            settings.menuBackground = 5;
            freshScreen();
            if (!silent) typeKeys({Enter, ' '});
            restoreMenu(settings, name, silent);
            EXPECT_EQ(settings.menuBackground, c.background) << c.line;
            const std::string report =
                std::string("Menu Background value ") + c.line + " is out of range ( 0 to 6 ), 1 is used";
            EXPECT_EQ(screenShows(report), c.reported) << c.line << (silent ? " silently" : "");
        }
    }
}

TEST_F(SaveFileTest, RestoreOfAMissingFile) {
    settings.timeZone = 2;
    restoreMenu(settings, name, 1);  // silent: nothing shown, nothing changed
    EXPECT_EQ(settings.timeZone, 2);
    EXPECT_FALSE(screenShows("Error"));

    typeKeys({Enter, ' '});
    restoreMenu(settings, name, 0);
    EXPECT_FALSE(plat::keys::keyWaiting());
    EXPECT_TRUE(screenShows("Error opening '" + file("celovine.mnu").string() + "' file"));
    EXPECT_EQ(settings.timeZone, 2);
}

TEST_F(SaveFileTest, ShortFileEndsTheProgramEvenWhenSilent) {
    std::vector<std::string> lines = defaultLines();
    lines.pop_back();
    writeFile(file("celovine.mnu"), joinLines(lines));
    EXPECT_EXIT(
        restoreMenu(settings, name, 1), ::testing::ExitedWithCode(255),
        "The MENU SAVE file has changed format sinced the last\nrelease of CELOVINE.  You will need to "
        "delete the file\nfile  \\( del .*celovine.mnu \\)  and set \nup your defaults again.\n");
}

}  // namespace
