// The constants of one sky view for one pass (the observer's frame, the view
// direction or window, the screen's geometry), and the placement of a shown
// catalogue object through them. The placement gives the pixel that the
// view's projection gives for the object's altitude and azimuth (or right
// ascension and declination), without computing those angles: the horizon
// and zenith views take the point straight from the object's direction in
// the horizon's axes.
#pragma once

#include <cstdint>

#include "astro/horizontal_frame.h"
#include "core/ephemeris_model.h"
#include "core/screen_point.h"
#include "core/sky_window.h"
#include "sky/view_setup.h"

struct ShownObject;

struct ViewFrame {
    int16_t view = HorizonView;
    HorizontalFrame observer;
    double lowestDecDeg = -90, highestDecDeg = 90;  // outside these an object never rises
    // Horizon view.
    double sinViewDirection = 0, cosViewDirection = -1;
    double horizonWidth = 0, horizonCentreX = 0, horizonHeight = 0, horizonBaseY = 0;
    // Zenith view.
    double sinViewAngle = 0, cosViewAngle = 1;
    double zenithWidth = 0, zenithHeight = 0, zenithCentreX = 0, zenithCentreY = 0;
    // Sky map.
    SkyWindow window{};  // raLeft already unwrapped past 24 when the window straddles 0h
    bool straddles = false;
    double mapWidth = 0, mapHeight = 0;
    int16_t mapMargin = 0;
};

// The frame for a pass of the view the setup describes (each view reads its
// own of the direction, angle and window). The observer's frame is the
// setup's model's (skyFrame).
ViewFrame viewFrame(const ViewSetup& setup);

// Where the object falls in the view; (-1, -1) outside it (below the horizon,
// beyond 90 degrees of the view direction, below the zenith view angle,
// outside the window, or never rising).
ScreenPoint placeShownObject(const ViewFrame& frame, const ShownObject& object);
// Where a place of ecliptic longitude and latitude (degrees) falls in the
// view: the pixel that eclipticToEquatorial and the view's conversion and
// projection give it (for the horizon and zenith views to rounding, taken
// straight from its direction).
ScreenPoint placeEcliptic(const ViewFrame& frame, double lambdaDeg, double betaDeg);
// Where a place of right ascension and declination (hours, degrees, in the
// frame's equator) falls in the view.
ScreenPoint placeEquatorial(const ViewFrame& frame, double raHours, double decDeg);
// Where every place within slackRad radians of a place falls in the view,
// when they all fall on one pixel or all outside the view; false when they
// may not. The place is given as its direction (horizon and zenith views)
// and as the right ascension and declination that eclipticToEquatorial
// gives it (sky map).
bool placeAllWithin(const ViewFrame& frame, const EquatorialDirection& direction, double raHours,
                    double decDeg, double slackRad, ScreenPoint& point);
