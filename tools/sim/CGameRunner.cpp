#include "tools/sim/CGameRunner.h"

#include <cstdio>

#include "app/AppManager.h"
#include "app/Clock.h"
#include "rules/CGameAudit.h"
#include "rules/CGameManager.h"

namespace {

// Money the menu asks for before it lets the user into a channel, by channel.
constexpr uint64_t channel_minimum[13] = {
    7000,      300000,    500000,     1000000,   2000000, 5000000, 10000000,
    20000000,  50000000,  100000000,  300000000, 1000000000, 35000,
};

bool isPresidentPop(int kind) { return kind == POP_PRESIDENT || kind == POP_PRESIDENT_BADAK; }

// The slots whose bbuk pile has an owner (owners are -1 for none), a bit each.
unsigned ownedPiles(const CGameCard& deck) {
    unsigned owned = 0;
    for (int s = 0; s < BADAK_SLOTS; ++s)
        owned |= static_cast<unsigned>(deck.badak_ppuk_owner[s] >= 0) << s;
    return owned;
}

// How many of the piles that had an owner have none now; those leave `owned`.
int takeBackPiles(unsigned& owned, const CGameCard& deck) {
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
int flipResultRow(int result) { return (result - RESULT_NONE) & (kFlipResultRows - 1); }
static_assert(((RESULT_JABBUK_HAND - RESULT_NONE) & (kFlipResultRows - 1)) == 5 &&
              ((RESULT_JABBUK_BACK - RESULT_NONE) & (kFlipResultRows - 1)) == 6);

}  // namespace

CGameRunner::CGameRunner(const Options& options)
    : options_(options), checking_(options.observer || options.audit), policy_(options.policy_seed) {
    CGameManager* gm = CGameManager::GetInstance();
    gm->use_app = options.use_app;
    gm->fixed_ai_level = 0;
    enterChannel();
}

// splitmix64: the user's own dice, apart from the game's clock-seeded source.
uint64_t CGameRunner::draw() {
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
        userMoney += AppManager::kFreeMoneyReward;
        if (app) app->money = userMoney;
    }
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
        gm->money[1] = gm->stake * (100 * (1 + draw() % 100));
        gm->first_player = 0;
        gm->nagari = 0;
        gm->loadGamePlay();
    }
    stats_.reentries += 1;
}

bool CGameRunner::checkStep(const char* step, bool stable, int value) {
    observe(step, value);
    if (!options_.audit) return true;
    return CGameAudit::checkCards(stable, failure_, sizeof(failure_)) &&
           CGameAudit::checkBadak(failure_, sizeof(failure_));
}

void CGameRunner::notify(const char* step, int value) {
    options_.observer(options_.observer_context, step, value);
}

bool CGameRunner::checkMoney(uint64_t loserBefore, int loser, bool settled) {
    const CGameManager* gm = CGameManager::GetInstance();
    if (gm->money[0] + gm->money[1] != total_money_) {
        std::snprintf(failure_, sizeof(failure_), "money not conserved: %llu + %llu != %llu",
                      static_cast<unsigned long long>(gm->money[0]),
                      static_cast<unsigned long long>(gm->money[1]),
                      static_cast<unsigned long long>(total_money_));
        return false;
    }
    if (loser >= 0 && (gm->money[loser] > loserBefore || (settled && gm->paid_money > loserBefore))) {
        std::snprintf(failure_, sizeof(failure_), "player %d paid more than it had", loser);
        return false;
    }
    return true;
}

int CGameRunner::pickUserCard(CGameManager& gm) {
    const int count = gm.playerOwnCountCard(0);
    return count > 0 ? static_cast<int>(draw() % static_cast<uint64_t>(count)) : 0;
}

CGameRunner::End CGameRunner::finishGame(End end) {
    CGameManager* gm = CGameManager::GetInstance();
    observe("end", end);
    stats_.games += 1;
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
        if (userOut) {
            enterChannel();
        } else if (comOut) {
            app->setGamePlay(app->play_channel);
            gm->loadGamePlay();
            stats_.reentries += 1;
        }
    } else if (userOut) {
        gm->money[0] = AppManager::kConsolationMoney;
        enterChannel();
    } else if (comOut) {
        gm->money[1] = gm->stake * (100 * (1 + draw() % 100));
        gm->first_player = 0;
        gm->nagari = 0;
        stats_.reentries += 1;
    }
    return end;
}

CGameRunner::End CGameRunner::playGame() {
    CGameManager* gm = CGameManager::GetInstance();
    CGameCard* deck = CGameCard::GetInstance();
    gm->init_start();
    total_money_ = gm->money[0] + gm->money[1];
    if (!audit("shuffle", true)) return END_BROKEN;
    gm->deal_cards();
    if (!audit("deal", true)) return END_BROKEN;
    while (gm->set_arrange_bonus_on_badak().slot >= 0) {
        stats_.bonus_on_badak += 1;
        if (!audit("bonus on the floor", true)) return END_BROKEN;
    }
    gm->set_arrange_player_own(0);
    gm->set_arrange_player_own(1);
    gm->set_arrange_badak(nullptr, 0);
    if (!audit("floor merge", true)) return END_BROKEN;

    // Where each row of flipResultRow() is counted; the rows of no result count nowhere.
    int64_t uncounted = 0;
    int64_t* const resultStats[kFlipResultRows] = {
        &uncounted, &stats_.jjoks,   &stats_.bbuks,   &stats_.ddadaks,
        &uncounted, &stats_.jabbuks, &stats_.jabbuks, &uncounted,
    };
    piles_ = 0;

    for (int step = 0; step < 200; ++step) {
        Clock::Advance(1.0);
        const int t = gm->turn;
        gm->game_play_turn_check();
        observe("turn check", gm->pop_kind);
        if (gm->turn_check_president()) {
            const int kind = gm->pop_kind;
            if (kind == POP_PRESIDENT_BADAK) stats_.presidents_badak += 1;
            else stats_.presidents_hand += 1;
            const bool playOn = kind == POP_PRESIDENT && t == 0 && draw() % 2 == 0;
            const uint64_t before = gm->money[t ^ 1];
            gm->setPopResultPresident(playOn ? 1 : 0);
            observe("president", playOn);
            if (!playOn) {
                if (!auditMoney("president", before, t ^ 1, true)) return END_BROKEN;
                return finishGame(END_PRESIDENT);
            }
            stats_.presidents_played_on += 1;
        }
        if (isPresidentPop(gm->pop_kind)) [[unlikely]] {
            std::snprintf(failure_, sizeof(failure_), "president popup left open");
            step_ = "turn check";
            return END_BROKEN;
        }

        const int place = t == 1 ? gm->getAICard() : pickUserCard(*gm);
        const int start = gm->game_play_card(place);
        observe("start play", start * 16 + place);
        if (start < 0) [[unlikely]] {
            std::snprintf(failure_, sizeof(failure_), "player %d chose empty hand place %d", t, place);
            step_ = "choose card";
            return END_BROKEN;
        }
        if (start == 2) {
            stats_.bonus_plays += 1;
            const int drawn = gm->play_card_bonus(t, place);
            if (!audit("bonus play", true, drawn)) return END_BROKEN;
            continue;
        }
        if (start == 1) {
            stats_.shakes += 1;
            gm->pop_reset();
            gm->setPopResultShake();
        }
        const int played = gm->play_card(place);
        stats_.bombs += gm->is_bomb;
        if (!audit("play card", false, played)) return END_BROKEN;

        const int cursorBefore = deck->card_cursor;
        const int result = gm->game_play_card_back();
        stats_.bonus_flips += cursorBefore - deck->card_cursor - 1;
        if (piles_) stats_.ppuk_taken += takeBackPiles(piles_, *deck);
        if (result == RESULT_BBUK) piles_ = ownedPiles(*deck);
        *resultStats[flipResultRow(result)] += 1;
        if (!audit("flip", false, result)) return END_BROKEN;
        gm->set_bbuk_result(result);
        observe("bbuk", gm->turn_event);

        int which = 0;
        for (int kind; (kind = gm->game_play_result_popup(&which)) >= 0;) {
            if (kind == POP_SELECT) {
                stats_.selects += 1;
                int choice = 1;
                if (t == 1) choice = gm->getAISelCard(which);
                else if (gm->pop_set_select_card(which)) choice = static_cast<int>(draw() % 2);
                gm->pop_reset();
                gm->setPopResultCardSelect(choice);
            } else {
                stats_.cup_choices += 1;
                gm->setPopResultDoublePi(t == 1 ? gm->getAIDpi() : static_cast<int>(draw() % 2));
            }
            if (!audit("pending choice", false, kind * 2 + which)) return END_BROKEN;
        }

        const int sound = gm->game_play_card_get();
        stats_.ssakssl += gm->clean_flag != 0;
        if (!audit("capture", true, sound)) return END_BROKEN;

        for (int code; (code = gm->take_turn_event()) >= 0;) {
            stats_.turn_events += 1;
            const uint64_t before = gm->money[t ^ 1];
            observe("event money", gm->setTurnResultPopup(t, code));
            if (!auditMoney("event money", before, t ^ 1, code == 3 || code == 4)) return END_BROKEN;
            if (code == 3 || code == 4) return finishGame(END_THREE_BBUK);
        }

        const uint64_t loserBefore = gm->money[t ^ 1];
        const int go = gm->game_play_result_go();
        if (!audit("score", true, go)) return END_BROKEN;
        if (go == 2) {
            stats_.auto_stops += 1;
            if (!auditMoney("stop", loserBefore, t ^ 1, true)) return END_BROKEN;
            return finishGame(END_STOP);
        }
        if (go == 1) {
            int answer;
            if (t == 1) {
                answer = gm->getAIGo();
            } else {
                gm->pop_set_go(gm->getPlayerGoCount(0));
                answer = draw() % 3 == 0 ? 0 : 1;
                gm->pop_reset();
            }
            const uint64_t before = gm->money[t ^ 1];
            gm->setPopResultGo(answer);
            observe("go", answer);
            if (answer == 0) {
                if (!auditMoney("stop", before, t ^ 1, true)) return END_BROKEN;
                return finishGame(END_STOP);
            }
            stats_.go_calls += 1;
        }
        if (gm->game_play_turn_end()) {
            if (!audit("nagari", true)) return END_BROKEN;
            return finishGame(END_NAGARI);
        }
    }
    std::snprintf(failure_, sizeof(failure_), "the game did not end after 200 steps");
    return END_BROKEN;
}
