#include "shell/display_requests.h"

namespace {

// The edge-on orbit view's scale, kept from one use of the view to the next.
int16_t edgeOrbitScale = kEdgeOrbitScaleStart;

// What every display takes alike: its own copy of the moment, how the clock
// moves, the zone it shows local time in, and the model that places the bodies.
template <class Request>
void fillCommon(Request& request, const Settings& s) {
    request.timeZone = s.timeZone;
    request.moment = s.moment;
    request.updateMode = s.updateMode;
    request.updateRate = s.updateRate;
    request.ephemeris = s.ephemeris;
}

}  // namespace

SkyDisplayRequest skyRequestFromSettings(Settings& s, int16_t view, Catalogue& catalogue) {
    SkyDisplayRequest request;
    fillCommon(request, s);
    request.view = view;
    request.catalogue = &catalogue;
    request.showBody = s.showBody;
    request.place = GeoPlace{.latitudeDegrees = s.latitude, .longitudeWestDegrees = s.longitude};
    request.viewDirection = &s.viewDirection;
    request.trails = s.trails;
    request.enlargedStars = s.enlargedStars;
    request.showComets = s.showComets;
    request.style = skyStyleOf(s);
    request.zenithViewAngle = &s.zenithViewAngle;
    request.displayStars = s.displayStars;
    return request;
}

OrbitDisplayRequest orbitRequestFromSettings(Settings& s, const Catalogue& catalogue) {
    OrbitDisplayRequest request;
    fillCommon(request, s);
    request.showBody = s.showBody;
    request.trails = s.trails;
    request.showComets = s.showComets;
    request.catalogue = &catalogue;
    request.topOrbitScale = &s.orbitScale;
    request.edgeOrbitScale = &edgeOrbitScale;
    request.style = skyStyleOf(s);
    return request;
}

JupiterMoonsRequest jupiterRequestFromSettings(const Settings& s) {
    JupiterMoonsRequest request;
    fillCommon(request, s);
    request.trails = s.trails;
    request.symbolSet = s.symbolSet;
    return request;
}

ReportRequest reportRequestFromSettings(const Settings& s) {
    ReportRequest r;
    fillCommon(r, s);
    for (int i = 0; i < kBodyCount; ++i) r.showBody[i] = s.showBody[i];
    r.place = GeoPlace{.latitudeDegrees = s.latitude, .longitudeWestDegrees = s.longitude};
    r.symbolSet = s.symbolSet;
    return r;
}
