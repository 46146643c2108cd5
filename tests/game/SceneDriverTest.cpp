// The table scene, played through real taps, and the headless game driver end every game in the
// same state: the same decks, the same decisions for both seats, the same money, captured cards,
// scores, multipliers and record. A game of the scene is copied when its stock is laid (or, for a
// rigged position, at the user's first turn) and the copy is played on by the driver at once.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "rules/GameDriver.h"
#include "screens/CLayerResult.h"
#include "table/CLayerPopGame.h"
#include "tests/game/SceneFixture.h"

namespace {

// Decisions from a seeded die, the same for a seat at the table and in the driver. Optional
// first answers force the event a case is about.
class Dice : public GamePolicy {
public:
    explicit Dice(uint64_t seed) : state_(seed) {}
    int firstPic = -1;     // the first hand card played, by pic
    int cupAnswer = -1;    // every cup question, -1 by the die
    int presidentAnswer = -1;

    int choosePlace(const CGameManager& gm, int player) override {
        const CGamePlayer& hand = *gm.get_player(player);
        if (firstPic >= 0) {
            const int pic = firstPic;
            firstPic = -1;
            for (int p = 0; p < 10; ++p)
                if (hand.own[p].tag >= 0 && hand.own[p].tag < CARD_COUNT && gm.deck().card_pic[hand.own[p].tag] == pic)
                    return p;
        }
        const int count = hand.own_count;
        return count > 0 ? static_cast<int>(roll() % static_cast<uint64_t>(count)) : 0;
    }
    int chooseFloor(const CGameManager& gm, int, int which) override {
        return GameTurn::floorChoiceMatters(gm, which) ? static_cast<int>(roll() % 2) : 1;
    }
    int chooseCup(const CGameManager&, int) override {
        return cupAnswer >= 0 ? cupAnswer : static_cast<int>(roll() % 2);
    }
    int chooseGo(const CGameManager&, int) override { return roll() % 3 == 0 ? 0 : 1; }
    bool playOnPresident(const CGameManager&, int) override {
        return presidentAnswer >= 0 ? presidentAnswer == 1 : roll() % 2 == 0;
    }

private:
    uint64_t roll() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    uint64_t state_;
};

// What a finished game leaves, one field a line so that a difference names itself.
std::vector<std::string> endState(const CGameManager& gm) {
    std::vector<std::string> s;
    auto add = [&s](const char* name, int64_t v) { s.push_back(std::string(name) + " " + std::to_string(v)); };
    add("money 0", static_cast<int64_t>(gm.money[0]));
    add("money 1", static_cast<int64_t>(gm.money[1]));
    add("paid", static_cast<int64_t>(gm.paid_money));
    add("winner", gm.last_winner);
    add("draw", gm.nagari);
    add("win score", gm.win_score);
    add("win multiplier", gm.win_multi);
    for (int v : {gm.multi_go, gm.multi_gwangbak, gm.multi_meongbak, gm.multi_pibak, gm.multi_gobak, gm.multi_shake,
                  gm.multi_nagari, gm.multi_president})
        add("multiplier", v);
    for (int p = 0; p < 2; ++p) {
        const CGamePlayer& pl = *gm.get_player(p);
        for (const auto& g : pl.gain_kwang) add("bright", g.tag);
        for (const auto& g : pl.gain_ten) add("animal", g.tag);
        for (const auto& g : pl.gain_line) add("ribbon", g.tag);
        for (const auto& g : pl.gain_pi) add("junk", g.tag);
        add("score", pl.score);
        add("go", pl.go_count);
        add("shakes", pl.shake_count);
        add("bbuks", pl.bbuk_count);
        add("president", pl.president_multi);
    }
    return s;
}

// Counts what the driven games did, so that the table of cases is known to reach every event.
struct Seen : GameObserver {
    int bombs = 0, shakes = 0, bbuks = 0, jjoks = 0, ddadaks = 0, sweeps = 0, bonusPlays = 0, bonusFlips = 0,
        floorBonus = 0, presidentsHand = 0, presidentsFloor = 0, playedOn = 0, cups[2] = {0, 0}, selects = 0,
        threeBbuks = 0, goes = 0, stops = 0, draws = 0;
    bool onFloorBonus(const CGameManager&, const CGameManager::BadakBonus&) override {
        floorBonus += 1;
        return true;
    }
    bool onTurnCheck(const CGameManager&, const GameTurn::TurnCheckRecord& c) override {
        if (c.president) (c.pop_kind == POP_PRESIDENT ? presidentsHand : presidentsFloor) += 1;
        return true;
    }
    bool onPresident(const CGameManager&, const GameTurn::SettleRecord& a) override {
        playedOn += !a.settled;
        return true;
    }
    bool onStartPlay(const CGameManager&, int start, int) override {
        shakes += start == GameTurn::kStartShake;
        bonusPlays += start == GameTurn::kStartBonus;
        return true;
    }
    bool onPlay(const CGameManager&, const GameTurn::PlayRecord& p) override {
        bombs += p.bomb;
        return true;
    }
    bool onFlip(const CGameManager&, const GameTurn::FlipRecord& f) override {
        bonusFlips += f.bonus_flips;
        bbuks += f.result == RESULT_BBUK;
        jjoks += f.result == RESULT_JJOK;
        ddadaks += f.result == RESULT_DDADAK;
        return true;
    }
    bool onChoice(const CGameManager&, const GameTurn::ChoiceRecord& c, int answer) override {
        if (c.kind == POP_SELECT) selects += 1;
        else cups[answer == 1] += 1;
        return true;
    }
    bool onCapture(const CGameManager&, const GameTurn::CaptureRecord& c) override {
        sweeps += c.swept;
        return true;
    }
    bool onEvent(const CGameManager&, const GameTurn::EventRecord& e) override {
        threeBbuks += e.ends_game;
        return true;
    }
    bool onGo(const CGameManager&, const GameTurn::SettleRecord& a) override {
        (a.settled ? stops : goes) += 1;
        return true;
    }
    bool onTurnEnd(const CGameManager&, const GameTurn::TurnEndRecord& e) override {
        draws += e.draw;
        return true;
    }
};

struct Case {
    const char* name;
    RiggedDeal deal;
    uint64_t seed;
    int firstPic = -1;
    int cupAnswer = -1;
    int presidentAnswer = -1;
    // Rules' members set at the user's first turn; the driver then plays on from there.
    void (*rig)(CGameManager& gm) = nullptr;
};

class SceneDriver : public SceneFixture {
protected:
    // The table of channel 0 on a new record, its first game dealt from `order`.
    void startTable(const std::vector<int>& order) {
        TearDown();
        SetUp();
        ASSERT_TRUE(CGameManager::rigDeck(order.data(), CARD_COUNT));
        app->setGamePlay(0);
        director()->runWithScene(CSceneGame::createScene());
        ASSERT_NE(table(), nullptr);
    }

    // The game the table has just started from `order` (nothing dealt yet), played to its end
    // on the table and, from a copy, in the driver; the two ends compared.
    void playGame(const std::vector<int>& order, const Case& c, Seen& seen) {
        ASSERT_EQ(state(), CSceneGame::kStateDealing);
        Dice user(c.seed);
        computer_ = Dice(c.seed ^ 0x5DEECE66DULL);
        user.firstPic = c.firstPic;
        user.cupAnswer = computer_.cupAnswer = c.cupAnswer;
        user.presidentAnswer = c.presidentAnswer;
        Dice simUser = user, simComputer = computer_;
        table()->seatComputer(&computer_);

        // The game as the table laid it: shuffled, the stock order taken, nothing dealt yet.
        // The copy plays in no world: nothing it does reaches the application.
        CGameManager sim = *gm;
        ASSERT_EQ(sim.world(), nullptr);
        for (int i = 0; i < CARD_COUNT; ++i) ASSERT_EQ(sim.deck().card_pic[CARD_COUNT - 1 - i], order[i]);
        int simEnd = GameTurn::kEndBroken;
        if (c.rig == nullptr) simEnd = GameDriver::playOn(sim, simUser, simComputer, &seen, GameDriver::TurnPoint::kDeal);

        bool rigged = c.rig == nullptr;
        std::vector<std::string> tableEnd;
        for (int step = 0; step < 200 && tableEnd.empty(); ++step) {
            CLayerPopGame* decision = nullptr;
            bool userTurn = false;
            ASSERT_TRUE(runUntil(
                [&] {
                    decision = popup<CLayerPopGame>();
                    if (decision && decision->state == CHbLayer::kStateNormal) return true;
                    decision = nullptr;
                    if (popup<CLayerResult>() != nullptr) return true;
                    // A draw: both hands empty while the table shows it, before the next deal.
                    if (state() == CSceneGame::kStateResolving && gm->nagari == 1 &&
                        gm->get_player(0)->own_count == 0 && gm->get_player(1)->own_count == 0)
                        return true;
                    userTurn = state() == CHbLayer::kStateNormal && popupCount() == 0 &&
                               !table()->node_card->isOwnViewCompact();
                    return userTurn;
                },
                120))
                << c.name << ": stalled at step " << step << " in state " << state();
            if (decision != nullptr) {
                if (decision->buttons.count == 0) {  // shown only: it closes by itself
                    const int kind = decision->kind;
                    ASSERT_TRUE(runUntil([&] { auto* p = popup<CLayerPopGame>(); return p == nullptr || p->kind != kind; }, 5));
                    continue;
                }
                int answer = 0;
                switch (decision->kind) {
                case POP_GO: answer = user.chooseGo(*gm, 0); break;
                case POP_SELECT: answer = user.chooseFloor(*gm, 0, GameTurn::nextChoice(*gm).which); break;
                case POP_DOUBLE_PI: answer = user.chooseCup(*gm, 0); break;
                case POP_PRESIDENT_CONTINUE: answer = user.playOnPresident(*gm, 0) ? 1 : 0; break;
                default: FAIL() << c.name << ": a decision popup of kind " << decision->kind;
                }
                tapButton(decision, answer);
                continue;
            }
            if (!userTurn) {
                tableEnd = endState(*gm);
                break;
            }
            if (!rigged) {
                // The position the case is about, then the driver plays on from the same point.
                c.rig(*gm);
                sim = *gm;
                simEnd = GameDriver::playOn(sim, simUser, simComputer, &seen, GameDriver::TurnPoint::kChooseCard);
                rigged = true;
            }
            // Tapped where the table lays the hand place, wherever its card is in its motion.
            const int place = user.choosePlace(*gm, 0);
            eng::Vec2 at;
            ASSERT_TRUE(pointOfHandPlace(place, at)) << c.name << ": no point of the hand takes place " << place;
            tap(at.x, at.y);
            ASSERT_NE(state(), CHbLayer::kStateNormal) << c.name << ": the tap played nothing";
        }
        ASSERT_NE(simEnd, GameTurn::kEndBroken) << c.name;
        const std::vector<std::string> driverEnd = endState(sim);
        ASSERT_EQ(tableEnd.size(), driverEnd.size()) << c.name << ": the table's game did not end";
        for (size_t i = 0; i < tableEnd.size(); ++i)
            EXPECT_EQ(tableEnd[i], driverEnd[i]) << c.name << ", field " << i;
        // The application's record holds the money of the game (a draw, what its events moved);
        // a settlement saved it too.
        const uint64_t own = sim.money[0] == 0 ? AppManager::kConsolationMoney : sim.money[0];
        EXPECT_EQ(app->money, own) << c.name;
        if (sim.nagari == 0) {
            EXPECT_EQ(savedMoney(), own) << c.name;
        }
    }

    void playCase(const Case& c, Seen& seen) {
        const std::vector<int> order = c.deal.order();
        startTable(order);
        if (HasFatalFailure()) return;
        playGame(order, c, seen);
    }

    // After a game's end: the next game of the same table, dealt from `order`.
    void playOnTo(const std::vector<int>& order) {
        ASSERT_TRUE(CGameManager::rigDeck(order.data(), CARD_COUNT));
        if (CLayerResult* result = popup<CLayerResult>()) {
            ASSERT_TRUE(runUntil([&] { return result->state == CHbLayer::kStateNormal; }, 10));
            tapButton(result, 1);
        }
        ASSERT_TRUE(runUntil([this] { return CGameManager::riggedDeckCount() == 0 || table() == nullptr; }, 30))
            << "no next game";
        if (table() == nullptr) {
            // The user ran out of money and left the table: a channel is entered again.
            app->setGamePlay(0);
            director()->replaceScene(CSceneGame::createScene());
            tick();
        }
        ASSERT_NE(table(), nullptr);
    }

    // A point of the hand that the table takes for `place`: the place's centre, or the nearest
    // point along its row where a neighbour overlapping it does not cover it.
    bool pointOfHandPlace(int place, eng::Vec2& at) const {
        const eng::Vec2 centre = table()->node_card->getOwnPosition(0, place);
        const int rowCards = table()->node_card->getOwnRowCards();
        for (int dx = 0; dx <= 50; ++dx) {
            for (int sign : {-1, 1}) {
                const int x = static_cast<int>(centre.x) + sign * dx, y = static_cast<int>(centre.y);
                if (CSceneGame::getOwnPlaceAt(x, y, rowCards) != place) continue;
                at = eng::Vec2(static_cast<float>(x), static_cast<float>(y));
                return true;
            }
        }
        return false;
    }

    // Seated at the table as its computer; the driver's copy of it decides in the driver.
    Dice computer_{0};
};

// A shuffled stock order, the same for a seed on every run.
std::vector<int> shuffledOrder(uint64_t seed) {
    std::vector<int> order(CARD_COUNT);
    for (int pic = 0; pic < CARD_COUNT; ++pic) order[pic] = pic;
    std::mt19937_64 shuffle(seed);
    do std::shuffle(order.begin(), order.end(), shuffle);
    while (isBonusPic(order[CARD_COUNT - 1]));
    return order;
}

RiggedDeal With(void (*change)(RiggedDeal&)) {
    RiggedDeal d = PlainDeal();
    change(d);
    return d;
}

TEST_F(SceneDriver, RiggedAndShuffledGamesEndAlikeOnTheTableAndInTheDriver) {
    const std::vector<Case> cases = {
        {"shake", With([](RiggedDeal& d) {
             d.user = {0, 1, 33, 34, 35, 37, 38, 41, 42, 45};
             d.com = {46, 5, 7, 9, 11, 13, 15, 17, 19, 21};
         }), 1, 33},
        {"bbuk", With([](RiggedDeal& d) {
             d.com = {47, 5, 7, 9, 11, 13, 15, 17, 19, 21};
             d.stockHead = {3};
         }), 2, 0},
        {"jjok", With([](RiggedDeal& d) {
             d.user = {0, 1, 33, 37, 38, 41, 42, 45, 46, 47};
             d.stockHead = {34};
         }), 3, 33},
        {"ddadak", With([](RiggedDeal& d) {
             d.floor = {2, 3, 10, 14, 18, 22, 26, 30};
             d.user = {0, 33, 34, 37, 38, 41, 42, 45, 46, 6};
             d.com = {47, 5, 7, 9, 11, 13, 15, 17, 19, 21};
             d.stockHead = {1};
         }), 4, 0},
        {"bomb", With([](RiggedDeal& d) {
             d.floor = {3, 6, 10, 14, 18, 22, 26, 30};
             d.user = {0, 1, 2, 33, 37, 38, 41, 42, 45, 46};
             d.com = {47, 5, 7, 9, 11, 13, 15, 17, 19, 21};
         }), 5, 0},
        {"bonus card flipped", With([](RiggedDeal& d) { d.stockHead = {48, 39}; }), 6, 0},
        {"bonus card played", With([](RiggedDeal& d) {
             d.user = {49, 1, 33, 34, 37, 38, 41, 42, 45, 46};
             d.com = {0, 5, 7, 9, 11, 13, 15, 17, 19, 21};
         }), 7, 49},
        {"bonus card dealt to the floor", With([](RiggedDeal& d) {
             d.floor = {48, 6, 10, 14, 18, 22, 26, 30};
             d.stockHead = {2, 39};
         }), 8, 0},
        {"cup as an animal", With([](RiggedDeal& d) {
             d.floor = {2, 6, 10, 14, 18, 22, 26, 34};
             d.user = {0, 1, 32, 37, 38, 41, 42, 45, 46, 47};
         }), 9, 32, 0},
        {"cup as double junk", With([](RiggedDeal& d) {
             d.floor = {2, 6, 10, 14, 18, 22, 26, 34};
             d.user = {0, 1, 32, 37, 38, 41, 42, 45, 46, 47};
         }), 10, 32, 1},
        {"floor choice", With([](RiggedDeal& d) {
             d.floor = {1, 2, 10, 14, 18, 22, 26, 30};
             d.user = {0, 33, 34, 37, 38, 41, 42, 45, 46, 6};
         }), 11, 0},
        {"president in the hand, stopped", With([](RiggedDeal& d) {
             d.user = {0, 1, 2, 3, 37, 38, 41, 42, 45, 46};
             d.com = {47, 5, 7, 9, 11, 13, 15, 17, 19, 21};
             d.floor = {33, 6, 10, 14, 18, 22, 26, 30};
         }), 12, -1, -1, 0},
        {"president in the hand, played on", With([](RiggedDeal& d) {
             d.user = {0, 1, 2, 3, 37, 38, 41, 42, 45, 46};
             d.com = {47, 5, 7, 9, 11, 13, 15, 17, 19, 21};
             d.floor = {33, 6, 10, 14, 18, 22, 26, 30};
         }), 13, -1, -1, 1},
        {"president on the floor", With([](RiggedDeal& d) {
             d.floor = {0, 1, 2, 3, 18, 22, 26, 30};
             d.user = {14, 33, 34, 37, 38, 41, 42, 45, 46, 6};
             d.com = {47, 5, 7, 9, 11, 13, 15, 17, 19, 21};
         }), 14},
        {"sweep", With([](RiggedDeal& d) {
             d.com = {3, 7, 9, 11, 13, 15, 17, 19, 21, 23};
             d.stockHead = {5};
             d.stockTail = {31};
         }), 15, 0, -1, -1, [](CGameManager& gm) {
             CGameCard& deck = gm.deck();
             for (int slot = 2; slot < BADAK_SLOTS; ++slot)
                 for (int place = 0; place < BADAK_PLACES; ++place)
                     if (deck.get_tag_on_badak(slot, place) >= 0) deck.remove_tag_on_badak(slot, place);
             gm.game_play_turn_check();
         }},
        {"three bbuks", With([](RiggedDeal& d) {
             d.com = {47, 5, 7, 9, 11, 13, 15, 17, 19, 21};
             d.stockHead = {3};
         }), 16, 0, -1, -1, [](CGameManager& gm) { gm.get_player(0)->bbuk_count = 2; }},
    };
    Seen seen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        playCase(c, seen);
        if (HasFatalFailure()) return;
    }
    // A deck the driver plays to a draw, found before the table plays it (draws are rare).
    {
        TearDown();
        SetUp();
        app->setGamePlay(0);
        gm->loadGamePlay();
        const CGameManager probe = *gm;
        for (uint64_t seed = 1; seed < 20000; ++seed) {
            const std::vector<int> order = shuffledOrder(seed);
            CGameManager sim = probe;
            sim.init_start();
            for (int i = 0; i < CARD_COUNT; ++i) sim.deck().card_pic[CARD_COUNT - 1 - i] = order[i];
            Dice user(seed), computer(seed ^ 0x5DEECE66DULL);
            if (GameDriver::playOn(sim, user, computer, nullptr, GameDriver::TurnPoint::kDeal) != GameTurn::kEndDraw) continue;
            const Case draw{"draw", {}, seed};
            SCOPED_TRACE(draw.name);
            startTable(order);
            if (HasFatalFailure()) return;
            playGame(order, draw, seen);
            if (HasFatalFailure()) return;
            break;
        }
    }
    // Shuffled decks, whole games one after the other on one table, decided by the dice.
    constexpr int kShuffledGames = 200;
    startTable(shuffledOrder(100000));
    if (HasFatalFailure()) return;
    for (int game = 0; game < kShuffledGames; ++game) {
        const uint64_t seed = 100000 + static_cast<uint64_t>(game);
        const std::string name = "shuffled game " + std::to_string(game);
        const Case c{name.c_str(), {}, seed};
        SCOPED_TRACE(name);
        playGame(shuffledOrder(seed), c, seen);
        if (HasFatalFailure()) return;
        playOnTo(shuffledOrder(seed + 1));
        if (HasFatalFailure()) return;
    }
    for (const auto& [name, count] : std::vector<std::pair<const char*, int>>{
             {"bomb", seen.bombs}, {"shake", seen.shakes}, {"bbuk", seen.bbuks}, {"jjok", seen.jjoks},
             {"ddadak", seen.ddadaks}, {"sweep", seen.sweeps}, {"bonus play", seen.bonusPlays},
             {"bonus flip", seen.bonusFlips}, {"bonus on the floor", seen.floorBonus},
             {"president in a hand", seen.presidentsHand}, {"president on the floor", seen.presidentsFloor},
             {"president played on", seen.playedOn}, {"cup as an animal", seen.cups[0]},
             {"cup as double junk", seen.cups[1]}, {"floor choice", seen.selects}, {"three bbuks", seen.threeBbuks},
             {"go", seen.goes}, {"stop", seen.stops}, {"draw", seen.draws}})
        EXPECT_GT(count, 0) << name << " never happened";
}

}  // namespace
