// Pick mode's screen-to-sky inverses against the projections that draw, in
// every display mode, the four pick views and both models. The input is a
// line of numbers (missing ones are 0; an input with a value out of its
// range is passed over):
//
//   mode view model viewDirection zenithAngle latitude longitude
//   year month day hour minute second
//   mapRaHours mapRaMinutes mapDecDegrees mapDecMinutes mapWidthHours mapWidthMinutes
//   orbitScale x y first second
//
// mode indexes celovine-sky's table of modes, view is 0 horizon, 1 zenith,
// 2 sky map, 3 orbits from above, model 0 classic, 1 accurate; (first,
// second) is a place: right ascension and declination in the sky views,
// angle and distance in the orbit view.
//
// Two round trips must hold to a pixel. A pixel that the cursor reads as a
// place is where that place is drawn (pick mode draws its choice there), and
// a place drawn on the screen reads back, under the cursor at its pixel, as a
// place drawn at that pixel.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "astro/calendar.h"
#include "astro/sky_frame.h"
#include "core/geo_place.h"
#include "core/settings.h"
#include "core/sky_point.h"
#include "devices/graphics.h"
#include "platform/platform.h"
#include "shell/sky_map_window.h"
#include "sky/picking.h"
#include "sky/plot_symbol.h"
#include "sky/projections.h"
#include "sky/sky_style.h"
#include "sky_tool/tool_modes.h"

namespace {

constexpr int kModes = sizeof kToolModes / sizeof kToolModes[0];

// The mode of the table in force on the headless screen, started when it is
// not the one started last; false when it cannot start.
bool useMode(int index) {
    static int started = -1;
    if (index == started) return true;
    if (started >= 0) stopGraphics();
    started = -1;
    if (!plat::startPlatformForDrawing()) return false;
    registerGraphics({kToolModes[index].forced, static_cast<int16_t>(kToolModes[index].superVgaMode)});
    if (startGraphics() < 0) return false;
    started = index;
    return true;
}

// The input's numbers in their order; 0 past the last one given.
struct Numbers {
    std::vector<double> values;
    size_t next = 0;
    double take() { return next < values.size() ? values[next++] : 0.0; }
};

Numbers readNumbers(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Numbers n;
    const char* at = text.c_str();
    for (char* end = nullptr; n.values.size() < 32; at = end) {
        const double value = std::strtod(at, &end);
        if (end == at) break;
        n.values.push_back(value);
    }
    return n;
}

bool within(double value, double low, double high) {
    return value >= low && value <= high;  // false for NaN
}

// What one pick sees: the view and its frame at the moment.
struct PickScene {
    int view = HorizonView;
    EphemerisModel model = EphemerisModel::Classic;
    double viewDirectionDeg = 180;
    GeoPlace place;  // the observer's
    DayNumber dayNumber = 0;
    double greenwichHours = 0;
    SkyWindow window;
    int16_t orbitScale = 21;
    SkyStyle style;  // the zenith view angle
};

bool readMoment(Numbers& n, PickScene& s) {
    const double year = n.take(), month = n.take(), day = n.take();
    const double hour = n.take(), minute = n.take(), second = n.take();
    if (!within(year, kFirstCalendarYear, kLastCalendarYear) || !within(month, 1, 12)) return false;
    if (!within(day, 1, monthLength(int(month), int(year)))) return false;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return false;
    s.dayNumber = dayNumber(int(month), int(day), int(year), int(hour), int(minute), int(second));
    s.greenwichHours = decimalHours(int(hour), int(minute), int(second));
    return true;
}

// The sky map's window from the settings' centre and width, as the sky map
// makes it for the mode's pixel aspect.
bool readMapWindow(Numbers& n, PickScene& s) {
    const double raHours = n.take(), raMinutes = n.take(), decDegrees = n.take(), decMinutes = n.take();
    const double widthHours = n.take(), widthMinutes = n.take();
    if (!within(raHours, 0, 23) || !within(raMinutes, 0, 59) || !within(decDegrees, -90, 90) ||
        !within(decMinutes, 0, 59) || !within(widthHours, 0, 24) || !within(widthMinutes, 0, 59) ||
        widthHours + widthMinutes == 0)
        return false;
    Settings map;
    map.mapCentreRaHours = int16_t(raHours);
    map.mapCentreRaMinutes = int16_t(raMinutes);
    map.mapCentreDecSign = decDegrees < 0 ? '-' : '+';
    map.mapCentreDecDegrees = int16_t(std::fabs(decDegrees));
    map.mapCentreDecMinutes = int16_t(decMinutes);
    map.mapWidthHours = int16_t(widthHours);
    map.mapWidthMinutes = int16_t(widthMinutes);
    const MapEdges e = mapEdgesFromSettings(map, graphicsState().pixelAspect);
    s.window = SkyWindow{e.raLeft, e.raRight, e.decTop, e.decBottom};
    return true;
}

bool readScene(Numbers& n, PickScene& s) {
    const double mode = n.take(), view = n.take(), model = n.take();
    if (!within(mode, 0, kModes - 1) || !within(view, 0, 3) || !within(model, 0, 1)) return false;
    if (!useMode(int(mode))) return false;
    s.view = int(view);
    s.model = int(model) == 1 ? EphemerisModel::Accurate : EphemerisModel::Classic;
    s.viewDirectionDeg = n.take();
    s.style.zenithViewAngleDeg = n.take();
    s.place.latitudeDegrees = n.take();
    s.place.longitudeWestDegrees = n.take();
    if (!within(s.viewDirectionDeg, 0, 360) || !within(s.style.zenithViewAngleDeg, 0, 89) ||
        !(s.place.latitudeDegrees > -90 && s.place.latitudeDegrees < 90) ||
        !within(s.place.longitudeWestDegrees, -180, 180))
        return false;
    if (!readMoment(n, s) || !readMapWindow(n, s)) return false;
    const double scale = n.take();
    if (!within(scale, 1, 32767)) return false;
    s.orbitScale = int16_t(scale);
    return true;
}

// A place of the view: right ascension and declination, or in the orbit
// view the angle and distance.
struct ViewPlace {
    double first = 0, second = 0;
};

// The place under the cursor at (x, y), as pick mode reads it; false off the view.
bool placeAt(const PickScene& s, int16_t x, int16_t y, ViewPlace& p) {
    double alt = 0, az = 0;
    switch (s.view) {
        case HorizonView:
        case ZenithView: {
            if ((s.view == HorizonView ? unprojectHorizon(x, y, s.viewDirectionDeg, alt, az)
                                       : unprojectZenith(x, y, s.style.zenithViewAngleDeg, alt, az)) != 0)
                return false;
            const SkyPoint sky =
                horizontalToEquatorialBy(s.model, HorizonPoint{.altitudeDegrees = alt, .azimuthDegrees = az},
                                         s.place, s.dayNumber, s.greenwichHours);
            p = ViewPlace{sky.raHours, sky.decDegrees};
            return true;
        }
        case SkyMapView:
            return unprojectSkyMap(x, y, s.window, p.first, p.second) == 0;
        default:
            return unprojectOrbitTop(x, y, s.orbitScale, p.first, p.second) == 0;
    }
}

// Where the place is drawn, as pick mode draws its choice; (-1, -1) off the view.
ScreenPoint pixelOf(const PickScene& s, const ViewPlace& p) {
    const PlotSymbol computeOnly{.trails = 1};
    const SkyPoint sky{.raHours = p.first, .decDegrees = p.second};
    switch (s.view) {
        case HorizonView:
        case ZenithView: {
            const HorizonPoint h =
                equatorialToHorizontalBy(s.model, sky, s.place, s.dayNumber, s.greenwichHours);
            return s.view == HorizonView ? projectHorizon(s.style, h, s.viewDirectionDeg, computeOnly)
                                         : projectZenith(s.style, h, computeOnly);
        }
        case SkyMapView:
            return projectSkyMap(s.style, sky, s.window, computeOnly);
        default:
            return projectOrbitTop(s.style, p.first, p.second, s.orbitScale, computeOnly);
    }
}

// The places a view holds: right ascension 0..24 hours and declination
// -90..90 degrees, or an angle and a distance of at most a million AU.
bool validPlace(const PickScene& s, const ViewPlace& p) {
    if (s.view == OrbitTopView) return within(p.first, 0, 360) && within(p.second, 0, 1e6);
    return within(p.first, 0, 24) && within(p.second, -90, 90);
}

bool onScreen(ScreenPoint p) {
    return p.x >= 0 && p.y >= 0 && p.x <= graphicsState().maxX && p.y <= graphicsState().maxY;
}

bool withinAPixel(ScreenPoint a, int16_t x, int16_t y) {
    return std::abs(a.x - x) <= 1 && std::abs(a.y - y) <= 1;
}

// Whether the pixel lies within two pixels of the view's edge: a pixel
// near it reads nothing, or reads a place that is not drawn. There the
// pixel grid and the views' strict edges may leave a pixel unpickable; the
// searches' pick radius still finds what is drawn beside it.
bool nearTheEdge(const PickScene& s, int x, int y) {
    constexpr int kReach = 2;
    for (int dy = -kReach; dy <= kReach; ++dy)
        for (int dx = -kReach; dx <= kReach; ++dx) {
            ViewPlace p;
            if (!placeAt(s, int16_t(x + dx), int16_t(y + dy), p) || !onScreen(pixelOf(s, p))) return true;
        }
    return false;
}

// The cursor's pixel read as a place is drawn within a pixel of it.
bool pixelRoundTrip(const PickScene& s, int16_t x, int16_t y) {
    ViewPlace p;
    if (!placeAt(s, x, y, p)) return true;
    const ScreenPoint drawn = pixelOf(s, p);
    if (withinAPixel(drawn, x, y) || (!onScreen(drawn) && nearTheEdge(s, x, y))) return true;
    std::fprintf(stderr, "read there, drawn at %d %d\n", drawn.x, drawn.y);
    return false;
}

// A place drawn on the screen is read back at its pixel, and what is read
// there is drawn at that pixel.
bool placeRoundTrip(const PickScene& s, const ViewPlace& place) {
    const ScreenPoint drawn = pixelOf(s, place);
    if (!onScreen(drawn)) return true;
    ViewPlace read;
    const bool found = placeAt(s, drawn.x, drawn.y, read);
    if (found && withinAPixel(pixelOf(s, read), drawn.x, drawn.y)) return true;
    if (nearTheEdge(s, drawn.x, drawn.y)) return true;
    std::fprintf(stderr, "drawn at %d %d; %s\n", drawn.x, drawn.y,
                 found ? "read there" : "nothing read there");
    return false;
}

[[noreturn]] void fail(const char* what, double x, double y) {
    std::fprintf(stderr, "pick round trip failed: %s (pixel %g %g, screen %dx%d)\n", what, x, y,
                 graphicsState().maxX + 1, graphicsState().maxY + 1);
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1024) return 0;
    Numbers n = readNumbers(data, size);
    PickScene scene;
    if (!readScene(n, scene)) return 0;
    const double x = n.take(), y = n.take();
    if (within(x, 0, graphicsState().maxX) && within(y, 0, graphicsState().maxY) &&
        !pixelRoundTrip(scene, int16_t(x), int16_t(y)))
        fail("the cursor's pixel", x, y);
    const ViewPlace place{n.take(), n.take()};
    if (validPlace(scene, place) && !placeRoundTrip(scene, place)) fail("a drawn place", x, y);
    return 0;
}
