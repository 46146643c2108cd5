/*
 * Checks what happens to points and money once cards are captured: when a go is offered, how a win
 * is multiplied and paid, what turn events and presidents pay, and what reaches the application
 * record and its save file. Most tests rig a table, set the few player or manager fields that
 * matter, call one settlement step and read the singletons back. The stake is 100 unless the table
 * is loaded from the record, and amounts are points times stake times multipliers, limited by what
 * the loser has.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>

#include "app/AppGameWorld.h"
#include "app/AppManager.h"
#include "rules/Random.h"
#include "tests/rules/RulesFixture.h"

using SettleTest = RulesFixture;

namespace {
// Seventeen junk: 8 points.
constexpr int kEightPointJunk[] = {2, 3, 6, 7, 10, 11, 14, 15, 18, 19, 22, 23, 26, 41, 47};
}  // namespace

// A go needs at least 7 points and more than go_score: 7 over 0 is offered, 9 over 9 is not, 10
// over 9 is.
TEST_F(SettleTest, GoThreshold) {
    rig({}, {}, {}, {});
    struct Case {
        int score, goScore;
        bool offered;
    };
    const Case cases[] = {{6, 0, false}, {7, 0, true}, {9, 9, false}, {10, 9, true}};
    for (const Case& c : cases) {
        gm->get_player(0)->go_score = c.goScore;
        EXPECT_EQ(gm->isGoScore(0, c.score), c.offered) << c.score << " over " << c.goScore;
    }
}

// Hand 0 keeps a card, so game_play_result_go returns 1 and leaves the decision open. Going with 8
// points sets go_score to 9, the 8 plus one for the go itself, so the next offer needs 10.
// last_winner stays -1 because nothing has been settled.
TEST_F(SettleTest, GoRaisesTheNextOffer) {
    rig({0}, {4}, {}, {});
    for (int pic : kEightPointJunk) gm->playerGainSetTag(0, tagOf(pic), pic, KIND_PI);
    EXPECT_EQ(gm->game_play_result_go(), 1);
    EXPECT_EQ(gm->win_score, 8);
    gm->setPopResultGo(1);
    EXPECT_EQ(gm->getPlayerGoCount(0), 1);
    EXPECT_EQ(gm->get_player(0)->go_score, 9);
    EXPECT_FALSE(gm->isGoScore(0, 9));
    EXPECT_TRUE(gm->isGoScore(0, 10));
    EXPECT_EQ(gm->last_winner, -1);
}

// The same captured junk as in the test before, but hand 0 is empty: there is no turn left to go
// on with, so the call returns 2 and settles at once. The carried draw doubles the win, 8 x 100 x
// 2 = 1600, and is then used up, which puts nagari back to 0.
TEST_F(SettleTest, GoScoreWithTheLastCardStops) {
    rig({}, {4}, {}, {});
    gm->nagari = 1;
    for (int pic : kEightPointJunk) gm->playerGainSetTag(0, tagOf(pic), pic, KIND_PI);
    EXPECT_EQ(gm->game_play_result_go(), 2);
    EXPECT_EQ(gm->last_winner, 0);
    EXPECT_EQ(gm->first_player, 0);
    EXPECT_EQ(gm->multi_nagari, 2);
    EXPECT_EQ(gm->multi_pibak, 1);  // the loser has no junk
    EXPECT_EQ(gm->nagari, 0);
    EXPECT_EQ(gm->paid_money, 8u * 100u * 2u);
    EXPECT_EQ(gm->money[0], 1000000u + 1600u);
}

// Three brights give 3, the three red ribbons 3 as a set but nothing for their number, and three
// goes add 3, so 9 points. Three goes, a loser without brights, a loser who had called go and one
// shake double the win once each, so 2 x 2 x 2 x 2 = 16 and the win is 9 x 100 x 16 = 14400.
TEST_F(SettleTest, ScoreInformationOfAWin) {
    rig({0}, {}, {}, {});
    for (int pic : {0, 8, 28, 1, 5, 9}) gm->playerGainSetTag(0, tagOf(pic), pic, card_kind_table[pic].kind);
    gm->get_player(0)->go_count = 3;
    gm->get_player(0)->shake_count = 1;
    gm->get_player(1)->go_count = 1;
    gm->get_player(0)->score = gm->get_player(0)->get_game_score();
    gm->setWinScoreInfo(0);
    EXPECT_EQ(gm->win_score, 3 + 3 + 3);
    EXPECT_EQ(gm->win_score_kwang, 3);
    EXPECT_EQ(gm->win_score_line, 0);
    EXPECT_EQ(gm->win_hongdan, 3);
    EXPECT_EQ(gm->win_go_count, 3);
    EXPECT_EQ(gm->multi_go, 2);
    EXPECT_EQ(gm->multi_gwangbak, 2);
    EXPECT_EQ(gm->multi_gobak, 2);
    EXPECT_EQ(gm->multi_shake, 2);
    EXPECT_EQ(gm->multi_pibak, 1);
    EXPECT_EQ(gm->win_multi, 16);
    EXPECT_EQ(gm->win_money, 9u * 100u * 16u);
}

TEST_F(SettleTest, LoserPaysAtMostWhatItHas) {
    rig({}, {}, {}, {});
    gm->money[1] = 300;
    // 10 points at stake 100 make 1000 owed, against the 300 the loser holds.
    gm->setWinScoreInfoDefult(0, 10);
    gm->setWin(0);
    EXPECT_EQ(gm->paid_money, 300u);
    EXPECT_EQ(gm->money[1], 0u);
    EXPECT_EQ(gm->money[0], 1000300u);
    // A 2 or a -1 in the last two arguments moves no money and returns 0.
    EXPECT_EQ(gm->updateWinMoney(100, 2, 0), 0u);
    EXPECT_EQ(gm->updateWinMoney(100, 0, -1), 0u);
    EXPECT_EQ(gm->money[0], 1000300u);
}

// A winner whose money is already near the top reaches the top and no further; the loser pays
// only what the winner can still hold, so no money vanishes between the two.
TEST_F(SettleTest, WinningsNearTheTopOfMoneyStayThere) {
    rig({}, {}, {}, {});
    // Room for 100 more. Of the 1000 owed the loser could pay 300, but just 100 fits, so 200 stays
    // with the loser.
    gm->money[0] = UINT64_MAX - 100;
    gm->money[1] = 300;
    gm->setWinScoreInfoDefult(0, 10);
    gm->setWin(0);
    EXPECT_EQ(gm->paid_money, 100u);
    EXPECT_EQ(gm->money[1], 200u);
    EXPECT_EQ(gm->money[0], UINT64_MAX);
}

TEST_F(SettleTest, SettlementHandsTheResultToTheRecord) {
    const std::string dir = testing::TempDir() + "nuri_rules_settle";
    std::filesystem::create_directories(dir);
    AppManager::setSaveDirectory(dir);
    AppManager* app = AppManager::GetInstance();
    app->setNewPlayerRecord();
    app->setGamePlay(0);
    // Has to be in the record before loadGamePlay below, which brings the stake and the money from
    // the record to the table.
    app->com_money = 300;
    AppGameWorld::installOnTable(true);
    gm->loadGamePlay();
    EXPECT_EQ(gm->stake, 1000u);
    EXPECT_EQ(gm->money[0], app->money);
    rig({}, {}, {}, {});
    gm->setWinScoreInfoDefult(0, 7);
    // The argument does not pick the winner: 1 is passed here, yet player 0, named in the call
    // above, is the one paid.
    gm->setWin(1);
    AppGameWorld::installOnTable(false);
    EXPECT_EQ(app->best_win_money, 300u);  // what was paid, not what was owed
    EXPECT_EQ(app->play_count, 1);
    EXPECT_EQ(app->com_money, 0u);
    EXPECT_EQ(app->money, gm->money[0]);
    EXPECT_EQ(app->lead_player, 0);
    EXPECT_EQ(app->game_result, 2);
    EXPECT_TRUE(std::filesystem::exists(dir + "/" + AppManager::kSaveFileName));
    std::filesystem::remove_all(dir);
}

// The events of a game that ends drawn have paid on the table; the record and the save file
// hold what the table holds, so giving up or closing the game afterwards keeps it.
TEST_F(SettleTest, ADrawKeepsItsEventMoneyInTheRecord) {
    const std::string dir = testing::TempDir() + "nuri_rules_draw";
    std::filesystem::create_directories(dir);
    AppManager::setSaveDirectory(dir);
    AppManager* app = AppManager::GetInstance();
    struct Case {
        int payee;
        uint64_t user, computer;
    };
    const Case cases[] = {{0, 1003000, 297000}, {1, 997000, 303000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payee);
        app->setNewPlayerRecord();
        app->setGamePlay(0);
        app->com_money = 300000;
        // The file now holds the starting 1000000, so the check on the saved money at the end
        // passes only if the draw itself wrote the file.
        ASSERT_TRUE(app->Save());
        AppGameWorld::installOnTable(true);
        gm->loadGamePlay();
        rig({}, {}, {}, {});
        // The event pays on the table at once. The turn end that follows finds both hands empty,
        // which makes the game a draw and carries the new amounts into the record.
        gm->setResultEvent(3000, c.payee);
        EXPECT_TRUE(gm->game_play_turn_end());
        AppGameWorld::installOnTable(false);
        EXPECT_EQ(gm->money[0], c.user);
        EXPECT_EQ(app->money, c.user);
        EXPECT_EQ(app->com_money, c.computer);
        EXPECT_EQ(app->play_count, 0) << "a draw is no settled game";
        // Reads the record back from disk, so the check does not rest on the instance in memory.
        std::unique_ptr<AppManager> saved = AppManager::ReadSaveFile();
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->money, c.user);
    }
    AppManager::setSaveDirectory("");
    std::filesystem::remove_all(dir);
}

// A draw raises nagari and leaves the leader as it was. Answering the president popup with 0 takes
// the win: 7 points at stake 100 are 700, so the carry neither doubles this win nor is used up by
// it.
TEST_F(SettleTest, DrawCarry) {
    rig({}, {}, {}, {});
    gm->first_player = 1;
    EXPECT_TRUE(gm->game_play_turn_end());  // both hands empty
    EXPECT_EQ(gm->nagari, 1);
    EXPECT_EQ(gm->first_player, 1);
    // A president win keeps the carry for the game after.
    gm->setPopResultPresident(0);
    EXPECT_EQ(gm->nagari, 1);
    EXPECT_EQ(gm->win_money, 700u);
    gm->first_player = 0;
}

TEST_F(SettleTest, TurnEvents) {
    struct Case {
        bool firstTurn;
        int countBefore, streakBefore, result, event;
    };
    // The counts are those before the result, which adds its own bbuk. With 2 before, a bbuk is
    // the third and gives 3; if the streak was also 2 it gives 4, ahead of the code 1 for two in a
    // row. Off the first turn, a second bbuk without a streak or a jjok gives -1, no event.
    const Case cases[] = {
        {true, 0, 0, RESULT_BBUK, 0},   {false, 1, 1, RESULT_BBUK, 1}, {true, 0, 0, RESULT_DDADAK, 2},
        {false, 2, 0, RESULT_BBUK, 3},  {false, 2, 2, RESULT_BBUK, 4}, {true, 0, 0, RESULT_JJOK, 13},
        {false, 1, 0, RESULT_BBUK, -1}, {false, 0, 0, RESULT_JJOK, -1},
    };
    for (const Case& c : cases) {
        rig({0}, {}, {}, {});
        CGamePlayer* p0 = gm->get_player(0);
        p0->first_turn = c.firstTurn;
        p0->bbuk_count = c.countBefore;
        p0->bbuk_streak = c.streakBefore;
        gm->set_bbuk_result(c.result);
        EXPECT_EQ(gm->turn_event, c.event) << c.countBefore << "/" << c.streakBefore << " " << c.result;
    }
    gm->set_bbuk_result(RESULT_JABBUK_HAND);
    EXPECT_EQ(gm->get_player(0)->bbuk_streak, 0);
}

TEST_F(SettleTest, OnlyPayingTurnEventsAreTaken) {
    // Bbuks (0 on the first turn, 1 two in a row, 3 and 4 three of them) and, on the first
    // turn, a ddadak (2), a bomb (12) or a jjok (13) pay; any other code stays where it is.
    rig({0}, {}, {}, {});
    const int paying[] = {0, 1, 2, 3, 4, 12, 13};
    // The range takes in -1, the value for no event, as well as codes between and beyond the
    // paying ones.
    for (int code = -2; code <= 40; ++code) {
        const bool pays = std::find(std::begin(paying), std::end(paying), code) != std::end(paying);
        gm->turn_event = code;
        EXPECT_EQ(gm->take_turn_event(), pays ? code : -1) << code;
        EXPECT_EQ(gm->turn_event, pays ? -1 : code) << code;
    }
}

TEST_F(SettleTest, EventMoney) {
    rig({0}, {}, {}, {});
    gm->money[1] = 500;
    gm->turn_event = 0;
    EXPECT_EQ(gm->take_turn_event(), 0);
    // Taking an event clears it, so it cannot be paid twice.
    EXPECT_EQ(gm->take_turn_event(), -1);
    // Returns the full price, 7 points x 100, although the other player has just 500 to give.
    EXPECT_EQ(gm->setTurnResultPopup(0, 0), 700);
    EXPECT_EQ(gm->money[1], 0u);  // capped at what it had
    EXPECT_EQ(gm->last_winner, -1);
    // A negative amount moves nothing, so money[0] keeps the 500 from the event.
    gm->setResultEvent(-5, 1);
    EXPECT_EQ(gm->money[0], 1000500u);

    // Three bbuks win 21 points whatever else is on the table.
    rig({0}, {}, {}, {});
    gm->money[1] = 1000000;
    // Three shakes would multiply an ordinary win; here the result stays 21 x 100 = 2100. Unlike
    // event 0 above, event 4 also ends the game and sets last_winner.
    gm->get_player(0)->shake_count = 3;
    gm->setTurnResultPopup(0, 4);
    EXPECT_EQ(gm->last_winner, 0);
    EXPECT_EQ(gm->win_money, 2100u);
    EXPECT_EQ(gm->paid_money, 2100u);
    for (int code : {5, 10, 14, -1}) EXPECT_EQ(gm->getEventScore(code), 0) << code;
}

TEST_F(SettleTest, Presidents) {
    rig({0, 1, 2, 3, 4}, {}, {}, {});
    EXPECT_TRUE(gm->turn_check_president());
    EXPECT_EQ(gm->pop_kind, POP_PRESIDENT);
    // An answer of 1 plays on instead of taking the win. That brings president_multi to 2, and
    // setPresidentGo doubles it to 4.
    gm->setPopResultPresident(1);
    EXPECT_FALSE(gm->turn_check_president());
    gm->game_play_turn_check();  // asked once only
    EXPECT_FALSE(gm->turn_check_president());
    EXPECT_EQ(gm->get_player(0)->president_multi, 2);
    gm->setPresidentGo();
    EXPECT_EQ(gm->get_player(0)->president_multi, 4);

    // A four on the floor wins even when the leader also holds a four.
    rig({0, 1, 2, 3}, {}, {{4}, {5}, {6}, {7}}, {});
    gm->set_arrange_badak(nullptr, 0);
    // The check inside rig ran before the floor was arranged, so it has to run again for the four
    // on the floor to be found.
    gm->game_play_turn_check();
    EXPECT_EQ(gm->pop_kind, POP_PRESIDENT_BADAK);
    EXPECT_EQ(gm->pop_args[0], 1);
}

TEST_F(SettleTest, ComputerChoices) {
    rig({0}, {4}, {}, {});
    gm->ai_level = 0;  // the beginner of the free channel
    EXPECT_EQ(gm->getAICard(), 0);
    struct Case {
        int userScore;
        int go;
    };
    // The computer goes on while the user's score is 0 or below and stops at 2 or 3.
    for (const Case& c : {Case{0, 1}, Case{-3, 1}, Case{2, 0}, Case{3, 0}}) {
        gm->get_player(0)->score = c.userScore;
        EXPECT_EQ(gm->getAIGo(), c.go) << c.userScore;
    }
    // Two draws in the same second start from different seeds.
    const int count = gm->random_count;
    // The clock stands still between the two draws, so the differing seeds go with random_count,
    // which rises by one for each draw.
    gm->getAISelCard(0);
    const long long first = Random::seed;
    gm->getAISelCard(0);
    EXPECT_NE(Random::seed, first);
    EXPECT_EQ(gm->random_count, count + 2);
    EXPECT_EQ(gm->getAIDpi(), 1);
}
