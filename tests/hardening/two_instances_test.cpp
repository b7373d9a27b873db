// Two instances of the program saving the menu to one data folder at once:
// the save file is only ever the old whole file or a new whole one, and each
// save that says it was saved left its own lines.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "program_run.h"

namespace {

using namespace hardeningtest;

// Menu Save, name left empty, up to the comment prompt. The menu keeps its
// selection after a save, so a later save goes once round the ten entries.
constexpr const char* kToComment = "key Tab 9\nkey Enter\nkey Enter\nwait 10\n";
constexpr const char* kToCommentAgain = "key Tab 10\nkey Enter\nkey Enter\nwait 10\n";

std::string saveScript(const std::string& comment, bool again = false) {
    return std::string(again ? kToCommentAgain : kToComment) + "type " + comment +
           "\nkey Enter\nwait 10\ndump saved.txt\nkey Space\n";
}

Environment environmentFor(const fs::path& work, const fs::path& data, const std::string& script) {
    return {{"CELOVINE", data.string()},
            {"CELOVINE_SCRIPT", script},
            {"CELOVINE_CLOCK", "1994-06-15 21:30:00"},
            {"HOME", work.string()}};
}

// The comment line of a whole save file; "" when the text is not one.
std::string wholeSaveComment(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    if (lines != 40 || text.empty() || text.back() != '\n') return "";
    return text.substr(0, text.find('\n'));
}

// One instance waits at its comment prompt while the other saves; the first
// then saves too. Both shared celovine.mnu.new: the first wrote into the file
// the second had renamed into place, then failed its own rename ("Error
// opening" while the file had changed).
TEST(TwoInstancesTest, SaveWhileTheOtherWaitsAtItsComment) {
    const fs::path root = scratchFolder("two_saves");
    const fs::path data = root / "data", first = root / "first", second = root / "second";
    for (const fs::path& p : {data, first, second}) fs::create_directories(p);
    linkShippedData(data);
    writeFile(second / "script.txt", saveScript("second") + "quit\n");
    RunResult secondRun;
    const RunResult firstRun = runProgram(
        first, {"-w"}, environmentFor(first, data, "-"), 120.0 * slowness(), [&](std::FILE* toProgram) {
            std::fputs(kToComment, toProgram);
            std::fputs("dump asked.txt\n", toProgram);
            std::fflush(toProgram);
            ASSERT_TRUE(waitForFile(first / "asked.txt", 60.0 * slowness()));
            secondRun =
                runProgram(second, {"-w"}, environmentFor(second, data, "script.txt"), 60.0 * slowness());
            std::fputs("type first\nkey Enter\nwait 10\ndump saved.txt\nkey Space\nquit\n", toProgram);
        });
    EXPECT_EQ(secondRun.status, 0) << secondRun.err;
    EXPECT_EQ(firstRun.status, 0) << firstRun.err;
    EXPECT_NE(readFile(second / "saved.txt").find("Menu Setup Saved"), std::string::npos);
    EXPECT_NE(readFile(first / "saved.txt").find("Menu Setup Saved"), std::string::npos)
        << readFile(first / "saved.txt");
    EXPECT_EQ(wholeSaveComment(readFile(data / "celovine.mnu")), "first");
    EXPECT_EQ(temporarySaveFiles(data), "");
    if (!HasFailure()) fs::remove_all(root);
}

// Two instances save in loops while the file is read over and over: every
// read finds a whole file, and the last one is one of the two saves.
TEST(TwoInstancesTest, SavesInLoopsLeaveOnlyWholeFiles) {
    constexpr int kSaves = 100;
    const fs::path root = scratchFolder("save_loops");
    const fs::path data = root / "data";
    fs::create_directories(data);
    linkShippedData(data);
    std::string loop[2];
    for (int s = 0; s < kSaves; ++s) {
        loop[0] += saveScript("alpha", s > 0);
        loop[1] += saveScript("beta", s > 0);
    }
    std::atomic<bool> running{true};
    std::atomic<int> reads{0}, bad{0};
    std::string badText;
    std::thread reader([&] {
        // Until the first save there is no file to read.
        while (running) {
            if (reads == 0 && !fs::exists(data / "celovine.mnu")) continue;
            const std::string text = readFile(data / "celovine.mnu");
            ++reads;
            if (wholeSaveComment(text).empty() && bad++ == 0) badText = text;
        }
    });
    RunResult runs[2];
    std::thread other([&] {
        const fs::path work = root / "beta";
        fs::create_directories(work);
        writeFile(work / "script.txt", loop[1] + "quit\n");
        runs[1] = runProgram(work, {"-w"}, environmentFor(work, data, "script.txt"), 120.0 * slowness());
    });
    const fs::path work = root / "alpha";
    fs::create_directories(work);
    writeFile(work / "script.txt", loop[0] + "quit\n");
    runs[0] = runProgram(work, {"-w"}, environmentFor(work, data, "script.txt"), 120.0 * slowness());
    other.join();
    running = false;
    reader.join();
    for (const RunResult& r : runs) EXPECT_EQ(r.status, 0) << r.err;
    for (const char* name : {"alpha", "beta"})  // the last of the saves, too, was one
        EXPECT_NE(readFile(root / name / "saved.txt").find("Menu Setup Saved"), std::string::npos) << name;
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(bad.load(), 0) << "first bad read:\n" << badText;
    const std::string last = wholeSaveComment(readFile(data / "celovine.mnu"));
    EXPECT_TRUE(last == "alpha" || last == "beta") << last;
    EXPECT_EQ(temporarySaveFiles(data), "");
    if (!HasFailure()) fs::remove_all(root);
}

}  // namespace
