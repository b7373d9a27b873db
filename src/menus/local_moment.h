// The settings' Greenwich moment from the local date and hour that the time
// form and the save file edit.
#pragma once

struct Settings;

// Turns localMonth, localDay, localYear and localHour with timeZone (and the
// summer-time rule) into the month, day, year and hour of s.moment.
void applyLocalTimeToMoment(Settings& s);
