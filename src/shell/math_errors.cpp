// The math-error wrappers and their handler.
#include "shell/math_errors.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string_view>

#include "devices/console.h"
#include "devices/text_output.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace {

// Stand-ins after a reported error: the value at the nearest end of the
// domain, so that callers go on with a finite number.
double fallbackResult(const MathErrorRecord& record) {
    const std::string_view name = record.name;
    const double x = record.argument1;
    if (std::isnan(x)) return 0.0;
    if (name == "asin") return x > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    if (name == "acos") return x > 0 ? 0.0 : std::numbers::pi;
    if (name == "log") return std::log(DBL_MIN);
    if (name == "log10") return std::log10(DBL_MIN);
    return 0.0;  // sqrt, atan2
}

double failed(MathErrorKind kind, const char* name, double x, double y = 0.0) {
    MathErrorRecord record;
    record.kind = kind;
    record.name = name;
    record.argument1 = x;
    record.argument2 = y;
    if (onMathError(record) == 0) {
        // The library's own report, on the error stream only.
        std::fprintf(stderr, "%s: %s error\n", name, kind == MathErrorKind::Domain ? "DOMAIN" : "SING");
        record.result = fallbackResult(record);
    }
    return record.result;
}

}  // namespace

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
    return 0;
}

double checkedAcos(double x) {
    if (!(x >= -1.0 && x <= 1.0)) return failed(MathErrorKind::Domain, "acos", x);
    return std::acos(x);
}

double checkedAsin(double x) {
    if (!(x >= -1.0 && x <= 1.0)) return failed(MathErrorKind::Domain, "asin", x);
    return std::asin(x);
}

double checkedAtan2(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return failed(MathErrorKind::Domain, "atan2", y, x);
    return std::atan2(y, x);
}

double checkedLog(double x) {
    if (std::isnan(x) || x < 0.0) return failed(MathErrorKind::Domain, "log", x);
    if (x == 0.0) return failed(MathErrorKind::Singularity, "log", x);
    if (std::isinf(x)) return DBL_MAX;
    return std::log(x);
}

double checkedLog10(double x) {
    if (std::isnan(x) || x < 0.0) return failed(MathErrorKind::Domain, "log10", x);
    if (x == 0.0) return failed(MathErrorKind::Singularity, "log10", x);
    if (std::isinf(x)) return DBL_MAX;
    return std::log10(x);
}

double checkedSqrt(double x) {
    if (std::isnan(x) || x < 0.0) return failed(MathErrorKind::Domain, "sqrt", x);
    if (std::isinf(x)) return DBL_MAX;
    return std::sqrt(x);
}
