// The checked math functions and the hook to the program's handler.
#include "astro/checked_math.h"

#include <cfloat>
#include <cmath>
#include <numbers>
#include <string_view>

namespace {

MathErrorHandler installedHandler = nullptr;

// Stand-ins after a reported error: the value at the nearest end of the
// domain, so that callers go on with a finite number.
double fallbackResult(const MathErrorRecord& record) {
    const std::string_view name = record.name;
    const double x = record.argument1;
    // NaN is tested first because every ordered comparison with it is false: asin would otherwise
    // fall through to -pi/2 and acos to pi.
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
    if (installedHandler == nullptr || installedHandler(record) == 0) record.result = fallbackResult(record);
    return record.result;
}

}  // namespace

MathErrorHandler setMathErrorHandler(MathErrorHandler handler) {
    const MathErrorHandler previous = installedHandler;
    installedHandler = handler;
    return previous;
}

double checkedAcos(double x) {
    // The range test is negated so that NaN, which fails both comparisons, also takes the error
    // path. An x of 1.0000000001 gives 0 when no handler supplies a result.
    if (!(x >= -1.0 && x <= 1.0)) return failed(MathErrorKind::Domain, "acos", x);
    return std::acos(x);
}

double checkedAsin(double x) {
    if (!(x >= -1.0 && x <= 1.0)) return failed(MathErrorKind::Domain, "asin", x);
    return std::asin(x);
}

double checkedAtan2(double y, double x) {
    // The record keeps the call's order: y is argument1, x is argument2.
    if (std::isnan(x) || std::isnan(y)) return failed(MathErrorKind::Domain, "atan2", y, x);
    return std::atan2(y, x);
}

double checkedLog(double x) {
    if (std::isnan(x) || x < 0.0) return failed(MathErrorKind::Domain, "log", x);
    if (x == 0.0) return failed(MathErrorKind::Singularity, "log", x);
    // Positive infinity is not reported: the largest finite double comes back without a call to
    // the handler.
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
