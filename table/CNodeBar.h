#pragma once
#include <memory>

#include "engine/Node.h"

// The thin bar across the top of the table: the stake per point of the channel being played,
// the channel's grade in the grade's colour, the level of the computer across the table, and the user's record of wins and losses with the
// win rate. The game scene refreshes it at the start of every game.
class CNodeBar : public eng::Node {
public:
    static constexpr int kTagBar = 0;
    // Labels inside the bar.
    static constexpr int kTagRecord = 1;
    static constexpr int kTagGrade = 2;
    static constexpr int kTagStake = 3;
    static constexpr int kTagLevel = 4;  // the computer's level at this channel

    static std::unique_ptr<CNodeBar> create();

    bool init() override;
    void Init_Var() {}
    void init_sprite_bar();
    void update_game_bar(int channel);
};
