// The setup forms that edit the settings in place inside a menu window the
// main menu has opened. Forms that centre a heading receive the window's left
// and right columns.
#pragma once

void setupTime(int left, int right);
void setupStars();
void setupPlanets(int left, int right);
void setupLocation();
void setupViewAngle();
void setupMapBounds();
// Shown before the solar orbit display; can only be left with a valid type.
void setupOrbitType(int left, int right);
// Shown before the size comparison.
void setupSizeObjects(int left, int right);
