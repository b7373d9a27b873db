// The terminal display of a build without terminal control (the web build):
// there is none, and CELOVINE_DISPLAY=terminal is refused with its message.
#include "platform/backends/backend.h"

namespace plat::backend {

const Backend* terminal() {
    return nullptr;
}

}  // namespace plat::backend
