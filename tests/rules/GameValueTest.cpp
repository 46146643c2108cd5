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
#include "rules/GameDriver.h"
#include "rules/Random.h"

// A copy of the table's game is a game of its own: whatever it plays, the table's game, the
// shared generator, the clock, the application record, its save file and the log stay as they
// were, and what it plays follows from its own state and the decisions alone.
namespace {

// The user's decisions by dice of their own, apart from every generator of the game.
class DicePolicy : public GamePolicy {
public:
    explicit DicePolicy(uint64_t seed) : dice_(seed) {}
    int choosePlace(const CGameManager& gm, int player) override { return roll(gm.playerOwnCountCard(player)); }
    int chooseFloor(const CGameManager&, int, int) override { return roll(2); }
    int chooseCup(const CGameManager&, int) override { return roll(2); }
    int chooseGo(const CGameManager&, int) override { return roll(2); }

private:
    int roll(int n) {
        dice_ = dice_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return n > 0 ? static_cast<int>((dice_ >> 33) % static_cast<uint64_t>(n)) : 0;
    }
    uint64_t dice_;
};

// Stops a game as broken once a few turns are over, leaving it at the start of a turn.
class StopAfterTurns : public GameObserver {
public:
    explicit StopAfterTurns(int turns) : left_(turns) {}
    bool onTurnEnd(const CGameManager&, const GameTurn::TurnEndRecord&) override { return --left_ > 0; }
    bool stopped() const { return left_ == 0; }

private:
    int left_;
};

// The rest of a game from the start of a turn, the user by dice, the computer by the game's
// own choices; then a whole new game.
bool playOnAndAgain(CGameManager& g, uint64_t seed) {
    DicePolicy user(seed);
    TableComputerPolicy computer(g);
    if (GameDriver::playOn(g, user, computer, nullptr, GameDriver::TurnPoint::kTurnStart) == GameTurn::kEndBroken)
        return false;
    return GameDriver::playWholeGame(g, user, computer, nullptr) != GameTurn::kEndBroken;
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
        CGameManager::clearRiggedDecks();
        world = &AppGameWorld::installOnTable(true);
        gm = CGameManager::GetInstance();
        gm->loadGamePlay();
        // The table's game at the start of its fourth turn.
        DicePolicy user(5);
        TableComputerPolicy computer(*gm);
        StopAfterTurns three(3);
        GameDriver::playWholeGame(*gm, user, computer, &three);
        ASSERT_TRUE(three.stopped());
        ASSERT_TRUE(app->Save());
    }
    void TearDown() override {
        CGameManager::clearRiggedDecks();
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

    // The table's next stock order, given ahead.
    int order[CARD_COUNT];
    for (int i = 0; i < CARD_COUNT; ++i) order[i] = CARD_COUNT - 1 - i;
    ASSERT_TRUE(CGameManager::rigDeck(order, CARD_COUNT));

    CGameManager copy = *gm;
    EXPECT_EQ(copy.world(), nullptr);
    EXPECT_TRUE(copy == *gm);
    // A settled game, a new shuffle, the computer's draws, and a step that logs on the table.
    ASSERT_TRUE(playOnAndAgain(copy, 1));
    EXPECT_EQ(copy.game_play_card(10), -1);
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
    EXPECT_EQ(CGameManager::riggedDeckCount(), 1);
    EXPECT_EQ(gm->world(), world);

    // The table's game taking a copy's state keeps its own world.
    *gm = copy;
    EXPECT_EQ(gm->world(), world);
}

TEST_F(GameValueTest, CopiesPlayedAlikeEndAlikeWhateverTheClockAndTheSharedGenerator) {
    CGameManager first = *gm;
    CGameManager second = *gm;
    ASSERT_TRUE(playOnAndAgain(first, 7));
    Clock::Advance(3600.5);
    Random::setSeed(12345);
    ASSERT_TRUE(playOnAndAgain(second, 7));
    EXPECT_TRUE(first == second);
    // A game made on no table plays as well.
    CGameManager fresh;
    fresh.stake = 100;
    fresh.money[0] = fresh.money[1] = 100000;
    DicePolicy user(3);
    TableComputerPolicy computer(fresh);
    EXPECT_NE(GameDriver::playWholeGame(fresh, user, computer, nullptr), GameTurn::kEndBroken);
    EXPECT_EQ(fresh.money[0] + fresh.money[1], 200000u);
}

}  // namespace
