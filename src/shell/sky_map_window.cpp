// Conversions between the settings' sky-map centre and width and the map's
// window edges.
#include "shell/sky_map_window.h"

#include <cmath>
#include <cstdint>

#include "core/settings.h"

namespace {

constexpr long kMinutesPerUnit = 60;

// A non-negative value rounded to the nearest minute (of time or of arc),
// within 16 bits. Rounding, not truncation: the edges made from the settings
// carry a tiny floating-point error, which truncation would turn into a lost
// minute on every visit to the map.
long nearestMinutes(double value) {
    if (!(value >= 0.0)) value = 0.0;
    if (value > 32767.0) value = 32767.0;
    return std::lround(value * kMinutesPerUnit);
}

void splitMinutes(long totalMinutes, int16_t& whole, int16_t& minutes) {
    whole = static_cast<int16_t>(totalMinutes / kMinutesPerUnit);
    minutes = static_cast<int16_t>(totalMinutes % kMinutesPerUnit);
}

}  // namespace

MapEdges mapEdgesFromSettings(const Settings& s, double pixelAspect) {
    const double centre = s.mapCentreRaHours + s.mapCentreRaMinutes / 60.0;
    double declination = s.mapCentreDecDegrees + s.mapCentreDecMinutes / 60.0;
    if (s.mapCentreDecSign == '-') declination = -declination;
    const double width = s.mapWidthHours + s.mapWidthMinutes / 60.0;
    const double halfHeight = (15.0 * width / (pixelAspect > 0.0 ? pixelAspect : 1.0)) / 2.0;
    MapEdges edges;
    edges.raLeft = reduceRange(centre + width / 2.0, 24.0);
    edges.raRight = reduceRange(centre - width / 2.0 + 24.0, 24.0);
    edges.decTop = declination + halfHeight;
    edges.decBottom = declination - halfHeight;
    return edges;
}

void storeMapEdges(Settings& s, const MapEdges& edges) {
    const bool plain = edges.raLeft > edges.raRight;
    double centre = reduceRange(
        plain ? (edges.raLeft + edges.raRight) / 2.0 : (edges.raLeft + 24.0 + edges.raRight) / 2.0, 24.0);
    double declination = (edges.decTop + edges.decBottom) / 2.0;
    if (!std::isfinite(declination)) declination = 0.0;
    const double width =
        reduceRange(plain ? edges.raLeft - edges.raRight : edges.raLeft + 24.0 - edges.raRight, 24.0);
    // A centre on (or rounded up to) 24 h is stored as the 0 h it is.
    const long centreMinutes = nearestMinutes(centre) % (24 * kMinutesPerUnit);
    splitMinutes(centreMinutes, s.mapCentreRaHours, s.mapCentreRaMinutes);
    // A declination that rounds to 0 is north, not "-0 00".
    const long declinationMinutes = nearestMinutes(std::fabs(declination));
    s.mapCentreDecSign = declination < 0.0 && declinationMinutes > 0 ? '-' : '+';
    splitMinutes(declinationMinutes, s.mapCentreDecDegrees, s.mapCentreDecMinutes);
    splitMinutes(nearestMinutes(width), s.mapWidthHours, s.mapWidthMinutes);
}
