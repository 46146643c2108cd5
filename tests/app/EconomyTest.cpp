/*
 * Checks the money and record keeping of AppManager: channel stakes, game results, empty purses,
 * the attendance bonus, the advert-free window, the alarm time, the cross cursor and the voice
 * choice. The tests set fields on the singleton, pin Clock to a chosen local moment, call one
 * method and read the fields back. Saves go to a temporary directory, and calls to the platform
 * land in a recording bridge where they can be counted. To prove that something was saved, a test
 * blanks the singleton and loads it again, or decodes the file itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/AppManager.h"
#include "base/Clock.h"
#include "app/HbUtil.h"
#include "base/Log.h"
#include "platform/PlatformBridge.h"
#include "tests/support/RecordingBridge.h"
#include "tests/app/AppTestSupport.h"

namespace {

using apptest::localUnix;

using testsupport::RecordingBridge;

class Economy : public ::testing::Test {
protected:
    void SetUp() override {
        NuriLogSetQuiet(true);
        apptest::resetApp();
        // Set before anything can save, so that the tests write only inside their temporary
        // directory.
        AppManager::setSaveDirectory(dir.path());
        app->setNewPlayerRecord();
        PlatformBridge::Install(&bridge);
        Clock::Start(localUnix(2026, 3, 10, 12, 0, 0));
    }
    void TearDown() override {
        // The bridge is a member of the fixture, so the pointer to it must be withdrawn before the
        // fixture is destroyed. Clock and save directory are process-wide as well and are put back
        // for the tests that follow.
        PlatformBridge::Install(nullptr);
        Clock::UseSystem();
        AppManager::setSaveDirectory("");
        NuriLogSetQuiet(false);
    }

    // daily_time as the save file holds it now.
    int64_t savedDailyTime() {
        const std::string file = apptest::readFile(dir.file(AppManager::kSaveFileName));
        // A missing or incomplete file gives -1, which matches none of the pinned times.
        if (file.size() != AppManager::kRecordSize) return -1;
        std::string bytes = file;
        // Running SimpleEncrypt over the stored bytes gives the plain record back; it works in
        // place, on a copy.
        HbUtil::SimpleEncrypt(reinterpret_cast<unsigned char*>(bytes.data()),
                              static_cast<int>(bytes.size()));
        int64_t t;
        // The offset of daily_time in the object is used as its offset in the file, so the saved
        // record must keep the object's layout from its first byte. memcpy is used because the
        // string's bytes need not be aligned for an int64_t.
        std::memcpy(&t, bytes.data() + offsetof(AppManager, daily_time), sizeof t);
        return t;
    }

    // Declared first, so the zone is in force before SetUp works out local times and is restored
    // last. POSIX signs run backwards: KST-9 is nine hours ahead of UTC.
    apptest::ZoneScope zone{"KST-9"};
    apptest::TempDir dir;
    RecordingBridge bridge;
    AppManager* app = AppManager::GetInstance();
};

// The allowed ratios of the opponent's money to the stake. At a stake of 10000, a ratio of 300
// means 3000000.
constexpr uint64_t kMultipliers[] = {100,  200,  300,  400,  500,  600,  700,  800,  900, 1000,
                                     2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000};

TEST_F(Economy, OpponentMoneyFollowsTheChannelStake) {
    struct Case {
        int channel;
        int played;
        uint64_t stake;
    };
    // Columns: the channel asked for, the channel played and its stake. Numbers below 0 become
    // channel 0 and numbers above 12 become 12. Stakes do not rise all the way: channel 12 plays
    // for 5000, after 5000000 on channel 11.
    const Case cases[] = {{0, 0, 1000},        {1, 1, 3000},        {2, 2, 5000},
                          {3, 3, 10000},       {4, 4, 20000},       {5, 5, 50000},
                          {6, 6, 100000},      {7, 7, 200000},      {8, 8, 500000},
                          {9, 9, 1000000},     {10, 10, 3000000},   {11, 11, 5000000},
                          {12, 12, 5000},      {-1, 0, 1000},       {13, 12, 5000},
                          {1000, 12, 5000}};
    std::set<uint64_t> seen;
    for (const auto& c : cases) {
        for (int second = 0; second < 40; ++second) {
            // Non-zero on purpose, so that the zeros checked below can only come from setGamePlay.
            app->lead_player = 1;
            app->draw_carry = 1;
            const uint64_t opponent = app->setGamePlay(c.channel);
            ASSERT_EQ(app->play_channel, c.played) << c.channel;
            ASSERT_EQ(app->base_stake, c.stake) << c.channel;
            ASSERT_EQ(opponent, app->com_money);
            // With no remainder the division in the next check is exact, so a sum slightly off a
            // valid multiple cannot pass.
            ASSERT_EQ(opponent % c.stake, 0u);
            ASSERT_TRUE(std::count(std::begin(kMultipliers), std::end(kMultipliers),
                                   opponent / c.stake))
                << "channel " << c.channel << " gave " << opponent;
            EXPECT_EQ(app->lead_player, 0);
            EXPECT_EQ(app->draw_carry, 0);
            if (c.channel == 3) seen.insert(opponent / c.stake);
            // The sum is expected to vary with the clock, so each call gets its own second; 40 of
            // them must give more than five different ratios.
            Clock::Advance(1);
        }
    }
    EXPECT_GT(seen.size(), 5u) << "the opponent's money hardly varies from second to second";
}

TEST_F(Economy, SettledGamesUpdateTheStatistics) {
    struct Game {
        int winner;
        uint64_t paid;
        int score;
        int result;
        // Best win and best score move independently. The third game is lost with a score of 40,
        // which lifts the best score from 7 to 40 while the best win stays at 50000 and the streak
        // falls to 0.
        uint64_t bestWin;
        int bestScore;
        int streak;
        bool leaderboard;
    };
    // One run of games in order; each row is what the record shows after it.
    const Game games[] = {
        {0, 50000, 7, 0, 50000, 7, 1, true},
        {0, 20000, 3, 0, 50000, 7, 2, false},    // smaller win: best kept, no new submission
        {1, 900000, 40, 1, 50000, 40, 0, false}, // a loss never touches the best win
        {0, 50000, 9, 0, 50000, 40, 1, false},   // equal to the best is not a new best
        {0, 70000, 2, 0, 70000, 40, 2, true},
    };
    int wins = 0, losses = 0, played = 0, boards = 0;
    for (const auto& g : games) {
        // Cleared before every game, so a 2 afterwards belongs to this game's submission and not
        // to an earlier one.
        app->new_best_state = 0;
        app->setGameResultToSaveData(g.winner, 123, g.paid, g.score);
        ++played;
        (g.winner == 0 ? wins : losses)++;
        SCOPED_TRACE(played);
        EXPECT_EQ(app->game_result, g.result);
        EXPECT_EQ(app->best_win_money, g.bestWin);
        EXPECT_EQ(app->best_score, g.bestScore);
        EXPECT_EQ(app->win_streak, g.streak);
        EXPECT_EQ(app->play_count, played);
        EXPECT_EQ(app->win_count, wins);
        EXPECT_EQ(app->lose_count, losses);
        EXPECT_EQ(app->new_best_state, g.leaderboard ? 2 : 0);
        if (g.leaderboard) {
            ++boards;
            // Must hold before calls.back() is read, which would be undefined on an empty list.
            ASSERT_EQ(bridge.count("SendLeaderBoard"), boards);
            const auto& call = bridge.calls.back();
            ASSERT_EQ(call.numbers.size(), 2u);
            EXPECT_EQ(call.numbers[0], 0);
            EXPECT_EQ(call.numbers[1], static_cast<int64_t>(g.paid));
        }
    }
    // Catches a submission made by a game that should not have sent one.
    EXPECT_EQ(bridge.count("SendLeaderBoard"), boards);
}

TEST_F(Economy, CountersAtTheirLimitDoNotOverflow) {
    // One more step would overflow a signed 32-bit count, so each counter has to stop at its
    // maximum.
    app->play_count = INT32_MAX;
    app->win_count = INT32_MAX;
    app->win_streak = INT32_MAX;
    app->setGameResultToSaveData(0, 0, 1, 1);
    EXPECT_EQ(app->play_count, INT32_MAX);
    EXPECT_EQ(app->win_count, INT32_MAX);
    EXPECT_EQ(app->win_streak, INT32_MAX);
}

TEST_F(Economy, GameClearHandlesEmptyPurses) {
    struct Case {
        uint64_t player;
        uint64_t opponent;
        int result;
        uint64_t money;
        bool consolation;
        bool review;
    };
    // An empty player purse is looked at first, so 0/0 counts as the player being broke: result 3
    // and 100000 as consolation. An empty opponent gives result 2 and a pending review. With money
    // on both sides nothing changes, and the -1 set below survives.
    const Case cases[] = {
        {0, 5000, 3, 100000, true, false},
        {0, 0, 3, 100000, true, false},
        {777, 0, 2, 777, false, true},
        {777, 5000, -1, 777, false, false},
    };
    for (const auto& c : cases) {
        // The pending flags outlast a call, so every row starts from a blank state.
        apptest::resetApp();
        app->game_result = -1;
        app->money = c.player;
        app->setGameClear(c.player, c.opponent);
        EXPECT_EQ(app->game_result, c.result) << c.player << "/" << c.opponent;
        EXPECT_EQ(app->money, c.money);
        EXPECT_EQ(app->consolation_pending, c.consolation);
        EXPECT_EQ(app->review_pending, c.review);
    }
    // The review is asked for only until the player has been to the store page.
    app->review_pending = true;
    app->review_done = 0;
    EXPECT_TRUE(app->chkReview());
    app->review_done = 1;
    EXPECT_FALSE(app->chkReview());
}

// Seven consecutive local days. The first two visits, half an hour apart, straddle local
// midnight but fall on one UTC day, so a check on UTC days would refuse the second bonus.
TEST_F(Economy, AttendanceOverSevenConsecutiveDays) {
    // An empty entry marks a lottery day, whose bonus is one to ten times the base in the next
    // array: day 2 pays between 300000 and 3000000.
    const std::vector<uint64_t> fixed[7] = {{100000}, {200000}, {}, {400000}, {}, {600000}, {}};
    const uint64_t lotteryBase[7] = {0, 0, 300000, 0, 500000, 0, 1000000};
    uint64_t money = app->money;
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        // The first visit late in the evening, every later one just after midnight.
        if (day == 0)
            Clock::Start(localUnix(2026, 3, 9, 23, 40, 0));
        else
            Clock::Start(localUnix(2026, 3, 9 + day, 0, 10, 0));
        ASSERT_TRUE(app->isDaily());
        EXPECT_EQ(app->daily_count, day);
        const uint64_t bonus = static_cast<uint64_t>(app->daily_bonus);
        if (!fixed[day].empty()) {
            EXPECT_EQ(bonus, fixed[day][0]);
        } else {
            EXPECT_EQ(bonus % lotteryBase[day], 0u);
            EXPECT_GE(bonus / lotteryBase[day], 1u);
            EXPECT_LE(bonus / lotteryBase[day], 10u);
        }
        money += bonus;
        EXPECT_EQ(app->money, money);
        // Read from the file, not from memory: the grant has to be on disk by the time isDaily
        // returns.
        EXPECT_EQ(savedDailyTime(), Clock::Now()) << "the grant was not saved";

        // Even on the first evening this stays within the day: 23:40 becomes 23:50.
        Clock::Advance(600);  // a second visit the same local day
        EXPECT_FALSE(app->isDaily());
        EXPECT_EQ(app->money, money);
    }
    // The seventh grant fell on 15 March. The count runs from 0, so it is left at 6, and a later
    // visit pays nothing and does not begin a new round.
    Clock::Start(localUnix(2026, 3, 17, 0, 10, 0));
    EXPECT_FALSE(app->isDaily());
    EXPECT_EQ(app->money, money);
    EXPECT_EQ(app->getIntValue(1001), 6);
}

TEST_F(Economy, MissedDayEndsTheAttendance) {
    Clock::Start(localUnix(2026, 3, 10, 9, 0, 0));
    ASSERT_TRUE(app->isDaily());
    Clock::Start(localUnix(2026, 3, 11, 22, 0, 0));
    ASSERT_TRUE(app->isDaily());
    const uint64_t money = app->money;
    // Only 26 hours after the last grant, but 12 March has gone by without a visit. Local calendar
    // days decide, not elapsed hours.
    Clock::Start(localUnix(2026, 3, 13, 0, 0, 1));
    EXPECT_FALSE(app->isDaily());
    // 7 is one past the last day index and marks the attendance as over, so the visit on the very
    // next day is refused too.
    EXPECT_EQ(app->daily_count, 7);
    Clock::Start(localUnix(2026, 3, 14, 9, 0, 0));
    EXPECT_FALSE(app->isDaily());
    EXPECT_EQ(app->money, money);

    // Blanked first, so the 7 can only come from the file.
    apptest::resetApp();
    ASSERT_TRUE(app->Load());
    EXPECT_EQ(app->daily_count, 7) << "the broken attendance was not saved";
}

TEST_F(Economy, ClockSetBackGrantsNothing) {
    // The last grant lies two days ahead of the pinned clock. The visit is refused, and neither
    // the count nor the time is rewritten.
    app->daily_time = localUnix(2026, 3, 12, 9, 0, 0);
    app->daily_count = 2;
    EXPECT_FALSE(app->isDaily());
    EXPECT_EQ(app->daily_count, 2);
    EXPECT_EQ(app->daily_time, localUnix(2026, 3, 12, 9, 0, 0));
}

TEST_F(Economy, DailyBonusOfAnUnknownDayPaysNothing) {
    const uint64_t money = app->money;
    // -1 and 7 are the nearest values outside the valid days 0 to 6.
    for (int day : {-1, 7, 1000}) {
        EXPECT_EQ(app->set_daily_bonus(day), money);
        EXPECT_EQ(app->daily_bonus, 0);
    }
}

TEST_F(Economy, DamagedAttendanceDayStartsTheAttendanceAgain) {
    const uint64_t money = app->money;
    // With a valid count these three times would mean the next day, the same day and a broken run.
    // A negative count overrides them all and starts again at day 0.
    for (int64_t lastGrant : {Clock::Now() - 86400, Clock::Now(), Clock::Now() - 5 * 86400}) {
        app->money = money;
        app->daily_count = -3;
        app->daily_time = lastGrant;
        EXPECT_TRUE(app->isDaily());
        EXPECT_EQ(app->daily_count, 0);
        EXPECT_GT(app->daily_bonus, 0);
        EXPECT_EQ(app->money, money + static_cast<uint64_t>(app->daily_bonus));
        EXPECT_EQ(app->daily_time, Clock::Now());
    }
}

// Whatever a damaged record holds, the board opens only with a bonus paid, and money moves
// only by what the board shows.
TEST_F(Economy, TheAttendanceBoardOpensOnlyWithABonusPaid) {
    const int64_t now = Clock::Now();
    struct Case {
        int32_t count;
        int64_t lastGrant;
        bool board;
    };
    // A negative count restarts whatever the time says, even one in the future. Count 5 granted
    // yesterday opens the seventh and last day, while 6 and above open nothing. The rows with
    // count 3 cover the same day, a future time, a gap and extreme values, which the day
    // arithmetic has to survive.
    const Case cases[] = {
        {0, 0, true},
        {INT32_MIN, 0, true},
        {-3, now - 86400, true},
        {-1, now - 86400, true},
        {INT32_MIN, now, true},
        {-7, now + 3 * 86400, true},
        {0, now - 86400, true},
        {5, now - 86400, true},
        {6, now - 86400, false},
        {7, now - 86400, false},
        {INT32_MAX, 0, false},
        {3, now - 600, false},
        {3, now + 3 * 86400, false},
        {3, now - 5 * 86400, false},
        {3, -86400, false},
        {3, INT64_MIN, false},
        {3, INT64_MAX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " at " << c.lastGrant);
        app->money = 5000;
        // Cleared so that a bonus left over from the row before cannot satisfy the check.
        app->daily_bonus = 0;
        app->daily_count = c.count;
        app->daily_time = c.lastGrant;
        const bool board = app->isDaily();
        EXPECT_EQ(board, c.board);
        if (board) {
            EXPECT_GT(app->daily_bonus, 0);
            EXPECT_GE(app->daily_count, 0);
            EXPECT_LE(app->daily_count, 6);
            EXPECT_EQ(app->money, 5000u + static_cast<uint64_t>(app->daily_bonus));
        } else {
            EXPECT_EQ(app->money, 5000u);
        }
    }
}

TEST_F(Economy, MoneyNeverWrapsAround) {
    app->money = UINT64_MAX - 5;
    // Day 6 pays at least 1000000 while only 5 more fit, so the sum must stop at the maximum
    // instead of wrapping to a small number.
    app->set_daily_bonus(6);
    EXPECT_EQ(app->money, UINT64_MAX);
}

TEST_F(Economy, AdvertFreeWindow) {
    app->setRequestAD();
    ASSERT_EQ(bridge.count("LoadADFront"), 1);
    // The number sent along is front_ad_count: 0 on a new record, and 1 at the end of this test
    // after the count has wrapped.
    EXPECT_EQ(bridge.calls.back().numbers.at(0), 0);

    EXPECT_FALSE(app->isNoAdsTime());
    app->setBannerAD();
    EXPECT_EQ(bridge.count("ShowBannerAd"), 1);

    const int64_t opened = Clock::Now();
    app->setNoAdsTime();
    EXPECT_EQ(app->no_ads_until, opened + 300);
    EXPECT_EQ(apptest::readFile(dir.file(AppManager::kSaveFileName)).size(),
              AppManager::kRecordSize);
    struct Step {
        int64_t at;
        bool noAds;
    };
    // The window is half open: second 299 is still inside, 300 is already out.
    const Step steps[] = {{0, true}, {150, true}, {299, true}, {300, false}, {301, false}};
    for (const auto& s : steps) {
        Clock::Start(opened + s.at);
        const int banners = bridge.count("ShowBannerAd");
        EXPECT_EQ(app->isNoAdsTime(), s.noAds) << s.at;
        EXPECT_EQ(app->chkDisplayAD(), !s.noAds) << s.at;
        app->setBannerAD();
        // Inside the window setBannerAD must not reach the bridge at all; outside it adds exactly
        // one call.
        EXPECT_EQ(bridge.count("ShowBannerAd"), banners + (s.noAds ? 0 : 1)) << s.at;
    }

    // Full-screen adverts are still prepared inside the window, and the count wraps.
    app->front_ad_count = 99999999;
    app->addFrontAdCount();
    EXPECT_EQ(app->front_ad_count, 100000000);
    app->addFrontAdCount();
    // The count wraps to 1, not to 0.
    EXPECT_EQ(app->front_ad_count, 1);
    // Back inside the window, which opened at this moment minus 10 s, to show that it holds back
    // banners but not the preparation of full-screen adverts.
    Clock::Start(opened + 10);
    app->setRequestAD();
    EXPECT_EQ(bridge.calls.back().method, "LoadADFront");
    EXPECT_EQ(bridge.calls.back().numbers.at(0), 1);
}

TEST_F(Economy, ValueQueries) {
    Clock::Start(localUnix(2026, 3, 10, 10, 0, 0));
    app->daily_count = 4;
    // Seconds until 19:00 on the next day: from 10:00 there are 14 hours to midnight and 19 more,
    // 33 in all.
    EXPECT_EQ(app->getIntValue(1000), 33 * 3600);
    EXPECT_EQ(app->getIntValue(1001), 4);
    EXPECT_EQ(app->getIntValue(7), 0);
    // Ids are separate for each value type: 1001 is the attendance count as an int but the current
    // time as an int64, and 1000 has no int64 value.
    EXPECT_EQ(app->getInt64Value(1001), Clock::Now());
    EXPECT_EQ(app->getInt64Value(1000), 0);
    EXPECT_EQ(app->getStringValue(1000), "");

    Clock::Start(localUnix(2026, 3, 10, 23, 59, 59));
    EXPECT_EQ(app->get_sec_start_event_alarm(), 19 * 3600 + 1);
}

// Uses no fixture, so it sets its own zone and puts the clock back itself. The target is again
// 19:00 on the next calendar day. Noon on 7 March would be 31 hours away, but one hour is skipped,
// which leaves 30; noon on 31 October gains the repeated hour and gives 32.
TEST(EventAlarm, AcrossADaylightSavingChange) {
    apptest::ZoneScope zone{"EST5EDT,M3.2.0,M11.1.0"};
    struct Case {
        int month, day, hour, minute;
        int seconds;
    };
    // Clocks go forward at 2:00 on 8 March 2026 and back at 2:00 on 1 November 2026. From 1:00
    // the day before, the same time a day later still lies on the old side of the change. Late
    // on 7 March, 24 hours on is already 9 March; early on 1 November it is still 1 November:
    // the alarm must still be for the next calendar day.
    const Case cases[] = {{3, 7, 12, 0, 30 * 3600},   {3, 7, 1, 0, 41 * 3600},
                          {10, 31, 12, 0, 32 * 3600}, {10, 31, 1, 0, 43 * 3600},
                          {6, 1, 12, 0, 31 * 3600},   {3, 7, 23, 30, 18 * 3600 + 1800},
                          {11, 1, 0, 30, 43 * 3600 + 1800}};
    for (const auto& c : cases) {
        Clock::Start(localUnix(2026, c.month, c.day, c.hour, c.minute, 0));
        EXPECT_EQ(AppManager::GetInstance()->get_sec_start_event_alarm(), c.seconds)
            << c.month << "/" << c.day << " " << c.hour << ":" << c.minute;
    }
    Clock::UseSystem();
}

TEST_F(Economy, CrossCursorLastsOneLocalDay) {
    EXPECT_EQ(app->get_cross_save_csr(), 0);
    // Reading is not passive: on a new record the getter stamps cross_time with the current
    // moment.
    EXPECT_EQ(app->cross_time, Clock::Now());
    EXPECT_TRUE(app->set_cross_save_csr(5));
    EXPECT_EQ(app->get_cross_save_csr(), 5);
    // A negative cursor is still answered with true, although it is not stored.
    EXPECT_TRUE(app->set_cross_save_csr(-1));
    EXPECT_EQ(app->get_cross_save_csr(), 5) << "a negative answer replaced the cursor";

    apptest::resetApp();
    ASSERT_TRUE(app->Load());
    EXPECT_EQ(app->get_cross_save_csr(), 5) << "the cursor was not saved";

    // Only about twelve hours later, but past local midnight. The read then returns 0 and also
    // clears the stored field.
    Clock::Start(localUnix(2026, 3, 11, 0, 0, 1));
    EXPECT_EQ(app->get_cross_save_csr(), 0);
    EXPECT_EQ(app->cross_save_csr, 0);
}

TEST_F(Economy, ReactionVoicesComeFromTheirSets) {
    std::set<int> good, bad;
    for (int second = 0; second < 60; ++second) {
        good.insert(app->getRandomSndID(true));
        bad.insert(app->getRandomSndID(false));
        Clock::Advance(1);
    }
    // Comparing whole sets demands that all three ids turn up within the 60 seconds and that no
    // other id does.
    EXPECT_EQ(good, (std::set<int>{26, 27, 28}));
    EXPECT_EQ(bad, (std::set<int>{7, 8, 9}));
}

}  // namespace
