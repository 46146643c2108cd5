#include <gtest/gtest.h>

#include <cstdint>

#include "app/HbUtil.h"
#include "base/Clock.h"
#include "tests/app/AppTestSupport.h"

namespace {

using apptest::localUnix;

class DailyCheck : public ::testing::Test {
protected:
    // Korea, nine hours ahead of UTC: local midnight falls at 15:00 UTC, so a check that used
    // UTC days would split and join the days at the wrong moments.
    apptest::ZoneScope zone{"KST-9"};
    void TearDown() override { Clock::UseSystem(); }
};

TEST_F(DailyCheck, ComparesLocalCalendarDays) {
    const int64_t now = localUnix(2026, 3, 10, 10, 0, 0);
    Clock::Start(now);
    struct Case {
        const char* what;
        int64_t when;
        int expected;
    };
    const Case cases[] = {
        {"this very moment", now, 0},
        {"local midnight today (the UTC day before)", localUnix(2026, 3, 10, 0, 30, 0), 0},
        {"later today", localUnix(2026, 3, 10, 23, 59, 59), 0},
        {"same hour yesterday", now - 86400, 1},
        {"yesterday's first second", localUnix(2026, 3, 9, 0, 0, 0), 1},
        {"yesterday's last second", localUnix(2026, 3, 9, 23, 59, 59), 1},
        {"two days back, under 48 hours", localUnix(2026, 3, 8, 23, 0, 0), 2},
        {"a month back", localUnix(2026, 2, 10, 10, 0, 0), 2},
        {"tomorrow", localUnix(2026, 3, 11, 0, 0, 1), -1},
        {"across the new year", localUnix(2025, 12, 31, 12, 0, 0), 2},
        // A damaged record may hold any time at all.
        {"the far future", INT64_MAX, -1},
        {"the far past", INT64_MIN, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(HbUtil::getDailyChk(c.when), c.expected) << c.what;

    // A new year: the last day of December is the day before the first of January.
    Clock::Start(localUnix(2027, 1, 1, 0, 5, 0));
    EXPECT_EQ(HbUtil::getDailyChk(localUnix(2026, 12, 31, 23, 50, 0)), 1);
}

// Days of a daylight-saving change last 23 or 25 hours: the day after is a calendar day, not
// 24 hours on. Clocks go forward at 2:00 on 8 March 2026 and back at 2:00 on 1 November 2026.
TEST(DailyCheckAcrossDaylightSaving, CountsCalendarDays) {
    apptest::ZoneScope zone{"EST5EDT,M3.2.0,M11.1.0"};
    struct Case {
        const char* what;
        int64_t now;
        int64_t when;
        int expected;
    };
    const Case cases[] = {
        {"late on the eve of the short day, checked on it", localUnix(2026, 3, 8, 10, 0, 0),
         localUnix(2026, 3, 7, 23, 30, 0), 1},
        {"late on the eve of the short day, checked the day after",
         localUnix(2026, 3, 9, 10, 0, 0), localUnix(2026, 3, 7, 23, 30, 0), 2},
        {"early on the long day, checked later that day", localUnix(2026, 11, 1, 20, 0, 0),
         localUnix(2026, 11, 1, 0, 30, 0), 0},
        {"early on the long day, checked the day after", localUnix(2026, 11, 2, 10, 0, 0),
         localUnix(2026, 11, 1, 0, 30, 0), 1},
        {"early on the short day, checked the day after", localUnix(2026, 3, 9, 10, 0, 0),
         localUnix(2026, 3, 8, 0, 30, 0), 1},
    };
    for (const auto& c : cases) {
        Clock::Start(c.now);
        EXPECT_EQ(HbUtil::getDailyChk(c.when), c.expected) << c.what;
    }
    Clock::UseSystem();
}

TEST_F(DailyCheck, LocalTimeUsesTheZone) {
    const struct tm t = HbUtil::LocalTimeT(0);
    EXPECT_EQ(t.tm_hour, 9);
    EXPECT_EQ(t.tm_mday, 1);
    EXPECT_EQ(t.tm_year, 70);
}

}  // namespace
