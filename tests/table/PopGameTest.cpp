// The table's decision popup over a stand-in table scene: each kind's answer at its buttons'
// screen areas, the kinds that close by themselves, the president question that follows at
// once, and the back key.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "table/CLayerPopGame.h"
#include "tests/screens/PopupFixture.h"

namespace {

using popuptest::ParentStub;
using popuptest::PopupFixture;

// Both pairs lie evenly around x 270: the buttons 86 to either side, the floor cards 72.
const eng::Vec2 kLeftButton(184, 424);
const eng::Vec2 kRightButton(356, 424);
const eng::Vec2 kFirstCard(198, 542);
const eng::Vec2 kSecondCard(342, 542);

// open() leaves the scene in this state, and the stub's onGamePopupAnswer() puts it back to
// kStateNormal.
constexpr int kSceneState = 13;

// The table scene as far as the decision popups see it.
class TableStub : public ParentStub, public GamePopupListener {
public:
    int gameCloses = 0;
    bool popupStillChild = false;  // the popup was still a child when the scene was told
    // No case expects -99, so a popup that never answered cannot pass for one that did.
    int resultSeen = -99;
    std::function<void()> onGameClose;

    void onGamePopupAnswer(int answer) override
    {
        ++gameCloses;
        // Looked up before onGameClose runs, because that may add a new popup under the same tag
        // and hide the answer.
        popupStillChild = getChildByTag<CLayerPopGame>(CLayerPopGame::kTag) != nullptr;
        resultSeen = answer;
        // Must come before onGameClose: open() sets the parent to kSceneState, and a later reset
        // would undo that for the follow-up popup.
        state = kStateNormal;
        if (onGameClose) onGameClose();
    }
};

// Tests fill the game's popup fields through open(), let time pass or tap, and then read what
// TableStub recorded. makeParent() builds a TableStub, which is what makes the cast in table()
// valid.
class PopGameTest : public PopupFixture {
protected:
    std::unique_ptr<ParentStub> makeParent() override { return std::make_unique<TableStub>(); }
    TableStub* table() const { return static_cast<TableStub*>(parent); }

    void SetUp() override
    {
        PopupFixture::SetUp();
        gm->pop_reset();
        // The two amounts feed different texts: win_money appears in the go-or-stop popup, while
        // the president question multiplies the stake by 7 points.
        gm->stake = 1000;
        gm->win_money = 35000;
    }
    // Kind and arguments are written to the game before init(), which builds the popup from them.
    // The parent takes ownership, so the returned pointer is good only until the popup is removed.
    CLayerPopGame* open(int kind, const std::vector<int>& args)
    {
        gm->pop_kind = kind;
        // All four slots are written, with -1 for those not given, so nothing is left over from a
        // popup opened earlier in the test.
        for (int i = 0; i < 4; ++i) gm->pop_args[i] = i < static_cast<int>(args.size()) ? args[i] : -1;
        auto pop = std::make_unique<CLayerPopGame>();
        EXPECT_TRUE(pop->init());
        parent->state = kSceneState;
        return parent->addChild(std::move(pop), CLayerPopGame::kZOrder, CLayerPopGame::kTag);
    }
    int openCount() const
    {
        int n = 0;
        // Counts by type and not by tag, since two popups could share the tag for a moment.
        for (eng::Node* child : parent->getChildren()) n += dynamic_cast<CLayerPopGame*>(child) != nullptr;
        return n;
    }
};

struct Choice {
    const char* name;
    int kind;
    std::vector<int> args;
    eng::Vec2 at;
    // The left button or first card answers 0, the right button or second card 1, for every kind
    // in the table.
    int result;
};

const Choice kChoices[] = {
    {"go_stop_stop", POP_GO, {0}, kLeftButton, 0},
    {"go_stop_go", POP_GO, {2}, kRightButton, 1},
    {"cup_as_animal", POP_DOUBLE_PI, {}, kLeftButton, 0},
    {"cup_as_double_junk", POP_DOUBLE_PI, {}, kRightButton, 1},
    {"first_floor_card", POP_SELECT, {8, 9}, kFirstCard, 0},
    {"second_floor_card", POP_SELECT, {8, 9}, kSecondCard, 1},
    {"president_stop", POP_PRESIDENT_CONTINUE, {}, kLeftButton, 0},
    {"president_play_on", POP_PRESIDENT_CONTINUE, {}, kRightButton, 1},
};

class PopGameChoice : public PopGameTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(PopGameChoice, AnswerIsHandedToTheSceneOnce)
{
    const Choice& c = GetParam();
    CLayerPopGame* pop = open(c.kind, c.args);
    EXPECT_EQ(pop->kind, c.kind);
    tap(c.at.x, c.at.y);  // opening: ignored
    EXPECT_EQ(pop->state, CHbLayer::kStateOpening);
    // Long enough for the opening to end; until then the popup takes no answer.
    seconds(0.25);
    ASSERT_EQ(pop->state, CHbLayer::kStateNormal);

    // Kept to show that the choice stays in pop->answer and travels to the scene as an argument,
    // without being written to the game.
    const int before = gm->pop_result;
    tap(c.at.x, c.at.y);
    EXPECT_EQ(pop->answer, c.result);
    EXPECT_EQ(gm->pop_result, before) << "the popup only reads the game";
    EXPECT_EQ(pop->state, CHbLayer::kStateClosing);
    seconds(0.2);
    EXPECT_EQ(table()->gameCloses, 0) << "the answer waits 0.3 s";
    // 0.35 s after the tap, just past the wait.
    seconds(0.15);
    EXPECT_EQ(table()->gameCloses, 1);
    EXPECT_TRUE(table()->popupStillChild);
    EXPECT_EQ(table()->resultSeen, c.result);
    EXPECT_EQ(openCount(), 0);
    EXPECT_TRUE(parent->closed.empty()) << "decision popups do not use the close value";
    // A further second shows that the scene is not told again once the popup has gone.
    seconds(1);
    EXPECT_EQ(table()->gameCloses, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PopGameChoice, ::testing::ValuesIn(kChoices),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PopGameTest, TimedKindsCloseByThemselves)
{
    struct Case {
        const char* name;
        int kind;
        std::vector<int> args;
        // Counted from open(), with the opening included. For 1.5 the waits below add up to 0.3 +
        // 1.1 = 1.4 s, when the scene must not have been told, and then to 1.55 s, when it must.
        float closesAfter;
        int result;  // the answer the scene is told
    };
    const Case cases[] = {
        {"president_in_hand", POP_PRESIDENT, {3}, 1.5f, 42},
        {"president_on_floor", POP_PRESIDENT_BADAK, {11}, 1.5f, 42},
        {"shake", POP_SHAKE, {4, 5, 6}, 1.4f, 0},  // three swings of 0.3 s and a rest of 0.5 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table()->gameCloses = 0;
        // The president kinds hand back whatever pop_result held, here 42, whereas the shake
        // answers 0 regardless.
        gm->pop_result = 42;
        open(c.kind, c.args);
        tap(kLeftButton.x, kLeftButton.y);
        seconds(0.3);
        tap(kLeftButton.x, kLeftButton.y);  // no buttons: swallowed
        seconds(c.closesAfter - 0.3 - 0.1);
        EXPECT_EQ(table()->gameCloses, 0);
        seconds(0.15);
        EXPECT_EQ(table()->gameCloses, 1);
        EXPECT_EQ(table()->resultSeen, c.result);
        EXPECT_EQ(openCount(), 0);
        EXPECT_EQ(parent->touchesHeard, 1) << "only the touch during the opening reached the table";
        // The same table serves all three cases, so its counters are cleared for the next one.
        parent->touchesHeard = 0;
    }
}

TEST_F(PopGameTest, PresidentInTheHandIsFollowedByThePlayOnQuestionAtOnce)
{
    table()->onGameClose = [this] {
        // The check on the kind ends the chain: open() changes pop_kind, so the answer to the
        // second question would not open a third popup.
        if (gm->pop_kind == POP_PRESIDENT) open(POP_PRESIDENT_CONTINUE, {});
    };
    open(POP_PRESIDENT, {2});
    seconds(1.55);
    ASSERT_EQ(table()->gameCloses, 1);
    // The new popup is added while the old one is still a child under the same tag. When the old
    // one goes, it must not take the new one with it.
    ASSERT_EQ(openCount(), 1);
    auto* next = parent->getChildByTag<CLayerPopGame>(CLayerPopGame::kTag);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->kind, POP_PRESIDENT_CONTINUE);
    const std::vector<std::string> texts = labels(next->body);
    EXPECT_EQ(texts, (std::vector<std::string>{"스톱 시", "+7000냥"})) << "7 points at the stake";
}

TEST_F(PopGameTest, GoStopShowsTheMoneyAndTheGoCountButton)
{
    struct Case {
        int goCount;
        // Counts 8 and 12 share the cell at (292, 80), so large counts end on one picture, and -3
        // falls back to the picture for 0.
        float cellX, cellY;  // of the go button's picture
    };
    for (const Case& c : {Case{0, 0, 0}, Case{2, 292, 0}, Case{8, 292, 80}, Case{12, 292, 80}, Case{-3, 0, 0}}) {
        SCOPED_TRACE(c.goCount);
        CLayerPopGame* pop = open(POP_GO, {c.goCount});
        EXPECT_EQ(labels(pop->body), (std::vector<std::string>{"스톱 시", "+3만5000냥"}));
        // Stops before the items are used if a button is missing. Item 0 is stop and item 1 is go,
        // the same numbers as their answers.
        ASSERT_EQ(pop->buttons.count, 2);
        auto* go = dynamic_cast<eng::Sprite*>(pop->buttons.item[1].node);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->getTextureRect().origin, eng::Vec2(c.cellX, c.cellY));
        auto* stop = dynamic_cast<eng::Sprite*>(pop->buttons.item[0].node);
        EXPECT_EQ(stop->getTextureRect().origin, eng::Vec2(146, 160));
        // Taken away unanswered, so that the next count gets a freshly built popup.
        pop->removeFromParent(true);
        frames(1);
    }
}

TEST_F(PopGameTest, TouchesAndTheBackKey)
{
    CLayerPopGame* pop = open(POP_GO, {0});
    back();
    EXPECT_EQ(parent->backKeysHeard, 1) << "the opening popup leaves the key to the table";
    seconds(0.25);

    // Once open, the popup swallows the back key without closing: the table's count stays at 1 and
    // a decision is still required.
    back();
    tap(20, 20);  // beside every button
    seconds(1);
    EXPECT_EQ(parent->backKeysHeard, 1);
    EXPECT_EQ(parent->touchesHeard, 0);
    EXPECT_EQ(table()->gameCloses, 0);
    EXPECT_EQ(pop->state, CHbLayer::kStateNormal);

    // The answer is settled where the touch begins; letting go elsewhere does not cancel it.
    touch(kRightButton.x, kRightButton.y, 20, 900);  // begun on "go", let go far away
    seconds(0.35);
    EXPECT_EQ(table()->gameCloses, 1);
    EXPECT_EQ(table()->resultSeen, 1);
}

TEST_F(PopGameTest, UnknownKindHandsBackAtOnce)
{
    // With no kind to show, there is nothing to choose, so the scene gets the value already in
    // pop_result without any touch.
    gm->pop_result = 5;
    open(3, {});
    seconds(0.35);
    EXPECT_EQ(table()->gameCloses, 1);
    EXPECT_EQ(table()->resultSeen, 5);
    EXPECT_EQ(openCount(), 0);
}

TEST_F(PopGameTest, Screenshot)
{
    // Gives "+12만6000냥", an amount with two digits before the 만.
    gm->win_money = 126000;
    open(POP_GO, {1});
    seconds(0.4);
    shot("game_go_stop");
    // Removed by hand, since nobody answers it and the next popup uses the same tag.
    parent->getChildByTag(CLayerPopGame::kTag)->removeFromParent(true);
    frames(1);
    open(POP_SELECT, {20, 21});
    seconds(0.4);
    shot("game_select_card");
}

}  // namespace
