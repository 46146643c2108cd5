/*
 * Runs a whole game, or the rest of one, by handing the seats to the walk template, with a silent
 * observer whose answers are all true standing in for a null one.
 */
#include "rules/GameDriver.h"

#include "rules/GameDriverWalk.h"

using GameTurn::GameEnd;

// The game passed in is ignored: the answers come from game_, so the policy must be walked with
// that same game.
int TableComputerPolicy::choosePlace(const CGameManager&, int) { return game_.getAICard(); }
int TableComputerPolicy::chooseFloor(const CGameManager&, int, int which) { return game_.getAISelCard(which); }
int TableComputerPolicy::chooseCup(const CGameManager&, int) { return game_.getAIDpi(); }
int TableComputerPolicy::chooseGo(const CGameManager&, int) { return game_.getAIGo(); }

namespace GameDriver {

namespace {

// The observer of a game nobody watches.
GameObserver g_quiet;

}  // namespace

GameEnd playWholeGame(CGameManager& gm, GamePolicy& seat0, GamePolicy& seat1, GameObserver* observer) {
    return playWholeGameWith(gm, seat0, seat1, observer ? *observer : g_quiet);
}

GameEnd playOn(CGameManager& gm, GamePolicy& seat0, GamePolicy& seat1, GameObserver* observer, TurnPoint from) {
    return playOnWith(gm, seat0, seat1, observer ? *observer : g_quiet, from);
}

}  // namespace GameDriver
