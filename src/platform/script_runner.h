// Runs the input script (CELOVINE_SCRIPT) against the program: each command
// is taken when the program next looks for input, once it has taken the
// input of the command before.
//
// Pacing: after a command has put input in (a key, a click, motion), the
// next one waits until a poll has seen the key queue empty, and is taken at
// a later look for input; a wait for input (a key wait) takes it at once.
// So a keyboard flush drops no more than a fast typist's key, and every
// screen sees its keys one at a time as a user would give them.
#pragma once

#include <string>

namespace plat::script {

// Opens the script named by CELOVINE_SCRIPT (a file, or "-" for standard
// input). A file is read and checked whole at once. Without the setting,
// required says whether the run needs one (headless): the run then ends at
// its first look for input. False, after a message on standard error, when
// the script cannot be read or has a bad line.
bool openScript(bool required, std::string& failure);
void closeScript();
bool scriptRunning();

// At an input poll: keyQueueEmpty tells whether the program has taken every
// key code given so far.
void onPoll(bool keyQueueEmpty);
// At a wait for input of up to timeoutMs: takes the next command at once
// when it may. Returns how long the caller may sleep before the script has
// anything new (0 when it just gave input or has more to give).
unsigned onWait(bool keyQueueEmpty, unsigned timeoutMs);

}  // namespace plat::script
