// Checked forms of the inverse trigonometric functions, the logarithms and the
// square root. An argument outside the function's domain goes to
// onMathError, which supplies the result: an arc cosine pushed to -1 or below
// by rounding gives pi, above 1 gives 0 (both silently); any other domain
// error shows the fixed math-error message, waits for a key and returns a
// finite stand-in, so no caller ever sees a NaN or an infinity.
#pragma once

enum class MathErrorKind { Domain, Singularity };

// The failing call: its kind, the function's name, its arguments and the
// result to return (filled by onMathError).
struct MathErrorRecord {
    MathErrorKind kind = MathErrorKind::Domain;
    const char* name = "";
    double argument1 = 0.0;
    double argument2 = 0.0;
    double result = 0.0;
};

// Returns 1 when it supplied the result silently, 0 after the message.
int onMathError(MathErrorRecord& record);

double checkedAcos(double x);             // radians, 0..pi
double checkedAsin(double x);             // radians, -pi/2..pi/2
double checkedAtan2(double y, double x);  // radians, -pi..pi; 0 for two zeros
double checkedLog(double x);              // natural logarithm
double checkedLog10(double x);
double checkedSqrt(double x);
