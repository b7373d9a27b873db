// Conversions between the settings' sky-map centre and width and the map's
// window edges.
#include "shell/sky_map_window.h"

#include <cmath>
#include <cstdint>

#include "core/settings.h"

namespace {

// Integer part and minutes of a non-negative value, within 16 bits.
void splitMinutes(double value, int16_t& whole, int16_t& minutes) {
    if (!(value >= 0.0)) value = 0.0;
    if (value > 32767.0) value = 32767.0;
    const double integer = std::trunc(value);
    whole = static_cast<int16_t>(integer);
    minutes = static_cast<int16_t>(std::trunc((value - integer) * 60.0));
}

}  // namespace

MapEdges mapEdgesFromSettings(double pixelAspect) {
    const Settings& s = settings;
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

void storeMapEdges(const MapEdges& edges) {
    Settings& s = settings;
    const bool plain = edges.raLeft > edges.raRight;
    double centre = reduceRange(
        plain ? (edges.raLeft + edges.raRight) / 2.0 : (edges.raLeft + 24.0 + edges.raRight) / 2.0, 24.0);
    // A centre on 0 h comes out as 24 h, which is stored as the 0 h it is.
    if (centre >= 24.0) centre = 0.0;
    double declination = (edges.decTop + edges.decBottom) / 2.0;
    if (!std::isfinite(declination)) declination = 0.0;
    const double width =
        reduceRange(plain ? edges.raLeft - edges.raRight : edges.raLeft + 24.0 - edges.raRight, 24.0);
    splitMinutes(centre, s.mapCentreRaHours, s.mapCentreRaMinutes);
    s.mapCentreDecSign = declination < 0.0 ? '-' : '+';
    splitMinutes(std::fabs(declination), s.mapCentreDecDegrees, s.mapCentreDecMinutes);
    splitMinutes(width, s.mapWidthHours, s.mapWidthMinutes);
}
