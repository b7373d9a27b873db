// Checked forms of the inverse trigonometric functions, the logarithms and the
// square root. An argument outside the function's domain goes to the math-error
// handler that the program installs; when the handler does not supply the
// result (or none is installed) the call returns a finite stand-in: the value
// at the nearest end of the domain, so no caller ever sees a NaN or an
// infinity. An arc cosine pushed to -1 or below by rounding gives pi, above 1
// gives 0. Nothing here prints.
#pragma once

enum class MathErrorKind { Domain, Singularity };

// The failing call: its kind, the function's name, its arguments and the
// result to return (filled by the handler when it supplies one).
struct MathErrorRecord {
    MathErrorKind kind = MathErrorKind::Domain;
    const char* name = "";
    double argument1 = 0.0;
    double argument2 = 0.0;
    double result = 0.0;
};

// Returns 1 when it supplied record.result, 0 to take the stand-in.
using MathErrorHandler = int (*)(MathErrorRecord& record);

// Installs the handler (nullptr: none, every error takes the stand-in) and
// returns the one it replaces.
MathErrorHandler setMathErrorHandler(MathErrorHandler handler);

double checkedAcos(double x);             // radians, 0..pi
double checkedAsin(double x);             // radians, -pi/2..pi/2
double checkedAtan2(double y, double x);  // radians, -pi..pi; 0 for two zeros
double checkedLog(double x);              // natural logarithm
double checkedLog10(double x);
double checkedSqrt(double x);
