// The solar-system positions and the clock step for the sky display.
#include "sky/sky_positions.h"

#include "astro/clock_stepping.h"
#include "astro/solar_system.h"
#include "core/body_id.h"
#include "platform/text_screen.h"

bool bodyEcliptic(int index, DayNumber d, double& lambdaDeg, double& betaDeg, double& symbolValue) {
    // Zeroed before the index test, so a refused index still hands back zeros. The Sun depends on
    // it too: sunPosition is given no symbolValue, so its 0 stays.
    lambdaDeg = betaDeg = symbolValue = 0;
    if (index < 0 || index >= kBodyCount || index == Earth) return false;
    if (index == Sun) {
        sunPosition(d, lambdaDeg, betaDeg);
    } else if (index == Moon) {
        moonPosition(d, lambdaDeg, betaDeg, symbolValue);
    } else {
        // planetPosition also delivers a height, which the caller is not given, so it ends here.
        double heightAu = 0;
        planetPosition(d, index, lambdaDeg, betaDeg, symbolValue, heightAu);
    }
    return true;
}

void stepSkyClock(DateTime& moment, int16_t updateMode, int16_t updateRate) {
    if (!stepClock(moment, updateMode, updateRate))
        plat::text::printFormatted("INTERNAL ERROR - UPDATE MODE IS ILLEGAL <%d>\n", updateMode);
}
