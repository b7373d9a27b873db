// A civil date and time as a count of seconds, so that instants given in
// different zones can be compared and shifted by any number of minutes.
#pragma once

#include <cstdint>

#include "core/date_time.h"

// Seconds since 1970-01-01 00:00:00 of the same clock (Greenwich, or any
// one zone's), proleptic Gregorian calendar; a two-digit year is one of the
// 1900s, as in the day count. Days beyond a month's end count on.
int64_t civilSeconds(int year, int month, int day, int hour, int minute, int second);
int64_t civilSeconds(const DateTime& t);

// The date and time of a count of civilSeconds.
DateTime civilDateTime(int64_t seconds);

// Days since 1970-01-01 of a Gregorian date.
int64_t civilDays(int year, int month, int day);

constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHourCivil = 3600;
constexpr int64_t kSecondsPerDayCivil = 86400;
