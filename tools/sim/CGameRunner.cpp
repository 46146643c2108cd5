/*
 * Runs games on the shared CGameManager table and turns what the driver reports into counts and
 * checks. The constructor seats the user in a channel, so playGame() can be called at once; each
 * game then resets its own state, lets the driver call the on... methods, and ends in
 * finishGame(), which books the result and refills an empty purse. A step method returns false
 * when a check failed, with failure_ and step_ left to say what and where. Purses, leader and draw
 * state live in the table itself, so they carry on between games.
 */
#include "tools/sim/CGameRunner.h"

#include <cstdio>

#include "app/AppGameWorld.h"
#include "app/AppManager.h"
#include "base/Clock.h"
#include "rules/CGameAudit.h"
#include "rules/CGameManager.h"
#include "rules/GameDriverWalk.h"
#include "rules/Money.h"

namespace {

// Money the menu asks for before it lets the user into a channel, by channel.
constexpr uint64_t channel_minimum[13] = {
    7000,      300000,    500000,     1000000,   2000000, 5000000, 10000000,
    20000000,  50000000,  100000000,  300000000, 1000000000, 35000,
};

// The slots whose bbuk pile has an owner (owners are -1 for none), a bit each.
unsigned ownedPiles(const CGameCard& deck) {
    // Owner 0 is a player, so the test is for 0 and above. Owners {-1, 0, -1, 1} in the first four
    // slots set bits 1 and 3, which is 10.
    unsigned owned = 0;
    for (int s = 0; s < BADAK_SLOTS; ++s)
        owned |= static_cast<unsigned>(deck.badak_ppuk_owner[s] >= 0) << s;
    return owned;
}

// How many of the piles that had an owner have none now; those leave `owned`.
int takeBackPiles(unsigned& owned, const CGameCard& deck) {
    // Walks a copy of the set bits, lowest first, so clearing bits in `owned` does not disturb the
    // loop. With slots 1 and 4 owned (18) and slot 1 now at -1, it returns 1 and leaves 16. The
    // loop ends at zero, for which __builtin_ctz is undefined.
    int taken = 0;
    for (unsigned rest = owned; rest; rest &= rest - 1) {
        const int slot = __builtin_ctz(rest);
        if (deck.badak_ppuk_owner[slot] < 0) {
            owned &= ~(1u << slot);
            taken += 1;
        }
    }
    return taken;
}

// The row of a flip's result among the statistics it counts in. The results (RESULT_NONE,
// jjok, bbuk, ddadak and the two jabbuks: -1, 0, 1, 2, 100, 101) land on rows 0, 1, 2, 3, 5
// and 6, by arithmetic, as the results are as random as the game.
constexpr int kFlipResultRows = 8;
// The mask works as a modulo because the row count is a power of two: 100 becomes 101, and 101 & 7
// is 5. A new result value needs its row checked against those in use, since 7 would fold onto the
// row of no result.
int flipResultRow(int result) { return (result - RESULT_NONE) & (kFlipResultRows - 1); }
static_assert(((RESULT_JABBUK_HAND - RESULT_NONE) & (kFlipResultRows - 1)) == 5 &&
              ((RESULT_JABBUK_BACK - RESULT_NONE) & (kFlipResultRows - 1)) == 6);

}  // namespace

// policy_ is seeded before the body runs, as enterChannel() already draws from it. That first
// entry counts as a re-entry too, so stats_.reentries is 1 before any game.
CGameRunner::CGameRunner(const Options& options)
    : options_(options),
      user_(*this),
      computer_(*CGameManager::GetInstance()),
      checking_(options.observer || options.audit),
      policy_(options.policy_seed) {
    AppGameWorld::installOnTable(options.use_app);
    CGameManager::GetInstance()->fixed_ai_level = 0;
    enterChannel();
}

// splitmix64: the user's own dice, apart from the game's clock-seeded source.
uint64_t CGameRunner::draw() {
    // Every call moves the state, so a seed repeats its games only while the draws are made in the
    // same order. Adding or dropping one changes each later choice.
    uint64_t z = (policy_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

void CGameRunner::enterChannel() {
    CGameManager* gm = CGameManager::GetInstance();
    AppManager* app = options_.use_app ? AppManager::GetInstance() : nullptr;
    uint64_t userMoney = app ? app->money : gm->money[0];
    // With too little for any channel the user watches the free-money video first.
    if (userMoney < channel_minimum[0]) {
        userMoney = AddMoney(userMoney, AppManager::kFreeMoneyReward);
        if (app) app->money = userMoney;
    }
    // The minimums are not in rising order, since the last channel asks for only 35000, so the
    // whole table is scanned. With 400000 the list is channels 0, 1 and 12. The modulo below
    // relies on channel 0 being affordable after the top-up above.
    int affordable[13];
    int count = 0;
    for (int channel = 0; channel < 13; ++channel)
        if (userMoney >= channel_minimum[channel]) affordable[count++] = channel;
    const int channel = affordable[draw() % static_cast<uint64_t>(count)];
    if (app) {
        app->setGamePlay(channel);
        gm->loadGamePlay();
    } else {
        gm->channel = channel;
        gm->stake = AppManager::getChannelStake(channel);
        gm->money[0] = userMoney;
        // The opponent brings 100 to 10000 stakes, in steps of 100: at a stake of 1000, from
        // 100000 to 10000000.
        gm->money[1] = gm->stake * (100 * (1 + draw() % 100));
        gm->first_player = 0;
        gm->nagari = 0;
        gm->loadGamePlay();
    }
    stats_.reentries += 1;
}

bool CGameRunner::checkStep(const char* step, bool stable, int value) {
    // The observer hears of the step before it is checked, so a failing step is reported to it as
    // well.
    observe(step, value);
    if (!options_.audit) return true;
    // The second check runs only if the first passed, so failure_ keeps the first message.
    return CGameAudit::checkCards(stable, failure_, sizeof(failure_)) &&
           CGameAudit::checkBadak(failure_, sizeof(failure_));
}

void CGameRunner::notify(const char* step, int value) {
    options_.observer(options_.observer_context, step, value);
}

// `loser` is negative when nobody paid, and then only the sum is tested.
bool CGameRunner::checkMoney(uint64_t loserBefore, int loser, bool settled) {
    const CGameManager* gm = CGameManager::GetInstance();
    if (gm->money[0] + gm->money[1] != total_money_) {
        std::snprintf(failure_, sizeof(failure_), "money not conserved: %llu + %llu != %llu",
                      static_cast<unsigned long long>(gm->money[0]),
                      static_cast<unsigned long long>(gm->money[1]),
                      static_cast<unsigned long long>(total_money_));
        return false;
    }
    // The sum alone cannot catch an overdraft: a loser with 5000 who pays 6000 wraps to a huge
    // unsigned value, and the two purses still add up to the same total. The wrapped purse is
    // above loserBefore, so it is caught here.
    if (loser >= 0 && (gm->money[loser] > loserBefore || (settled && gm->paid_money > loserBefore))) {
        std::snprintf(failure_, sizeof(failure_), "player %d paid more than it had", loser);
        return false;
    }
    return true;
}

CGameRunner::End CGameRunner::finishGame(End end) {
    CGameManager* gm = CGameManager::GetInstance();
    observe("end", end);
    stats_.games += 1;
    // A draw must leave before the lines below: it has no winner to count, and END_NAGARI is 3,
    // past the end of the three-entry stats_.ends.
    if (end == END_NAGARI) {
        stats_.draws += 1;
        return end;
    }
    stats_.wins[gm->last_winner] += 1;
    stats_.ends[end] += 1;
    stats_.money_moved += gm->paid_money;
    if (options_.audit && !CGameAudit::checkScoreInfo(failure_, sizeof(failure_))) {
        step_ = "settlement";
        return END_BROKEN;
    }
    const bool userOut = gm->money[0] == 0;
    const bool comOut = gm->money[1] == 0;
    if (options_.use_app) {
        AppManager* app = AppManager::GetInstance();
        // The user is tested first because enterChannel() also sets up the opponent.
        if (userOut) {
            enterChannel();
        } else if (comOut) {
            app->setGamePlay(app->play_channel);
            gm->loadGamePlay();
            stats_.reentries += 1;
        }
    } else if (userOut) {
        // The money goes in before the call, as enterChannel() reads money[0] to find the
        // affordable channels.
        gm->money[0] = AppManager::kConsolationMoney;
        enterChannel();
    } else if (comOut) {
        // A new opponent sits down in the same channel, with a purse drawn as in enterChannel()
        // and no leader or draw carried over.
        gm->money[1] = gm->stake * (100 * (1 + draw() % 100));
        gm->first_player = 0;
        gm->nagari = 0;
        stats_.reentries += 1;
    }
    return end;
}

// ---------------------------------------------------------------- the user's dice

int CGameRunner::UserDice::choosePlace(const CGameManager& gm, int player) {
    // An empty hand answers 0 without a draw, which also keeps the modulo off zero.
    const int count = gm.get_player(player)->own_count;
    return count > 0 ? static_cast<int>(runner_.draw() % static_cast<uint64_t>(count)) : 0;
}

int CGameRunner::UserDice::chooseFloor(const CGameManager& gm, int /*player*/, int which) {
    // Between two cards alike the user is not asked, and the second is taken.
    return GameTurn::floorChoiceMatters(gm, which) ? static_cast<int>(runner_.draw() % 2) : 1;
}

int CGameRunner::UserDice::chooseCup(const CGameManager& /*gm*/, int /*player*/) {
    return static_cast<int>(runner_.draw() % 2);
}

int CGameRunner::UserDice::chooseGo(const CGameManager& /*gm*/, int /*player*/) {
    return runner_.draw() % 3 == 0 ? 0 : 1;
}

bool CGameRunner::UserDice::playOnPresident(const CGameManager& /*gm*/, int /*player*/) {
    return runner_.draw() % 2 == 0;
}

// ---------------------------------------------------------------- a game

CGameRunner::End CGameRunner::playGame() {
    CGameManager* gm = CGameManager::GetInstance();
    // The total is set again by onShuffle(), and piles of the last game must not count as taken
    // back in this one.
    total_money_ = 0;
    piles_ = 0;
    const GameTurn::GameEnd end = GameDriver::playWholeGameWith(*gm, user_, computer_, *this);
    if (end == GameTurn::kEndBroken) return END_BROKEN;
    // The cast needs the driver's endings to have the same numbers as End. A broken game never
    // reaches finishGame(), where -1 would be used as an index.
    return finishGame(static_cast<End>(end));
}

bool CGameRunner::onShuffle(const CGameManager& gm) {
    // Taken before any settlement of the game, this is the sum checkMoney() holds every later step
    // to.
    total_money_ = gm.money[0] + gm.money[1];
    return audit("shuffle", true);
}

bool CGameRunner::onDeal(const CGameManager& /*gm*/) { return audit("deal", true); }

bool CGameRunner::onFloorBonus(const CGameManager& /*gm*/, const CGameManager::BadakBonus& /*bonus*/) {
    stats_.bonus_on_badak += 1;
    return audit("bonus on the floor", true);
}

bool CGameRunner::onFloorGathered(const CGameManager& /*gm*/, const GameTurn::GatherRecord& /*gather*/) {
    return audit("floor merge", true);
}

void CGameRunner::onTurnStart(const CGameManager& /*gm*/) { Clock::Advance(1.0); }

bool CGameRunner::onTurnCheck(const CGameManager& /*gm*/, const GameTurn::TurnCheckRecord& check) {
    observe("turn check", check.pop_kind);
    if (check.president) {
        if (check.pop_kind == POP_PRESIDENT_BADAK) stats_.presidents_badak += 1;
        else stats_.presidents_hand += 1;
    }
    return true;
}

bool CGameRunner::onPresident(const CGameManager& /*gm*/, const GameTurn::SettleRecord& answer) {
    observe("president", answer.answer);
    if (answer.settled) return auditMoney("president", answer.loser_money_before, answer.loser, true);
    stats_.presidents_played_on += 1;
    return true;
}

bool CGameRunner::onStartPlay(const CGameManager& /*gm*/, int start, int place) {
    // Packs both values into one: start 2 at place 5 gives 37. They stay apart while the place is
    // below 16.
    observe("start play", start * 16 + place);
    if (start == GameTurn::kStartBonus) stats_.bonus_plays += 1;
    else if (start == GameTurn::kStartShake) stats_.shakes += 1;
    return true;
}

bool CGameRunner::onBonusPlay(const CGameManager& /*gm*/, const GameTurn::BonusPlayRecord& bonus) {
    return audit("bonus play", true, bonus.drawn);
}

bool CGameRunner::onPlay(const CGameManager& /*gm*/, const GameTurn::PlayRecord& play) {
    stats_.bombs += play.bomb;
    // From here until onCapture() the turn's steps are audited as not stable.
    return audit("play card", false, play.played);
}

bool CGameRunner::onFlip(const CGameManager& gm, const GameTurn::FlipRecord& flip) {
    // Where each row of flipResultRow() is counted; the rows of no result count nowhere.
    int64_t uncounted = 0;
    // Both jabbuk rows point to one counter, and the dummy takes the rest, so counting needs no
    // branch on the result.
    int64_t* const resultStats[kFlipResultRows] = {
        &uncounted, &stats_.jjoks,   &stats_.bbuks,   &stats_.ddadaks,
        &uncounted, &stats_.jabbuks, &stats_.jabbuks, &uncounted,
    };
    const CGameCard& deck = gm.deck();
    stats_.bonus_flips += flip.bonus_flips;
    // Piles taken back are counted before the set is renewed. The other way round, a pile that
    // lost its owner in this flip would vanish from the set uncounted.
    if (piles_) stats_.ppuk_taken += takeBackPiles(piles_, deck);
    if (flip.result == RESULT_BBUK) piles_ = ownedPiles(deck);
    *resultStats[flipResultRow(flip.result)] += 1;
    return audit("flip", false, flip.result);
}

bool CGameRunner::onBbuk(const CGameManager& /*gm*/, const GameTurn::BbukRecord& bbuk) {
    observe("bbuk", bbuk.turn_event);
    return true;
}

bool CGameRunner::onChoice(const CGameManager& /*gm*/, const GameTurn::ChoiceRecord& choice, int /*answer*/) {
    if (choice.kind == POP_SELECT) stats_.selects += 1;
    else stats_.cup_choices += 1;
    return audit("pending choice", false, choice.kind * 2 + choice.which);
}

bool CGameRunner::onCapture(const CGameManager& /*gm*/, const GameTurn::CaptureRecord& capture) {
    stats_.ssakssl += capture.swept;
    return audit("capture", true, capture.capture_sound);
}

bool CGameRunner::onEvent(const CGameManager& /*gm*/, const GameTurn::EventRecord& event) {
    stats_.turn_events += 1;
    observe("event money", event.amount);
    return auditMoney("event money", event.loser_money_before, event.loser, event.ends_game);
}

bool CGameRunner::onScore(const CGameManager& /*gm*/, const GameTurn::ScoreRecord& score) {
    // The cards are checked first for every score. Money is checked only for go 2, the stop that
    // settles without asking.
    if (!audit("score", true, score.go)) return false;
    if (score.go != 2) return true;
    stats_.auto_stops += 1;
    return auditMoney("stop", score.loser_money_before, score.loser, true);
}

bool CGameRunner::onGo(const CGameManager& /*gm*/, const GameTurn::SettleRecord& answer) {
    observe("go", answer.answer);
    if (answer.settled) return auditMoney("stop", answer.loser_money_before, answer.loser, true);
    stats_.go_calls += 1;
    return true;
}

bool CGameRunner::onTurnEnd(const CGameManager& /*gm*/, const GameTurn::TurnEndRecord& end) {
    return !end.draw || audit("nagari", true);
}

void CGameRunner::onBroken(const char* step, const char* why) {
    std::snprintf(failure_, sizeof(failure_), "%s", why);
    // Only the pointer is kept, so `step` must outlive the runner's use of it, while `why` is
    // copied and cut to fit.
    step_ = step;
}
