#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/AppGameWorld.h"
#include "app/AppManager.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "rules/CGameManager.h"
#include "rules/CGameWorld.h"
#include "rules/Random.h"

// A copy of the table's game is a game of its own: whatever it plays, the table's game, the
// shared generator, the clock, the application record, its save file and the log stay as they
// were, and what it plays follows from its own state and the decisions alone.
namespace {

// The user's dice, apart from every generator of the game.
int roll(uint64_t& dice, int n) {
    dice = dice * 6364136223846793005ULL + 1442695040888963407ULL;
    return n > 0 ? static_cast<int>((dice >> 33) % static_cast<uint64_t>(n)) : 0;
}

void deal(CGameManager& g) {
    g.init_start();
    g.deal_cards();
    while (g.set_arrange_bonus_on_badak().slot >= 0) {
    }
    g.set_arrange_player_own(0);
    g.set_arrange_player_own(1);
    g.set_arrange_badak(nullptr, 0);
}

// Plays a game on from the start of a turn to its end, the computer's own choices for player 1
// and the dice for player 0. False when it did not end.
bool playOn(CGameManager& g, uint64_t dice) {
    for (int step = 0; step < 200; ++step) {
        const int t = g.turn;
        g.game_play_turn_check();
        if (g.turn_check_president()) {
            g.setPopResultPresident(0);
            return true;
        }
        const int place = t == 1 ? g.getAICard() : roll(dice, g.playerOwnCountCard(0));
        const int start = g.game_play_card(place);
        if (start < 0) return false;
        if (start == 2) {
            g.play_card_bonus(t, place);
            continue;
        }
        if (start == 1) {
            g.pop_reset();
            g.setPopResultShake();
        }
        g.play_card(place);
        g.set_bbuk_result(g.game_play_card_back());
        int which = 0;
        for (int kind; (kind = g.game_play_result_popup(&which)) >= 0;) {
            if (kind == POP_SELECT) {
                const int choice = t == 1 ? g.getAISelCard(which) : roll(dice, 2);
                g.pop_reset();
                g.setPopResultCardSelect(choice);
            } else {
                g.setPopResultDoublePi(t == 1 ? g.getAIDpi() : roll(dice, 2));
            }
        }
        g.game_play_card_get();
        for (int code; (code = g.take_turn_event()) >= 0;) {
            g.setTurnResultPopup(t, code);
            if (code == 3 || code == 4) return true;
        }
        const int go = g.game_play_result_go();
        if (go == 2) return true;
        if (go == 1) {
            const int answer = t == 1 ? g.getAIGo() : roll(dice, 2);
            g.setPopResultGo(answer);
            if (answer == 0) return true;
        }
        if (g.game_play_turn_end()) return true;
    }
    return false;
}

std::vector<char> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The raw bytes of an object, padding included: nothing may write any of them.
template <class T>
std::vector<unsigned char> bytesOf(const T& object) {
    std::vector<unsigned char> bytes(sizeof(T));
    std::memcpy(bytes.data(), static_cast<const void*>(&object), sizeof(T));
    return bytes;
}

class GameValueTest : public ::testing::Test {
protected:
    void SetUp() override {
        NuriLogSetQuiet(true);
        Clock::Start(1700000000);
        dir_ = testing::TempDir() + "nuri_game_value";
        std::filesystem::create_directories(dir_);
        AppManager::setSaveDirectory(dir_);
        app = AppManager::GetInstance();
        app->setNewPlayerRecord();
        app->setGamePlay(3);
        world = &AppGameWorld::installOnTable(true);
        gm = CGameManager::GetInstance();
        gm->loadGamePlay();
        deal(*gm);
        ASSERT_TRUE(app->Save());
    }
    void TearDown() override {
        AppGameWorld::installOnTable(false);
        std::filesystem::remove_all(dir_);
    }
    std::string savePath() const { return dir_ + "/" + AppManager::kSaveFileName; }

    AppManager* app = nullptr;
    CGameWorld* world = nullptr;
    CGameManager* gm = nullptr;
    std::string dir_;
};

TEST_F(GameValueTest, ACopyPlaysOnWithoutTouchingAnythingElse) {
    const std::vector<unsigned char> table = bytesOf(*gm);
    const std::vector<unsigned char> record(reinterpret_cast<const unsigned char*>(app),
                                            reinterpret_cast<const unsigned char*>(app) + AppManager::kRecordSize);
    const std::vector<char> saved = fileBytes(savePath());
    const long long seed = Random::seed;
    const double now = Clock::NowPrecise();
    const int logLines = NuriLogLineCount();

    CGameManager copy = *gm;
    EXPECT_EQ(copy.world(), nullptr);
    EXPECT_TRUE(copy == *gm);
    // A settled game, a new shuffle, the computer's draws, and a step that logs on the table.
    ASSERT_TRUE(playOn(copy, 1));
    EXPECT_TRUE(copy.last_winner >= 0 || copy.nagari == 1);
    copy.loadGamePlay();
    deal(copy);
    EXPECT_EQ(copy.game_play_card(10), -1);
    ASSERT_TRUE(playOn(copy, 2));
    EXPECT_FALSE(copy == *gm);

    EXPECT_TRUE(bytesOf(*gm) == table) << "the table's game changed";
    EXPECT_TRUE(std::vector<unsigned char>(reinterpret_cast<const unsigned char*>(app),
                                           reinterpret_cast<const unsigned char*>(app) + AppManager::kRecordSize) ==
                record)
        << "the application record changed";
    EXPECT_TRUE(fileBytes(savePath()) == saved) << "the save file changed";
    EXPECT_EQ(Random::seed, seed);
    EXPECT_EQ(Clock::NowPrecise(), now);
    EXPECT_EQ(NuriLogLineCount(), logLines);
    EXPECT_EQ(gm->world(), world);

    // The table's game taking a copy's state keeps its own world.
    *gm = copy;
    EXPECT_EQ(gm->world(), world);
}

TEST_F(GameValueTest, CopiesPlayedAlikeEndAlikeWhateverTheClockAndTheSharedGenerator) {
    // From the middle of a game (the deal) and from a new one a copy shuffles itself.
    for (const bool newGame : {false, true}) {
        SCOPED_TRACE(newGame);
        CGameManager first = *gm;
        CGameManager second = *gm;
        if (newGame) deal(first);
        ASSERT_TRUE(playOn(first, 7));
        Clock::Advance(3600.5);
        Random::setSeed(12345);
        if (newGame) deal(second);
        ASSERT_TRUE(playOn(second, 7));
        EXPECT_TRUE(first == second);
    }
    // A game made on no table plays as well.
    CGameManager fresh;
    fresh.stake = 100;
    fresh.money[0] = fresh.money[1] = 100000;
    deal(fresh);
    EXPECT_TRUE(playOn(fresh, 3));
    EXPECT_EQ(fresh.money[0] + fresh.money[1], 200000u);
}

}  // namespace
