// The chart style's requests from the run's settings and options, and the
// file of the drawing.
#include "sky_tool/chart_style.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/calendar.h"
#include "astro/civil_instant.h"
#include "astro/civil_zone.h"
#include "astro/gregorian_days.h"
#include "displays/jupiter_moons.h"
#include "displays/orbits.h"
#include "displays/size_objects.h"
#include "shell/display_requests.h"
#include "sky/frames.h"
#include "sky_tool/chart_cairo.h"
#include "sky_tool/chart_centre.h"
#include "sky_tool/chart_sky.h"
#include "sky_tool/chart_solar.h"
#include "sky_tool/chart_svg.h"
#include "sky_tool/tool_settings.h"

namespace {

// Turns the run's options and settings into a chart request, has the chart built and returns the
// bytes in the chosen format. styledChart splits on the product: the horizon, zenith and map views
// go through skyRequest and the rest through solarRequest, and both paths meet again in written.
// Order matters in skyRequest: the page is made first, the title block is fitted to it, and only
// then is a finder window shaped to the plot that remains. A failed request gives an empty string,
// with the reason left in error.
constexpr double kHorizonLimitMag = 5.0;
constexpr double kMapLimitMag = 5.5;
constexpr double kFinderLimitMag = 6.5;  // the catalogue's faintest stars
constexpr double kFinderFieldDeg = 20;   // narrower fields show every star
constexpr double kDefaultFinderFieldDeg = 10;

int16_t skyView(ToolProduct product) {
    if (product == ToolProduct::Zenith) return ZenithView;
    if (product == ToolProduct::Map) return SkyMapView;
    return HorizonView;
}

std::string dateTimeText(int year, int month, int day, int hour, int minute) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", year, month, day, hour, minute);
    return text;
}

// "UTC", "UTC+1", "UTC-3:30" for an offset east of Greenwich in minutes.
std::string offsetText(long minutesEast) {
    if (minutesEast == 0) return "UTC";
    char text[32];
    // The sign is written as a character and the digits come from the absolute value, so -210
    // gives UTC-3:30 with no second minus on the minutes, and -30 gives UTC-0:30, whose sign a
    // plain division would lose.
    const long size = std::labs(minutesEast);
    if (size % 60 == 0)
        std::snprintf(text, sizeof text, "UTC%c%ld", minutesEast < 0 ? '-' : '+', size / 60);
    else
        std::snprintf(text, sizeof text, "UTC%c%ld:%02ld", minutesEast < 0 ? '-' : '+', size / 60, size % 60);
    return text;
}

// A moment in UTC for a place given without its zone (no --zone, --tz or
// --settings): the default place's zone would give a wrong local time, so
// the title gives UTC alone.
bool localTimeUnknown(const ToolOptions& o) {
    // Either coordinate alone counts as a place given. If a zone comes from any of the three
    // sources, the local time is shown as usual.
    return o.utcMoment && !o.zoneMinutesWest && !o.zoneName && o.settingsPath.empty() &&
           (o.latitudeDeg || o.longitudeWestDeg);
}

// The moment's line: local time in the program's zone with its offset
// (and the zone's name and abbreviation), then UTC.
std::string momentLine(const ToolOptions& o) {
    const Settings& s = o.settings;
    const DateTime& m = s.moment;
    const std::string utc = dateTimeText(m.year, m.month, m.day, m.hour, m.minute) + " UTC";
    if (localTimeUnknown(o)) return utc + " (no time zone given: --tz or --zone adds the local time)";
    // The zone is asked for its state at the chart's moment, because offset and abbreviation can
    // change within a year. An offset of 3600 seconds becomes 60 minutes and prints as UTC+1.
    const ZoneState zone = zoneStateAt(programZoneSpec(s.timeZone), civilSeconds(m));
    const DateTime local = localDateTime(m, s.timeZone);
    std::string text = dateTimeText(local.year, local.month, local.day, local.hour, local.minute) +
                       " local time (" + offsetText(zone.offsetSeconds / 60);
    if (o.zoneName) text += ", " + *o.zoneName;
    if (!zone.abbreviation.empty()) text += ", " + zone.abbreviation;
    return text + ")  ·  " + utc;
}

std::string windowHeading(const SkyWindow& w) {
    char text[96];
    std::snprintf(text, sizeof text, "Sky map, RA %.1fh to %.1fh, Dec %+.0f° to %+.0f°", w.raRight, w.raLeft,
                  w.decBottom, w.decTop);
    return text;
}

// Runs twice for each sky chart: first with no centre name, just to count the lines for fitTitle,
// then again for the real text. The number of lines must therefore not depend on the window, the
// star limit or the centre's name, which are set between the two calls.
TitleText titleText(const ToolOptions& o, const SkyChartRequest& r, const std::string& centreName) {
    TitleText t;
    const Settings& s = o.settings;
    if (r.view == HorizonView)
        t.heading = std::string("The sky facing ") + compassLabels(r.viewDirectionDeg).centre;
    else if (r.view == ZenithView)
        t.heading =
            "The sky overhead, down to " + std::to_string(static_cast<int>(r.zenithAngleDeg)) + "° altitude";
    else if (!o.chart.centre.empty())
        t.heading =
            "Finder chart: " + (centreName.empty() ? o.chart.centre : centreName) + ", " +
            std::to_string(static_cast<int>(std::lround(o.chart.fieldDeg.value_or(kDefaultFinderFieldDeg)))) +
            "° field";
    else
        t.heading = windowHeading(r.window);
    const std::string place = placeText(s.latitude, s.longitude);
    t.lines.push_back(o.chart.placeName.empty() ? place : o.chart.placeName + "  ·  " + place);
    t.lines.push_back(momentLine(o));
    char stars[64];
    std::snprintf(stars, sizeof stars, "stars to magnitude %.1f", r.limitMag);
    t.lines.push_back(std::string(stars) + "  ·  " +
                      (r.model == EphemerisModel::Accurate ? "accurate model (apparent places of date)"
                                                           : "classic model (the program's own)"));
    // Appended to the stars line, not pushed as a line of its own. Both reflections together make
    // a half turn, hence the single word for that case.
    if (r.mirror || r.flip)
        t.lines.back() += r.mirror && r.flip ? "  ·  turned" : r.mirror ? "  ·  mirrored" : "  ·  flipped";
    if (const char* notice = accurateRangeNotice(r.model, s.moment.year)) t.lines.push_back(notice);
    return t;
}

// A finder chart's window: the field across the plot's shorter side,
// centred on the object.
SkyWindow finderWindow(const ChartCentre& c, double fieldDeg, const ChartBox& plot) {
    // The longer side gets proportionally more sky, so a degree has the same size both ways. A 10°
    // field on a plot 600 by 400 gives 15° across and 10° down.
    const double across = plot.width >= plot.height ? fieldDeg * plot.width / plot.height : fieldDeg;
    const double down = plot.width >= plot.height ? fieldDeg : fieldDeg * plot.height / plot.width;
    // An hour of right ascension is 15° at the equator and shrinks with the cosine of the
    // declination: 15° across takes 1 h at Dec 0° and 2 h at Dec 60°. The floor of 0.05 keeps the
    // division finite at the poles, and the width stops at the full 24 h.
    const double hours =
        std::min(24.0, across / 15 / std::max(0.05, std::cos(c.decDeg * 3.14159265358979 / 180)));
    SkyWindow w;
    // Right ascension grows to the left, so the left edge is the centre plus half the width. Both
    // edges wrap at 24 h: a centre at 0.5 h with a width of 2 h gives left 1.5 and right 23.5, so
    // a left edge smaller than the right one is a valid window.
    w.raLeft = std::fmod(c.raHours + hours / 2, 24.0);
    w.raRight = std::fmod(c.raHours - hours / 2 + 24, 24.0);
    // At full width both edges would wrap to the same hour and the window would look empty, so the
    // whole circle is written as 24 to 0.
    if (hours >= 24) w.raLeft = 24, w.raRight = 0;
    // The window is cut at the pole, not shifted. For Dec 88° and 10° down it runs from 83° to
    // 90°, and the object is no longer in the middle.
    w.decTop = std::min(90.0, c.decDeg + down / 2);
    w.decBottom = std::max(-90.0, c.decDeg - down / 2);
    return w;
}

bool mapWindow(const ToolOptions& o, SkyChartRequest& r, std::string& centreName, std::string& error) {
    const Settings& s = o.settings;
    if (o.chart.centre.empty()) {
        const MapWindowEdges e = chartMapWindow(o, 1.0);
        r.window = SkyWindow{e.raLeftHours, e.raRightHours, e.decTopDeg, e.decBottomDeg};
        return true;
    }
    ChartCentre centre;
    const CentreSky sky{
        .comets = r.catalogue->comets,
        .dayNumber = dayNumber(s.moment),
        .model = s.ephemeris,
        .observer = GeoPlace{.latitudeDegrees = s.latitude, .longitudeWestDegrees = s.longitude}};
    if (!findChartCentre(o.chart.centre, sky, centre, error)) return false;
    // Keeps the name up to its first space. Without a space, find returns npos and substr keeps
    // the whole name.
    centreName = centre.name.substr(0, centre.name.find(' '));
    r.window = finderWindow(centre, o.chart.fieldDeg.value_or(kDefaultFinderFieldDeg), r.page.plot);
    return true;
}

// Reads r.window for a map, so it must run after mapWindow. The height in declination decides: 20°
// or less gives 6.5, a map 60° high gives 5.5, and a window cut at a pole counts with its reduced
// height.
double defaultLimit(const SkyChartRequest& r) {
    if (r.view != SkyMapView) return kHorizonLimitMag;
    return r.window.decTop - r.window.decBottom <= kFinderFieldDeg ? kFinderLimitMag : kMapLimitMag;
}

// Each step uses the ones before it: the view picks the default grid, the fitted page shapes a
// finder window, the window picks the default star limit, and the limit is printed in the final
// title. On false, r is only partly filled and must not be drawn.
bool skyRequest(const ToolOptions& o, const Catalogue& catalogue, ChartFormat format, SkyChartRequest& r,
                std::string& error) {
    const Settings& s = o.settings;
    r.catalogue = &catalogue;
    r.view = skyView(o.product);
    r.place = GeoPlace{.latitudeDegrees = s.latitude, .longitudeWestDegrees = s.longitude};
    r.moment = s.moment;
    r.model = s.ephemeris;
    r.viewDirectionDeg = s.viewDirection;
    r.zenithAngleDeg = s.zenithViewAngle;
    r.showBody = s.showBody;
    r.showComets = s.showComets != 0;
    r.showStars = s.displayStars != 0;
    r.page = chartPage(o, format);
    r.theme = o.chart.theme.value_or(format == ChartFormat::Pdf ? ChartTheme::Print : ChartTheme::Night);
    r.labels = o.chart.labels;
    r.grid = o.chart.grid.value_or(r.view == SkyMapView ? ChartGrid::RaDec : ChartGrid::AltAz);
    r.mirror = o.chart.mirror;
    r.flip = o.chart.flip;
    r.figureLines = o.outlines.value_or(true);
    // The title's lines do not depend on the window, which is fitted to the
    // plot left below the title.
    fitTitle(r.page, titleText(o, r, "").lines.size());
    std::string centreName;
    if (r.view == SkyMapView && !mapWindow(o, r, centreName, error)) return false;
    r.limitMag = o.chart.limitMag.value_or(defaultLimit(r));
    r.title = titleText(o, r, centreName);
    return true;
}

bool isSkyView(ToolProduct product) {
    return product == ToolProduct::Horizon || product == ToolProduct::Zenith || product == ToolProduct::Map;
}

std::string solarHeading(const ToolOptions& o, const SolarChartRequest& r) {
    char text[128];
    switch (o.product) {
        case ToolProduct::Orbits:
            std::snprintf(text, sizeof text, "The solar system from above the ecliptic, %.0f AU across",
                          r.scaleAu);
            return text;
        case ToolProduct::OrbitsEdge:
            std::snprintf(text, sizeof text, "The solar system edge on, %.0f AU across", r.scaleAu);
            return text;
        case ToolProduct::Jupiter:
            return "Jupiter's moons as an inverting telescope shows them";
        default:
            break;
    }
    // The indexes come from the settings, so they are clamped to the table before the lookup: a
    // negative one names the first object, one past the end the last. Only the heading is clamped;
    // the request keeps the values as they were set.
    return std::string("Sizes: ") + sizeObjects[std::clamp(r.sizeObjectA, 0, kSizeObjectCount - 1)].name +
           " and " + sizeObjects[std::clamp(r.sizeObjectB, 0, kSizeObjectCount - 1)].name;
}

SolarChartRequest solarRequest(const ToolOptions& o, const Catalogue& catalogue, ChartFormat format) {
    const Settings& s = o.settings;
    SolarChartRequest r;
    r.catalogue = &catalogue;
    r.moment = s.moment;
    r.model = s.ephemeris;
    r.showBody = s.showBody;
    r.showComets = s.showComets != 0;
    // The scales are read through pointers into this copy, so it has to outlive both reads below,
    // and orbits must not be kept beyond this function.
    Settings copy = s;  // the request points at the copy's scale
    const OrbitDisplayRequest orbits = orbitRequestFromSettings(copy, catalogue);
    const int16_t scale =
        o.product == ToolProduct::OrbitsEdge ? *orbits.edgeOrbitScale : *orbits.topOrbitScale;
    const bool edge = o.product == ToolProduct::OrbitsEdge;
    // A scale out of range is replaced by the display's starting scale and not moved to the
    // nearest limit, so 0 gives the start value and not 1.
    r.scaleAu = scale >= 1 && scale <= kLargestReachableOrbitScale
                    ? scale
                    : (edge ? kEdgeOrbitScaleStart : kTopOrbitScaleStart);
    r.moonTilt = JupiterView{}.tilt;  // a chart shows the display as it starts
    r.sizeObjectA = s.sizeObjectA;
    r.sizeObjectB = s.sizeObjectB;
    r.theme = o.chart.theme.value_or(format == ChartFormat::Pdf ? ChartTheme::Print : ChartTheme::Night);
    r.labels = o.chart.labels;
    r.mirror = o.chart.mirror;
    r.flip = o.chart.flip;
    r.page = chartPage(o, format);
    r.title.heading = solarHeading(o, r);
    r.title.lines.push_back(momentLine(o));
    r.title.lines.push_back(r.model == EphemerisModel::Accurate ? "accurate model"
                                                                : "classic model (the program's own)");
    if (const char* notice = accurateRangeNotice(r.model, s.moment.year)) r.title.lines.push_back(notice);
    // Comes after the last push, because the space taken from the page follows from the number of
    // lines. One pass is enough here, since no title text or scale above is derived from the plot.
    fitTitle(r.page, r.title.lines.size());
    return r;
}

SolarChart solarChart(ToolProduct product, const SolarChartRequest& r) {
    if (product == ToolProduct::Orbits || product == ToolProduct::OrbitsEdge)
        return buildOrbitChart(r, product == ToolProduct::OrbitsEdge);
    if (product == ToolProduct::Jupiter) return buildJupiterChart(r);
    return buildSizesChart(r);
}

// Only the PNG and PDF writers can report through error; the SVG text is built without a failure
// path. PNG alone needs the pixel density, and SVG alone needs to know whether the page is paper.
std::string written(const ChartDrawing& d, const ChartPage& page, ChartFormat format, std::string& error) {
    switch (format) {
        case ChartFormat::Png:
            return chartPng(d, page.pixelsPerPoint, error);
        case ChartFormat::Pdf:
            return chartPdf(d, error);
        case ChartFormat::Svg:
            break;
    }
    return chartSvg(d, page.paper);
}

}  // namespace

bool hasChartStyle(ToolProduct product) {
    return isChart(product);
}

std::string styledChart(const ToolOptions& o, const Catalogue& catalogue, ChartFormat format,
                        std::string& error) {
    std::string bytes;
    if (isSkyView(o.product)) {
        SkyChartRequest request;
        if (!skyRequest(o, catalogue, format, request, error)) return "";
        bytes = written(buildSkyChart(request).drawing, request.page, format, error);
    } else {
        const SolarChartRequest request = solarRequest(o, catalogue, format);
        bytes = written(solarChart(o.product, request).drawing, request.page, format, error);
    }
    // Must follow the writing on both paths, since fonts are still in use then: chartSvg measures
    // each text item while it writes. The result is a string of its own and does not need them.
    releaseChartFonts();
    return bytes;
}
