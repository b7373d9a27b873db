#include "menus/setup_forms.h"

void setupTime(int, int) {}
void setupStars() {}
void setupPlanets(int, int) {}
void setupLocation() {}
void setupViewAngle() {}
void setupMapBounds() {}
void setupOrbitType(int, int) {}
void setupSizeObjects(int, int) {}
