// Scoring after a turn, go and stop, event money, presidents and the settlement of a game.
#include <climits>
#include <cstdint>

#include "rules/CGameManager.h"

// Points of the turn events and of the president question, by event code.
static constexpr int event_score_table[14] = {7, 14, 7, 21, 21, 0, 0, 0, 0, 0, 0, 7, 7, 7};

// Codes 3 and 4 end the game at 21 points, the other codes only move event money and play goes on.
// The settlement pays the player in turn, so for 3 and 4 p has to be that player. The returned
// amount is the nominal one, even when the loser holds less.
int CGameManager::setTurnResultPopup(int p, int code) {
    const int amount = getResultEventMoney(code);
    pop_reset();
    if (code == 3 || code == 4) {
        setWinScoreInfoDefult(p, getEventScore(3));
        setWin(2);
    } else {
        setResultEvent(amount, p);
    }
    return amount;
}

int CGameManager::game_play_result_go() {
    CGamePlayer& player = players[turn];
    set_arrange_player_own(turn);
    deck_.set_arrange_badak_blank();
    const int score = player.get_game_score();
    player.score = score;
    if (!isGoScore(turn, score)) return 0;
    player.go_score = score;
    // get_game_score() has just run the four kind scorers.
    record_win_score(turn);
    if (player.own_count <= 0) {
        setWin(0);
        return 2;
    }
    return 1;
}

// Stopping pays the win_money that game_play_result_go() recorded before the question.
void CGameManager::setPopResultGo(int answer) {
    if (answer == 0) {
        setWin(0);
        return;
    }
    updatePlayerStat(0);
    playerSetGoSelect(players[turn].get_game_score());
}

void CGameManager::setPopResultPresident(int answer) {
    pop_reset();
    if (answer == 1) {
        setPresidentGo();
        return;
    }
    setWinScoreInfoDefult(turn, 7);
    setWin(1);
}

void CGameManager::setWin(int kind) {
    // Cleared before the settlement, which copies nagari to the application record. The doubling
    // for it is already in win_money. Presidents and event wins leave the carry standing.
    if (kind == 0) nagari = 0;
    setGameResult();
}

bool CGameManager::game_play_turn_end() {
    if (players[0].own_count <= 0 && players[1].own_count <= 0) {
        // Both hands ran out without a winner: the carry doubles the next win scored by
        // record_win_score().
        nagari = 1;
        handDrawMoneyToApp();
        return true;
    }
    // Clears the flag of the player in turn, so it has to run before the turn passes.
    setFirst();
    turn = (turn + 1) & 1;
    return false;
}

bool CGameManager::isGoScore(int p, int score) const { return score >= 7 && score > players[p & 1].go_score; }

void CGameManager::pop_set_go(int goCount) {
    pop_args[0] = goCount;
    pop_kind = POP_GO;
}

// The multipliers become 0 here, not 1, so a caller sets win_multi itself. paid_money is left
// alone.
static void clearScoreInfo(CGameManager* gm) {
    gm->win_money = 0;
    gm->multi_go = gm->multi_gwangbak = gm->multi_meongbak = gm->multi_pibak = 0;
    gm->multi_gobak = gm->multi_shake = gm->multi_nagari = gm->multi_president = 0;
    gm->win_score_kwang = gm->win_score_ten = gm->win_score_line = gm->win_score_pi = 0;
    gm->win_go_count = 0;
    gm->win_hongdan = gm->win_cheongdan = gm->win_chodan = gm->win_godori = 0;
    gm->win_score = 0;
    gm->win_multi = 0;
}

void CGameManager::setWinScoreInfo(int p) {
    CGamePlayer& w = players[p & 1];
    w.get_score_gwang();
    w.get_score_ten();
    w.get_score_line();
    w.get_score_pi();
    record_win_score(p);
}

void CGameManager::record_win_score(int p) {
    p &= 1;
    const CGamePlayer& w = players[p];
    const CGamePlayer& o = players[p ^ 1];
    // Every field of the score information is written below: none is cleared first.
    winner = p;
    win_score_kwang = w.score_kwang;
    win_score_ten = w.score_ten;
    win_score_line = w.score_line;
    win_score_pi = w.score_pi;
    win_go_count = w.go_count;
    win_hongdan = w.score_hongdan;
    win_cheongdan = w.score_cheongdan;
    win_chodan = w.score_chodan;
    win_godori = w.score_godori;

    const CGamePlayer::Multipliers m =
        w.game_multipliers(w.score_kwang, w.count_ten, w.score_pi, &o, nagari, false);
    multi_go = m.go;
    multi_gwangbak = m.gwangbak;
    multi_meongbak = m.meongbak;
    multi_pibak = m.pibak;
    multi_gobak = m.gobak;
    multi_shake = m.shake;
    multi_nagari = m.nagari;
    multi_president = m.president;

    win_score = w.score;
    win_multi = m.product();
    win_money = static_cast<uint64_t>(win_score) * stake * static_cast<uint64_t>(win_multi);
}

void CGameManager::setWinScoreInfoDefult(int p, int score) {
    p &= 1;
    players[p].score = score;
    clearScoreInfo(this);
    winner = p;
    win_score = score;
    win_multi = 1;
    win_money = static_cast<uint64_t>(score) * stake;
}

uint64_t CGameManager::updateWinMoney(uint64_t amount, int to, int from) {
    if (to < 0 || to > 1 || from < 0 || from > 1) return 0;
    // The loser pays what it has, and no more than the winner can still hold: money at the top
    // stays with the loser rather than vanishing.
    uint64_t moved = amount < money[from] ? amount : money[from];
    const uint64_t room = UINT64_MAX - money[to];
    if (moved > room) moved = room;
    money[from] -= moved;
    money[to] += moved;
    return moved;
}

void CGameManager::setGameResult() {
    const int w = turn & 1;
    last_winner = w;
    first_player = w;
    paid_money = updateWinMoney(win_money, w, w ^ 1);
    winnings_doubled = false;
    // Comes last, since it saves the money, leader and paid amount set above.
    handResultToApp();
}

int CGameManager::getEventScore(int code) const {
    if (code < 0 || code > 13) return 0;
    return event_score_table[code];
}

int CGameManager::getResultEventMoney(int code) const {
    // The stakes keep this far below the int range; a corrupt stake must not overflow it.
    const long long amount = static_cast<long long>(getEventScore(code)) * static_cast<long long>(stake);
    return amount > INT_MAX ? INT_MAX : static_cast<int>(amount);
}

void CGameManager::setResultEvent(int amount, int p) {
    // A negative amount counts as 0, as the unsigned cast would make it huge.
    updateWinMoney(static_cast<uint64_t>(amount > 0 ? amount : 0), p & 1, (p & 1) ^ 1);
}

void CGameManager::pop_set_president(int month) {
    // A four on the floor wins outright; a four in hand found at the same check must not
    // turn that into a question.
    if (pop_kind == POP_PRESIDENT_BADAK) return;
    pop_args[0] = month;
    pop_kind = POP_PRESIDENT;
}

// Replaces any question already set, so the order of the hand and floor checks doesn't matter.
void CGameManager::pop_set_president_badak(int month) {
    pop_args[0] = month;
    pop_kind = POP_PRESIDENT_BADAK;
}

void CGameManager::setPresidentGo() {
    CGamePlayer& player = players[turn & 1];
    // 0 means no president yet, so the multiplier runs 0, 2, 4.
    player.president_multi = player.president_multi == 0 ? 2 : player.president_multi * 2;
}
