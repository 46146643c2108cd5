// The small dialogs: every kind's answers at its buttons' screen areas, the back key, the kind
// substitutions, the advert-free countdown and every rewarded-video answer.
#include <string>
#include <vector>

#include "engine/Label.h"
#include "screens/CLayerPopMenu.h"
#include "tests/screens/PopupFixture.h"
#include "tests/support/InkCover.h"

namespace {

using popuptest::kFirstOfTwo;
using popuptest::kOnlyButton;
using popuptest::kSecondOfTwo;
using popuptest::PopupFixture;

// Where a finger lands on each button, in screen coordinates (the middle of its touch area).
const eng::Vec2 kCloseMark(470, 752);
// The double-win points are the next-card points moved down by 90: 648 becomes 558 and 530 becomes
// 440, with x unchanged. The order in both lines is close mark first, then the button.
const eng::Vec2 kNextCardClose(396, 648), kNextCardButton(270, 530);
const eng::Vec2 kDoubleClose(396, 558), kDoubleButton(270, 440);

// Every popup here is opened under this one tag, so a test has to remove or close one dialog
// before it opens the next, or isOpen() could find the wrong one.
constexpr int kTag = 77;
constexpr int kParentState = 15;

class PopMenuTest : public PopupFixture {
protected:
    // The kind and the option reach the popup through the app object, so both must be set before
    // the popup is created. The parent takes ownership; the returned pointer only borrows, and
    // must not be used once the popup has closed.
    CLayerPopMenu* open(int kind, int option = 0)
    {
        app->pop_menu_kind = kind;
        app->pop_menu_option = option;
        CLayerPopMenu* pop = parent->openPopup(std::make_unique<CLayerPopMenu>(), kTag, kParentState);
        EXPECT_NE(pop, nullptr);
        return pop;
    }
    // Tests that tap go through here, because the buttons are meant to be used in the normal
    // state, which the popup reaches within 0.25 s of opening.
    CLayerPopMenu* openAndWait(int kind, int option = 0)
    {
        CLayerPopMenu* pop = open(kind, option);
        seconds(0.25);
        EXPECT_EQ(pop->state, CHbLayer::kStateNormal);
        return pop;
    }
    // Asks the parent by tag instead of looking at the popup pointer, which may no longer be valid
    // after a close.
    bool isOpen() const { return parent->getChildByTag(kTag) != nullptr; }
    std::string text(CLayerPopMenu* pop) const
    {
        auto* label = pop->body->getChildByTag<eng::Label>(CLayerPopMenu::kTagText);
        return label ? label->getString() : std::string("<none>");
    }
    // Gives the first video request recorded, even if later ones follow; -1 matches the "none" of
    // Answer::video, so both can be compared directly.
    int videoKind() const
    {
        for (const auto& c : bridge.calls)
            if (c.method == "ShowVideoAD") return static_cast<int>(c.numbers.at(0));
        return -1;
    }
};

// One row is one test: the state to set up, the point to touch and everything the touch may cause.
// A row with value -1 expects no close, either because nothing was hit or because a video was
// started.
struct Answer {
    const char* name;
    int kind;
    int option;
    bool reviewDone;
    bool noAds;
    eng::Vec2 at;
    int value;      // reported to the parent; -1: the popup stays open
    float delay;    // after the touch
    int video;      // rewarded-video kind started, -1 none
    bool review;    // the store page was opened
};

const Answer kAnswers[] = {
    {"leave_quit", 0, 0, true, false, kFirstOfTwo, 4, 0.3f, -1, false},
    {"leave_cancel", 0, 0, true, false, kSecondOfTwo, 2, 0.3f, -1, false},
    {"leave_no_close_mark", 0, 0, true, false, kCloseMark, -1, 0, -1, false},
    {"leave_review_close", 0, 0, false, false, kCloseMark, 0, 0.3f, -1, false},
    {"leave_review_quit", 0, 0, false, false, kFirstOfTwo, 4, 0.3f, -1, false},
    {"leave_review_review", 0, 0, false, false, kSecondOfTwo, 5, 1.0f, -1, true},
    {"review_close", 2, 0, false, false, kCloseMark, 0, 0.3f, -1, false},
    {"review_review", 2, 0, false, false, kOnlyButton, 5, 1.0f, -1, true},
    {"give_up_confirm", 3, 0, true, false, kFirstOfTwo, 1, 0.3f, -1, false},
    {"give_up_keep_playing", 3, 0, true, false, kSecondOfTwo, 2, 0.3f, -1, false},
    {"give_up_no_close_mark", 3, 0, true, false, kCloseMark, -1, 0, -1, false},
    {"free_money_close", 4, 0, true, false, kFirstOfTwo, 1, 0.3f, -1, false},
    {"free_money_watch", 4, 0, true, false, kSecondOfTwo, -1, 0, 0, false},
    {"licence_ok", 5, 0, true, false, kOnlyButton, 1, 0.3f, -1, false},
    {"no_ads_close", 6, 0, true, false, kFirstOfTwo, 1, 0.3f, -1, false},
    {"no_ads_watch_from_menu", 6, 0, true, false, kSecondOfTwo, -1, 0, 1, false},
    {"no_ads_watch_from_table", 6, 1, true, false, kSecondOfTwo, -1, 0, 2, false},
    {"no_ads_active_ok", 6, 0, true, true, kOnlyButton, 1, 0.3f, -1, false},
    {"next_card_close", 8, 0, true, false, kNextCardClose, 0, 0.3f, -1, false},
    {"next_card_watch", 8, 0, true, false, kNextCardButton, 1, 0.3f, -1, false},
    {"double_close", 9, 0, true, false, kDoubleClose, 0, 0.3f, -1, false},
    {"double_ok", 9, 0, true, false, kDoubleButton, 1, 0.3f, -1, false},
};

class PopMenuAnswer : public PopMenuTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(PopMenuAnswer, ButtonReportsItsValue)
{
    const Answer& a = GetParam();
    app->review_done = a.reviewDone;
    // The end of the advert-free window is an absolute time. With it 100 s ahead, asking for kind
    // 6 brings up the countdown, whose single button is the one the no_ads_active_ok row touches.
    if (a.noAds) app->no_ads_until = Clock::Now() + 100;
    CLayerPopMenu* pop = openAndWait(a.kind, a.option);
    tap(a.at.x, a.at.y);

    EXPECT_EQ(videoKind(), a.video);
    EXPECT_EQ(bridge.count("CallMarketBrowser"), a.review ? 1 : 0);
    if (a.value < 0) {
        // 1.5 s is longer than the longest closing delay in the table (1.0 s), so a close that was
        // merely late would still be caught.
        seconds(1.5);
        EXPECT_TRUE(isOpen());
        EXPECT_TRUE(parent->closed.empty());
        EXPECT_EQ(pop->state, a.video >= 0 ? CLayerPopMenu::kStateWaitingVideo : CHbLayer::kStateNormal);
        return;
    }
    // The close is pinned from both sides: for a delay of 0.3 the popup must not have reported at
    // 0.2 s and must be gone at 0.35 s; for 1.0 the checks fall at 0.9 s and 1.05 s.
    seconds(a.delay - 0.1);
    EXPECT_TRUE(parent->closed.empty()) << "closed too early";
    seconds(0.15);
    EXPECT_FALSE(isOpen());
    // Comparing the whole list also proves that the answer was reported once and not followed by a
    // second value.
    EXPECT_EQ(parent->closed, std::vector<int>{a.value});
    if (a.review) {
        EXPECT_TRUE(app->review_done);
        // The flag is cleared in memory first, so that only a value read back by Load() can make
        // the next check pass.
        app->review_done = 0;
        ASSERT_TRUE(app->Load());
        EXPECT_TRUE(app->review_done) << "the review is saved";
    }
}

// The row's name becomes part of the test's name, so names must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, PopMenuAnswer, ::testing::ValuesIn(kAnswers),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PopMenuTest, BackKeyClosesEveryKindWithZeroAtOnceButNotWhileOpening)
{
    for (int kind = 0; kind < CLayerPopMenu::kKindCount; ++kind) {
        SCOPED_TRACE(kind);
        // All kinds share one parent, so its records are emptied each round; otherwise the zeros
        // of earlier kinds would still be in the list.
        parent->closed.clear();
        parent->backKeysHeard = 0;
        CLayerPopMenu* pop = open(kind);
        back();
        EXPECT_TRUE(isOpen()) << "the opening popup ignores the key";
        EXPECT_EQ(pop->state, CHbLayer::kStateOpening);
        seconds(0.25);
        back();
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(parent->closed, std::vector<int>{0});
        // The first key reached the parent because the opening popup did not take it; the second
        // was used up by the popup to close itself.
        EXPECT_EQ(parent->backKeysHeard, 1) << "only the key during the opening went through";
    }
}

TEST_F(PopMenuTest, KindSubstitutions)
{
    struct Case {
        int asked;
        bool reviewDone;
        bool noAds;
        int shown;
        bool closeMark;
    };
    const Case cases[] = {
        {6, true, true, 7, false},   // adverts already removed: the time left instead of the offer
        {6, true, false, 6, false},
        {7, true, false, 6, false},  // the window is over: the offer instead of a dead countdown
        {0, false, false, 1, true},  // no review yet: ask for one, with a way out
        {0, true, false, 0, false},
        {1, true, false, 1, true},
        {3, false, true, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        app->review_done = c.reviewDone;
        // Zero stands for no window at all, and is written each round so that a window from an
        // earlier case does not leak into the next.
        app->no_ads_until = c.noAds ? Clock::Now() + 100 : 0;
        CLayerPopMenu* pop = open(c.asked);
        EXPECT_EQ(pop->kind, c.shown);
        // Slot 0 belongs to the close mark, and a null node there means the dialog has none. Kind
        // 0 gains one only by turning into kind 1.
        EXPECT_EQ(pop->buttons.item[0].node != nullptr, c.closeMark);
        pop->removeFromParent(true);
        frames(1);
    }
}

TEST_F(PopMenuTest, BlindBehindEveryKindButLicenceAndCompactQuestions)
{
    for (int kind = 0; kind < CLayerPopMenu::kKindCount; ++kind) {
        SCOPED_TRACE(kind);
        CLayerPopMenu* pop = open(kind);
        bool blind = false;
        // The blind is recognised as a DrawNode directly under the popup. Drawing nodes deeper
        // down, such as inside the body, are not looked at, so moving the blind there would break
        // this check.
        for (eng::Node* child : pop->getChildren()) blind |= dynamic_cast<eng::DrawNode*>(child) != nullptr;
        EXPECT_EQ(blind, kind != 5 && kind != 8 && kind != 9);
        pop->removeFromParent(true);
        frames(1);
    }
}

TEST_F(PopMenuTest, AdvertFreeCountdownRunsAndClosesAtZero)
{
    app->no_ads_until = Clock::Now() + 65;
    CLayerPopMenu* pop = open(CLayerPopMenu::kNoAds);
    ASSERT_EQ(pop->kind, CLayerPopMenu::kNoAdsActive);
    EXPECT_EQ(text(pop), "보상형 광고를 제외한\n모든 광고가 제거됐습니다.\n(남은 시간 01:05)");
    // After 5.6 s there are 59.4 s left, yet the text reads 01:00: a second is taken off only once
    // it has fully passed.
    seconds(5.6);
    EXPECT_EQ(text(pop), "보상형 광고를 제외한\n모든 광고가 제거됐습니다.\n(남은 시간 01:00)");
    // 5.6 + 59 = 64.6 s is still short of the 65 s window, while the next 1.5 s lead to 66.1 s and
    // past its end.
    seconds(59);
    EXPECT_TRUE(isOpen());
    seconds(1.5);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(parent->closed, std::vector<int>{CLayerPopMenu::kNoAdsGranted});
}

struct VideoAnswer {
    const char* name;
    int kind;
    int code;
    const char* toast;  // "" none
    // Zero means the balance must stay as it was. The paid amount matches the toast: 10만 is ten
    // times ten thousand, so 100000.
    uint64_t moneyAdded;
    bool noAdsGranted;  // the window opened and the popup closed with 6
};

// Codes 0, 1, 10 and 100 each have a toast; other numbers, here -1 and 7, show nothing but must
// still bring the buttons back.
const VideoAnswer kVideoAnswers[] = {
    {"free_money_watched", 4, 0, "무료 충전 성공! 10만냥 지급 완료!", 100000, false},
    {"free_money_cancelled", 4, 1, "동영상 시청을 취소했습니다.", 0, false},
    {"free_money_not_loaded", 4, 10, "동영상을 불러오지 못했습니다.", 0, false},
    {"free_money_no_network", 4, 100, "네트워크 연결을 확인하세요.", 0, false},
    {"free_money_unknown_negative", 4, -1, "", 0, false},
    {"free_money_unknown_code", 4, 7, "", 0, false},
    {"no_ads_watched", 6, 0, "광고 제거 성공!", 0, true},
    {"no_ads_cancelled", 6, 1, "동영상 시청을 취소했습니다.", 0, false},
    {"no_ads_not_loaded", 6, 10, "동영상을 불러오지 못했습니다.", 0, false},
    {"no_ads_no_network", 6, 100, "네트워크 연결을 확인하세요.", 0, false},
};

class PopMenuVideo : public PopMenuTest, public ::testing::WithParamInterface<VideoAnswer> {};

TEST_P(PopMenuVideo, ResultCodeGivesItsToastAndReward)
{
    const VideoAnswer& v = GetParam();
    const uint64_t money = app->money;
    CLayerPopMenu* pop = openAndWait(v.kind);
    tap(kSecondOfTwo.x, kSecondOfTwo.y);
    // Stops the test here, because a result code that arrives while no video is awaited is ignored
    // and the checks below would then mislead.
    ASSERT_EQ(pop->state, CLayerPopMenu::kStateWaitingVideo);

    // Plays the platform's part by handing the result code straight to the popup.
    pop->onSendIntValue(v.code);
    seconds(0.2);
    const std::vector<std::string> shown = toasts();
    if (*v.toast)
        EXPECT_EQ(shown, std::vector<std::string>{v.toast});
    else
        EXPECT_TRUE(shown.empty());
    EXPECT_EQ(app->money, money + v.moneyAdded);
    if (v.moneyAdded > 0) {
        EXPECT_EQ(savedMoney(), money + v.moneyAdded);
    }
    if (v.noAdsGranted) {
        // The window is 300 s from the moment of the reward. The exact match relies on the short
        // wait before it not moving the clock on by a whole second, so longer waits above would
        // change the expected value.
        EXPECT_EQ(app->no_ads_until, kStartTime + 300);
        seconds(0.2);
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(parent->closed, std::vector<int>{CLayerPopMenu::kNoAdsGranted});
        // As with the review flag, the value is wiped in memory so that the comparison can only
        // succeed through the saved copy.
        const int64_t granted = app->no_ads_until;
        app->no_ads_until = 0;
        ASSERT_TRUE(app->Load());
        EXPECT_EQ(app->no_ads_until, granted) << "the window is saved";
    } else {
        EXPECT_EQ(app->no_ads_until, 0);
        EXPECT_TRUE(isOpen());
        EXPECT_EQ(pop->state, CHbLayer::kStateNormal) << "back to the buttons for another try";
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, PopMenuVideo, ::testing::ValuesIn(kVideoAnswers),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PopMenuTest, FreeMoneyIsPaidOncePerWatchedVideo)
{
    const uint64_t money = app->money;
    CLayerPopMenu* pop = openAndWait(CLayerPopMenu::kFreeMoney);
    // Nothing is awaited yet, so even the success code must not pay.
    pop->onSendIntValue(0);  // no video asked for yet
    EXPECT_EQ(app->money, money);

    tap(kSecondOfTwo.x, kSecondOfTwo.y);
    pop->onSendIntValue(0);
    // The first answer ended the waiting state, so this one finds nothing to reward and the total
    // stays at +100000, not +200000.
    pop->onSendIntValue(0);  // the platform repeats itself
    EXPECT_EQ(app->money, money + 100000);

    tap(kSecondOfTwo.x, kSecondOfTwo.y);  // and once more, for a second video
    pop->onSendIntValue(0);
    EXPECT_EQ(app->money, money + 200000);
    EXPECT_EQ(savedMoney(), money + 200000);
    EXPECT_EQ(bridge.count("ShowVideoAD"), 2);
}

TEST_F(PopMenuTest, Screenshots)
{
    openAndWait(CLayerPopMenu::kQuitApp);
    shot("menu_leave");
    parent->getChildByTag(kTag)->removeFromParent(true);
    frames(1);

    // 187 s is 3 minutes and 7 seconds, so the picture shows a countdown with both parts filled.
    // The open window also turns the requested offer into the countdown.
    app->no_ads_until = Clock::Now() + 187;
    openAndWait(CLayerPopMenu::kNoAds);
    shot("menu_no_ads_countdown");
}

// Every text of every dialog stands clear of the dialog's other pictures: no close mark over
// it, no icon under it, nothing reaching into the box its letters fill.
TEST_F(PopMenuTest, NoPictureOfADialogReachesIntoItsText)
{
    struct Case {
        const char* name;
        int kind;
        bool reviewDone;
    };
    const Case cases[] = {
        {"leave", CLayerPopMenu::kQuitApp, true},         {"leave_asking_review", CLayerPopMenu::kQuitApp, false},
        {"review", CLayerPopMenu::kReview, false},        {"give_up", CLayerPopMenu::kGiveUp, true},
        {"free_money", CLayerPopMenu::kFreeMoney, true},  {"no_ads", CLayerPopMenu::kNoAds, true},
        {"next_card", CLayerPopMenu::kNextCard, true},    {"double_win", CLayerPopMenu::kDoubleWin, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app->review_done = c.reviewDone;
        CLayerPopMenu* pop = openAndWait(c.kind);
        std::vector<eng::Node*> all;
        // Collects the whole tree below the popup, so labels nested inside buttons are examined as
        // well as those lying directly on the body.
        pop->collectInDrawOrder(all);
        int texts = 0;
        for (eng::Node* node : all) {
            auto* text = dynamic_cast<eng::Label*>(node);
            if (text == nullptr) continue;
            ++texts;
            const testsupport::InkBox letters = testsupport::LettersOf(text, pop).box;
            // An empty box could not be reached into by anything, so the overlap check below would
            // pass without proving anything.
            ASSERT_FALSE(letters.empty()) << text->getString();
            for (eng::Node* other : pop->body->getChildren()) {
                // The label itself and the body child that carries it are skipped: a button's
                // picture lies under its own caption on purpose.
                if (other == text || testsupport::IsAncestorOf(other, text)) continue;
                EXPECT_EQ(testsupport::InkInside(other, letters), 0)
                    << "a picture at (" << other->getPosition().x << ", " << other->getPosition().y
                    << ") of the body reaches into \"" << text->getString() << "\" at " << letters.str();
            }
        }
        // A dialog in which no label was found would otherwise pass without a single comparison.
        EXPECT_GT(texts, 0);
        pop->removeFromParent(true);
        frames(1);
    }
}

}  // namespace
