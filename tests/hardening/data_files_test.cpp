// Bad data folders and files, run through the program headless: a folder that
// is missing, cannot be written or is full; a star file, comet file or save
// file that is a folder, empty, huge, or changes while the program runs. Each
// run ends as it should, says what is wrong in the program's own messages,
// and leaves the old save file as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "program_run.h"

namespace {

using namespace hardeningtest;

// A complete save file of 40 lines, as the program writes it.
std::string oldSaveFile() {
    // The first line is the save's comment; the huge save case swaps just that line by cutting the
    // text at its first line end. The same text is written before a run and compared byte for byte
    // after it.
    std::string text = "the old settings\n2\n93.210\n45.050\n6\n180.000\n45.000\n0\n0\n1\n1\n";
    for (const char* line : {"2.500", "3.500", "5.500", "1", "1", "1", "1", "1", "1", "1",
                             "1",     "1",     "1",     "1", "5", "0", "0", "0", "6", "30"})
        text += std::string(line) + "\n";
    for (const char* line : {"3", "1", "6", "15", "1990", "12", "0", "0", "21"})
        text += std::string(line) + "\n";
    return text;
}

// Menu Save with the name left empty and a comment, then the menu again.
constexpr const char* kSaveScript =
    "key Tab 9\nkey Enter\nkey Enter\nwait 10\ndump asked.txt\ntype new\nkey Enter\nwait 10\n"
    "dump saved.txt\nkey Space\nkey Esc\nwait 10\ndump menu.txt\nquit\n";
// The horizon view, left with one Escape.
constexpr const char* kViewScript = "key 1\nwait 300\nkey Esc\nwait 10\ndump menu.txt\nquit\n";
// The program information, which counts what was loaded.
constexpr const char* kInfoScript = "key i\nwait 10\ndump info.txt\nkey Esc\nquit\n";

// One damaged data folder, the script to run on it and what must come out. screenFile is read only
// when screen is set. oldSaveKept is false where prepare itself replaces the save file or the
// script is expected to write a new one.
struct FileCase {
    const char* label;
    std::function<void(const fs::path& data)> prepare;  // after the shipped files are linked
    const char* script;
    int status;
    const char* screen;  // a text the screen file shows (nullptr: none checked)
    const char* screenFile;
    const char* errorText;  // a text of the standard error (nullptr: none checked)
    const char* traceText;  // a text drawn on the graphics screen (nullptr: none checked)
    bool oldSaveKept;
};

// The old entry is removed first because it is a link to a shipped file: writing through it would
// change the shipped data for the other tests.
void replaceWith(const fs::path& path, const std::function<void()>& make) {
    fs::remove(path);
    make();
}

// The part beyond head reads as zero bytes. Where the file system supports holes it takes hardly
// any disk space, so even a gigabyte is quick to make.
void sparseFile(const fs::path& path, const std::string& head, uintmax_t size) {
    writeFile(path, head);
    fs::resize_file(path, size);
}

// An empty star file and an empty save file end the program with a status of their own, 25 and
// 255; in the other cases it must carry on and end with 0. In the last case the link leads to
// /dev/full, which refuses every write for lack of space, so a save that followed it could not
// succeed.
const FileCase kFileCases[] = {
    {"star file that is a folder: counted as not found, not as a catalogue of revision 0",
     [](const fs::path& d) { replaceWith(d / "starfile", [&] { fs::create_directory(d / "starfile"); }); },
     kInfoScript, 0, "Stars Loaded          :0 ", "info.txt", nullptr, "STARFILE. not found", true},
    {"empty star file",
     [](const fs::path& d) { replaceWith(d / "starfile", [&] { writeFile(d / "starfile", ""); }); },
     kInfoScript, 25, nullptr, nullptr, "NOT compatible with this version", nullptr, true},
    {"huge star file: a header, then a gigabyte of empty records",
     [](const fs::path& d) {
         // The file is 1,073,741,824 bytes long, while the count must stop at 32767, the largest
         // signed 16-bit number, and not wrap to a negative one.
         replaceWith(d / "starfile",
                     [&] { sparseFile(d / "starfile", std::string("\x9a\x99\xa9\x40", 4), 1u << 30); });
     },
     kInfoScript, 0, "Stars Loaded          :32767", "info.txt", nullptr, nullptr, true},
    {"comet file that is a folder",
     [](const fs::path& d) { replaceWith(d / "cometfil", [&] { fs::create_directory(d / "cometfil"); }); },
     kInfoScript, 0, "Comets Loaded         :0 ", "info.txt", nullptr, nullptr, true},
    {"empty comet file",
     [](const fs::path& d) { replaceWith(d / "cometfil", [&] { writeFile(d / "cometfil", ""); }); },
     kInfoScript, 0, "Comets Loaded         :0 ", "info.txt", nullptr, nullptr, true},
    {"huge comet file of one endless line",
     [](const fs::path& d) {
         // 209,715,200 zero bytes without a line end, so a reader that collects a whole line
         // before looking at it would have to hold all of them.
         replaceWith(d / "cometfil", [&] { sparseFile(d / "cometfil", "", 200u << 20); });
     },
     kInfoScript, 0, "Comets Loaded         :0 ", "info.txt", nullptr, nullptr, true},
    {"comet with a tiny perihelion distance: refused, so the horizon view is left with one Escape",
     [](const fs::path& d) {
         // The distance is tiny but not zero, so a test against zero would let it through. The
         // script sends a single Escape; if anything else took that key, the menu text would be
         // missing from the dump.
         replaceWith(d / "cometfil", [&] { writeFile(d / "cometfil", "c 1990.0 1e-150 10 20 10 Tiny\n"); });
     },
     kViewScript, 0, "Press one of these keys", "menu.txt", nullptr, nullptr, true},
    {"save file that is a folder",
     [](const fs::path& d) {
         // A folder can't take the place of an existing file, so the old save goes first; that is
         // why this case doesn't ask for it to be kept.
         fs::remove(d / "celovine.mnu");
         fs::create_directory(d / "celovine.mnu");
     },
     kSaveScript, 0, "Error opening", "saved.txt", nullptr, nullptr, false},
    {"empty save file: the outdated format", [](const fs::path& d) { writeFile(d / "celovine.mnu", ""); },
     kInfoScript, 255, nullptr, nullptr, "The MENU SAVE file has changed format", nullptr, false},
    {"huge save file: a comment of 50 MB",
     [](const fs::path& d) {
         // The cut keeps the line end, so the 52,428,800 letters become the first line and the
         // other 39 lines stay valid. The program must still start with them.
         const std::string old = oldSaveFile();
         writeFile(d / "celovine.mnu", std::string(50u << 20, 'c') + old.substr(old.find('\n')));
     },
     kInfoScript, 0, "Program Information", "info.txt", nullptr, nullptr, false},
    {"link planted at the old temporary name: not followed, the save lands",
     [](const fs::path& d) { fs::create_symlink("/dev/full", d / "celovine.mnu.new"); }, kSaveScript, 0,
     "Menu Setup Saved", "saved.txt", nullptr, nullptr, false},
};

// GoogleTest finds this by the type's namespace and prints the label; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.label;
}

// Holds no state; it ties the table of cases to the test body.
class DataFileTest : public testing::TestWithParam<FileCase> {};

// Builds a good data folder, lets the case damage it, runs the program on it and checks exit
// status, messages and files. The data folder lies inside the work folder, which receives the
// dumps and the trace.
TEST_P(DataFileTest, EndsAsItShouldAndKeepsTheOldSave) {
    const FileCase& c = GetParam();
    const fs::path work = scratchFolder("files");
    const fs::path data = work / "data";
    fs::create_directories(data);
    linkShippedData(data);
    writeFile(data / "celovine.mnu", oldSaveFile());
    // Must come after the links and the old save are in place, since the cases replace or remove
    // them.
    c.prepare(data);
    writeFile(work / "script.txt", c.script);
    const RunResult run = runProgram(work, {"-w"},
                                     {{"CELOVINE", data.string()},
                                      {"CELOVINE_SCRIPT", "script.txt"},
                                      {"CELOVINE_TRACE", "trace.txt"},
                                      {"CELOVINE_CLOCK", "1994-06-15 21:30:00"},
                                      {"HOME", work.string()}},
                                     120.0 * slowness());
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, c.status) << run.err;
    // Checked apart from the status, so that a sanitizer's report counts even when the exit status
    // is the expected one.
    EXPECT_FALSE(sanitizerReported(run.err)) << run.err;
    if (c.screen != nullptr) {
        EXPECT_NE(readFile(work / c.screenFile).find(c.screen), std::string::npos)
            << readFile(work / c.screenFile);
    }
    if (c.errorText != nullptr) {
        EXPECT_NE(run.err.find(c.errorText), std::string::npos) << run.err;
    }
    if (c.traceText != nullptr) {
        EXPECT_NE(readFile(work / "trace.txt").find(c.traceText), std::string::npos)
            << readFile(work / "trace.txt");
    }
    if (c.oldSaveKept) {
        EXPECT_EQ(readFile(data / "celovine.mnu"), oldSaveFile());
    }
    // Holds for failed saves as well as for good ones: whatever the save wrote on the way must be
    // gone.
    EXPECT_EQ(temporarySaveFiles(data), "") << "a half-written save file was left";
    // After a failure the folder stays, so that its dumps and trace can be looked at.
    if (!HasFailure()) fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(Cases, DataFileTest, testing::ValuesIn(kFileCases),
                         [](const testing::TestParamInfo<FileCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so a label with blanks and colons can't be used as it
                             // stands. The results must also differ from each other.
                             return caseName(info.param.label);
                         });

// The folder is named in the environment but not created. The message may come on either output
// stream, so both are searched, and status 0 shows that the missing folder doesn't end the run as
// a failure.
TEST(DataFolderTest, MissingFolderIsNamedAndTheProgramGoesOn) {
    const fs::path work = scratchFolder("missing_folder");
    writeFile(work / "script.txt", "key Enter\nwait 10\ndump menu.txt\nquit\n");
    const RunResult run = runProgram(work, {"-w"},
                                     {{"CELOVINE", (work / "no_such_folder").string()},
                                      {"CELOVINE_SCRIPT", "script.txt"},
                                      {"HOME", work.string()}},
                                     60.0 * slowness());
    EXPECT_EQ(run.status, 0);
    EXPECT_NE((run.out + run.err).find("check your CELOVINE environment variable"), std::string::npos)
        << run.out << run.err;
    EXPECT_FALSE(sanitizerReported(run.err)) << run.err;
    fs::remove_all(work);
}

// A folder nothing can be created in: without write permission, or, for
// root (whom permissions do not stop), marked immutable where the file
// system allows it.
bool makeUnwritable(const fs::path& folder) {
    // Reading and entering stay allowed, so the program can still load its data and only creating
    // files fails.
    chmod(folder.c_str(), 0555);
    // Tries to create a file instead of looking at the mode bits, because these say nothing about
    // what root can do.
    const auto writable = [&] {
        const fs::path probe = folder / "probe";
        std::FILE* f = std::fopen(probe.c_str(), "w");
        if (f == nullptr) return false;
        std::fclose(f);
        fs::remove(probe);
        return true;
    };
    if (!writable()) return true;
    const std::string command = "chattr +i '" + folder.string() + "' 2>/dev/null";
    // A successful command isn't enough: the second probe makes sure that the mark has an effect.
    // On false the folder still has mode 0555, and the caller has to undo that.
    return std::system(command.c_str()) == 0 && !writable();
}

TEST(DataFolderTest, FolderThatCannotBeWrittenRefusesTheSaveAndKeepsTheOld) {
    const fs::path work = scratchFolder("unwritable_folder");
    const fs::path data = work / "data";
    fs::create_directories(data);
    linkShippedData(data);
    writeFile(data / "celovine.mnu", oldSaveFile());
    writeFile(work / "script.txt", kSaveScript);
    // The last step before the run, as nothing can be added to the data folder after it. The
    // script and the dumps go to the work folder, which stays writable.
    if (!makeUnwritable(data)) {
        // Without write permission the entries of the folder could not be deleted, so this comes
        // before remove_all.
        chmod(data.c_str(), 0755);
        fs::remove_all(work);
        GTEST_SKIP() << "no folder here can be made unwritable";
    }
    const RunResult run = runProgram(work, {"-w"},
                                     {{"CELOVINE", data.string()},
                                      {"CELOVINE_SCRIPT", "script.txt"},
                                      {"CELOVINE_CLOCK", "1994-06-15 21:30:00"},
                                      {"HOME", work.string()}},
                                     60.0 * slowness());
    // Undone before the checks, so that the folder can be deleted whatever they find. The mark
    // goes first because an immutable folder refuses chmod too. The command's result is ignored,
    // since the mark may not have been set.
    const std::string undo = "chattr -i '" + data.string() + "' 2>/dev/null";
    (void)std::system(undo.c_str());
    chmod(data.c_str(), 0755);
    EXPECT_EQ(run.status, 0) << run.err;
    // This dump is taken before the comment is typed, so the refusal must come as soon as the name
    // has been entered.
    EXPECT_NE(readFile(work / "asked.txt").find("Error opening"), std::string::npos)
        << readFile(work / "asked.txt");
    EXPECT_EQ(readFile(data / "celovine.mnu"), oldSaveFile());
    EXPECT_FALSE(sanitizerReported(run.err)) << run.err;
    if (!HasFailure()) fs::remove_all(work);
}

// The star file is cut to its header after the catalogue has been loaded;
// a search then finds nothing, and the program goes on.
TEST(DataFolderTest, StarFileCutWhileTheProgramRuns) {
    const fs::path work = scratchFolder("changing_starfile");
    const fs::path data = work / "data";
    fs::create_directories(data);
    linkShippedData(data);
    // A copy takes the place of the link, because the cut below would otherwise shorten the
    // shipped star file.
    fs::remove(data / "starfile");
    fs::copy_file(repoData() / "starfile", data / "starfile");
    bool reached = false;
    // The script name "-" makes the program read its commands from the pipe handed to the
    // callback, so the test can act between two of them.
    const RunResult run = runProgram(
        work, {"-w"},
        {{"CELOVINE", data.string()},
         {"CELOVINE_SCRIPT", "-"},
         {"CELOVINE_TRACE", "trace.txt"},
         {"CELOVINE_CLOCK", "1994-06-15 21:30:00"},
         {"HOME", work.string()}},
        120.0 * slowness(), [&](std::FILE* toProgram) {
            std::fputs("key 1\nwait 100\nkey f\nwait 10\ndump asked.txt\n", toProgram);
            // Without the flush the commands could stay in the buffer, and the wait below would
            // run out its time.
            std::fflush(toProgram);
            // The dump is written when the search prompt is up, so its appearance shows that the
            // catalogue was loaded before the file is cut.
            reached = waitForFile(work / "asked.txt", 60.0 * slowness());
            // Keeps the 4 bytes of the header and drops all the records.
            fs::resize_file(data / "starfile", 4);
            // Sent even if the wait failed, so that the program still gets its quit; the failure
            // is reported after the run.
            std::fputs(
                "type sirius\nkey Enter\nwait 100\ndump searched.txt\nkey Space\nwait 100\nkey Esc\n"
                "wait 10\ndump menu.txt\nquit\n",
                toProgram);
        });
    EXPECT_TRUE(reached);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(sanitizerReported(run.err)) << run.err;
    // The message is drawn on the graphics screen, so it is looked for in the trace and not in a
    // text dump.
    EXPECT_NE(readFile(work / "trace.txt").find("Nothing found"), std::string::npos);
    EXPECT_NE(readFile(work / "menu.txt").find("Press one of these keys"), std::string::npos)
        << readFile(work / "menu.txt");
    if (!HasFailure()) fs::remove_all(work);
}

}  // namespace
