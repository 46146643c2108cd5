/*
 * Holds the rules for stakes, settlements, attendance bonuses, adverts and the review prompt,
 * working on the record and the run-time members. Entering a channel fixes the stake and draws the
 * opponent's money from it. A settlement updates the counters first, and a second step then
 * handles a side that has run out of money. The daily check settles the attendance day before
 * paying for it. The channel and settlement steps do not save; their caller must.
 */
#include <limits>

#include "app/AppManager.h"
#include "app/HbUtil.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "platform/HPlatformAddon.h"
#include "rules/Money.h"
#include "rules/Random.h"

namespace {

// Base stake in 냥 of each stake channel, by channel number.
constexpr uint64_t kChannelStake[AppManager::kChannelCount] = {
    1000,    3000,    5000,    10000,   20000,   50000, 100000,
    200000,  500000,  1000000, 3000000, 5000000, 5000};

// The opponent brings the channel's stake times one of these.
constexpr uint64_t kOpponentMultiplier[] = {100,  200,  300,  400,  500,  600,  700,
                                            800,  900,  1000, 2000, 3000, 4000, 5000,
                                            6000, 7000, 8000, 9000, 10000};
constexpr int kOpponentMultiplierCount = sizeof kOpponentMultiplier / sizeof kOpponentMultiplier[0];

constexpr int kDailyDays = 7;
constexpr int kLotteryCount = 10;

// Daily bonus in 냥 by attendance day (rows) and lottery index (columns).
constexpr uint64_t kDailyBonus[kDailyDays][kLotteryCount] = {
    {100000, 100000, 100000, 100000, 100000, 100000, 100000, 100000, 100000, 100000},
    {200000, 200000, 200000, 200000, 200000, 200000, 200000, 200000, 200000, 200000},
    {300000, 600000, 900000, 1200000, 1500000, 1800000, 2100000, 2400000, 2700000, 3000000},
    {400000, 400000, 400000, 400000, 400000, 400000, 400000, 400000, 400000, 400000},
    {500000, 1000000, 1500000, 2000000, 2500000, 3000000, 3500000, 4000000, 4500000, 5000000},
    {600000, 600000, 600000, 600000, 600000, 600000, 600000, 600000, 600000, 600000},
    {1000000, 2000000, 3000000, 4000000, 5000000, 6000000, 7000000, 8000000, 9000000,
     10000000}};

// Upper end (exclusive) of the draw 0..999 for each lottery index.
constexpr int kLotteryLimit[kLotteryCount] = {200, 400, 600, 700, 800, 900, 940, 970, 990, 1000};

// Reaction voices by sound index: the good set and the bad set.
constexpr int kGoodVoices[] = {26, 27, 28};
constexpr int kBadVoices[] = {7, 8, 9};

// The Java part's value-query keys.
constexpr int kKeyEventAlarm = 1000;
constexpr int kKeyDaily = 1001;

constexpr int kFrontAdCountWrap = 100000000;

// Returns the first index whose limit lies above the draw: 650 passes 200, 400 and 600 and stops
// at 700, index 3. The limits give indexes 0 to 2 a 20% share each, 3 to 5 10% each, and the last
// four 4, 3, 2 and 1%. Limits must stay ascending and end at 1000.
int lotteryIndex(int draw) {
    for (int i = 0; i < kLotteryCount; ++i)
        if (draw < kLotteryLimit[i]) return i;
    return kLotteryCount - 1;
}

int clampChannel(int channel) {
    if (channel < 0) return 0;
    if (channel >= AppManager::kChannelCount) return AppManager::kChannelCount - 1;
    return channel;
}

// Counters read from a damaged record may already sit at the top; they stay there.
void bump(int32_t& counter) {
    if (counter < std::numeric_limits<int32_t>::max()) ++counter;
}

}  // namespace

// A number above the range lands on channel 12, whose stake is 5000, not on channel 11 with
// 5000000.
uint64_t AppManager::getChannelStake(int channel) { return kChannelStake[clampChannel(channel)]; }

uint64_t AppManager::setGamePlay(int channel) {
    if (channel != clampChannel(channel)) NuriLog("channel %d out of range; clamped", channel);
    play_channel = clampChannel(channel);
    base_stake = kChannelStake[play_channel];
    Random::setSeed(Clock::Now());
    // At channel 3 the stake of 10000 gives the opponent between 1000000 and 100000000. The top
    // channel can reach 50000000000, so the product needs 64 bits.
    com_money = base_stake * kOpponentMultiplier[Random::below(kOpponentMultiplierCount)];
    lead_player = 0;
    draw_carry = 0;
    return com_money;
}

// Winner 0 is the player. The result set here is provisional, as setGameClear may turn it into 2
// or 3.
void AppManager::setGameResultToSaveData(int winner, uint64_t /*winMoney*/, uint64_t paidMoney,
                                         int score) {
    bump(play_count);
    // Taken before the winner is looked at, so a lost game's score counts too.
    if (best_score < score) best_score = score;
    if (winner != 0) {
        bump(lose_count);
        win_streak = 0;
        game_result = 1;
        return;
    }
    bump(win_count);
    bump(win_streak);
    // Only a strictly larger payment is a new best; equalling the old one sends nothing to the
    // leaderboard.
    if (best_win_money < paidMoney) {
        best_win_money = paidMoney;
        HPlatformAddon::SendLeaderBoard(0, paidMoney);
        new_best_state = 2;
    }
    game_result = 0;
}

// The player's zero is tested first, so it decides the outcome if both sides are at zero. When
// neither is, game_result keeps the plain win or loss.
void AppManager::setGameClear(uint64_t playerMoney, uint64_t opponentMoney) {
    if (playerMoney == 0) {
        game_result = 3;
        money = kConsolationMoney;
        consolation_pending = true;
    } else if (opponentMoney == 0) {
        game_result = 2;
        review_pending = true;
    }
}

bool AppManager::isDaily() {
    // Day 6 is the last one paid, so a count of 6 ends the bonuses, and 7 marks broken attendance.
    if (daily_count > 5) return false;
    daily_bonus = 0;
    // A damaged record can hold a day before the first; the attendance then starts again
    // rather than opening the board on a day that does not exist.
    if (daily_count < 0) {
        NuriLog("attendance day %d in the record is damaged; attendance starts again", daily_count);
        daily_time = 0;
    }
    if (daily_time == 0) {
        daily_count = 0;
    } else {
        switch (HbUtil::getDailyChk(daily_time)) {
        case 1:
            ++daily_count;
            break;
        case 2:
            daily_count = 7;
            // Saved so that the broken attendance also holds after a restart.
            Save();
            return false;
        default:
            return false;
        }
    }
    // The count must be final here because it picks the bonus row. Money, day and grant time then
    // reach the file in one save.
    set_daily_bonus(daily_count);
    daily_time = Clock::Now();
    Save();
    // The board shows what was just paid: a day that paid nothing opens nothing.
    return daily_bonus > 0;
}

// Returns the player's new total; the bonus itself is left in daily_bonus. Day 2 with a draw of
// 650 takes index 3 and pays 1200000. Saving is left to the caller.
uint64_t AppManager::set_daily_bonus(int day) {
    if (day < 0 || day >= kDailyDays) {
        NuriLog("attendance day %d out of range; no bonus", day);
        daily_bonus = 0;
        return money;
    }
    Random::setSeed(Clock::Now() + day);
    const int draw = Random::next() % 1000;
    const uint64_t bonus = kDailyBonus[day][lotteryIndex(draw)];
    // The largest table entry, 10000000, fits 32 bits; a larger bonus must stay within that range.
    daily_bonus = static_cast<int32_t>(bonus);
    money = AddMoney(money, bonus);
    return money;
}

int AppManager::get_sec_start_event_alarm() {
    const int64_t now = Clock::Now();
    struct tm when = HbUtil::NextLocalDay(now, 19);
    const time_t at = mktime(&when);
    // mktime reports a time it cannot represent as -1; subtracting now from that would give a
    // large negative delay.
    if (at == static_cast<time_t>(-1)) return 0;
    return static_cast<int>(static_cast<int64_t>(at) - now);
}

int AppManager::getIntValue(int key) {
    if (key == kKeyEventAlarm) return get_sec_start_event_alarm();
    if (key == kKeyDaily) return daily_count;
    return 0;
}

// The same key gives the attendance day through getIntValue but the current time here.
int64_t AppManager::getInt64Value(int key) { return key == kKeyDaily ? Clock::Now() : 0; }

std::string AppManager::getStringValue(int /*key*/) { return std::string(); }

void AppManager::googleLoginSuccess() {}

bool AppManager::isNoAdsTime() { return Clock::Now() < no_ads_until; }

bool AppManager::chkDisplayAD() { return !isNoAdsTime(); }

void AppManager::setBannerAD() {
    if (!isNoAdsTime()) HPlatformAddon::ShowBannerAD();
}

void AppManager::setRequestAD() { HPlatformAddon::LoadADFront(front_ad_count); }

void AppManager::setNoAdsTime() {
    // Counted from now, not added to time left: a second reward 100 seconds after the first ends
    // the window 400 seconds after the first, not 600.
    no_ads_until = Clock::Now() + kNoAdsSeconds;
    Save();
}

void AppManager::addFrontAdCount() {
    ++front_ad_count;
    if (front_ad_count > kFrontAdCountWrap) front_ad_count = 1;
}

bool AppManager::chkReview() { return review_done ? false : review_pending; }

// Keeps the cursor while the day check gives 0; otherwise it restarts at 0 with a new time. That
// reset stays in memory until the next save.
int AppManager::get_cross_save_csr() {
    if (cross_time > 0 && HbUtil::getDailyChk(cross_time) == 0) return cross_save_csr;
    cross_save_csr = 0;
    cross_time = Clock::Now();
    return 0;
}

bool AppManager::set_cross_save_csr(int cursor) {
    // A negative cursor keeps the stored one, but the record is still written.
    if (cursor >= 0) cross_save_csr = cursor;
    Save();
    return true;
}

int AppManager::getRandomSndID(bool good) {
    Random::setSeed(Clock::Now());
    // The bound must match the length of both voice arrays.
    const int r = Random::below(3);
    return good ? kGoodVoices[r] : kBadVoices[r];
}
