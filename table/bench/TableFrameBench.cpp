// One frame of the game table in the middle of a game, ticked and drawn: the 51 cards of the
// card view (the deck, both hands, the floor and both players' captured piles with their count
// boxes), a hand card played to the floor and a floor card captured, both always in flight, an
// event effect running, both player panels with the turn highlight, and the game bar.
// "Window" draws with the SDL window's own renderer (run it with a display, or under
// xvfb-run); "Software" is the headless view. The CPU column is this thread's time per frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppGameWorld.h"
#include "app/AppManager.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/RenderContext.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/View.h"
#include "rules/CGameCard.h"
#include "rules/CGameManager.h"
#include "rules/CGamePlayer.h"
#include "table/CNodeBar.h"
#include "table/CNodeCard.h"
#include "table/CNodeGUI.h"

#ifndef NURI_RESOURCE_DIR
#define NURI_RESOURCE_DIR "resources"
#endif

namespace {

constexpr double kFrame = 1.0 / 60;
// Turns played before the table is measured: both hands half gone, piles of every kind.
constexpr int kTurnsPlayed = 8;
// The first shuffle tried; the next ones are tried only if a game ends before the turns above.
constexpr int64_t kFirstClock = 1767225600;
// The channel on the bar: a middle one.
constexpr int kChannel = 5;

// One turn as the table scene drives it, every choice taken as the computer would, every go
// answered with "go". False when the game ended in this turn.
bool PlayTurn(CGameManager& gm)
{
    gm.game_play_turn_check();
    if (gm.turn_check_president()) gm.setPopResultPresident(1);
    const int t = gm.turn;
    const int place = gm.getAICard();
    const int start = gm.game_play_card(place);
    if (start < 0) return false;
    if (start == 2) {
        gm.play_card_bonus(t, place);
        return true;
    }
    if (start == 1) {
        gm.pop_reset();
        gm.setPopResultShake();
    }
    gm.play_card(place);
    gm.set_bbuk_result(gm.game_play_card_back());
    int which = 0;
    for (int kind; (kind = gm.game_play_result_popup(&which)) >= 0;) {
        if (kind == POP_SELECT) {
            gm.pop_reset();
            gm.setPopResultCardSelect(gm.getAISelCard(which));
        } else {
            gm.setPopResultDoublePi(gm.getAIDpi());
        }
    }
    gm.game_play_card_get();
    for (int code; (code = gm.take_turn_event()) >= 0;) {
        gm.setTurnResultPopup(t, code);
        if (code == 3 || code == 4) return false;  // three bbuks end the game
    }
    const int go = gm.game_play_result_go();
    if (go == 2) return false;
    if (go == 1) gm.setPopResultGo(1);
    return !gm.game_play_turn_end();
}

// Deals and plays into the middle of a game; false if no shuffle tried got that far.
bool MidGame()
{
    CGameManager* gm = CGameManager::GetInstance();
    AppGameWorld::installOnTable(false);
    gm->stake = 100;
    gm->first_player = 0;
    gm->nagari = 0;
    for (int64_t clock = kFirstClock; clock < kFirstClock + 50; ++clock) {
        Clock::Start(clock);
        gm->money[0] = 1234000;
        gm->money[1] = 560000;
        gm->init_start();
        gm->deal_cards();
        // Bonus cards dealt to the floor go to the leader, one at a time.
        while (gm->set_arrange_bonus_on_badak().slot >= 0) continue;
        gm->set_arrange_player_own(0);
        gm->set_arrange_player_own(1);
        gm->set_arrange_badak(nullptr, 0);
        int turns = 0;
        while (turns < kTurnsPlayed && PlayTurn(*gm)) ++turns;
        if (turns == kTurnsPlayed && gm->playerOwnCountCard(0) > 0) return true;
    }
    return false;
}

// The motions of a turn on the table as the model stands, started again and again.
class TableInMotion {
public:
    explicit TableInMotion(CNodeCard* cards) : cards_(cards) {}

    // Lays the table where the model says and starts a play and a capture.
    void startMotions()
    {
        cards_->layoutFromModel();
        CGameManager* gm = CGameManager::GetInstance();
        const CGameCard* deck = CGameCard::GetInstance();
        int handTag = -1;
        for (int place = 0; place < 10 && handTag < 0; ++place) handTag = gm->playerOwnGetTag(0, place);
        int emptySlot = -1, floorTag = -1;
        for (int slot = 0; slot < BADAK_SLOTS; ++slot) {
            if (deck->badak[slot][0] < 0 && emptySlot < 0) emptySlot = slot;
            if (deck->badak[slot][0] >= 0 && floorTag < 0) floorTag = deck->badak[slot][0];
        }
        played_ = handTag >= 0 ? cards_->getSpriteCardMainByTag(handTag) : nullptr;
        if (played_ && emptySlot >= 0) cards_->actionMoveCardPlayerToBadak(0, 0, handTag, emptySlot, 0, 0, false);
        if (floorTag >= 0) {
            const int kind = card_kind_table[deck->get_pic_by_tag(floorTag)].kind;
            CGamePlayer* user = gm->get_player(0);
            const int index = user->_get_count_getcard(kind, false, -1);
            cards_->actionMoveCardToPlayerGet(0, 0, floorTag, kind, index, false);
        }
    }

    // One frame's share: the play and the capture again as soon as the play has landed, a new
    // effect when the last one has ended.
    void frame()
    {
        if (played_ == nullptr || played_->getNumberOfRunningActions() == 0) startMotions();
        if (frames_ >= effectEnds_) {
            const float seconds = cards_->effAni_Go(2 + effects_ % 3, 0);
            effectEnds_ = frames_ + static_cast<long>(seconds / kFrame) + 1;
            ++effects_;
        }
        ++frames_;
    }

private:
    CNodeCard* cards_;
    eng::Node* played_ = nullptr;
    long frames_ = 0;
    long effectEnds_ = 0;
    int effects_ = 0;
};

struct Table {
    CNodeCard* cards = nullptr;
    std::unique_ptr<TableInMotion> motion;
};

Table BuildTable()
{
    Table t;
    AppManager* app = AppManager::GetInstance();
    app->eff_on = 1;
    app->game_speed = 0;
    app->win_count = 12;
    app->lose_count = 9;
    // In the order the table scene stacks them.
    auto scene = eng::Scene::create();
    CNodeGUI* gui = scene->addChild(CNodeGUI::create());
    t.cards = scene->addChild(CNodeCard::create());
    CNodeBar* bar = scene->addChild(CNodeBar::create());
    eng::Director::getInstance()->runWithScene(std::move(scene));
    gui->initGUI();
    bar->update_game_bar(kChannel);
    t.cards->setGameSpeed();
    t.cards->initCard();
    t.motion = std::make_unique<TableInMotion>(t.cards);
    return t;
}

// What a frame is made of: nodes, textured sprites, labels, and the renderer calls it takes
// (one per run of quads that share a texture).
void Count(benchmark::State& state)
{
    eng::Director* d = eng::Director::getInstance();
    if (eng::View* view = d->getView()) {
        view->beginFrame();
        eng::RenderContext ctx(*view);
        d->getRunningScene()->visit(ctx, eng::Affine(), 255, eng::Color3B{});
        ctx.flush();
        state.counters["draws"] = static_cast<double>(ctx.drawCalls());
    }
    std::vector<eng::Node*> nodes;
    d->getRunningScene()->collectInDrawOrder(nodes);
    int sprites = 0, labels = 0;
    for (eng::Node* n : nodes) {
        if (auto* s = dynamic_cast<eng::Sprite*>(n); s && s->getTexture()) ++sprites;
        if (dynamic_cast<eng::Label*>(n)) ++labels;
    }
    state.counters["nodes"] = static_cast<double>(nodes.size());
    state.counters["sprites"] = sprites;
    state.counters["labels"] = labels;
}

// Puts the table on `view` and runs its first second (the first uploads and the first effect's
// pictures out of the way); the reason when it cannot.
const char* SetUpTable(std::unique_ptr<eng::View> view, Table& table)
{
    NuriLogSetQuiet(true);
    if (!std::filesystem::exists(std::filesystem::path(NURI_RESOURCE_DIR) / "pzImage" / "game" / "game_card.png"))
        return "no generated resources under " NURI_RESOURCE_DIR;
    if (!view) return "no view";
    eng::AudioEngine::setUseDevice(false);
    eng::FileUtils::getInstance()->setResourceRoot(NURI_RESOURCE_DIR);
    eng::Director* d = eng::Director::getInstance();
    d->reset();
    d->setView(std::move(view));
    if (!MidGame()) return "no shuffle reached the middle of a game";
    table = BuildTable();
    for (int i = 0; i < 60; ++i) {
        table.motion->frame();
        d->mainLoop(kFrame);
    }
    return nullptr;
}

void TearDownTable(Table& table)
{
    table.motion.reset();
    eng::Director* d = eng::Director::getInstance();
    d->reset();
    d->setView(nullptr);
    eng::AudioEngine::stopAll();
}

// With `draw` off, only the frame's ticking: the table's own share of a frame's CPU, apart from
// what the renderer costs.
void RunFrames(benchmark::State& state, std::unique_ptr<eng::View> view, const std::string& label, bool draw = true)
{
    Table table;
    if (const char* why = SetUpTable(std::move(view), table)) {
        state.SkipWithError(why);
        TearDownTable(table);
        return;
    }
    eng::Director* d = eng::Director::getInstance();
    const bool software = d->getView()->getMode() == eng::ViewMode::Headless;
    for (auto _ : state) {
        table.motion->frame();
        if (!draw) {
            d->tick(kFrame);
            continue;
        }
        d->mainLoop(kFrame);
        if (software) SDL_RenderFlush(d->getView()->getRenderer());
    }
    Count(state);
    state.SetLabel(label);
    TearDownTable(table);
}

// The measured table as a picture, a quarter second into a cycle of its motions.
int WriteShot(const std::string& file)
{
    Table table;
    if (const char* why = SetUpTable(eng::View::createHeadless(540, 960), table)) {
        std::fprintf(stderr, "nuri_bench_table: %s\n", why);
        TearDownTable(table);
        return 1;
    }
    eng::Director* d = eng::Director::getInstance();
    for (int i = 0; i < 15; ++i) {
        table.motion->frame();
        d->tick(kFrame);
    }
    d->drawScene();
    const bool written = d->getView()->saveFrame(file);
    TearDownTable(table);
    if (!written) std::fprintf(stderr, "nuri_bench_table: %s could not be written\n", file.c_str());
    return written ? 0 : 1;
}

void BM_TableFrameWindowRenderer(benchmark::State& state)
{
    auto view = eng::View::create("bench", eng::ViewMode::Window);
    std::string label;
    if (view) {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(view->getRenderer(), &info);
        label = std::string(SDL_GetCurrentVideoDriver()) + "/" + info.name;
    }
    RunFrames(state, std::move(view), label);
}

void BM_TableFrameSoftwareRenderer(benchmark::State& state)
{
    RunFrames(state, eng::View::createHeadless(540, 960), "software");
}

// An empty scene on the same window: what presenting a frame costs whatever it shows.
void BM_EmptyFrameWindowRenderer(benchmark::State& state)
{
    NuriLogSetQuiet(true);
    auto view = eng::View::create("bench", eng::ViewMode::Window);
    if (!view) {
        state.SkipWithError("no view");
        return;
    }
    eng::Director* d = eng::Director::getInstance();
    d->reset();
    d->setView(std::move(view));
    d->runWithScene(eng::Scene::create());
    for (auto _ : state) d->mainLoop(kFrame);
    d->reset();
    d->setView(nullptr);
}

void BM_TableFrameTickOnly(benchmark::State& state)
{
    RunFrames(state, eng::View::createHeadless(540, 960), "no drawing", false);
}

}  // namespace

BENCHMARK(BM_TableFrameWindowRenderer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableFrameSoftwareRenderer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableFrameTickOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrameWindowRenderer)->Unit(benchmark::kMicrosecond);

// Besides Google Benchmark's own flags, --table-shot=FILE.png writes the table that is measured
// and runs nothing.
int main(int argc, char** argv)
{
    constexpr std::string_view kShot = "--table-shot=";
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with(kShot)) return WriteShot(std::string(argv[i] + kShot.size()));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
