/*
 * Works in local calendar days: converts a stored time to broken-down form, finds the day after it
 * and tells how today relates to it.
 */
#include "app/HbUtil.h"

#include "base/Clock.h"

struct tm HbUtil::LocalTimeT(int64_t unixTime) {
    struct tm out {};
    const time_t t = static_cast<time_t>(unixTime);
    localtime_r(&t, &out);
    return out;
}

struct tm HbUtil::NextLocalDay(int64_t unixTime, int hour) {
    struct tm day = LocalTimeT(unixTime);
    day.tm_mday += 1;
    day.tm_hour = hour;
    day.tm_min = 0;
    day.tm_sec = 0;
    // Lets mktime work out daylight saving for the new day, and it also carries overflow: 31
    // January becomes day 32, then 1 February.
    day.tm_isdst = -1;
    struct tm normalized = day;
    if (mktime(&normalized) == static_cast<time_t>(-1)) return day;
    return normalized;
}

// Returns 1 when today is the day after unixTime, 0 on the same day, 2 when later, -1 when the
// clock is behind.
int HbUtil::getDailyChk(int64_t unixTime) {
    const int64_t now = Clock::Now();
    const struct tm next = NextLocalDay(unixTime, 12);
    const struct tm then = LocalTimeT(unixTime);
    const struct tm today = LocalTimeT(now);
    auto sameDay = [&today](const struct tm& other) {
        return today.tm_mday == other.tm_mday && today.tm_mon == other.tm_mon &&
               today.tm_year == other.tm_year;
    };
    if (sameDay(next)) return 1;
    if (sameDay(then)) return 0;
    return now > unixTime ? 2 : -1;
}
