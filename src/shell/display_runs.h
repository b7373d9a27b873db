// What each choice of the main menu runs, from the settings.
#pragma once

void runHelpPages();
void runHorizonView();
void runZenithView();
void runSkyMapView();
void runOrbitDisplay();
void runJupiterDisplay();
void runSizesDisplay();
void runDistanceReport();
void runRiseSetReport();
void runPositionReport();
