#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "rules/CGameCard.h"
#include "rules/CGameManager.h"

// A table laid out by hand: chosen pics in each hand, on chosen floor slots and on top of the
// stock (first = next flip); every other pic fills the rest of the stock. Tags are deck
// positions as in a real game, so tagOf() finds a pic again.
class RulesFixture : public ::testing::Test {
protected:
    void SetUp() override;

    void rig(const std::vector<int>& hand0, const std::vector<int>& hand1,
             const std::vector<std::vector<int>>& floor, const std::vector<int>& stockTop);
    int tagOf(int pic) const;
    int placeOf(int p, int pic) const;
    // Gives player p captured junk of these pics straight into its pile.
    void giveJunk(int p, std::initializer_list<int> pics);

    // The play of a hand card up to the flip, as the table scene runs it; returns the flip's
    // result, or -2 for a bonus play.
    int playUntilFlip(int pic);
    // Takes the pending choices (floor place `select`, cup as `cupAnswer`) and captures.
    void settleChoices(int select = 1, int cupAnswer = 1);

    CGameManager* gm = nullptr;
    CGameCard* deck = nullptr;
};
