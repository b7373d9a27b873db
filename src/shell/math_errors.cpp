// The math-error handler: the silent arc-cosine ends, else the message and
// the key wait.
#include "shell/math_errors.h"

#include <cstdio>
#include <numbers>
#include <string_view>

#include "devices/console.h"
#include "devices/text_output.h"
#include "platform/keyboard.h"

int onMathError(MathErrorRecord& record) {
    const std::string_view name = record.name;
    if (name == "acos" && record.argument1 <= -1.0) {
        record.result = std::numbers::pi;
        return 1;
    }
    if (name == "acos" && record.argument1 > 1.0) {
        record.result = 0.0;
        return 1;
    }
    moveTextCursor(1, 10);
    writeStandardOutput("\n CELOVINE has encountered an internal Math error.\n");
    writeStandardOutput(" If problem is reproducable, please send me the details.\n");
    writeStandardOutput("\n\nPress a key\n");
    // Escape closes the message and still reaches the screen behind it, so
    // that a display whose every pass fails can always be left.
    if (waitKeyOrButton() == plat::keys::kEscape) plat::keys::pushKey(plat::keys::kEscape);
    setTextCursor(1);
    // The run-time library's own report, on the error stream only.
    std::fprintf(stderr, "%s: %s error\n", record.name,
                 record.kind == MathErrorKind::Domain ? "DOMAIN" : "SING");
    return 0;
}

void installMathErrorHandler() {
    setMathErrorHandler(onMathError);
}
