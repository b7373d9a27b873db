// Loading SDL2 at run time with the dynamic loader.
#include "platform/backends/sdl/sdl_library.h"

#include <dlfcn.h>

namespace plat::sdl {

namespace {

// The library's run-time name (its soname), as the system installs it.
constexpr const char* kLibraryName = "libSDL2-2.0.so.0";

SdlLibrary library;

// Takes every function from the opened library; the first one missing is
// named in failure.
bool takeFunctions(void* handle, std::string& failure) {
#define CELOVINE_SDL_TAKE(name)                                                           \
    library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, "SDL_" #name)); \
    if (library.name == nullptr) {                                                        \
        failure = std::string(kLibraryName) + " has no SDL_" #name;                       \
        return false;                                                                     \
    }
    CELOVINE_SDL_FUNCTIONS(CELOVINE_SDL_TAKE)
#undef CELOVINE_SDL_TAKE
    return true;
}

struct LoadResult {
    bool loaded = false;
    std::string failure;
};

LoadResult load() {
    LoadResult result;
    void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        result.failure = std::string("cannot load ") + kLibraryName + (why ? std::string(": ") + why : "");
        return result;
    }
    result.loaded = takeFunctions(handle, result.failure);
    if (!result.loaded) dlclose(handle);
    return result;
}

}  // namespace

bool loadSdl(std::string& failure) {
    static const LoadResult result = load();
    if (!result.loaded) failure = result.failure;
    return result.loaded;
}

const SdlLibrary& sdlLibrary() {
    return library;
}

}  // namespace plat::sdl
