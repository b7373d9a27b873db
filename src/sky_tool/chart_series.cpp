// The moments and file names of a run of charts.
#include "sky_tool/chart_series.h"

#include <chrono>
#include <ctime>

namespace {

// A civil moment as seconds from the epoch of the proleptic
// calendar (no zone: a series steps the clock as it reads).
std::chrono::sys_seconds secondsOf(const CivilMoment& m) {
    using namespace std::chrono;
    const sys_days date = year{m.year} / month{unsigned(m.month)} / day{unsigned(m.day)};
    return date + hours{m.hour} + minutes{m.minute} + seconds{m.second};
}

CivilMoment momentOf(std::chrono::sys_seconds t) {
    using namespace std::chrono;
    const sys_days midnight = floor<days>(t);
    const year_month_day date{midnight};
    const hh_mm_ss<seconds> time{t - midnight};
    CivilMoment m;
    m.year = int(date.year());
    m.month = int(unsigned(date.month()));
    m.day = int(unsigned(date.day()));
    m.hour = int(time.hours().count());
    m.minute = int(time.minutes().count());
    m.second = int(time.seconds().count());
    return m;
}

}  // namespace

bool readSeriesEnd(const std::string& text, CivilMoment& until) {
    if (readMoment(text, until)) return true;
    return text.size() == 10 && readMoment(text + " 23:59:59", until);
}

std::vector<CivilMoment> seriesMoments(const CivilMoment& start, const ChartSeries& series) {
    std::vector<CivilMoment> moments;
    if (series.stepSeconds <= 0) return moments;
    const std::chrono::sys_seconds first = secondsOf(start), last = secondsOf(series.until);
    if (last < first) return moments;
    const auto step = std::chrono::seconds{series.stepSeconds};
    const auto count = (last - first) / step + 1;
    if (count > std::chrono::seconds::rep(kMostSeriesCharts)) return moments;
    for (std::chrono::sys_seconds t = first; t <= last; t += step) moments.push_back(momentOf(t));
    return moments;
}

bool seriesFileName(const std::string& pattern, const CivilMoment& m, std::string& name) {
    std::tm when{};
    when.tm_year = m.year - 1900;
    when.tm_mon = m.month - 1;
    when.tm_mday = m.day;
    when.tm_hour = m.hour;
    when.tm_min = m.minute;
    when.tm_sec = m.second;
    timegm(&when);  // the weekday and the day of the year, for %a, %j and the others
    char text[4096];
    const size_t length = std::strftime(text, sizeof text, pattern.c_str(), &when);
    if (length == 0) return false;
    name.assign(text, length);
    return true;
}
