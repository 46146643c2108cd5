// What the player hears on the table and when: the sounds the table starts, by the time of the
// virtual clock, around the events of a turn.
#include <string>
#include <utility>
#include <vector>

#include "engine/AudioEngine.h"
#include "tests/game/SceneFixture.h"

namespace {

class SceneSoundTimes : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        if (IsSkipped()) return;
        app->eff_on = 1;
        eng::AudioEngine::setPlayObserver(
            [this](const std::string& path, bool) { plays.emplace_back(Clock::NowPrecise(), path); });
    }
    void TearDown() override {
        eng::AudioEngine::setPlayObserver({});
        SceneFixture::TearDown();
    }

    // The times a sound whose path ends in `file` started, from `from` on.
    std::vector<double> timesOf(const std::string& file, double from = 0) const {
        std::vector<double> times;
        for (const auto& [at, path] : plays)
            if (at >= from && path.size() >= file.size() && path.compare(path.size() - file.size(), file.size(), file) == 0)
                times.push_back(at);
        return times;
    }

    std::vector<std::pair<double, std::string>> plays;
};

TEST_F(SceneSoundTimes, TheEventMoneyOverlaySoundsOnce) {
    // A bbuk on the first turn pays the first-bbuk money; nothing else of the turn opens a popup.
    RiggedDeal deal = PlainDeal();
    deal.com = {47, 5, 7, 9, 11, 13, 15, 17, 19, 21};
    deal.stockHead = {3};
    start(&deal);
    ASSERT_TRUE(untilUserTurn());
    const double tapped = Clock::NowPrecise();
    tapCard(deal.tagOf(0));
    ASSERT_TRUE(runUntil([this] { return gm->turn == 1; }));
    EXPECT_EQ(timesOf("eff_popup.mp3", tapped).size(), 1u);
}

TEST_F(SceneSoundTimes, CapturesAfterADdadakOrAJabbukWaitUntilItsLabelHasGrown) {
    // The label grows for 0.3 s from the moment its sounds start; the captured cards must not
    // move (and sound) while it does.
    constexpr double kLabelGrowth = 0.3;
    struct Case {
        const char* name;
        RiggedDeal deal;
        std::vector<int> taps;  // the user's cards, one a turn
        const char* labelSound;
    };
    RiggedDeal ddadak = PlainDeal();
    ddadak.floor = {2, 3, 10, 14, 18, 22, 26, 30};
    ddadak.user = {0, 33, 34, 37, 38, 41, 42, 45, 46, 6};
    ddadak.com = {47, 5, 7, 9, 11, 13, 15, 17, 19, 21};
    ddadak.stockHead = {1};
    RiggedDeal jabbuk = PlainDeal();
    jabbuk.com = {47, 5, 7, 9, 11, 13, 15, 17, 19, 21};
    jabbuk.stockHead = {3, 43, 36};
    const Case cases[] = {
        {"ddadak", ddadak, {0}, "eff_game_ddadak.mp3"},
        {"jabbuk", jabbuk, {0, 1}, "eff_game_jabbuk.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        start(&c.deal);
        if (HasFatalFailure()) return;
        for (int pic : c.taps) {
            ASSERT_TRUE(untilUserTurn());
            tapCard(c.deal.tagOf(pic));
        }
        ASSERT_TRUE(runUntil([this] { return gm->turn == 1; }));
        const std::vector<double> label = timesOf(c.labelSound);
        ASSERT_EQ(label.size(), 1u);
        const std::vector<double> moves = timesOf("eff_card_move.mp3", label[0]);
        ASSERT_FALSE(moves.empty()) << "no capture after the label";
        EXPECT_GE(moves[0] - label[0], kLabelGrowth - 1e-6);
    }
}

}  // namespace
