// The program built for node (celovine-node) runs headless and offers no
// window. Its runtime starts it with a umask of 0777, under which every file
// the program makes would have no permissions at all; it starts from the
// usual 022 instead.
#include <sys/stat.h>

#include "platform/backends/window_offer.h"

namespace plat::backend {

void offerWindowBackend() {
    constexpr mode_t kFileMask = 022;
    ::umask(kFileMask);
}

}  // namespace plat::backend
