// The program's math-error handler, installed at start-up for the checked
// math functions: an arc cosine pushed past -1 or 1 by rounding takes the end
// angle silently; any other domain error shows the fixed math-error message,
// waits for a key, and leaves the finite stand-in as the result.
#pragma once

#include "astro/checked_math.h"

// Returns 1 when it supplied the result silently, 0 after the message.
int onMathError(MathErrorRecord& record);

// Makes onMathError the handler of the checked math functions.
void installMathErrorHandler();
