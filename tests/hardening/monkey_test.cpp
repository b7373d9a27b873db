// The monkey: seeded random keys, mouse chords, pointer moves and short waits
// through every screen of the program, headless. Each run must end by its
// script with status 0, within its time, without a sanitizer report; Escape
// must lead back to the main menu from wherever the run stands; and the save
// file must be the old one or a complete new one.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

using namespace hardeningtest;

constexpr int kEventsPerSeed = 3000;

// A complete save file of 40 lines, as the program writes it.
std::string oldSaveFile() {
    std::string text = "the old settings\n2\n93.210\n45.050\n6\n180.000\n45.000\n0\n0\n1\n1\n";
    for (const char* line : {"2.500", "3.500", "5.500", "1", "1", "1", "1", "1", "1", "1",
                             "1",     "1",     "1",     "1", "5", "0", "0", "0", "6", "30"})
        text += std::string(line) + "\n";
    for (const char* line : {"3", "1", "6", "15", "1990", "12", "0", "0", "21"})
        text += std::string(line) + "\n";
    return text;
}

bool completeSaveFile(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines == 40 && !text.empty() && text.back() == '\n';
}

// One script line of random input. The main menu's choices and the keys of
// the displays come up often, so that every screen is reached; the two
// answers that end the program (Y at the exit question, the left-right chord
// there) and Ctrl-Break are left out, so that the run goes on.
std::string randomEvent(std::mt19937& random) {
    static const std::vector<std::string> named = {
        "Enter", "Esc", "Tab",  "Backspace", "Space",  "Up",     "Down",  "Left", "Right",
        "Home",  "End", "PgUp", "PgDn",      "Ins",    "Del",    "F1",    "F2",   "F3",
        "F5",    "F10", "F12",  "Ctrl-A",    "Ctrl-H", "Ctrl-M", "Ctrl-Z"};
    static const std::string menuKeys = "1234567890iI";
    static const std::string displayKeys = "ptsfmlL+-";
    static const std::string typed = "abcdefghjklmnopqrstuvwxz0123456789.+-,:/^ABCDEGHMNOPQRSTUVWXZ";
    static const std::vector<std::string> chords = {"L", "R", "C", "L-C", "C-R", "L-C-R"};
    const auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
    switch (pick(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
            return "key " + named[pick(named.size())];
        case 4:
        case 5:
            return "key Esc";
        case 6:
        case 7:
        case 8:
            return std::string("key ") + menuKeys[pick(menuKeys.size())];
        case 9:
        case 10:
            return std::string("key ") + displayKeys[pick(displayKeys.size())];
        case 11:
        case 12:
        case 13:
            return std::string("key ") + typed[pick(typed.size())];
        case 14:
        case 15:
            return "click " + chords[pick(chords.size())] + " " + std::to_string(pick(640)) + " " +
                   std::to_string(pick(480));
        case 16:
            return "move " + std::to_string(static_cast<int>(pick(401)) - 200) + " " +
                   std::to_string(static_cast<int>(pick(401)) - 200);
        case 17:
            return "wait " + std::to_string(pick(40));
        default:
            return "key Enter";
    }
}

// Now and then a user's whole errand from the main menu (Escape first, and
// "n" for the exit question that Escape may have opened): a Menu Save and a
// Restore under a few names, and a search in a sky display, so that the
// screens behind several keys are reached too.
std::string randomErrand(std::mt19937& random) {
    static const char* const names[] = {"", "sky1", "sky2"};
    const std::string name = names[random() % 3];
    const std::string typedName = name.empty() ? "" : "type " + name + "\n";
    const std::string back = "key Esc 6\nkey n\n";
    switch (random() % 3) {
        case 0:
            return back + "key Tab 9\nkey Enter\n" + typedName +
                   "key Enter\ntype saved by the monkey\nkey Enter\n";
        case 1:
            return back + "key Tab 10\nkey Enter\n" + typedName + "key Enter\n";
        default:
            return back + "key " + std::to_string(1 + random() % 3) + "\nwait 20\nkey f\ntype " +
                   (random() % 2 ? "sirius" : "*a?") + "\nkey Enter\n";
    }
}

std::string monkeyScript(uint32_t seed) {
    std::mt19937 random(seed);
    std::string script = "# monkey, seed " + std::to_string(seed) + "\n";
    for (int i = 0; i < kEventsPerSeed; ++i)
        script += (random() % 60 == 0 ? randomErrand(random) : randomEvent(random) + "\n");
    // Escape from wherever the run stands: back at the main menu, or at its
    // exit question, which a further Escape answers with no.
    script += "key Esc 40\nwait 50\ndump final.txt\nquit\n";
    return script;
}

class MonkeyTest : public testing::TestWithParam<uint32_t> {};

TEST_P(MonkeyTest, RandomInputThroughEveryScreen) {
    const uint32_t seed = GetParam();
    const fs::path work = scratchFolder("monkey_" + std::to_string(seed));
    const fs::path data = work / "data";
    fs::create_directories(data);
    linkShippedData(data);
    const std::string oldSave = oldSaveFile();
    writeFile(data / "celovine.mnu", oldSave);
    writeFile(work / "script.txt", monkeyScript(seed));

    const RunResult run = runProgram(work, {"-w"},
                                     {{"CELOVINE", data.string()},
                                      {"CELOVINE_SCRIPT", "script.txt"},
                                      {"CELOVINE_CLOCK", "1994-06-15 21:30:00"},
                                      {"CELOVINE_PRINTER", (work / "print.prn").string()},
                                      {"HOME", work.string()}},
                                     240.0 * slowness());
    SCOPED_TRACE("seed " + std::to_string(seed) + ", script in " + (work / "script.txt").string());
    EXPECT_FALSE(run.timedOut) << "no answer within " << run.seconds << " s";
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, 0) << run.err.substr(0, 2000);
    EXPECT_FALSE(sanitizerReported(run.err)) << run.err.substr(0, 4000);
    const std::string final = readFile(work / "final.txt");
    EXPECT_NE(final.find("Press one of these keys to select a display"), std::string::npos)
        << "Escape did not lead back to the main menu:\n"
        << final;
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_symlink()) continue;
        SCOPED_TRACE(name);
        const std::string text = readFile(entry.path());
        if (name.size() > 4 && name.substr(name.size() - 4) == ".mnu")
            EXPECT_TRUE(text == oldSave || completeSaveFile(text)) << text;
        else
            ADD_FAILURE() << "left in the data folder";
    }
    if (!HasFailure()) fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

}  // namespace
