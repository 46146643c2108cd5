#include "app/HbUtil.h"

#include "app/Clock.h"

namespace {

// The local calendar day after the one `unixTime` falls on. Adding 86,400 seconds is not the
// same thing: the days of a daylight-saving change last 23 or 25 hours, so a moment late in the
// evening would land two days on, or one early in the night on the same day.
struct tm nextLocalDay(int64_t unixTime) {
    struct tm day = HbUtil::LocalTimeT(unixTime);
    day.tm_mday += 1;
    day.tm_hour = 12;
    day.tm_min = 0;
    day.tm_sec = 0;
    day.tm_isdst = -1;
    // A time past the calendar's range (a damaged record) keeps the day unnormalised; a day
    // one past a month's end never matches today, which is the safe answer there.
    struct tm normalized = day;
    if (mktime(&normalized) == static_cast<time_t>(-1)) return day;
    return normalized;
}

}  // namespace

struct tm HbUtil::LocalTimeT(int64_t unixTime) {
    struct tm out {};
    const time_t t = static_cast<time_t>(unixTime);
    localtime_r(&t, &out);
    return out;
}

int HbUtil::getDailyChk(int64_t unixTime) {
    const int64_t now = Clock::Now();
    const struct tm next = nextLocalDay(unixTime);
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
