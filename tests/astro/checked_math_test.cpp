// The checked math functions on their own: the handler sees each domain error
// once with its arguments, and the result is the handler's or the stand-in.
#include "astro/checked_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

// Holds what the last error passed on. Setting it back to Seen{} returns the count to 0, so a case
// can't pass on leftovers from the one before.
struct Seen {
    int calls = 0;
    std::string name;
    double argument = 0.0;
    MathErrorKind kind = MathErrorKind::Domain;
};
Seen seen;

int recordingHandler(MathErrorRecord& record) {
    ++seen.calls;
    seen.name = record.name;
    seen.argument = record.argument1;
    seen.kind = record.kind;
    return 0;
}

int supplyingHandler(MathErrorRecord& record) {
    record.result = 42.0;
    return 1;
}

// Installs a handler for one test and puts the program's back afterwards.
class CheckedMathTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The setter returns the handler it replaces. Keeping that one lets TearDown restore it
        // even after a test has installed others.
        previous = setMathErrorHandler(recordingHandler);
        seen = Seen{};
    }
    void TearDown() override { setMathErrorHandler(previous); }
    MathErrorHandler previous = nullptr;
};

TEST_F(CheckedMathTest, DomainErrorsReachTheHandlerAndTakeTheStandIn) {
    struct Case {
        const char* label;
        double (*function)(double);
        double argument;
        const char* name;
        MathErrorKind kind;
        double result;
    };
    // Both logarithms fall back on the logarithm of the smallest normal double, so log gives about
    // -708.4 and log10 about -307.7 rather than minus infinity. Zero is reported as a singularity,
    // a negative argument as a domain error.
    const Case cases[] = {
        {"asin above 1", checkedAsin, 1.5, "asin", MathErrorKind::Domain, std::numbers::pi / 2},
        {"acos below -1", checkedAcos, -1.5, "acos", MathErrorKind::Domain, std::numbers::pi},
        {"log of zero", checkedLog, 0.0, "log", MathErrorKind::Singularity,
         std::log(2.2250738585072014e-308)},
        {"log10 of a negative", checkedLog10, -3.0, "log10", MathErrorKind::Domain,
         std::log10(2.2250738585072014e-308)},
        {"square root of a negative", checkedSqrt, -4.0, "sqrt", MathErrorKind::Domain, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        seen = Seen{};
        EXPECT_DOUBLE_EQ(c.function(c.argument), c.result);
        EXPECT_EQ(seen.calls, 1);
        EXPECT_EQ(seen.name, c.name);
        EXPECT_EQ(seen.argument, c.argument);
        EXPECT_EQ(seen.kind, c.kind);
    }
}

TEST_F(CheckedMathTest, ArgumentsInTheDomainNeverReachTheHandler) {
    EXPECT_NEAR(checkedAcos(0.5), std::numbers::pi / 3, 1e-15);
    EXPECT_NEAR(checkedAtan2(0.0, 0.0), 0.0, 0.0);
    EXPECT_EQ(checkedSqrt(16.0), 4.0);
    EXPECT_EQ(seen.calls, 0);
}

TEST_F(CheckedMathTest, AHandlerMaySupplyTheResultAndNoHandlerGivesTheStandIn) {
    setMathErrorHandler(supplyingHandler);
    EXPECT_EQ(checkedAsin(2.0), 42.0);
    setMathErrorHandler(nullptr);
    EXPECT_EQ(checkedAsin(2.0), std::numbers::pi / 2);
    // A NaN argument must also come out as a finite number, here with no handler installed.
    EXPECT_TRUE(std::isfinite(checkedLog(std::nan(""))));
}

}  // namespace
