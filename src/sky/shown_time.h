// A date and time as the status lines and reports show it.
#pragma once

// The local date (a two-digit year is read as one of the 1900s), the local
// decimal hours, or minus the local sidereal time for the sidereal form, and
// summer time: 1 or 0 marks the time as summer time or not (the caller knows
// the instant), -1 asks the summer-time rule about the local date.
struct ShownTime {
    int month = 1;
    int day = 1;
    int year = 1980;
    double hours = 0;
    int summer = -1;
};
