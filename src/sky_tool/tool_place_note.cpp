// The place and moment of the settings as one line on standard error.
#include "sky_tool/tool_place_note.h"

#include <cmath>
#include <cstdio>

void tellPlaceAndMoment(const Settings& s) {
    const DateTime& m = s.moment;
    const int zoneEast = -s.timeZone;
    std::fprintf(stderr,
                 "celovine-sky: place %.3f%c %.3f%c (longitudes east are positive, west take W or a minus), "
                 "zone %+d h from Greenwich; moment %04d-%02d-%02d %02d:%02d:%02d Greenwich time\n",
                 std::fabs(s.latitude), s.latitude < 0 ? 'S' : 'N', std::fabs(s.longitude),
                 s.longitude > 0 ? 'W' : 'E', zoneEast, m.year, m.month, m.day, m.hour, m.minute, m.second);
}
