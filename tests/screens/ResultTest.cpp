// The result popup over a real settlement: its four kinds with their texts and buttons, the
// breakdown and its switch, and the doubled winnings bought by a rewarded video, paid once.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/AppGameWorld.h"
#include "engine/Label.h"
#include "screens/CLayerPopMenu.h"
#include "screens/CLayerResult.h"
#include "table/CNodeGUI.h"
#include "tests/screens/PopupFixture.h"
#include "tests/support/InkCover.h"

namespace {

using popuptest::kFirstOfTwo;
using popuptest::kOnlyButton;
using popuptest::kSecondOfTwo;
using popuptest::PopupFixture;

const eng::Vec2 kDetailSwitch(408, 532);
// The offer's button and close mark (the compact body low on the screen).
const eng::Vec2 kOfferButton(270, 440);
// Both points equal kDoubleButton and kDoubleClose in PopMenuTest.cpp, because the offer is the
// same kDoubleWin popup. If its body moves, both files need the new values.
const eng::Vec2 kOfferClose(396, 558);

constexpr int kResultState = 16;

// The table scene as far as the result popup sees it: the game pays the doubled winnings.
class TableStub : public popuptest::ParentStub, public DoubleWinningsPayer {
public:
    uint64_t payDoubleWinnings() override { return CGameManager::GetInstance()->payDoubleWinnings(); }
};

class ResultTest : public PopupFixture {
protected:
    std::unique_ptr<popuptest::ParentStub> makeParent() override { return std::make_unique<TableStub>(); }
    void SetUp() override
    {
        PopupFixture::SetUp();
        AppGameWorld::installOnTable(true);  // the settlement hands its outcome to the record, as in the game
        gm->stake = 1000;
        gm->win_score = 7;
        gm->win_multi = 5;
    }

    // A settlement through the rules: `winner` takes `win` (capped at what the loser has).
    void settle(int winner, uint64_t playerMoney, uint64_t comMoney, uint64_t win)
    {
        // Index 0 is the user and 1 the computer, both for turn and for money. With use_app on,
        // setGameResult() moves the money between the two and also updates the record's money and
        // game_result. A win of 35000 against an opponent holding 20000 moves 20000.
        gm->turn = winner;
        gm->money[0] = playerMoney;
        gm->money[1] = comMoney;
        gm->win_money = win;
        gm->setGameResult();
    }
    CLayerResult* open()
    {
        CLayerResult* pop = parent->openPopup(std::make_unique<CLayerResult>(), CLayerResult::kTag, kResultState);
        EXPECT_NE(pop, nullptr);
        return pop;
    }
    CLayerResult* openAndWait()
    {
        // The result popup takes longer to open than the small dialogs: 0.55 s, or 33 frames, are
        // allowed here. Use open() alone to look at contents or to test input during the opening.
        CLayerResult* pop = open();
        seconds(0.55);
        EXPECT_EQ(pop->state, CHbLayer::kStateNormal);
        return pop;
    }
    bool isOpen() const { return parent->getChildByTag(CLayerResult::kTag) != nullptr; }
    static eng::Node* body(CLayerResult* pop) { return pop->getChildByTag(CLayerResult::kTagBody); }
    static eng::Label* firstLabel(eng::Node* node)
    {
        // Takes the first label in child order, so a label put in front of the expected one in a
        // panel changes what the tests read.
        for (eng::Node* child : node->getChildren())
            if (auto* label = dynamic_cast<eng::Label*>(child)) return label;
        return nullptr;
    }
    // Through the offer to the running video: the popup ends waiting for its result.
    void startVideo(CLayerResult* pop)
    {
        // Needs an open popup for a won game, where the second button leads to the offer. Each
        // wait covers one step: 0.25 s for the offer to open, then 0.35 s for its 0.3 s delay
        // before it answers. The ASSERTs end just this helper, not the calling test.
        tap(kSecondOfTwo.x, kSecondOfTwo.y);
        ASSERT_EQ(pop->state, CLayerResult::kStateOffer);
        auto* offer = pop->getChildByTag<CLayerPopMenu>(CLayerResult::kTagOffer);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->kind, CLayerPopMenu::kDoubleWin);
        seconds(0.25);
        tap(kOfferButton.x, kOfferButton.y);
        seconds(0.35);
        ASSERT_EQ(pop->state, CLayerResult::kStateWaitingVideo);
        EXPECT_EQ(pop->getChildByTag(CLayerResult::kTagOffer), nullptr);
    }
    int videoCalls(int kind) const
    {
        int n = 0;
        // The comparison adds 0 or 1 for each call. The method name is tested first, so at(0) is
        // not reached for calls that may carry no numbers.
        for (const auto& c : bridge.calls) n += c.method == "ShowVideoAD" && c.numbers.at(0) == kind;
        return n;
    }
};

// The first fields are the settlement, the rest what the popup must show and answer. The kind is
// not an input: the settlement derives it from who won and whether the loser has anything left.
struct Outcome {
    const char* name;
    int winner;
    uint64_t playerMoney, comMoney, win;
    int kind;
    const char* money;
    eng::Color4B colour;
    eng::Vec2 first;   // where the first button is
    int firstValue;
    int secondValue;   // -1 no second button, -2 the video offer
};

const eng::Color4B kGold(255, 240, 0, 255);
const eng::Color4B kGrey(200, 190, 180, 255);

// In the last two rows the loser holds 20000 against a win of 35000, so the text shows 20000 (2만)
// and the loser ends with nothing, which gives kinds 2 and 3. Only an ordinary win, kind 0, offers
// the doubling video.
const Outcome kOutcomes[] = {
    {"won", 0, 1000000, 500000, 35000, 0, "+3만5000냥", kGold, kFirstOfTwo, 0, -2},
    {"lost", 1, 1000000, 500000, 35000, 1, "-3만5000냥", kGrey, kOnlyButton, 0, -1},
    {"won_opponent_broke", 0, 1000000, 20000, 35000, 2, "+2만냥", kGold, kFirstOfTwo, 1, 2},
    {"lost_player_broke", 1, 20000, 500000, 35000, 3, "-2만냥", kGrey, kOnlyButton, 1, -1},
};

class ResultOutcome : public ResultTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(ResultOutcome, ShowsTheMoneyAndAnswersItsButtons)
{
    const Outcome& o = GetParam();
    settle(o.winner, o.playerMoney, o.comMoney, o.win);
    // Stops here if the settlement itself gave another kind, since the popup would then be checked
    // against the wrong row.
    ASSERT_EQ(app->game_result, o.kind);
    CLayerResult* pop = open();
    EXPECT_EQ(pop->resultKind, o.kind);

    auto* moneyPanel = body(pop)->getChildByTag(CLayerResult::kTagMoneyPanel);
    ASSERT_NE(moneyPanel, nullptr);
    eng::Label* money = firstLabel(moneyPanel);
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->getString(), o.money);
    EXPECT_EQ(money->getTextColor(), o.colour);
    // The count is one more than the buttons in the row: 2 with a single button, 3 with two.
    EXPECT_EQ(pop->buttons.count, o.secondValue == -1 ? 2 : 3);

    tap(o.first.x, o.first.y);  // still opening: nothing
    EXPECT_TRUE(isOpen());
    seconds(0.55);

    if (o.secondValue != -1) {
        // The second button is tried first, and a popup with two buttons is done after this tap.
        // That is why the first button's value has its own test below.
        tap(kSecondOfTwo.x, kSecondOfTwo.y);
        if (o.secondValue == -2) {
            EXPECT_TRUE(isOpen()) << "the second button of a win opens the offer";
            EXPECT_EQ(pop->state, CLayerResult::kStateOffer);
            return;
        }
        EXPECT_FALSE(isOpen()) << "a row button closes at once";
        EXPECT_EQ(parent->closed, std::vector<int>{o.secondValue});
        return;
    }
    // The single button stands in the middle, around x 270, so a tap at x 356, where a second
    // button would be, must hit nothing.
    tap(kSecondOfTwo.x, kSecondOfTwo.y);  // nothing there
    EXPECT_TRUE(isOpen());
    tap(o.first.x, o.first.y);
    // tap() runs just two frames, so the popup closes without the delay that the small dialogs'
    // buttons have.
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(parent->closed, std::vector<int>{o.firstValue});
}

// Runs over the same table with a fresh popup for each row, because the test above returns before
// it reaches the first button of a two-button kind.
TEST_P(ResultOutcome, FirstButtonValue)
{
    const Outcome& o = GetParam();
    settle(o.winner, o.playerMoney, o.comMoney, o.win);
    openAndWait();
    tap(o.first.x, o.first.y);
    EXPECT_EQ(parent->closed, std::vector<int>{o.firstValue});
}

INSTANTIATE_TEST_SUITE_P(Kinds, ResultOutcome, ::testing::ValuesIn(kOutcomes),
                         [](const auto& p) { return std::string(p.param.name); });

// A multiplier of 2 appears as its own factor, while 1 and 0 are both left out of the line. The 7
// points and the stake of 1000 come from SetUp.
TEST_F(ResultTest, ScoreLineNamesTheMultiplierOnlyFromTwo)
{
    struct Case {
        int multi;
        const char* line;
    };
    for (const Case& c : {Case{1, "7점x1000냥"}, Case{2, "7점x2배x1000냥"}, Case{0, "7점x1000냥"}}) {
        settle(0, 1000000, 500000, 7000);
        // Replaces the 5 from SetUp before the popup opens, since the line is read straight after
        // opening.
        gm->win_multi = c.multi;
        CLayerResult* pop = open();
        const std::vector<std::string> texts = labels(body(pop));
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.line), texts.end()) << c.line;
        pop->removeFromParent(true);
        frames(1);
    }
}

// Parts of 0 and multipliers of 1 are left out. A line holds four entries, so the fifth part or
// multiplier starts a new one. Parts are followed by a blank line, but without any parts there is
// none. The spacing is compared exactly: parts are joined by one space, while each multiplier ends
// in a space and has another before the next.
TEST_F(ResultTest, BreakdownText)
{
    struct Case {
        const char* name;
        int parts[9];  // kwang, ten, line, pi, hongdan, cheongdan, chodan, godori, go
        int multis[8]; // go, gwangbak, meongbak, pibak, gobak, shake, nagari, president
        const char* text;
    };
    const Case cases[] = {
        {"six_parts_break_before_the_fifth", {3, 1, 1, 2, 3, 0, 0, 5, 0}, {1, 1, 1, 1, 1, 1, 1, 1},
         "광3점 열1점 띠1점 피2점\n홍단3점 고도리5점\n\n"},
        {"no_parts_no_blank_line", {0, 0, 0, 0, 0, 0, 0, 0, 0}, {2, 1, 1, 2, 1, 1, 1, 1}, "고2배  피박2배 "},
        {"five_multipliers", {0, 0, 0, 1, 0, 0, 0, 0, 0}, {2, 2, 2, 2, 2, 1, 1, 1},
         "피1점\n\n고2배  광박2배  멍박2배  피박2배 \n고박2배 "},
        {"nothing", {0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1}, ""},
        {"go_parts_and_the_rest", {0, 0, 0, 1, 0, 3, 0, 0, 2}, {1, 1, 1, 1, 1, 2, 2, 3},
         "피1점 청단3점 고2점\n\n흔들기2배  나가리2배  대통령3배 "},
    };
    // One settlement serves all the cases; from here on only the score fields change.
    settle(0, 1000000, 500000, 7000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order must follow that of Case::parts, and the next array that of Case::multis.
        // Swapping two pointers would still compile and give a wrong text.
        int* parts[9] = {&gm->win_score_kwang, &gm->win_score_ten, &gm->win_score_line, &gm->win_score_pi,
                         &gm->win_hongdan, &gm->win_cheongdan, &gm->win_chodan, &gm->win_godori, &gm->win_go_count};
        int* multis[8] = {&gm->multi_go, &gm->multi_gwangbak, &gm->multi_meongbak, &gm->multi_pibak,
                          &gm->multi_gobak, &gm->multi_shake, &gm->multi_nagari, &gm->multi_president};
        // All 17 fields are written in each round, zeros and ones included, so nothing is left
        // over from the case before.
        for (int i = 0; i < 9; ++i) *parts[i] = c.parts[i];
        for (int i = 0; i < 8; ++i) *multis[i] = c.multis[i];
        CLayerResult* pop = open();
        // Read without touching the switch: the breakdown text is already in its panel when the
        // popup opens.
        eng::Label* text = firstLabel(body(pop)->getChildByTag(CLayerResult::kTagDetailPanel));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), c.text);
        pop->removeFromParent(true);
        frames(1);
    }
}

TEST_F(ResultTest, DetailSwitchTradesPanelsAndTheBadge)
{
    settle(0, 1000000, 500000, 35000);
    // The settlement marks the new best with 2. Opening the popup lowers it to 1 and keeps the
    // fact in newBest, which is why a second popup for the same game shows no badge.
    ASSERT_EQ(app->new_best_state, 2);
    CLayerResult* pop = openAndWait();
    EXPECT_TRUE(pop->newBest);
    EXPECT_EQ(app->new_best_state, 1) << "the menu's leaderboard button takes the mark from here";
    eng::Node* b = body(pop);
    auto* sw = b->getChildByTag<eng::Sprite>(CLayerResult::kTagDetailSwitch);
    // Starting with true shows that the money panel is in front at first. The third tap shows that
    // the switch keeps working after a full round. The badge goes along with the money panel.
    for (bool detail : {true, false, true}) {
        tap(kDetailSwitch.x, kDetailSwitch.y);
        EXPECT_EQ(b->getChildByTag(CLayerResult::kTagMoneyPanel)->isVisible(), !detail);
        EXPECT_EQ(b->getChildByTag(CLayerResult::kTagDetailPanel)->isVisible(), detail);
        EXPECT_EQ(b->getChildByTag(CLayerResult::kTagNewBest)->isVisible(), !detail);
        EXPECT_EQ(sw->getTextureRect().origin.x, detail ? 118 : 68);
    }
    EXPECT_TRUE(isOpen());

    // Without a new best the badge stays hidden whatever the switch shows.
    pop->removeFromParent(true);
    frames(1);
    pop = openAndWait();
    EXPECT_FALSE(pop->newBest);
    // Two taps go to the breakdown and back to the money panel, the side on which a badge would
    // show.
    tap(kDetailSwitch.x, kDetailSwitch.y);
    tap(kDetailSwitch.x, kDetailSwitch.y);
    EXPECT_FALSE(body(pop)->getChildByTag(CLayerResult::kTagNewBest)->isVisible());
}

// Unlike the small dialogs, an open result popup does not close on the back key. It still consumes
// it, so the parent's count stays at the one key pressed during the opening.
TEST_F(ResultTest, BackKeyIsTakenAndIgnoredOnceOpen)
{
    settle(1, 1000000, 500000, 35000);
    open();
    back();
    EXPECT_EQ(parent->backKeysHeard, 1) << "while opening the key is not this popup's";
    seconds(0.55);
    back();
    // A full second rules out a close that merely comes late.
    seconds(1);
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(parent->closed.empty());
    EXPECT_EQ(parent->backKeysHeard, 1);
}

TEST_F(ResultTest, DoubledWinningsArePaidOnceIntoTableAndRecord)
{
    settle(0, 1000000, 500000, 35000);
    // 1000000 plus the win of 35000. The table and the record must agree before the doubling, or
    // the later sums would prove nothing.
    ASSERT_EQ(gm->money[0], 1035000u);
    ASSERT_EQ(app->money, 1035000u);
    CLayerResult* pop = openAndWait();
    startVideo(pop);
    EXPECT_EQ(videoCalls(CLayerResult::kVideoKind), 1);

    // The first result adds another 35000, making 1070000 on the table, in the record and in the
    // file. The popup then stops waiting for a video, so the second result adds nothing and sends
    // the parent no second kMoneyChanged.
    pop->onSendIntValue(0);
    pop->onSendIntValue(0);  // the platform answers twice
    EXPECT_EQ(gm->money[0], 1070000u);
    EXPECT_EQ(app->money, 1070000u);
    EXPECT_EQ(savedMoney(), 1070000u);
    EXPECT_EQ(parent->sent, std::vector<int>{CLayerResult::kMoneyChanged});
    EXPECT_EQ(toasts(), std::vector<std::string>{"3만5000냥 획득!"});

    // The popup stays for about a second after paying: still open after 54 frames, closed by frame
    // 66, and then it answers with its own value instead of the ordinary next-game one.
    seconds(0.9);
    EXPECT_TRUE(isOpen());
    seconds(0.2);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(parent->closed, std::vector<int>{CLayerResult::kDoubledNextGame});

    // The same settlement shown again cannot be doubled a second time.
    pop = openAndWait();
    startVideo(pop);
    pop->onSendIntValue(0);
    // Doubling was used up for this settlement, so a successful video leaves both amounts alone.
    // The popup returns to its normal state, and the parent's single message is still the one from
    // the first payment.
    EXPECT_EQ(gm->money[0], 1070000u);
    EXPECT_EQ(app->money, 1070000u);
    EXPECT_EQ(pop->state, CHbLayer::kStateNormal);
    EXPECT_EQ(parent->sent.size(), 1u);
}

// A failed video leads back to the offer, not to the result's own buttons, so the user can try
// again or close it. startVideo() has seen the first offer vanish, so the one found here is new.
TEST_F(ResultTest, FailedVideoShowsItsToastAndOffersAgain)
{
    struct Case {
        int code;
        const char* toast;
    };
    const Case cases[] = {
        {1, "동영상 시청을 취소했습니다."},
        {10, "동영상을 불러오지 못했습니다."},
        {100, "네트워크 연결을 확인하세요."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Settling again in each round puts the money back to 1000000 before the win, so the same
        // 1035000 is expected for each code.
        settle(0, 1000000, 500000, 35000);
        CLayerResult* pop = openAndWait();
        startVideo(pop);
        pop->onSendIntValue(c.code);
        EXPECT_EQ(pop->state, CLayerResult::kStateOffer);
        EXPECT_NE(pop->getChildByTag<CLayerPopMenu>(CLayerResult::kTagOffer), nullptr);
        seconds(0.2);
        EXPECT_EQ(toasts(), std::vector<std::string>{c.toast});
        EXPECT_EQ(gm->money[0], 1035000u);
        EXPECT_EQ(app->money, 1035000u);
        EXPECT_TRUE(parent->sent.empty());
        pop->removeFromParent(true);
        seconds(2);  // the toast goes
    }
}

// A success code of 0 counts only while the popup waits for a video. It is sent here in the normal
// state and during the offer, and in both cases state and money stay as they were.
TEST_F(ResultTest, OfferDeclinedOrStrayResultsChangeNothing)
{
    settle(0, 1000000, 500000, 35000);
    CLayerResult* pop = openAndWait();
    pop->onSendIntValue(0);  // no video asked for
    EXPECT_EQ(pop->state, CHbLayer::kStateNormal);

    tap(kSecondOfTwo.x, kSecondOfTwo.y);
    pop->onSendIntValue(0);  // while the offer is open
    EXPECT_EQ(pop->state, CLayerResult::kStateOffer);
    seconds(0.25);
    tap(kOfferClose.x, kOfferClose.y);
    // Longer than the offer's closing delay of 0.3 s; only after its answer does the result popup
    // go back to its normal state.
    seconds(0.35);
    EXPECT_EQ(pop->state, CHbLayer::kStateNormal);
    EXPECT_EQ(videoCalls(CLayerResult::kVideoKind), 0);
    EXPECT_EQ(gm->money[0], 1035000u);
    EXPECT_EQ(app->money, 1035000u);

    // Shows that the result's own buttons work again once the offer has been declined.
    tap(kFirstOfTwo.x, kFirstOfTwo.y);
    EXPECT_EQ(parent->closed, std::vector<int>{CLayerResult::kNextGame});
}

TEST(DoubleWinnings, OncePerSettlementOfAWinOfTheUser)
{
    CGameManager* gm = CGameManager::GetInstance();
    AppGameWorld::installOnTable(false);
    struct Case {
        int winner;
        uint64_t win, comMoney;
        uint64_t first, second;
    };
    const Case cases[] = {
        {0, 35000, 500000, 35000, 0},
        {1, 35000, 500000, 0, 0},  // the computer's win doubles nothing
        {0, 35000, 0, 0, 0},       // nothing was paid
        {0, 35000, 20000, 20000, 0},
    };
    for (const Case& c : cases) {
        gm->turn = c.winner;
        gm->money[0] = 1000000;
        gm->money[1] = c.comMoney;
        gm->win_money = c.win;
        gm->setGameResult();
        const uint64_t before = gm->money[0];
        EXPECT_EQ(gm->payDoubleWinnings(), c.first);
        EXPECT_EQ(gm->payDoubleWinnings(), c.second);
        EXPECT_EQ(gm->money[0], before + c.first);
    }
    gm->money[0] = UINT64_MAX - 5;
    gm->money[1] = 100;
    gm->turn = 0;
    gm->win_money = 0;
    gm->setGameResult();
    gm->paid_money = 100;
    EXPECT_EQ(gm->payDoubleWinnings(), 5u) << "the money stops at its largest value";
    EXPECT_EQ(gm->money[0], UINT64_MAX);
    AppGameWorld::installOnTable(true);
}

TEST_F(ResultTest, Screenshots)
{
    settle(0, 1000000, 500000, 35000);
    gm->win_score_pi = 2;
    gm->win_godori = 5;
    gm->multi_pibak = 2;
    openAndWait();
    seconds(1.0);
    shot("result_win");
    // Frees the tag before the second popup opens, since popups here are looked up by it.
    parent->getChildByTag(CLayerResult::kTag)->removeFromParent(true);
    frames(1);

    settle(1, 1000000, 500000, 35000);
    openAndWait();
    seconds(1.0);
    shot("result_lose");
}

// The popup over the table's own panels, where the money of both players stands just above and
// just below its body: every number on the screen must stay readable while the popup is open,
// whatever it dances, spins or sparkles around its mark.
class ResultOverTable : public ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        gm->first_player = 0;
        gm->nagari = 0;
        gui = parent->addChild(CNodeGUI::create(), -1);
    }

    static bool shown(const eng::Node* n)
    {
        for (; n != nullptr; n = n->getParent())
            if (!n->isVisible()) return false;
        return true;
    }
    // The shown labels with a digit in them: the money and the score lines of the popup and of
    // both panels.
    std::vector<eng::Label*> numbers() const
    {
        std::vector<eng::Node*> all;
        scene()->collectInDrawOrder(all);
        std::vector<eng::Label*> out;
        for (eng::Node* n : all) {
            auto* label = dynamic_cast<eng::Label*>(n);
            if (label == nullptr || !shown(label)) continue;
            const std::string& text = label->getString();
            if (std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
                out.push_back(label);
        }
        return out;
    }
    // The letters of every number on the screen, as they show with nothing of the popup over them.
    struct Number {
        eng::Label* label;
        bool own;  // the popup's own, not the table's
        testsupport::InkLetters letters;
    };
    std::vector<Number> lettersOfTheNumbers() const
    {
        std::vector<Number> out;
        eng::Node* pop = parent->getChildByTag(CLayerResult::kTag);
        for (eng::Label* label : numbers())
            out.push_back({label, testsupport::IsAncestorOf(pop, label), testsupport::LettersOf(label, pop)});
        return out;
    }
    // "when: text (what is hidden)" for every number that the popup does not leave readable now:
    // its own, and the table's too once `table` is set.
    static std::vector<std::string> unreadable(const std::vector<Number>& numbers, const std::string& when, bool table)
    {
        const testsupport::InkFrame now = testsupport::DrawInkFrame();
        std::vector<std::string> out;
        for (const Number& n : numbers) {
            if (!table && !n.own) continue;
            const testsupport::InkCover cover = testsupport::CoverOf(n.letters, now);
            if (!cover.readable())
                out.push_back(when + ": \"" + n.label->getString() + "\" " + std::to_string(cover.covered) + " of " +
                              std::to_string(cover.ink) + " px hidden at " + cover.hidden.str() + " (letters " +
                              cover.letters.str() + ")");
        }
        return out;
    }

    CNodeGUI* gui = nullptr;
};

struct Showing {
    const char* name;
    int winner;
    uint64_t playerMoney, comMoney, win;  // before the settlement
    bool best;
    const char* shot;  // a picture of it at rest, or null
};

// The screens a player saw covered first (a win of 4만5000 with the best-record badge while the
// computer keeps 993만; a loss to a computer that then holds 2000만), then the widest amounts a
// channel pays and the two kinds whose figures stand further out.
const Showing kShowings[] = {
    {"win_with_best", 0, 1000000, 9975000, 45000, true, "result_win_best_over_table"},
    {"win_without_best", 0, 1000000, 9975000, 45000, false, nullptr},
    {"loss", 1, 1000000, 19965000, 35000, false, "result_lose_over_table"},
    {"large_win_with_best", 0, 900000000, 49950000000, 1235000000, true, nullptr},
    {"large_loss", 1, 9000000000, 49950000000, 1235000000, false, nullptr},
    {"win_opponent_broke", 0, 1000000, 20000, 35000, true, nullptr},
    {"loss_player_broke", 1, 20000, 9000000, 35000, false, nullptr},
};

class ResultNumbers : public ResultOverTable, public ::testing::WithParamInterface<Showing> {};

TEST_P(ResultNumbers, StayReadableWhileThePopupIsOpen)
{
    const Showing& s = GetParam();
    app->best_win_money = s.best ? 0 : UINT64_MAX;
    settle(s.winner, s.playerMoney, s.comMoney, s.win);
    ASSERT_EQ(app->new_best_state == 2, s.best);
    // The longest breakdown there is: five lines, every part and every multiplier.
    for (int* part : {&gm->win_score_kwang, &gm->win_score_ten, &gm->win_score_line, &gm->win_score_pi,
                      &gm->win_hongdan, &gm->win_cheongdan, &gm->win_chodan, &gm->win_godori, &gm->win_go_count})
        *part = 3;
    for (int* multi : {&gm->multi_go, &gm->multi_gwangbak, &gm->multi_meongbak, &gm->multi_pibak, &gm->multi_gobak,
                       &gm->multi_shake, &gm->multi_nagari, &gm->multi_president})
        *multi = 2;
    gui->initGUI();
    gui->offTurn();  // the pulse of the turn highlight is the table's own, over its own texts
    CLayerResult* pop = open();
    ASSERT_NE(pop, nullptr);

    // The popup's own numbers from its first frame; the table's once the meteor of a win has
    // crossed the screen (it flies for a second, under the body but over everything else). Then
    // through the sparkles' cycle and both frames of the dance.
    const std::vector<Number> money = lettersOfTheNumbers();
    std::vector<std::string> faults;
    for (int step = 0; step <= 30; ++step) {
        const std::vector<std::string> now = unreadable(money, "at " + std::to_string(step * 100) + " ms", step >= 10);
        faults.insert(faults.end(), now.begin(), now.end());
        seconds(0.1);
    }
    if (s.shot != nullptr) shot(s.shot);
    // The breakdown in place of the money.
    tap(kDetailSwitch.x, kDetailSwitch.y);
    ASSERT_TRUE(pop->showDetail);
    const std::vector<Number> breakdown = lettersOfTheNumbers();
    for (int step = 0; step < 4; ++step) {
        const std::vector<std::string> now = unreadable(breakdown, "breakdown +" + std::to_string(step * 250) + " ms", true);
        faults.insert(faults.end(), now.begin(), now.end());
        seconds(0.25);
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ResultNumbers, ::testing::ValuesIn(kShowings),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
