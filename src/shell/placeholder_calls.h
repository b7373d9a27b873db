// Calls into parts of the program that are still being built. Each stands in
// for the named routine, doing nothing (or the least the caller needs), until
// the real one is wired in its place.
#pragma once

void placeholderStartGraphics();
void placeholderStopGraphics();

#include <cstdint>

bool placeholderIsLeapYear(int16_t year);

// The setup forms (each in its menu window; arguments: the window's left and
// right columns), the save and restore screens and the information screen.
void placeholderTimeSubmenu(int left, int right);
void placeholderStarsSubmenu(int left, int right);
void placeholderPlanetsSubmenu(int left, int right);
void placeholderLocationSubmenu(int left, int right);
void placeholderViewAngleSubmenu(int left, int right);
void placeholderMapBoundsSubmenu(int left, int right);
void placeholderOrbitTypeSubmenu(int left, int right);
void placeholderSizeObjectsSubmenu(int left, int right);
void placeholderSaveScreen(int left, int right);
void placeholderRestoreScreen(int left, int right);
void placeholderProgramInfo();

#include "astro/date_time.h"

struct MapEdges;

void placeholderRestoreSaveFileSilently();
int16_t placeholderRegisterGraphics();  // >= 0 when the graphics library is ready
void placeholderShowTitle(int16_t skipPauses);
DateTime placeholderReadClock(int16_t timeZone);
void placeholderGreenwichToLocal(const DateTime& moment, int16_t timeZone);
double placeholderPixelAspect();
void placeholderSkyDisplay(int16_t view, MapEdges* edges);
void placeholderHelpPages();
void placeholderDistanceTable();
void placeholderRiseSetTable();
void placeholderPositionTable();
