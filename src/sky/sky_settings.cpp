/*
 * Keeps a switchable pointer to the settings, without copying them.
 */
#include "sky/sky_settings.h"

namespace {

Settings defaultSettings;
Settings* current = &defaultSettings;

}  // namespace

Settings& skySettings() {
    return *current;
}

void useSkySettings(Settings& s) {
    current = &s;
}
