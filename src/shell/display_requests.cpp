#include "shell/display_requests.h"

#include "catalogue/catalogue_files.h"
#include "core/settings.h"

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
    request.ephemeris = s.ephemeris;
    return request;
}

OrbitDisplayRequest orbitRequestFromSettings() {
    const Settings& s = settings;
    OrbitDisplayRequest request;
    request.showBody = s.showBody;
    request.ephemeris = s.ephemeris;
    request.trails = s.trails;
    request.timeZone = s.timeZone;
    request.moment = s.moment;
    request.updateMode = s.updateMode;
    request.updateRate = s.updateRate;
    return request;
}

JupiterMoonsRequest jupiterRequestFromSettings() {
    const Settings& s = settings;
    JupiterMoonsRequest request;
    request.trails = s.trails;
    request.ephemeris = s.ephemeris;
    request.timeZone = s.timeZone;
    request.moment = s.moment;
    request.updateMode = s.updateMode;
    request.updateRate = s.updateRate;
    return request;
}
