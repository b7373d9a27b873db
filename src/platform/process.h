// Process services: environment, current directory, an interactive command
// shell, the break hook and the end of the process.
#pragma once

#include <string>

namespace plat::process {

const char* getEnv(const char* name);  // nullptr when unset
bool setEnv(const char* name, const char* value);
// The environment as "NAME=value" entries, in order, null-terminated.
char** environment();
std::string currentDirectory();
bool changeDirectory(const char* path, std::string& errorText);
// The current directory when the process started. Files named by the user's
// settings and scripts (trace, snaps, dumps) are relative to it, even after
// the program has changed into its data directory.
const std::string& startDirectory();
// path itself when absolute or empty, else startDirectory()/path.
std::string fromStartDirectory(const std::string& path);

// Whether standard output is a terminal (not a pipe or a file).
bool standardOutputIsTerminal();

// The text of SHELL when it names no program that can be run (neither a
// path to one nor a name found on PATH); "" when it does, or is unset.
std::string missingShellProgram();
// Runs the user's shell ($SHELL, else /bin/sh) on the controlling terminal.
// Returns false (running nothing) when there is no terminal to run it on.
bool runInteractiveShell();

// The break hook runs from the next input poll after SIGINT or Ctrl+Break;
// a signal handler only sets a flag. A break that arrives while the hook is
// running is counted and seen by the hook's own polls. Without a hook, a
// break ends the process (status 130) so that Ctrl-C always works.
using BreakHook = void (*)();
void setBreakHook(BreakHook hook);
void requestBreak();  // for backends and signal handlers
bool breakPending();
void pollBreak();           // runs the hook when a break is pending (called by input polls)
void forgetBreaks();        // drops the pending breaks unrun (a fresh run of the program)
void installBreakSignal();  // SIGINT requests a break (called by startPlatform)

// Ends the process: shuts the platform down (window closed, terminal
// restored) and exits with the low eight bits of status.
[[noreturn]] void exitProcess(int status);
// True once exitProcess shuts the platform down for the process's end: what
// the end itself gives back (a sound device, threads) need not be waited for.
bool processEnding();
// Fixes the status of an end that has begun but still has work to do (the
// failure cue of a fatal end). From then on no script input is given, a
// break ends the process at once, and every exitProcess (a script's quit,
// a used-up script, a closed window, the break) ends with this status
// instead of its own.
void beginExit(int status);
bool exitBegun();
// For tests and fuzzing: a hook that exitProcess calls first with the status,
// before anything is shut down; a hook that does not return (it throws or
// jumps back to its caller) keeps the process running. nullptr: none.
using ExitHook = void (*)(int status);
void setExitHookForTest(ExitHook hook);

}  // namespace plat::process
