// The program's entry: the platform first, then start-up and the main loop,
// which ends the program itself.
#include "platform/backends/window_offer.h"
#include "platform/platform.h"
#include "shell/command_line.h"
#include "shell/session.h"
#include "shell/startup.h"

int main(int argumentCount, char** arguments) {
    if (writeUsageWithoutDisplay(argumentCount, arguments)) return 0;
    plat::backend::offerWindowBackend();
    if (!plat::startPlatform()) return 1;
    Session session;
    startProgram(session, argumentCount, arguments);
    runMainLoop(session);
}
