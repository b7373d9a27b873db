// The settings' Greenwich moment from the local date and hour that the time
// form and the save file edit.
#pragma once

struct Settings;

// Turns localMonth, localDay, localYear and localHour with timeZone (and the
// summer-time rule) into the month, day, year and hour of s.moment.
// The minute and second are the local clock's (see useLocalMinutes).
void applyLocalTimeToMoment(Settings& s);

// Puts the local clock's minute and second in s.moment for the time form
// and the save file to show and edit, when they differ from Greenwich's (a
// zone that is not whole hours off); applyLocalTimeToMoment turns them back.
void useLocalMinutes(Settings& s);
