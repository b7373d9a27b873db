// SDL2's functions, taken from its shared library the first time the window
// is asked for: a program that runs headless or in the terminal never loads
// SDL, nor the video, sound and font libraries it brings. The program names
// SDL's types and constants from its header but links none of its code.
#pragma once

#include <SDL.h>

#include <string>

namespace plat::sdl {

// Every SDL function the window backend calls.
// clang-format off
#define CELOVINE_SDL_FUNCTIONS(X) \
    X(CloseAudioDevice) \
    X(CreateRenderer) \
    X(CreateTexture) \
    X(CreateThread) \
    X(CreateWindow) \
    X(DestroyRenderer) \
    X(DestroyTexture) \
    X(DestroyWindow) \
    X(DetachThread) \
    X(GetCurrentVideoDriver) \
    X(GetDisplayUsableBounds) \
    X(GetError) \
    X(GetKeyFromName) \
    X(GetRendererOutputSize) \
    X(GetWindowSize) \
    X(InitSubSystem) \
    X(OpenAudioDevice) \
    X(PauseAudioDevice) \
    X(PollEvent) \
    X(Quit) \
    X(QuitSubSystem) \
    X(RenderClear) \
    X(RenderCopy) \
    X(RenderPresent) \
    X(RenderReadPixels) \
    X(RenderSetLogicalSize) \
    X(RenderSetViewport) \
    X(RenderWindowToLogical) \
    X(SetHint) \
    X(SetRenderDrawColor) \
    X(SetWindowFullscreen) \
    X(SetWindowSize) \
    X(ShowCursor) \
    X(StartTextInput) \
    X(UpdateTexture) \
    X(WaitThread) \
    X(WaitEventTimeout)
// clang-format on

struct SdlLibrary {
#define CELOVINE_SDL_POINTER(name) decltype(&::SDL_##name) name = nullptr;
    CELOVINE_SDL_FUNCTIONS(CELOVINE_SDL_POINTER)
#undef CELOVINE_SDL_POINTER
};

// Loads the library and takes its functions, once; false with the reason
// when it is not there or lacks one of them (every later call answers the same).
bool loadSdl(std::string& failure);
// The functions; only after loadSdl has returned true.
const SdlLibrary& sdlLibrary();

}  // namespace plat::sdl
