// The setup forms that edit the settings in place inside a menu window the
// main menu has opened. Forms that centre a heading receive the window's left
// and right columns.
#pragma once

struct Settings;

void setupTime(Settings& s, int left, int right);
void setupStars(Settings& s, double faintestLoadedMagnitude);
void setupPlanets(Settings& s, int left, int right);
void setupLocation(Settings& s);
void setupViewAngle(Settings& s);
void setupMapBounds(Settings& s);
// Shown before the solar orbit display; can only be left with a valid type.
void setupOrbitType(Settings& s, int left, int right);
// Shown before the size comparison.
void setupSizeObjects(Settings& s, int left, int right);
