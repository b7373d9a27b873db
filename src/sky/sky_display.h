// The sky display loop: one loop for the horizon view, the zenith view and
// the sky map. It runs after graphics have started and returns when the user
// leaves with Escape (or the left and right buttons together).
#pragma once

#include <cstdint>

#include "catalogue/catalogue.h"
#include "core/date_time.h"
#include "core/ephemeris_model.h"
#include "core/geo_place.h"
#include "core/sky_window.h"
#include "sky/sky_style.h"

struct CatalogueObject;

// What the main loop hands to the loop. The pointed-to members are the
// settings' own, so the view direction the arrow keys set and the window that
// panning and zooming change outlive the display.
struct SkyDisplayRequest {
    int16_t view = HorizonView;         // SkyView 0, 1 or 2
    Catalogue* catalogue = nullptr;     // its objects and comets are drawn
    const int16_t* showBody = nullptr;  // 11 switches; a body is drawn only when its entry is 1
    GeoPlace place;                     // the observer
    double* viewDirection = nullptr;    // horizon view direction, degrees of azimuth
    int16_t trails = 0;                 // a copy: 't' changes it for this run only
    int16_t timeZone = 0;               // hours, positive west
    DateTime moment{};                  // working Greenwich moment, advanced by the loop
    int16_t updateMode = 0;             // 0 system clock, 1..8 step units
    int16_t updateRate = 1;             // units per step, -60..60
    int16_t enlargedStars = 0;
    int16_t showComets = 1;  // 0: the comets are neither drawn nor picked
    EphemerisModel ephemeris = EphemerisModel::Classic;
    SkyWindow* window = nullptr;  // sky map only: the main loop's window
    SkyStyle style{};             // the symbols, the zenith view angle and the grey ramp's faint end
    // The settings' own zenith view angle: find lowers it (and style's) when
    // the user accepts, so that the lowered angle outlives the display.
    double* zenithViewAngle = nullptr;
    int16_t displayStars = 1;  // 0: find refuses a catalogue object
};

// Runs the display until the user leaves; always returns 0, with the screen
// cleared.
int16_t runSkyDisplay(SkyDisplayRequest& request);
