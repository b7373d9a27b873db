// The headless backend: nothing is shown and no device is opened; input comes
// from the script alone (the script runner in platform.cpp gives it), and the
// screen is saved when the script asks. The mouse is a three-button mouse so
// that scripts can click. Time is simulated (platform/clock.h): a wait moves
// the clock on at once, and each display pass moves it by one window frame.
#include "platform/audio.h"
#include "platform/backends/backend.h"
#include "platform/clock.h"
#include "platform/mouse_driver.h"

namespace plat::backend {

namespace {

constexpr int kMouseButtons = 3;
// A display pass lasts one frame of the paced window.
constexpr double kFrameMs = 1000.0 / 60.0;

bool startHeadless(std::string&) {
    mouse::setPresent(true, kMouseButtons);
    audio::setDeviceAvailable(false);
    return true;
}

void stopHeadless() {}
void pollHeadless() {}

// Nothing but the script can bring input, and it says how long it is quiet:
// that time passes at once.
void waitHeadless(unsigned timeoutMs) {
    plat::clock::advanceMs(timeoutMs);
}

void presentHeadless() {}
bool pacedHeadless() {
    return true;
}
void waitFrameHeadless() {
    plat::clock::advanceMs(kFrameMs);
}

constexpr Backend kHeadless = [] {
    Backend b;
    b.kind = BackendKind::Headless;
    b.simulatedTime = true;
    b.scriptRequired = true;
    b.start = startHeadless;
    b.stop = stopHeadless;
    b.poll = pollHeadless;
    b.wait = waitHeadless;
    b.present = presentHeadless;
    b.paced = pacedHeadless;
    b.waitFrame = waitFrameHeadless;
    // The script is the only user: a shell would wait on a terminal nobody types at.
    b.shellAllowed = false;
    return b;
}();

}  // namespace

const Backend& headless() {
    return kHeadless;
}

}  // namespace plat::backend
