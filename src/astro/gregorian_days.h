// The true Gregorian calendar for the accurate model. The program's day count
// (dayNumber) treats every fourth year as leap, so it names the right day
// only from 1901 to 2099; the accurate model reads the date that a day count
// names and counts it again by the Gregorian rule, with ERFA's calendar.
#pragma once

#include "core/date_time.h"
#include "core/ephemeris_model.h"

// The years in which the accurate model holds: its series for the Earth and
// the Moon and its Delta T are fitted to this span. Outside it the displays
// say so instead of passing its numbers off as right.
constexpr int kFirstAccurateYear = 1800;
constexpr int kLastAccurateYear = 2200;

// The civil year (1000..9999) of the date that the day count d names.
int yearOfDayNumber(DayNumber d);

// True when the accurate model holds in the given year.
bool accurateModelHolds(int year);

// What the displays say when the model is asked for a year where it does not
// hold: "Accurate model holds 1800-2200 only" for the accurate model outside
// its years, nullptr otherwise (the classic model makes no such claim).
const char* accurateRangeNotice(EphemerisModel model, int year);

// Days since 1980 January 0.0 (1979 December 31 at 0h) by the Gregorian
// calendar for the moment that the day count d names: the same date and time
// of day, counted with 1900 and 2100 as common years. Equal to d from 1901
// to 2099.
double gregorianDays(DayNumber d);

// The inverse: the program's day count of a moment given as Gregorian days.
DayNumber dayNumberOfGregorianDays(double days);
