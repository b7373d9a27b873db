#include "platform/script_runner.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/printable_text.h"
#include "platform/process.h"
#include "platform/screen_capture.h"
#include "platform/script.h"

namespace plat::script {

namespace {

constexpr int kBadScriptStatus = 2;
// A click holds its buttons over this many looks for input before letting go,
// so that the chord readers see them down, then up.
constexpr int kClickHoldLooks = 2;

struct NumberedCommand {
    int line = 0;
    Command command;
};

struct Runner {
    bool running = false;
    bool named = false;      // CELOVINE_SCRIPT was set
    bool fromStdin = false;  // read line by line as the run goes
    int stdinLine = 0;
    std::vector<NumberedCommand> commands;  // a file, read whole
    size_t next = 0;

    bool haveCurrent = false;
    NumberedCommand current;
    size_t pressIndex = 0;   // Type: next character; Key: presses given
    int clickLooksLeft = 0;  // > 0 while a chord is held
    int clickChord = 0;
    bool settled = false;  // the program has looked for input since the last input was given
    double waitUntilMs = 0;
};

Runner runner;

// The program's clock: simulated headless, so that a wait there is the same
// stretch of the program's time on every machine.
double nowMs() {
    return clock::monotonicMs();
}

[[noreturn]] void stopOnBadLine(int line, const std::string& error) {
    std::fprintf(stderr, "CELOVINE_SCRIPT line %d: %s\n", line, error.c_str());
    process::exitProcess(kBadScriptStatus);
}

// Longest script line taken, line end excluded; a longer one (a device such
// as /dev/zero named as the script) stops the run instead of filling memory.
constexpr size_t kMaxLineBytes = 4096;
constexpr const char* kLongLineError = "the line is longer than 4096 bytes";

enum class LineRead { Line, TooLong, End };

// Reads one line without its line end, at most kMaxLineBytes of it.
LineRead readLine(std::istream& in, std::string& text) {
    text.clear();
    std::streambuf* buffer = in.rdbuf();
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) return text.empty() ? LineRead::End : LineRead::Line;
        if (c == '\n') return LineRead::Line;
        if (text.size() == kMaxLineBytes) return LineRead::TooLong;
        text += static_cast<char>(c);
    }
}

bool readFile(const std::string& path, std::string& failure) {
    std::error_code ignored;
    std::ifstream in(path);
    if (!in || std::filesystem::is_directory(path, ignored)) {
        failure = "CELOVINE_SCRIPT: cannot read \"" + printableText(path, kShownSettingBytes) + "\"";
        return false;
    }
    std::string text, error;
    for (int line = 1;; ++line) {
        const LineRead read = readLine(in, text);
        if (read == LineRead::End) break;
        NumberedCommand entry{line, {}};
        if (read == LineRead::TooLong) {
            failure = "CELOVINE_SCRIPT line " + std::to_string(line) + ": " + kLongLineError;
            return false;
        }
        if (!parseLine(text, entry.command, error)) {
            failure = "CELOVINE_SCRIPT line " + std::to_string(line) + ": " + error;
            return false;
        }
        if (entry.command.op != Op::None) runner.commands.push_back(std::move(entry));
    }
    return true;
}

// The next command of the script; false when it is used up.
bool fetch(NumberedCommand& out) {
    if (!runner.fromStdin) {
        if (runner.next >= runner.commands.size()) return false;
        out = runner.commands[runner.next++];
        return true;
    }
    std::string text, error;
    for (LineRead read; (read = readLine(std::cin, text)) != LineRead::End;) {
        ++runner.stdinLine;
        if (read == LineRead::TooLong) stopOnBadLine(runner.stdinLine, kLongLineError);
        out = NumberedCommand{runner.stdinLine, {}};
        if (!parseLine(text, out.command, error)) stopOnBadLine(runner.stdinLine, error);
        if (out.command.op != Op::None) return true;
    }
    return false;
}

[[noreturn]] void endOfScript() {
    if (runner.named)
        std::fprintf(stderr,
                     "CELOVINE_SCRIPT: the script is used up while the program waits for input; run ended\n");
    else
        std::fprintf(stderr,
                     "headless run without CELOVINE_SCRIPT: ended where the program waits for input\n");
    process::exitProcess(0);
}

void givePress(const KeyPress& press) {
    if (press.isBreak)
        process::requestBreak();
    else if (press.extended)
        keys::pushExtendedKey(press.code);
    else
        keys::pushKey(press.code);
}

void setChord(int chord, bool down) {
    constexpr int kBits[3] = {kLeftButton, kRightButton, kCentreButton};  // buttons 0, 1, 2
    for (int button = 0; button < 3; ++button) {
        if ((chord & kBits[button]) == 0) continue;
        if (down)
            mouse::buttonDown(button);
        else
            mouse::buttonUp(button);
    }
}

void saveScreen(const NumberedCommand& entry) {
    const std::string path = process::fromStartDirectory(entry.command.path);
    std::string error;
    const bool saved =
        entry.command.op == Op::Snap ? capture::writeSnap(path, error) : capture::writeDump(path, error);
    if (!saved)
        stopOnBadLine(entry.line,
                      "cannot write \"" + printableText(path, kShownSettingBytes) + "\": " + error);
}

// Gives the next press of a key or type command; the command is done after
// its last one.
void giveNextPress(const Command& command) {
    const bool repeated = command.op == Op::Key;
    givePress(repeated ? command.presses[0] : command.presses[runner.pressIndex]);
    ++runner.pressIndex;
    const size_t total = repeated ? static_cast<size_t>(command.count) : command.presses.size();
    if (runner.pressIndex >= total) runner.haveCurrent = false;
}

void pressChord(const Command& command) {
    if (command.atPosition) mouse::moveTo(command.x, command.y);
    runner.clickChord = command.chord;
    setChord(command.chord, true);
    runner.clickLooksLeft = kClickHoldLooks;
    runner.haveCurrent = false;
}

// Carries out commands from the current one on until one gives input (true)
// or starts a wait (false). Saving the screen gives no input, so the command
// after it follows at once.
bool takeCommands() {
    for (;;) {
        if (!runner.haveCurrent) {
            if (!fetch(runner.current)) endOfScript();
            runner.haveCurrent = true;
            runner.pressIndex = 0;
        }
        const Command& command = runner.current.command;
        switch (command.op) {
            case Op::Key:
            case Op::Type:
                giveNextPress(command);
                break;
            case Op::Click:
                pressChord(command);
                break;
            case Op::Move:
                mouse::addMotion(command.x, command.y);
                runner.haveCurrent = false;
                break;
            case Op::Wait:
                runner.haveCurrent = false;
                if (command.waitMs == 0) continue;
                runner.waitUntilMs = nowMs() + command.waitMs;
                return false;
            case Op::Snap:
            case Op::Dump:
                saveScreen(runner.current);
                runner.haveCurrent = false;
                continue;
            case Op::Quit:
                process::exitProcess(0);
            case Op::None:
                runner.haveCurrent = false;
                continue;
        }
        runner.settled = false;
        return true;
    }
}

// One look for input. atWait: the program waits for input (a key wait), so
// the next command is taken as soon as the last input was taken.
bool step(bool keyQueueEmpty, bool atWait) {
    if (runner.waitUntilMs > 0) {
        if (runner.waitUntilMs - nowMs() > clock::kResolutionMs) return false;
        runner.waitUntilMs = 0;
    }
    if (runner.clickLooksLeft > 0) {
        if (--runner.clickLooksLeft == 0) setChord(runner.clickChord, false);
        return true;
    }
    if (!runner.settled) {
        if (!keyQueueEmpty) return false;
        runner.settled = true;
        if (!atWait) return false;
    }
    return takeCommands();
}

}  // namespace

bool openScript(bool required, std::string& failure) {
    runner = Runner{};
    const char* name = process::getEnv("CELOVINE_SCRIPT");
    if (name == nullptr || *name == '\0') {
        runner.running = required;
        return true;
    }
    runner.named = true;
    if (std::string(name) == "-") {
        runner.fromStdin = true;
    } else if (!readFile(process::fromStartDirectory(name), failure)) {
        runner.commands.clear();
        return false;
    }
    runner.running = true;
    return true;
}

void closeScript() {
    runner = Runner{};
}

bool scriptRunning() {
    return runner.running;
}

// While the program ends with a status already fixed, the script gives no
// more input: its quit or its end could only ask for another status.
void onPoll(bool keyQueueEmpty) {
    if (runner.running && !process::exitBegun()) step(keyQueueEmpty, false);
}

unsigned onWait(bool keyQueueEmpty, unsigned timeoutMs) {
    if (!runner.running || process::exitBegun()) return timeoutMs;
    if (step(keyQueueEmpty, true)) return 0;
    if (runner.clickLooksLeft > 0) return 0;
    if (runner.waitUntilMs > 0) {
        const double left = runner.waitUntilMs - nowMs() - clock::kResolutionMs;
        if (left <= 0) return 0;
        return left < timeoutMs ? static_cast<unsigned>(std::ceil(left)) : timeoutMs;
    }
    return timeoutMs;
}

}  // namespace plat::script
