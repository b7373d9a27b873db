// Stand-ins for the input poll and the event trace, used only while the
// sources that provide them are absent from the tree: a poll that takes no
// events, a wait that sleeps, and a trace that records nothing.
#include <chrono>
#include <thread>

#include "platform/platform.h"
#include "platform/trace.h"

#if !__has_include("platform/platform.cpp")
namespace plat {
void pollInput() {}
void waitForInput(unsigned timeoutMs) {
    std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
}
}  // namespace plat
#endif

#if !__has_include("platform/trace.cpp")
namespace plat::trace {
bool enabled() {
    return false;
}
void event(const char*, ...) {}
}  // namespace plat::trace
#endif
