// The loader's screen, sound and exit calls. Drawing waits on the graphics
// layer: until it is wired the progress lines are not drawn.
#include "catalogue/loader_screen.h"

#include <cstdlib>

LoaderLayout loaderLayout() {
    return LoaderLayout{};
}

void showLoaderText(const char*, int, bool, int) {}

void loaderFailureCue(int) {}

void loaderPause(unsigned) {}

void leaveLoaderGraphics() {}

void showStandBy() {}

void endLoaderProgram(int status) {
    std::exit(status & 0xff);
}

void endLoaderProgramQuietly(int status) {
    std::exit(status & 0xff);
}
