#include "app/HbUtil.h"

#include "app/Clock.h"

struct tm HbUtil::LocalTimeT(int64_t unixTime) {
    struct tm out {};
    const time_t t = static_cast<time_t>(unixTime);
    localtime_r(&t, &out);
    return out;
}

int HbUtil::getDailyChk(int64_t unixTime) {
    const int64_t now = Clock::Now();
    const struct tm next = LocalTimeT(unixTime + 86400);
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
