/*
 * Turns an environment variable into the ephemeris model and supplies the title screen's line for
 * it.
 */
#include "shell/ephemeris_choice.h"

#include <cstdio>
#include <cstring>

#include "platform/process.h"

EphemerisModel chooseEphemeris() {
    const char* value = plat::process::getEnv("CELOVINE_EPHEMERIS");
    if (value == nullptr || *value == '\0' || std::strcmp(value, "classic") == 0)
        return EphemerisModel::Classic;
    if (std::strcmp(value, "accurate") == 0) return EphemerisModel::Accurate;
    // The precision in %.40s prints at most 40 characters, so an overlong value cannot swamp the
    // line.
    std::fprintf(stderr, "CELOVINE_EPHEMERIS=%.40s: unknown model (use classic or accurate)\n", value);
    plat::process::exitProcess(1);
}

const char* ephemerisStatusLine(EphemerisModel model) {
    return model == EphemerisModel::Accurate ? "Accurate Ephemeris (ERFA, libnova)" : nullptr;
}
