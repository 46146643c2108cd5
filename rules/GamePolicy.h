#pragma once

class CGameManager;

// Whoever decides for one seat of a game: the user's scripted dice, the computer at a level,
// the look-ahead's playout policy. Every call sees the whole game but must read only what the
// player on `player` could see at a real table (its own hand, the floor, both captured piles,
// the counts of the stock and of the other hand, the played cards, public flags).
class GamePolicy {
public:
    virtual ~GamePolicy() = default;
    // The hand place (0 .. own_count-1) to play.
    virtual int choosePlace(const CGameManager& gm, int player) = 0;
    // Which of the two floor cards to take (0 or 1, the answer setPopResultCardSelect takes);
    // `which` 0 for the played card's slot, 1 for the flip's.
    virtual int chooseFloor(const CGameManager& gm, int player, int which) = 0;
    // 1: the September cup counts as double junk, 0: as an animal (setPopResultDoublePi's answer).
    virtual int chooseCup(const CGameManager& gm, int player) = 0;
    // 1 go, 0 stop (setPopResultGo's answer).
    virtual int chooseGo(const CGameManager& gm, int player) = 0;
    // A president (four of a month in the hand at the start) for the user: true plays on.
    virtual bool playOnPresident(const CGameManager& gm, int player) { (void)gm; (void)player; return false; }
};
