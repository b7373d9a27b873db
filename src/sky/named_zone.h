// A zone of the system's time-zone database, by name, as a zone of the
// program (astro/civil_zone.h): every offset and change of its history.
#pragma once

#include <cstdint>
#include <string>

#include "astro/civil_zone.h"

// The years whose changes are read; an instant before them takes the
// zone's state at their start, one after them its state at their end.
constexpr int kNamedZoneFirstYear = 1900;
constexpr int kNamedZoneLastYear = 2200;

// The zone's history, and as its zoneMinutesWest its latest standard
// offset; false with a reason in error when the name is no zone of the
// database.
bool loadNamedZone(const std::string& name, ZoneSpec& out, std::string& error);

// The settings' zones, hours positive west, and the one of them nearest a
// zone (minutes positive west): what the screens that show the settings'
// zone as a number show while another zone stands in for it.
constexpr int kEastmostSettingsZone = -12;
constexpr int kWestmostSettingsZone = 11;
int16_t nearestSettingsZone(int zoneMinutesWest);
