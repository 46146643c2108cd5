#pragma once
// The driver's walk through a game, over any observer type: GameDriver's functions walk it with
// a GameObserver; the headless runner walks it with its own final observer class, whose calls
// are then direct and inline into the walk.
#include <cstdio>

#include "rules/GameDriver.h"

namespace GameDriver {

// A game makes at most one turn per card of the stock and the hands; far more means it loops.
inline constexpr int kTurnLimit = 200;

// What a turn came to: the game goes on with the next turn, or it ended.
inline constexpr int kNextTurn = -2;

template <class Observer>
class Walk {
public:
    Walk(CGameManager& gm, GamePolicy& seat0, GamePolicy& seat1, Observer& observer)
        : gm_(gm), seats_{&seat0, &seat1}, obs_(observer) {}

    GameTurn::GameEnd start() {
        gm_.init_start();
        // A stock order given ahead (a replay, a test) stands in for the shuffle's.
        gm_.useRiggedDeck();
        if (!obs_.onShuffle(gm_)) return GameTurn::kEndBroken;
        return deal();
    }

    // The deal, the bonus cards taken off the floor and the floor gathered, then the turns.
    GameTurn::GameEnd deal() {
        for (int round = 0; round < 2; ++round) {
            GameTurn::dealToFloor(gm_);
            GameTurn::dealToHands(gm_);
        }
        if (!obs_.onDeal(gm_)) return GameTurn::kEndBroken;
        for (;;) {
            const CGameManager::BadakBonus bonus = GameTurn::takeFloorBonus(gm_);
            if (bonus.slot < 0) break;
            if (!obs_.onFloorBonus(gm_, bonus)) return GameTurn::kEndBroken;
        }
        const GameTurn::GatherRecord gather = GameTurn::gatherFloor(gm_);
        if (!obs_.onFloorGathered(gm_, gather)) return GameTurn::kEndBroken;
        return turns(TurnPoint::kTurnStart);
    }

    GameTurn::GameEnd turns(TurnPoint from) {
        if (from == TurnPoint::kDeal) return deal();
        for (int step = 0; step < kTurnLimit; ++step) {
            const int end = turn(from);
            if (end != kNextTurn) return static_cast<GameTurn::GameEnd>(end);
            from = TurnPoint::kTurnStart;
        }
        return broken("turns", "the game did not end after 200 steps");
    }

private:
    GameTurn::GameEnd broken(const char* step, const char* why) {
        obs_.onBroken(step, why);
        return GameTurn::kEndBroken;
    }

    GamePolicy& seat(int player) { return *seats_[player & 1]; }

    // One turn from a point in it: kNextTurn when the game goes on.
    int turn(TurnPoint from) {
        const int t = gm_.turn;
        switch (from) {
        case TurnPoint::kDeal:  // turns() deals first
        case TurnPoint::kTurnStart: {
            obs_.onTurnStart(gm_);
            const GameTurn::TurnCheckRecord check = GameTurn::checkTurn(gm_);
            if (!obs_.onTurnCheck(gm_, check)) return GameTurn::kEndBroken;
            if (check.president) {
                // Only the user is asked whether to play on with a president of the hand.
                const bool playOn = check.pop_kind == POP_PRESIDENT && t == 0 && seat(t).playOnPresident(gm_, t);
                const GameTurn::SettleRecord answer = GameTurn::answerPresident(gm_, playOn ? 1 : 0);
                if (!obs_.onPresident(gm_, answer)) return GameTurn::kEndBroken;
                if (answer.settled) return GameTurn::kEndPresident;
            }
            if (gm_.turn_check_president()) [[unlikely]]
                return broken("turn check", "president popup left open");
        }
            [[fallthrough]];
        case TurnPoint::kChooseCard: {
            const int place = seat(t).choosePlace(gm_, t);
            const GameTurn::StartKind start = GameTurn::startPlay(gm_, place);
            if (!obs_.onStartPlay(gm_, start, place)) return GameTurn::kEndBroken;
            if (start == GameTurn::kStartNone) [[unlikely]] {
                char why[80];
                std::snprintf(why, sizeof(why), "player %d chose empty hand place %d", t, place);
                return broken("choose card", why);
            }
            if (start == GameTurn::kStartBonus) {
                const GameTurn::BonusPlayRecord bonus = GameTurn::playBonus(gm_, place);
                if (!obs_.onBonusPlay(gm_, bonus)) return GameTurn::kEndBroken;
                return kNextTurn;
            }
            if (start == GameTurn::kStartShake) GameTurn::shake(gm_);
            const GameTurn::PlayRecord play = GameTurn::play(gm_, place);
            if (!obs_.onPlay(gm_, play)) return GameTurn::kEndBroken;
            const GameTurn::FlipRecord flip = GameTurn::flip(gm_);
            if (!obs_.onFlip(gm_, flip)) return GameTurn::kEndBroken;
            const GameTurn::BbukRecord bbuk = GameTurn::noteBbuk(gm_, flip.result);
            if (!obs_.onBbuk(gm_, bbuk)) return GameTurn::kEndBroken;
        }
            [[fallthrough]];
        case TurnPoint::kChoices: {
            for (GameTurn::ChoiceRecord choice; (choice = GameTurn::nextChoice(gm_)).kind >= 0;) {
                int answer;
                if (choice.kind == POP_SELECT) {
                    answer = seat(t).chooseFloor(gm_, t, choice.which);
                    GameTurn::chooseFloor(gm_, answer);
                } else {
                    answer = seat(t).chooseCup(gm_, t);
                    GameTurn::chooseCup(gm_, answer);
                }
                if (!obs_.onChoice(gm_, choice, answer)) return GameTurn::kEndBroken;
            }
            const GameTurn::CaptureRecord capture = GameTurn::capture(gm_);
            if (!obs_.onCapture(gm_, capture)) return GameTurn::kEndBroken;
            for (GameTurn::EventRecord event; (event = GameTurn::payEvent(gm_)).code >= 0;) {
                if (!obs_.onEvent(gm_, event)) return GameTurn::kEndBroken;
                if (event.ends_game) return GameTurn::kEndThreeBbuk;
            }
            const GameTurn::ScoreRecord score = GameTurn::score(gm_);
            if (!obs_.onScore(gm_, score)) return GameTurn::kEndBroken;
            if (score.go == 2) return GameTurn::kEndStop;
            if (score.go == 0) break;
        }
            [[fallthrough]];
        case TurnPoint::kChooseGo: {
            const GameTurn::SettleRecord answer = GameTurn::answerGo(gm_, seat(t).chooseGo(gm_, t));
            if (!obs_.onGo(gm_, answer)) return GameTurn::kEndBroken;
            if (answer.settled) return GameTurn::kEndStop;
        }
        }
        const GameTurn::TurnEndRecord end = GameTurn::endTurn(gm_);
        if (!obs_.onTurnEnd(gm_, end)) return GameTurn::kEndBroken;
        return end.draw ? GameTurn::kEndDraw : kNextTurn;
    }

    CGameManager& gm_;
    GamePolicy* seats_[2];
    Observer& obs_;
};


// playWholeGame and playOn with an observer of a known type.
template <class Observer>
GameTurn::GameEnd playWholeGameWith(CGameManager& gm, GamePolicy& seat0, GamePolicy& seat1, Observer& observer) {
    return Walk<Observer>(gm, seat0, seat1, observer).start();
}

template <class Observer>
GameTurn::GameEnd playOnWith(CGameManager& gm, GamePolicy& seat0, GamePolicy& seat1, Observer& observer, TurnPoint from) {
    return Walk<Observer>(gm, seat0, seat1, observer).turns(from);
}

}  // namespace GameDriver
