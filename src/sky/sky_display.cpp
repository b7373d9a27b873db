// The sky display loop (first form: the frame is not drawn yet; Escape leaves).
#include "sky/sky_display.h"

#include "devices/graphics.h"
#include "platform/keyboard.h"
#include "platform/platform.h"

int16_t runSkyDisplay(SkyDisplayRequest&) {
    clearGraphics();
    for (;;) {
        plat::waitForFrame();
        if (plat::keys::keyWaiting() && plat::keys::readKey() == plat::keys::kEscape) break;
        plat::waitForInput(100);
    }
    clearGraphics();
    return 0;
}
