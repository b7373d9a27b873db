// The tests set the program's settings record and expect the sky views to
// draw with it, as the program makes them do at start-up.
#include "shell/settings_instance.h"
#include "sky/sky_settings.h"

namespace {

const bool skyUsesTheSettings = [] {
    useSkySettings(settings);
    return true;
}();

}  // namespace
