// The keyboard queue: key codes pushed by the backends and read by the
// program, each read or test first letting the backend take its events.
#include "platform/keyboard.h"

#include <deque>

#include "platform/platform.h"

namespace plat::keys {

namespace {

// Longest single sleep while waiting for a key; the wait ends early when an
// input event arrives.
constexpr unsigned kKeyWaitSliceMs = 250;

std::deque<int> queue;

}  // namespace

bool keyWaiting() {
    plat::pollInput();
    return !queue.empty();
}

int readKey() {
    plat::pollInput();
    while (queue.empty()) {
        plat::waitForInput(kKeyWaitSliceMs);
        plat::pollInput();
    }
    int code = queue.front();
    queue.pop_front();
    return code;
}

bool keyQueued() {
    return !queue.empty();
}

void pushKey(int code) {
    queue.push_back(code & 0xFF);
}

void pushExtendedKey(int scanCode) {
    queue.push_back(0);
    queue.push_back(scanCode & 0xFF);
}

void clearKeys() {
    queue.clear();
}

}  // namespace plat::keys
