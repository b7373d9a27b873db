// Where the sky falls on a chart's plot: the projections of the program's
// sky views (the horizon view's front half of the sky seen on a vertical
// plane, the zenith view's cap seen from below with north up and east
// left, the sky map's window of right ascension and declination with right
// ascension growing to the left), each drawn with one scale across and
// down, so that the sky keeps its shape at any page size.
#pragma once

#include <cstdint>

#include "astro/horizontal_frame.h"
#include "core/sky_window.h"
#include "sky/view_setup.h"
#include "sky_tool/chart_drawing.h"

struct ChartView {
    int16_t view = HorizonView;
    HorizontalFrame observer;
    double sinViewDirection = 0, cosViewDirection = -1;  // horizon view
    double sinViewAngle = 0, cosViewAngle = 1;           // zenith view
    SkyWindow window{};  // sky map; raLeft unwrapped past 24 when it straddles 0h
    bool straddles = false;
    double cosMiddleDec = 1;
    // On the page: the horizon view's middle of its horizon line, the zenith
    // view's centre, and the radius of either; the sky map's frame.
    ChartPoint centre;
    double radiusPt = 0;
    ChartBox frame;
    bool mirror = false, flip = false;
};

// The view the setup describes for a plot area, turned to the horizon by the
// setup's model's frame (the accurate model's apparent sidereal time and
// WGS84 observer, as its places are of date). roomPt is kept free around the
// view's shape for its compass labels.
ChartView chartView(const ViewSetup& setup, const ChartBox& plot, double roomPt);

// A direction on the page; false when the view does not show it.
bool placeHorizontal(const ChartView& v, const HorizontalDirection& h, ChartPoint& p);
// Right ascension (hours) and declination (degrees), or their direction
// (which the alt/az views use; the map uses the angles).
bool placeEquatorial(const ChartView& v, double raHours, double decDeg, const EquatorialDirection& e,
                     ChartPoint& p);
bool placeRaDec(const ChartView& v, double raHours, double decDeg, ChartPoint& p);
// Altitude and azimuth in degrees (the sky map places them through the
// observer's frame).
bool placeAltAz(const ChartView& v, double altitudeDeg, double azimuthDeg, ChartPoint& p);
// The mirror and flip about the view's middle, for points drawn beside the
// sky (compass points, ticks).
ChartPoint turned(const ChartView& v, ChartPoint p);
// The middle of the view's shape on the page.
ChartPoint viewMiddle(const ChartView& v);
