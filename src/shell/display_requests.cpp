#include "shell/display_requests.h"

#include "catalogue/catalogue_files.h"
#include "shell/settings_instance.h"

namespace {

// The edge-on orbit view's scale, kept from one use of the view to the next.
int16_t edgeOrbitScale = kEdgeOrbitScaleStart;

}  // namespace

SkyDisplayRequest skyRequestFromSettings(int16_t view) {
    Settings& s = settings;
    SkyDisplayRequest request;
    request.view = view;
    request.catalogueList = &catalogueList;
    request.showBody = s.showBody;
    request.longitude = s.longitude;
    request.latitude = s.latitude;
    request.viewDirection = &s.viewDirection;
    request.trails = s.trails;
    request.timeZone = s.timeZone;
    request.moment = s.moment;
    request.updateMode = s.updateMode;
    request.updateRate = s.updateRate;
    request.enlargedStars = s.enlargedStars;
    request.showComets = s.showComets;
    request.ephemeris = s.ephemeris;
    return request;
}

OrbitDisplayRequest orbitRequestFromSettings() {
    Settings& s = settings;
    OrbitDisplayRequest request;
    request.showBody = s.showBody;
    request.ephemeris = s.ephemeris;
    request.trails = s.trails;
    request.timeZone = s.timeZone;
    request.moment = s.moment;
    request.updateMode = s.updateMode;
    request.updateRate = s.updateRate;
    request.showComets = s.showComets;
    request.topOrbitScale = &s.orbitScale;
    request.edgeOrbitScale = &edgeOrbitScale;
    return request;
}

JupiterMoonsRequest jupiterRequestFromSettings() {
    const Settings& s = settings;
    JupiterMoonsRequest request;
    request.trails = s.trails;
    request.ephemeris = s.ephemeris;
    request.symbolSet = s.symbolSet;
    request.timeZone = s.timeZone;
    request.moment = s.moment;
    request.updateMode = s.updateMode;
    request.updateRate = s.updateRate;
    return request;
}

ReportRequest reportRequestFromSettings() {
    const Settings& s = settings;
    ReportRequest r;
    r.moment = s.moment;
    r.timeZone = s.timeZone;
    r.updateMode = s.updateMode;
    r.updateRate = s.updateRate;
    for (int i = 0; i < kBodyCount; ++i) r.showBody[i] = s.showBody[i];
    r.latitude = s.latitude;
    r.longitude = s.longitude;
    r.symbolSet = s.symbolSet;
    r.ephemeris = s.ephemeris;
    return r;
}
