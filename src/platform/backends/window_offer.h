// The window backend's registration. A program that wants a window calls
// offerWindowBackend before startPlatform; in a build without SDL2 it offers
// nothing, and CELOVINE_DISPLAY=sdl is then refused with its message.
#pragma once

namespace plat::backend {

void offerWindowBackend();

}  // namespace plat::backend
