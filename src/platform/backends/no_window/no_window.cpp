// The window registration of a build without SDL2: there is no window to offer.
#include "platform/backends/window_offer.h"

namespace plat::backend {

void offerWindowBackend() {}

}  // namespace plat::backend
