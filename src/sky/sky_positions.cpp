// The solar-system positions and the clock step for the sky display.
#include "sky/sky_positions.h"

bool bodyEcliptic(int, DayNumber, double& lambdaDeg, double& betaDeg, double& symbolValue) {
    // The solar-system bodies are drawn once their positions are available.
    lambdaDeg = betaDeg = symbolValue = 0;
    return false;
}

void stepSkyClock(DateTime&, int16_t, int16_t) {}
