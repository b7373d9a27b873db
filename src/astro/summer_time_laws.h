// The summer-time laws of the program's three rules, each in force for a
// span of years. A law names the Sunday of the month on which summer time
// starts and the one on which it ends, and the time of day of each change,
// read on the wall clock just before it (or in Greenwich time).
//
// Sources:
// - USA: the Uniform Time Act of 1966 (last Sunday of April to last Sunday
//   of October, 2:00 local; the emergency dates of 1974 and 1975 are not
//   kept); its amendment of 1986, in force 1987 to 2006 (first Sunday of
//   April); the Energy Policy Act of 2005, section 110, in force from 2007
//   (second Sunday of March to first Sunday of November, 2:00 local).
// - Europe: the dates the program has always used (last Sundays of March
//   and September, the rule of the member states from 1981 to 1995); from
//   1996 the Seventh Summer-Time Directive 94/21/EC, continued by Directive
//   2000/84/EC (last Sunday of March to last Sunday of October, 1:00
//   Greenwich time).
// - Australia's south-east (New South Wales, Victoria, the Australian
//   Capital Territory, South Australia, Tasmania): the dates the program has
//   always used (last Sunday of October to first Sunday of March, the early
//   1990s in New South Wales and Victoria); from 2008 the states' common
//   dates (first Sunday of October to first Sunday of April, 2:00 standard
//   time, that is 3:00 summer time at the end).
// The program's own dates keep its change at 0h of the switching date, as
// every screen and table made for those years has always shown it.
#pragma once

#include "core/date_time.h"

enum class SwitchWeek { First, Second, Last };
enum class SwitchClock { Wall, Greenwich };

// One change of the clock: the Sunday of a month and the minutes after 0h
// of that date at which it happens, on the wall clock just before the
// change or in Greenwich time.
struct SummerSwitch {
    int month;
    SwitchWeek week;
    int minutes;
    SwitchClock clock;
};

// A law of a rule for the years firstYear to lastYear. A start month after
// the end month is a southern law: summer time spans the new year.
struct SummerTimeLaw {
    DaylightRule rule;
    int firstYear, lastYear;
    SummerSwitch start, end;
};

// Summer time begins with the laws of 1967; no rule has one before.
constexpr int kFirstSummerTimeYear = 1967;

constexpr SummerTimeLaw kSummerTimeLaws[] = {
    {DaylightRule::USA,
     1967,
     1986,
     {4, SwitchWeek::Last, 120, SwitchClock::Wall},
     {10, SwitchWeek::Last, 120, SwitchClock::Wall}},
    {DaylightRule::USA,
     1987,
     2006,
     {4, SwitchWeek::First, 0, SwitchClock::Wall},
     {10, SwitchWeek::Last, 0, SwitchClock::Wall}},
    {DaylightRule::USA,
     2007,
     9999,
     {3, SwitchWeek::Second, 120, SwitchClock::Wall},
     {11, SwitchWeek::First, 120, SwitchClock::Wall}},
    {DaylightRule::European,
     1967,
     1995,
     {3, SwitchWeek::Last, 0, SwitchClock::Wall},
     {9, SwitchWeek::Last, 0, SwitchClock::Wall}},
    {DaylightRule::European,
     1996,
     9999,
     {3, SwitchWeek::Last, 60, SwitchClock::Greenwich},
     {10, SwitchWeek::Last, 60, SwitchClock::Greenwich}},
    {DaylightRule::Australian,
     1967,
     2007,
     {10, SwitchWeek::Last, 0, SwitchClock::Wall},
     {3, SwitchWeek::First, 0, SwitchClock::Wall}},
    {DaylightRule::Australian,
     2008,
     9999,
     {10, SwitchWeek::First, 120, SwitchClock::Wall},
     {4, SwitchWeek::First, 180, SwitchClock::Wall}},
};
