#pragma once

class CGameManager;

// Checks of the rules model that must hold after every step of a game. The headless runner and
// the tests call them; the game itself never does. Each returns true when all is well, else
// false with a one-line reason in `why`. The forms without a game check the table's game.
class CGameAudit {
public:
    // Every card 0..50 lies in exactly one place: the stock below the cursor, a hand, the floor,
    // a captured list or a capture list of the turn. Away from a stable point a card may also be
    // in flight (played or flipped, not yet on the floor). At a stable point (between turns)
    // nothing is in flight, and two empty hands mean an empty stock.
    static bool checkCards(bool stable, char* why, int whySize);
    static bool checkCards(const CGameManager& gm, bool stable, char* why, int whySize);
    // Each floor slot holds one month (bonus cards aside).
    static bool checkBadak(char* why, int whySize);
    static bool checkBadak(const CGameManager& gm, char* why, int whySize);
    // The score information of the game just won agrees with the winner's holdings.
    static bool checkScoreInfo(char* why, int whySize);
    // Scores the winner's holdings afresh, which refreshes its score members.
    static bool checkScoreInfo(CGameManager& gm, char* why, int whySize);
};
