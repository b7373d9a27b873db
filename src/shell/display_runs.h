// What each choice of the main menu runs, from the settings.
#pragma once

#include "shell/session.h"

void runHelpPages(Session& session);
void runHorizonView(Session& session);
void runZenithView(Session& session);
void runSkyMapView(Session& session);
void runOrbitDisplay(Session& session);
void runJupiterDisplay(Session& session);
void runSizesDisplay(Session& session);
void runDistanceReport(Session& session);
void runRiseSetReport(Session& session);
void runPositionReport(Session& session);
