/*
 * Picks the ephemeris model from an environment variable by exact, case-sensitive comparison, and
 * supplies the title screen's extra line for that model.
 */
#include "shell/ephemeris_choice.h"

#include <cstdio>
#include <cstring>

#include "platform/printable_text.h"
#include "platform/process.h"

namespace {

constexpr size_t kShownModelBytes = 40;

}  // namespace

EphemerisModel chooseEphemeris(EphemerisModel unset) {
    const char* value = plat::process::getEnv("CELOVINE_EPHEMERIS");
    if (value == nullptr || *value == '\0') return unset;
    if (std::strcmp(value, "classic") == 0) return EphemerisModel::Classic;
    if (std::strcmp(value, "accurate") == 0) return EphemerisModel::Accurate;
    // The value is shown escaped and cut: it may hold anything.
    std::fprintf(stderr, "CELOVINE_EPHEMERIS=%s: unknown model (use classic or accurate)\n",
                 plat::printableText(value, kShownModelBytes).c_str());
    // No value is returned after this call, so the function relies on exitProcess not coming back.
    plat::process::exitProcess(1);
}

const char* ephemerisStatusLine(EphemerisModel model) {
    return model == EphemerisModel::Accurate ? "Accurate Ephemeris (ERFA, libnova)" : nullptr;
}
