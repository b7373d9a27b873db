// Data files of the wrong kind and hostile settings, run through the program
// headless: FIFOs and devices named as data files, a script that never ends
// its line, a giant star file, a star file the user may not read. Each run
// ends in its time and says what is wrong in the program's own messages.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <string>

#include "catalogue/catalogue_files.h"
#include "program_run.h"

namespace {

using namespace hardeningtest;

constexpr const char* kInfoScript = "key i\nwait 10\ndump info.txt\nkey Esc\nquit\n";
constexpr uid_t kNobody = 65534;

struct Folders {
    fs::path work, data;
};

Folders prepare(const std::string& name) {
    Folders f;
    f.work = scratchFolder(name);
    f.data = f.work / "data";
    fs::create_directories(f.data);
    linkShippedData(f.data);
    return f;
}

RunResult run(const Folders& f, const std::string& script, const std::vector<std::string>& args = {"-w"},
              const Environment& extra = {}, uid_t asUser = 0) {
    writeFile(f.work / "script.txt", script);
    Environment env = {{"CELOVINE", f.data.string()},
                       {"CELOVINE_SCRIPT", (f.work / "script.txt").string()},
                       {"CELOVINE_TRACE", "trace.txt"},
                       {"CELOVINE_CLOCK", "1994-06-15 21:30:00"},
                       {"HOME", f.work.string()}};
    env.insert(env.end(), extra.begin(), extra.end());
    return runProgram(f.work, args, env, 60.0 * slowness(), nullptr, asUser);
}

void fifoInPlaceOf(const fs::path& path) {
    fs::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
}

struct FileKindCase {
    const char* label;
    std::function<void(const fs::path& data)> prepare;
    const char* screen;     // a text of the information screen
    const char* traceText;  // a text drawn on the graphics screen (nullptr: none checked)
};

// Start-up hung in the open of each of these, and Ctrl-C did nothing then.
const FileKindCase kFileKindCases[] = {
    {"star file as a FIFO: not found", [](const fs::path& d) { fifoInPlaceOf(d / "starfile"); },
     "Stars Loaded          :0 ", "STARFILE. not found"},
    {"comet file as a FIFO: no comets", [](const fs::path& d) { fifoInPlaceOf(d / "cometfil"); },
     "Comets Loaded         :0 ", nullptr},
    {"comet file linked to /dev/zero: no comets",
     [](const fs::path& d) {
         fs::remove(d / "cometfil");
         fs::create_symlink("/dev/zero", d / "cometfil");
     },
     "Comets Loaded         :0 ", nullptr},
    {"star file linked to /dev/zero: not found",
     [](const fs::path& d) {
         fs::remove(d / "starfile");
         fs::create_symlink("/dev/zero", d / "starfile");
     },
     "Stars Loaded          :0 ", "STARFILE. not found"},
    {"title sound as a FIFO: silence", [](const fs::path& d) { fifoInPlaceOf(d / "celovine.voc"); },
     "Program Information", nullptr},
};

void PrintTo(const FileKindCase& c, std::ostream* os) {
    *os << c.label;
}

class FifoDataFileTest : public testing::TestWithParam<FileKindCase> {};

TEST_P(FifoDataFileTest, FifoOrDeviceAsDataFileHungStartUp) {
    const FileKindCase& c = GetParam();
    const Folders f = prepare("fifo");
    c.prepare(f.data);
    const RunResult result = run(f, kInfoScript);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(readFile(f.work / "info.txt").find(c.screen), std::string::npos)
        << readFile(f.work / "info.txt");
    if (c.traceText != nullptr) {
        EXPECT_NE(readFile(f.work / "trace.txt").find(c.traceText), std::string::npos);
    }
    if (!HasFailure()) fs::remove_all(f.work);
}

INSTANTIATE_TEST_SUITE_P(Cases, FifoDataFileTest, testing::ValuesIn(kFileKindCases),
                         [](const testing::TestParamInfo<FileKindCase>& info) {
                             return caseName(info.param.label);
                         });

// CELOVINE_SCRIPT=/dev/zero grew the memory by a gigabyte a second: a line
// never ended. A line past the bound stops the run with an error naming it,
// and a long bad line is quoted by a short prefix only.
TEST(HostileScriptTest, EndlessScriptLineFilledTheMemory) {
    const Folders f = prepare("script_line");
    const RunResult endless = run(f, "", {"-w"}, {{"CELOVINE_SCRIPT", "/dev/zero"}});
    EXPECT_FALSE(endless.timedOut);
    EXPECT_EQ(endless.status, 1);
    EXPECT_NE(endless.err.find("CELOVINE_SCRIPT line 1: the line is longer than 4096 bytes"),
              std::string::npos)
        << endless.err;

    const RunResult longLine = run(f, "key Enter\n" + std::string(10u << 20, 'k') + "\n");
    EXPECT_EQ(longLine.status, 1);
    EXPECT_NE(longLine.err.find("CELOVINE_SCRIPT line 2: the line is longer"), std::string::npos)
        << longLine.err.substr(0, 300);
    EXPECT_LT(longLine.err.size(), 1000u);

    const RunResult badWord = run(f, "key Enter\n" + std::string(4000, 'k') + "\n");
    EXPECT_EQ(badWord.status, 1);
    EXPECT_NE(badWord.err.find("CELOVINE_SCRIPT line 2: unknown command \"kkkk"), std::string::npos);
    EXPECT_LT(badWord.err.size(), 300u) << badWord.err.substr(0, 300);
    if (!HasFailure()) fs::remove_all(f.work);
}

// A giant star file with a magnitude limit that skips every record was read
// to its end (the record counter overflowed after 2^31 records): the read
// stops at its bound with a note, and the program goes on.
TEST(GiantStarFileTest, GiantStarFileReadWithoutBound) {
    const Folders f = prepare("giant_starfile");
    fs::remove(f.data / "starfile");
    writeFile(f.data / "starfile", std::string("\x9a\x99\xa9\x40", 4));
    fs::resize_file(f.data / "starfile", 4 + 58ull * (kStarRecordsReadLimit + 1000));
    const RunResult result = run(f, kInfoScript, {"-w", "-l50"});
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_FALSE(sanitizerReported(result.err)) << result.err;
    const std::string trace = readFile(f.work / "trace.txt");
    EXPECT_NE(trace.find("Records past 2097152 not read"), std::string::npos);
    EXPECT_NE(trace.find("2031616 Records Read"), std::string::npos);  // the last progress line
    EXPECT_NE(readFile(f.work / "info.txt").find("Stars Loaded          :0 "), std::string::npos);
    if (!HasFailure()) fs::remove_all(f.work);
}

// True when every folder from the root down to folder lets other users
// enter it (a build inside a private temporary folder does not).
bool othersMayEnter(fs::path folder) {
    for (folder = fs::absolute(folder);; folder = folder.parent_path()) {
        struct stat st {};
        if (stat(folder.c_str(), &st) != 0 || (st.st_mode & S_IXOTH) == 0) return false;
        if (folder == folder.root_path()) return true;
    }
}

// A star file the user may not read was reported as not found.
TEST(UnreadableStarFileTest, UnreadableStarFileSaidNotFound) {
    const Folders f = prepare("unreadable_starfile");
    fs::remove(f.data / "starfile");
    fs::copy_file(repoData() / "starfile", f.data / "starfile");
    chmod((f.data / "starfile").c_str(), 0);
    // Root reads any file: the program then runs as nobody, in folders it may use.
    const uid_t user = geteuid() == 0 ? kNobody : 0;
    if (user != 0 && !othersMayEnter(programPath().parent_path()))
        GTEST_SKIP() << "the program's folders are closed to other users (" << programPath()
                     << "): it cannot run as nobody there";
    if (user != 0) {
        for (const fs::path& p : {f.work, f.data}) chmod(p.c_str(), 0777);
    }
    const RunResult result = run(f, kInfoScript, {"-w"}, {}, user);
    EXPECT_EQ(result.status, 0) << result.err;
    const std::string trace = readFile(f.work / "trace.txt");
    EXPECT_NE(trace.find("STARFILE. cannot be read"), std::string::npos) << trace.substr(0, 2000);
    EXPECT_EQ(trace.find("STARFILE. not found"), std::string::npos);
    if (!HasFailure()) fs::remove_all(f.work);
}

}  // namespace
