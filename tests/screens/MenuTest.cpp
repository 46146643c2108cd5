// The menu scene: the start-up chain in its order on a first and a later visit, the attendance
// across days, the channel list (what is open, where it opens, entering and the lack toast, the
// drag that lets a press go), the menu buttons, leaving the application, the two video rewards,
// and the platform answers and taps that must not reach what they are not meant for.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/HbUtil.h"
#include "engine/View.h"
#include "game/CSceneGame.h"
#include "rules/AiPlayer.h"
#include "tests/screens/MenuFixture.h"

namespace {

using menutest::MenuFixture;

// Screen points of the menu's buttons and of the popups' buttons.
const eng::Vec2 kLeaderboard(34, 260), kFreeCharge(34, 176), kNoAds(506, 344), kMoreGames(506, 260),
    kOptions(506, 176);
// The close button of the attendance board; tapping it closes the board just as the back key does.
const eng::Vec2 kDailyClose(500, 783);
// Buttons of the two-button popups lie side by side, 86 to the left and right of x 270. What the
// second one does depends on the popup: stay, open the review page or start the video.
const eng::Vec2 kPopFirst(184, 424), kPopSecond(356, 424), kPopOnly(270, 424);

// Adds to the fixture a way to record the start-up chain as a list of steps. A test calls visit(),
// hands the scene to runChain(), then compares the order with names() and a delay with gap().
class MenuTest : public MenuFixture {
protected:
    // What the chain did, in order: the bridge calls after the menu's own LoadVideoAD, the popups
    // it opened (each closed by the back key as soon as it takes input), and "input" when the
    // menu reached state 1; each with the frame it was seen in.
    struct Step {
        // A bridge method name, or one of the words "daily", "review" and "input".
        std::string what;
        // Counted from the call of runChain(), not from the visit: a board already open when
        // runChain() starts is recorded at frame 0.
        int frame;
    };
    // Looks at the menu once a frame and plays the player's part by closing the popups, since the
    // chain stands still under an open one. It returns at the frame input opens; after 600 frames
    // it gives up, and the missing "input" step then fails the caller's comparison instead of
    // hanging the test.
    std::vector<Step> runChain(CSceneMenu* m)
    {
        std::vector<Step> steps;
        // Starts at 0 and not at the present size, so calls the menu made during visit() are
        // recorded too, at frame 0. A test that has made earlier calls must clear bridge.calls
        // before the visit.
        size_t seenCalls = 0;
        // A popup remains a child of the menu for many frames; the flags make each one a single
        // step.
        bool sawDaily = false, sawReview = false;
        const auto collect = [&](int f) {
            for (; seenCalls < bridge.calls.size(); ++seenCalls)
                if (bridge.calls[seenCalls].method != "LoadVideoAD") steps.push_back({bridge.calls[seenCalls].method, f});
        };
        for (int f = 0; f < 600; ++f) {
            // Calls are collected before the popups are looked at, so within one frame a call is
            // listed ahead of a popup found in that frame.
            collect(f);
            if (auto* d = m->getChildByTag<CHbLayer>(CSceneMenu::kTagPopDaily); d && !sawDaily) {
                sawDaily = true;
                steps.push_back({"daily", f});
            }
            if (auto* r = m->getChildByTag<CHbLayer>(CSceneMenu::kTagPopReview); r && !sawReview) {
                sawReview = true;
                steps.push_back({"review", f});
            }
            // This has to come before the back key below: once the menu is in its normal state,
            // the same key would open the leave question.
            if (m->state == CHbLayer::kStateNormal) {
                steps.push_back({"input", f});
                return steps;
            }
            // A popup still opening or closing is passed over; the key is pressed only when the
            // popup itself is in its normal state.
            for (int tag : {CSceneMenu::kTagPopDaily, CSceneMenu::kTagPopReview})
                if (auto* p = m->getChildByTag<CHbLayer>(tag); p && p->state == CHbLayer::kStateNormal) {
                    events()->keyPressed(eng::KeyCode::Back);
                    events()->keyReleased(eng::KeyCode::Back);
                    // Closing a popup may make the chain call the bridge at once. Collecting here
                    // gives such calls this frame's number instead of the next one's, which
                    // matters for the exact frame counts in gap().
                    collect(f);
                }
            frames(1);
        }
        // Reached only when the menu never opened its input; the steps seen so far help to tell
        // where the chain stopped.
        return steps;
    }
    // Drops the frame numbers, so that a test can compare the order alone.
    static std::vector<std::string> names(const std::vector<Step>& steps)
    {
        std::vector<std::string> out;
        for (const Step& s : steps) out.push_back(s.what);
        return out;
    }
    // Frames between two steps. For a repeated name the last one counts, and a name that did not
    // occur counts as frame -1, so the result means something only beside a comparison of names().
    static int gap(const std::vector<Step>& steps, const std::string& from, const std::string& to)
    {
        int a = -1, b = -1;
        for (const Step& s : steps) {
            if (s.what == from) a = s.frame;
            if (s.what == to) b = s.frame;
        }
        return b - a;
    }
    // Looks the popup up anew at each call, which matters because a popup can be replaced by
    // another under the same tag. Gives null once it has gone.
    CLayerPopMenu* popMenu(int tag) const { return menu()->getChildByTag<CLayerPopMenu>(tag); }
};

// ---------------------------------------------------------------- first visit and the chain

TEST_F(MenuTest, FirstVisitOfANewPlayer)
{
    ASSERT_TRUE(app->Load());  // no file yet: a new player
    ASSERT_TRUE(app->welcome_pending);
    // With -1 the chain still asks GetCrossCursor but does not go on to CallCrossPop.
    bridge.cursor = -1;
    CSceneMenu* m = visit();
    ASSERT_NE(m, nullptr);

    // Day 1 of the attendance, granted before anything else: the board is open over the menu.
    EXPECT_EQ(m->state, CSceneMenu::kStateDaily);
    ASSERT_NE(m->getChildByTag<CLayerDaily>(CSceneMenu::kTagPopDaily), nullptr);
    // The count is zero-based: 0 stands for the first day, which the toast calls day 1.
    EXPECT_EQ(app->daily_count, 0);
    EXPECT_EQ(app->daily_bonus, 100000);
    // The money is paid into the player's account on entering, while the label checked below still
    // shows the old sum: 1,100,000 held, 100만냥 shown. Only the closing of the board brings the
    // label to 110만냥.
    EXPECT_EQ(app->money, AppManager::kNewPlayerMoney + 100000);
    auto* money = m->getChildByTag(CSceneMenu::kTagTopBar)->getChildByTag<eng::Label>(CSceneMenu::kTagMoney);
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->getString(), "100만냥") << "the bonus is shown when the board has closed";
    const std::vector<std::string> opening = {"eff_popup.mp3", "eff_stamp.mp3", AppManager::getSoundFile(0)};
    // The whole list is compared, so an additional sound or another order fails too.
    EXPECT_EQ(heard, opening);
    EXPECT_EQ(bridge.count("LoadVideoAD"), 1);
    EXPECT_EQ(bridge.count("CallNotice"), 0) << "the notice waits for the board";

    seconds(0.6);
    EXPECT_EQ(toasts(), std::vector<std::string>{"1일차 출석! 10만냥 지급 완료!"});
    EXPECT_EQ(m->state, CSceneMenu::kStateDaily);

    // The board has been open since the visit, so "daily" comes first, and runChain() closes it to
    // let the chain go on.
    const std::vector<Step> steps = runChain(m);
    EXPECT_EQ(names(steps), (std::vector<std::string>{"daily", "CallNotice", "GetCrossCursor", "input"}));
    EXPECT_EQ(money->getString(), "110만냥");
    EXPECT_EQ(gap(steps, "GetCrossCursor", "input"), 18) << "0.3 s after the notice";
    EXPECT_EQ(toasts(), std::vector<std::string>{"누리패에 오신 것을 환영합니다!\n정착금 100만냥이 지급되었습니다!"});
    EXPECT_FALSE(app->welcome_pending);
    EXPECT_TRUE(app->notice_shown);
}

TEST_F(MenuTest, StartUpChainOrderAndHandOffs)
{
    // One row is one start of the menu: the flags it finds, the steps it must take and the toasts
    // left when input opens.
    struct Case {
        const char* name;
        bool attendance;   // a bonus is due today
        bool review;       // a review is pending (and not done)
        bool noticeShown;  // an earlier visit of this process showed the notice
        // Any value from 0 up leads to CallCrossPop and is kept in cross_save_csr; 0 is therefore
        // a real answer and only a negative one means nothing to show.
        int cursor;        // the Java part's cross-promotion answer
        // Toasts that wait for the end of the chain. With both pending, the consolation comes
        // before the welcome.
        bool consolation, welcome;
        std::vector<std::string> steps;
        // 18 frames are 0.3 s at 60 frames a second. The wait applies when the notice or the cross
        // promotion was called; with neither, input opens in the same frame as the question, hence
        // 0.
        int crossToInput;  // frames from the cursor question to the input
        std::vector<std::string> toasts;
    };
    const char* kConsolation = "위로금 10만냥이 지급되었습니다!\n무료충전 메뉴에서 추가로 충전이 가능합니다.";
    const char* kWelcome = "누리패에 오신 것을 환영합니다!\n정착금 100만냥이 지급되었습니다!";
    const Case cases[] = {
        {"everything", true, true, false, 3, true, true,
         {"daily", "review", "CallNotice", "GetCrossCursor", "CallCrossPop", "input"}, 18, {kConsolation, kWelcome}},
        {"review_only_later_visit", false, true, true, 0, false, false,
         {"review", "GetCrossCursor", "CallCrossPop", "input"}, 18, {}},
        {"nothing_to_show_later_visit", false, false, true, -1, false, false, {"GetCrossCursor", "input"}, 0, {}},
        {"first_visit_no_cross", false, false, false, -1, true, false, {"CallNotice", "GetCrossCursor", "input"}, 18,
         {kConsolation}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows must not inherit from one another, since the chain changes the very flags it
        // reads.
        apptest::resetApp();
        // Called ahead of the assignments below, so that the values of the row are the ones the
        // menu finds.
        quietPlayer(500000);
        bridge.calls.clear();
        bridge.cursor = c.cursor;
        // Last attendance yesterday with count 0 makes today the second day in a row. That is an
        // ordinary day, so no lottery is drawn.
        if (c.attendance) {
            app->daily_count = 0;
            app->daily_time = day(-1);
        }
        // The request appears only if it is pending and not yet done, so the two fields are set
        // against each other.
        app->review_done = c.review ? 0 : 1;
        app->review_pending = c.review;
        app->notice_shown = c.noticeShown;
        app->consolation_pending = c.consolation;
        app->welcome_pending = c.welcome;

        CSceneMenu* m = visit();
        ASSERT_NE(m, nullptr);
        const std::vector<Step> steps = runChain(m);
        EXPECT_EQ(names(steps), c.steps);
        // Compared exactly, so a wait that is one frame too long or too short fails.
        EXPECT_EQ(gap(steps, "GetCrossCursor", "input"), c.crossToInput);
        EXPECT_EQ(toasts(), c.toasts);
        // Whatever was pending is used up by the chain; otherwise the next visit would show it
        // again.
        EXPECT_FALSE(app->review_pending);
        EXPECT_FALSE(app->consolation_pending);
        EXPECT_FALSE(app->welcome_pending);
        // A negative answer is not checked against the stored cursor.
        if (c.cursor >= 0) {
            EXPECT_EQ(app->cross_save_csr, c.cursor);
        }
    }
}

TEST_F(MenuTest, BackKeyDuringTheChainDoesNothing)
{
    ASSERT_TRUE(app->Load());
    CSceneMenu* m = visit();
    ASSERT_EQ(m->state, CSceneMenu::kStateDaily);
    // Long enough for the board to finish opening and take the key.
    seconds(0.4);
    back();  // closes the board, not the menu's question
    EXPECT_EQ(m->state, CSceneMenu::kStateDaily);
    // Drops the sounds up to the press that closed the board, so the check below sees only what
    // the ignored presses might cause.
    heard.clear();
    back();  // the board is closing, the chain waits: nobody reacts
    seconds(0.35);
    // The board has closed; the chain waits 0.3 s after the notice before input opens.
    ASSERT_EQ(m->state, CSceneMenu::kStateDaily);
    back();
    EXPECT_EQ(m->getChildByTag(CSceneMenu::kTagPopQuit), nullptr);
    EXPECT_TRUE(heard.empty());
    // Together with the 0.35 s above this outlasts both the closing of the board and the 0.3 s
    // wait.
    seconds(0.3);
    EXPECT_EQ(m->state, CHbLayer::kStateNormal);
    // The same key now opens the leave question, which shows that the earlier presses were refused
    // because of the chain and not lost.
    back();
    EXPECT_EQ(m->state, CSceneMenu::kStateQuitPopup);
}

// ---------------------------------------------------------------- attendance across days

TEST_F(MenuTest, AttendanceAcrossVisits)
{
    // One start of the menu at a given day and hour, counted from the fixture's day 0; negative
    // days lie before it.
    struct Visit {
        int day, hour;
        int shown;  // the attendance day shown (0..6), -1 no board
        // On a day with a board it equals the day shown. A missed day sets it to 7, after which no
        // board comes again; after the seventh day it stays at 6.
        int countAfter;
    };
    struct Scenario {
        const char* name;
        std::vector<Visit> visits;
    };
    // Calendar days decide, not elapsed hours: day 2 at 23h and day 3 at 0h are one hour apart and
    // both count, while 8h and 22h of one day count once. With the clock set back, the visits on
    // days -1 and -2 pay nothing and leave the record alone, so day 1 still follows day 0 and
    // gives count 1.
    const Scenario scenarios[] = {
        {"seven_days_in_a_row_then_nothing",
         {{0, 12, 0, 0}, {1, 9, 1, 1}, {2, 23, 2, 2}, {3, 0, 3, 3}, {4, 12, 4, 4}, {5, 12, 5, 5}, {6, 12, 6, 6},
          {7, 12, -1, 6}, {8, 12, -1, 6}}},
        {"a_missed_day_ends_it", {{0, 12, 0, 0}, {1, 12, 1, 1}, {3, 12, -1, 7}, {4, 12, -1, 7}}},
        {"the_same_day_twice", {{0, 8, 0, 0}, {0, 22, -1, 0}, {1, 8, 1, 1}}},
        {"the_clock_set_back", {{0, 12, 0, 0}, {-1, 12, -1, 0}, {-2, 12, -1, 0}, {1, 12, 1, 1}}},
    };
    // Amounts of the ordinary days, and the lottery unit of the lucky ones.
    const int64_t kOrdinary[7] = {100000, 200000, 0, 400000, 0, 600000, 0};
    // Filled just where the ordinary table is 0. A lucky day pays 1 to 10 whole units, so the
    // third day gives between 300,000 and 3,000,000.
    const int64_t kLuckyUnit[7] = {0, 0, 300000, 0, 500000, 0, 1000000};

    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        apptest::resetApp();
        quietPlayer(1000000);
        // Count and time both 0 stand for a player without any attendance, whose first visit is
        // day 1.
        app->daily_count = 0;
        app->daily_time = 0;
        ASSERT_TRUE(app->Save());
        // No reset between the visits: the record carried from one to the next is what is tested.
        for (const Visit& v : s.visits) {
            SCOPED_TRACE("day " + std::to_string(v.day) + " " + std::to_string(v.hour) + "h");
            // The clock has to be set before the visit, because the attendance is decided while
            // the menu is being entered.
            Clock::Start(day(v.day, v.hour));
            // Taken before visit(), which already pays the bonus.
            const uint64_t before = app->money;
            CSceneMenu* m = visit();
            ASSERT_NE(m, nullptr);
            auto* board = m->getChildByTag<CLayerDaily>(CSceneMenu::kTagPopDaily);
            EXPECT_EQ(board != nullptr, v.shown >= 0);
            EXPECT_EQ(app->daily_count, v.countAfter);
            if (board == nullptr) {
                // No board must also mean no money.
                EXPECT_EQ(app->money, before);
                continue;
            }
            const int t = v.shown;
            const int64_t bonus = app->daily_bonus;
            EXPECT_EQ(app->money, before + static_cast<uint64_t>(bonus));
            std::string expected;
            // A lucky amount is drawn and cannot be known beforehand, so it is tested by its unit
            // and limits; an ordinary one is compared exactly.
            if (CLayerDaily::isLuckyDay(t)) {
                EXPECT_EQ(bonus % kLuckyUnit[t], 0);
                EXPECT_GE(bonus, kLuckyUnit[t]);
                EXPECT_LE(bonus, 10 * kLuckyUnit[t]);
                // The text counts days from 1 and t from 0, so t = 2 reads "3일차". The amount is
                // formatted from the bonus actually paid.
                expected = std::to_string(t + 1) + "일차 출석! 럭키복권 " + HbUtil::SetDigitNumText(bonus, 1, 2, true, 1) +
                           " 당첨!";
                // Only the first three sounds are compared, as others follow them. The lottery
                // sound belongs between the popup and the stamp.
                EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 3),
                          (std::vector<std::string>{"eff_popup.mp3", "eff_lucky.mp3", "eff_stamp.mp3"}));
            } else {
                EXPECT_EQ(bonus, kOrdinary[t]);
                expected = std::to_string(t + 1) + "일차 출석! " + HbUtil::SetDigitNumText(bonus, 1, 2, true, 1) +
                           " 지급 완료!";
                EXPECT_EQ(heardCount("eff_lucky.mp3"), 0);
                EXPECT_EQ(heardCount("eff_stamp.mp3"), 1);
            }
            seconds(0.6);
            EXPECT_EQ(toasts(), std::vector<std::string>{expected});
            // The menu shows the money with the bonus once the board has closed.
            tap(kDailyClose.x, kDailyClose.y);
            // Time for the board to close, since the label keeps the old sum until then.
            seconds(0.35);
            auto* label = m->getChildByTag(CSceneMenu::kTagTopBar)->getChildByTag<eng::Label>(CSceneMenu::kTagMoney);
            EXPECT_EQ(label->getString(), HbUtil::SetDigitNumText(static_cast<int64_t>(app->money), 1, 2, true, 1));
        }
    }
}

// Asks toastText() directly, without a scene, because a visit draws its own amount. The lucky rows
// take one unit on the third day (300,000) and ten units on the fifth and seventh (5,000,000 and
// 10,000,000).
TEST_F(MenuTest, LuckyDayTextsAndAmounts)
{
    // The texts for the days whose bonus the lottery draws, at the lottery's ends.
    struct Case {
        // Zero-based, so 2, 4 and 6 are the lucky days.
        int day;
        int64_t bonus;
        const char* text;
    };
    const Case cases[] = {
        {0, 100000, "1일차 출석! 10만냥 지급 완료!"},
        {2, 300000, "3일차 출석! 럭키복권 30만냥 당첨!"},
        {4, 5000000, "5일차 출석! 럭키복권 500만냥 당첨!"},
        {5, 600000, "6일차 출석! 60만냥 지급 완료!"},
        {6, 10000000, "7일차 출석! 럭키복권 1000만냥 당첨!"},
    };
    for (const Case& c : cases) EXPECT_EQ(CLayerDaily::toastText(c.day, c.bonus), c.text) << c.day;
}

// ---------------------------------------------------------------- the channel list

TEST_F(MenuTest, OpenChannelsAndWhereTheListOpens)
{
    struct Case {
        uint64_t money;
        float offset;
        std::vector<int> open;
    };
    const Case cases[] = {
        {0, -1746, {}},
        {6999, -1746, {}},
        {7000, -1746, {0}},
        {34999, -1746, {0}},
        {35000, -1746, {0, 12}},
        {300000, -1746, {0, 1, 12}},
        {500000, -1564, {0, 1, 2, 12}},
        {50000000, -472, {0, 1, 2, 3, 4, 5, 6, 7, 8, 12}},
        {999999999, -108, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}},
        {1000000000, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.money));
        CSceneMenu* m = visitReadyAfresh(c.money);
        ASSERT_NE(m, nullptr);
        EXPECT_FLOAT_EQ(list()->getContentOffset().y, c.offset);
        for (int ch = 0; ch < CSceneMenu::kChannelCount; ++ch) {
            const bool open = std::find(c.open.begin(), c.open.end(), ch) != c.open.end();
            eng::Sprite* cd = card(ch);
            ASSERT_NE(cd, nullptr);
            const eng::Rect cell = cd->getTextureRect();
            const int pic = CSceneMenu::getChannelPicture(ch);
            EXPECT_EQ(cell, open ? eng::Rect(float(pic % 2 * 254), float(pic / 2 * 174), 254, 174)
                                 : eng::Rect(254, 522, 254, 174))
                << "channel " << ch;
            std::vector<eng::Label*> texts;
            for (eng::Node* n : cd->getChildren())
                if (auto* l = dynamic_cast<eng::Label*>(n); l != nullptr && l->isVisible()) texts.push_back(l);
            // An open card also names the computer's level; a locked one shows its lock there.
            ASSERT_EQ(texts.size(), open ? 3u : 2u);
            static const char* const kLevel[CSceneMenu::kChannelCount] = {
                "초급", "초급", "초급", "중급", "중급", "고급", "고급", "고급", "고급", "최고급", "최고급", "최고급", "입문"};
            if (open) {
                EXPECT_EQ(texts[2]->getString(), kLevel[ch]) << "channel " << ch;
            }
            EXPECT_EQ(texts[0]->getString(),
                      HbUtil::SetDigitNumText(int64_t(AppManager::getChannelStake(ch)), 1, 2, true, 1));
            const eng::Color4B colour = texts[0]->getTextColor();
            EXPECT_EQ(colour.r, open ? 255 : 170) << "channel " << ch;
            EXPECT_EQ(colour.g, colour.r);
            EXPECT_EQ(colour.b, colour.r);
            EXPECT_EQ(texts[1]->getString(), CSceneMenu::getChannelName(ch));
        }
    }
}

TEST_F(MenuTest, EnteringAChannelAtItsMinimum)
{
    struct Case {
        int channel;
        uint64_t money;
        const char* toast;  // null: the channel is entered
    };
    const Case cases[] = {
        {0, 7000, nullptr},
        {0, 6999, "소지금 부족! 소지금이 7000냥 이상인 경우 입장 가능합니다."},
        {12, 35000, nullptr},
        {12, 34999, "소지금 부족! 소지금이 3만5000냥 이상인 경우 입장 가능합니다."},
        {5, 5000000, nullptr},
        {11, 999999999, "소지금 부족! 소지금이 10억냥 이상인 경우 입장 가능합니다."},
        {11, 1000000000, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("channel " + std::to_string(c.channel) + " with " + std::to_string(c.money));
        CSceneMenu* m = visitReadyAfresh(c.money);
        ASSERT_NE(m, nullptr);
        const eng::Vec2 at = showCard(c.channel);
        heard.clear();
        down(at.x, at.y);
        frames(1);
        EXPECT_FLOAT_EQ(card(c.channel)->getScale(), 0.95f);
        EXPECT_EQ(heardCount("eff_button.mp3"), 0) << "a press on the list is silent";
        up(at.x, at.y);
        frames(1);
        EXPECT_FLOAT_EQ(card(c.channel)->getScale(), 1.0f);
        EXPECT_EQ(heardCount("eff_button.mp3"), 1);
        if (c.toast != nullptr) {
            EXPECT_EQ(m->state, CHbLayer::kStateNormal);
            seconds(0.3);
            EXPECT_EQ(toasts(), std::vector<std::string>{c.toast});
            continue;
        }
        EXPECT_EQ(m->state, CSceneMenu::kStateLeaving);
        EXPECT_EQ(m->closeValue, CSceneMenu::kCloseStartGame);
        seconds(0.3 + 0.3 + 0.1);  // the wait, then the fade
        EXPECT_NE(dynamic_cast<CSceneGame*>(CHbLayer::getMainLayer()), nullptr) << "the table follows";
        EXPECT_EQ(app->play_channel, c.channel);
        EXPECT_EQ(app->base_stake, AppManager::getChannelStake(c.channel));
        EXPECT_EQ(app->lead_player, 0);
    }
}

TEST_F(MenuTest, DraggingAPressedCardLetsItGo)
{
    struct Case {
        int dy;
        bool enters;
    };
    const Case cases[] = {{40, true}, {-40, true}, {41, false}, {-41, false}, {0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dy);
        CSceneMenu* m = visitReadyAfresh(1000000);
        ASSERT_NE(m, nullptr);
        const eng::Vec2 at = showCard(2);
        down(at.x, at.y);
        frames(1);
        move(at.x, at.y + static_cast<float>(c.dy) / 2);
        frames(1);
        move(at.x, at.y + static_cast<float>(c.dy));
        frames(1);
        EXPECT_EQ(m->selectedChannel >= 0, c.enters);
        EXPECT_FLOAT_EQ(card(2)->getScale(), c.enters ? 0.95f : 1.0f);
        heard.clear();
        up(at.x, at.y + static_cast<float>(c.dy));
        frames(1);
        EXPECT_EQ(m->state, c.enters ? CSceneMenu::kStateLeaving : CHbLayer::kStateNormal);
        EXPECT_EQ(heardCount("eff_button.mp3"), c.enters ? 1 : 0);
        EXPECT_TRUE(toasts().empty());
    }
}

// A finger held elsewhere while another picks a channel lets go only after the choice is made;
// however it ends, the table is that of the channel picked.
TEST_F(MenuTest, AFingerLeftDownDoesNotUndoTheChannelPicked)
{
    enum End { kUp, kCancel, kBackground };
    for (End end : {kUp, kCancel, kBackground}) {
        SCOPED_TRACE(end);
        CSceneMenu* m = visitReadyAfresh(5000000);
        ASSERT_NE(m, nullptr);
        const eng::Vec2 at = showCard(5);
        events()->touchBegan(900, eng::Vec2(270, 900));  // the first finger, away from the list
        frames(1);
        tap(at.x, at.y);
        ASSERT_EQ(m->state, CSceneMenu::kStateLeaving);
        if (end == kUp) events()->touchEnded(900, eng::Vec2(270, 900));
        if (end == kCancel) events()->touchCancelled(900, eng::Vec2(270, 900));
        if (end == kBackground) {
            director()->enterBackground();
            director()->enterForeground();
        }
        seconds(0.3 + 0.3 + 0.1);
        EXPECT_NE(dynamic_cast<CSceneGame*>(CHbLayer::getMainLayer()), nullptr);
        EXPECT_EQ(app->play_channel, 5);
        EXPECT_EQ(app->base_stake, AppManager::getChannelStake(5));
    }
}

// The back key while a card is held: the question is answered, then the finger comes up.
TEST_F(MenuTest, ACardHeldWhileTheLeaveQuestionIsAnsweredIsNotEntered)
{
    quietPlayer(1000000);
    CSceneMenu* m = visitReady();
    ASSERT_NE(m, nullptr);
    const eng::Vec2 at = showCard(2);
    // Pressed without a release; this finger stays down through the whole question.
    events()->touchBegan(901, at);
    frames(1);
    ASSERT_EQ(m->selectedChannel, 2);
    back();
    ASSERT_EQ(m->state, CSceneMenu::kStateQuitPopup);
    // Opening the question drops the press, so the card is back at full size while the finger is
    // still on it.
    EXPECT_FLOAT_EQ(card(2)->getScale(), 1.0f);
    seconds(0.25);
    tap(kPopSecond.x, kPopSecond.y);  // stay
    seconds(0.35);
    ASSERT_EQ(m->state, CHbLayer::kStateNormal);
    // The late release arrives when the menu takes input again. It must find no selected channel,
    // although it lies right on the card.
    events()->touchEnded(901, at);
    frames(1);
    EXPECT_EQ(m->state, CHbLayer::kStateNormal);
    // Longer than the 0.3 s wait that precedes a change of scene, so a delayed start would have
    // begun by now.
    seconds(0.4);
    EXPECT_EQ(dynamic_cast<CSceneGame*>(CHbLayer::getMainLayer()), nullptr);
}

// A tap on the bottom bar lands on the list's area; the card beneath the bar must not start.
TEST_F(MenuTest, TheListTakesTouchesOnlyWhereItIsSeen)
{
    // Enough for every channel, so an accepted touch on the card would really start it.
    quietPlayer(2000000000ULL);
    CSceneMenu* m = visitReady();
    ASSERT_NE(m, nullptr);
    // With this much money the list opens at 0; it is moved to its other end to bring channel 3 to
    // the lower edge.
    list()->setContentOffset(eng::Vec2(0, -1746));
    // Channel 3's card reaches from below the list's window up to y 156; the bar's plank
    // covers it up to y 83.
    ASSERT_FLOAT_EQ(cardOnScreen(3).y, 69);
    struct Case {
        float y;
        int channel;
    };
    // 82 and 84 lie on either side of the plank's edge at 83. The points that must do nothing come
    // first, because an accepted one ends the menu.
    const Case cases[] = {{61, -1}, {70, -1}, {82, -1}, {84, 3}, {150, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        down(270, c.y);
        frames(1);
        EXPECT_EQ(m->selectedChannel, c.channel);
        up(270, c.y);
        frames(1);
        EXPECT_EQ(m->state, c.channel >= 0 ? CSceneMenu::kStateLeaving : CHbLayer::kStateNormal);
        // A menu that is leaving takes no more taps.
        if (m->state == CSceneMenu::kStateLeaving) break;
    }
}

// Money paid while the menu is up (the day's bonus during the start-up chain, the free charge
// from its popup) opens the cards it now affords at once; with the bonus, the list also opens
// where the new money puts it.
TEST_F(MenuTest, TheListFollowsMoneyPaidOnTheMenu)
{
    const auto isOpen = [this](int channel) {
        const int pic = CSceneMenu::getChannelPicture(channel);
        const bool cell = card(channel)->getTextureRect() == eng::Rect(float(pic % 2 * 254), float(pic / 2 * 174), 254, 174);
        bool white = false;
        for (eng::Node* n : card(channel)->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(n); l != nullptr && l->getTextColor().r == 255) white = true;
        // A card opened by money paid on the menu names the computer's level too.
        const auto* level = card(channel)->getChildByTag<eng::Label>(CSceneMenu::kTagCardLevel);
        const bool named = level != nullptr && level->isVisible() &&
                           level->getString() == ai::levelName(ai::levelOfChannel(channel));
        return cell && white && named;
    };
    const auto closeBy = [this](CSceneMenu* m, int tag) {
        for (int i = 0; i < 120; ++i) {
            auto* p = m->getChildByTag<CHbLayer>(tag);
            if (p == nullptr) break;
            if (p->state == CHbLayer::kStateNormal) back();
            frames(1);
        }
        for (int i = 0; i < 120 && m->state != CHbLayer::kStateNormal; ++i) frames(1);
        ASSERT_EQ(m->state, CHbLayer::kStateNormal);
    };

    {
        SCOPED_TRACE("the day's bonus");
        apptest::resetApp();
        quietPlayer(1950000);
        app->daily_count = 0;
        app->daily_time = 0;  // never attended: day 1 pays 100,000
        CSceneMenu* m = visit();
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->state, CSceneMenu::kStateDaily);
        ASSERT_EQ(app->money, 2050000u);
        EXPECT_TRUE(isOpen(4)) << "매니아 2만 is affordable under the board already";
        EXPECT_FALSE(isOpen(5));
        closeBy(m, CSceneMenu::kTagPopDaily);
        EXPECT_TRUE(isOpen(4));
        EXPECT_FLOAT_EQ(list()->getContentOffset().y, CSceneMenu::getInitialListOffset(2050000));
        EXPECT_FLOAT_EQ(list()->getContentOffset().y, -1200);
    }
    {
        SCOPED_TRACE("the free charge");
        CSceneMenu* m = visitReadyAfresh(0);
        ASSERT_NE(m, nullptr);
        EXPECT_FALSE(isOpen(0));
        EXPECT_FALSE(isOpen(12));
        tap(kFreeCharge.x, kFreeCharge.y);
        seconds(0.25);
        tap(kPopSecond.x, kPopSecond.y);
        CHbLayer::getMainLayer()->onSendIntValue(0);
        ASSERT_EQ(app->money, 100000u);
        closeBy(m, CSceneMenu::kTagPopFreeCharge);
        EXPECT_TRUE(isOpen(0));
        EXPECT_TRUE(isOpen(12));
        EXPECT_FALSE(isOpen(1));
    }
}

// ---------------------------------------------------------------- the menu buttons

TEST_F(MenuTest, MenuButtons)
{
    struct Case {
        const char* name;
        eng::Vec2 at;
        int state;          // the menu's state after the tap
        int popupTag;       // -1 none
        const char* call;   // the Java method called, or null
    };
    const Case cases[] = {
        {"leaderboard", kLeaderboard, CHbLayer::kStateNormal, -1, "CallLeaderBoard"},
        {"free_charge", kFreeCharge, CSceneMenu::kStateFreeCharge, CSceneMenu::kTagPopFreeCharge, nullptr},
        {"advert_removal", kNoAds, CSceneMenu::kStateNoAds, CSceneMenu::kTagPopNoAds, nullptr},
        {"more_games", kMoreGames, CHbLayer::kStateNormal, -1, "CallMorePage"},
        {"options", kOptions, CSceneMenu::kStateOption, CSceneMenu::kTagPopOption, nullptr},
        // Where two buttons' areas would meet nothing else is hit.
        {"beside_the_buttons", eng::Vec2(34, 218), CHbLayer::kStateNormal, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSceneMenu* m = visitReadyAfresh(1000000);
        ASSERT_NE(m, nullptr);
        bridge.calls.clear();
        tap(c.at.x, c.at.y);
        EXPECT_EQ(m->state, c.state);
        if (c.popupTag >= 0) {
            EXPECT_NE(m->getChildByTag(c.popupTag), nullptr);
        }
        std::vector<std::string> expected;
        if (c.call != nullptr) expected.push_back(c.call);
        EXPECT_EQ(bridge.methods(), expected);
        for (int i = 1; i <= 5; ++i) EXPECT_FLOAT_EQ(m->getChildByTag(CSceneMenu::kTagButton + i)->getScale(), 1.0f);
    }
}

// A finger that goes down on a menu button and slides belongs to the button: the list beneath
// stays where it was, and the button still answers on release. The same slide on the list
// scrolls it.
TEST_F(MenuTest, ASlideThatStartsOnAButtonDoesNotScrollTheList)
{
    struct Case {
        const char* name;
        eng::Vec2 at;
        bool scrolls;
        int stateAfter;
    };
    const Case cases[] = {
        {"options", kOptions, false, CSceneMenu::kStateOption},
        {"more_games", kMoreGames, false, CHbLayer::kStateNormal},
        {"free_charge", kFreeCharge, false, CSceneMenu::kStateFreeCharge},
        {"the_list_beside_the_cards", eng::Vec2(440, 400), true, CHbLayer::kStateNormal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSceneMenu* m = visitReadyAfresh(1000000);
        ASSERT_NE(m, nullptr);
        const float before = list()->getContentOffset().y;
        down(c.at.x, c.at.y);
        frames(1);
        for (int step = 1; step <= 5; ++step) {
            move(c.at.x, c.at.y + 30.0f * static_cast<float>(step));
            frames(1);
        }
        if (c.scrolls)
            EXPECT_GT(list()->getContentOffset().y, before + 100);
        else
            EXPECT_FLOAT_EQ(list()->getContentOffset().y, before);
        up(c.at.x, c.at.y + 150);
        frames(1);
        EXPECT_EQ(m->state, c.stateAfter);
    }
}

TEST_F(MenuTest, LeaderboardClearsTheNewBestMark)
{
    quietPlayer(1000000);
    // Set before the visit, because the menu decides about the mark while it is built.
    app->new_best_state = 2;
    CSceneMenu* m = visitReady();
    eng::Node* mark = m->getChildByTag(CSceneMenu::kTagButton + 1)->getChildByTag(CSceneMenu::kTagNewBest);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    tap(kLeaderboard.x, kLeaderboard.y);
    EXPECT_FALSE(mark->isVisible());
    // The state is cleared along with the picture; otherwise the second visit below would show the
    // mark again.
    EXPECT_EQ(app->new_best_state, 0);
    ASSERT_EQ(bridge.count("CallLeaderBoard"), 1);
    EXPECT_EQ(bridge.calls.back().numbers, std::vector<int64_t>{0});

    // Without a new best the mark is never shown.
    CSceneMenu* again = visitReady();
    EXPECT_FALSE(again->getChildByTag(CSceneMenu::kTagButton + 1)->getChildByTag(CSceneMenu::kTagNewBest)->isVisible());
}

// ---------------------------------------------------------------- leaving the application

TEST_F(MenuTest, LeavingEndsTheApplicationWithoutWriting)
{
    quietPlayer(1234567);
    CSceneMenu* m = visitReady();
    const std::string file = saveDir.file(AppManager::kSaveFileName);
    // Read after the start-up has finished, so that only writing done on leaving can make a
    // difference.
    const std::string before = apptest::readFile(file);
    back();
    ASSERT_EQ(m->state, CSceneMenu::kStateQuitPopup);
    CLayerPopMenu* pop = popMenu(CSceneMenu::kTagPopQuit);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->kind, CLayerPopMenu::kQuitApp);
    seconds(0.25);
    tap(kPopFirst.x, kPopFirst.y);
    // The application does not end within the tap itself but a moment later, inside the next 0.3
    // s.
    EXPECT_FALSE(director()->isEnded());
    seconds(0.3);
    EXPECT_TRUE(director()->isEnded());
    // Compared after the end, so a save made while shutting down would be noticed too.
    EXPECT_EQ(apptest::readFile(file), before);
}

TEST_F(MenuTest, LeaveQuestionAfterTheReviewPage)
{
    quietPlayer(1000000);
    // Changes only which leave question is asked. The request of the start-up chain also needs
    // review_pending.
    app->review_done = 0;
    CSceneMenu* m = visitReady();
    back();
    CLayerPopMenu* pop = popMenu(CSceneMenu::kTagPopQuit);
    ASSERT_NE(pop, nullptr);
    // Both questions use the same tag, so the kind is what tells them apart.
    EXPECT_EQ(pop->kind, CLayerPopMenu::kQuitAppReview);
    seconds(0.25);
    tap(kPopSecond.x, kPopSecond.y);  // the review button
    EXPECT_EQ(bridge.count("CallMarketBrowser"), 1);
    seconds(1.05);
    // Asked once more, now without the review request.
    EXPECT_EQ(m->state, CSceneMenu::kStateQuitPopup);
    // Must be looked up again: the first popup has been replaced by another one.
    pop = popMenu(CSceneMenu::kTagPopQuit);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->kind, CLayerPopMenu::kQuitApp);
    seconds(0.25);
    // The second button was the review in the first question and is cancel in this one.
    tap(kPopSecond.x, kPopSecond.y);  // cancel
    seconds(0.35);
    EXPECT_EQ(m->state, CHbLayer::kStateNormal);
    EXPECT_EQ(popMenu(CSceneMenu::kTagPopQuit), nullptr);
    EXPECT_FALSE(director()->isEnded());
}

// ---------------------------------------------------------------- the video rewards

TEST_F(MenuTest, AdvertRemovalByVideo)
{
    quietPlayer(1000000);
    CSceneMenu* m = visitReady();
    eng::Node* badge = m->getChildByTag(CSceneMenu::kTagButton + 3)->getChildByTag(CSceneMenu::kTagAdBadge);
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->isVisible());

    tap(kNoAds.x, kNoAds.y);
    ASSERT_EQ(m->state, CSceneMenu::kStateNoAds);
    EXPECT_EQ(popMenu(CSceneMenu::kTagPopNoAds)->kind, CLayerPopMenu::kNoAds);
    seconds(0.25);
    tap(kPopSecond.x, kPopSecond.y);
    ASSERT_EQ(bridge.count("ShowVideoAD"), 1);
    // The number says which reward the video is for: 1 for the advert removal, 0 for the free
    // charge.
    EXPECT_EQ(bridge.calls.back().numbers, std::vector<int64_t>{1});

    // Read just before the answer, since the 300 seconds run from the answer and not from the tap.
    const int64_t watched = Clock::Now();
    // Stands in for the platform reporting a video watched to its end, code 0.
    CHbLayer::getMainLayer()->onSendIntValue(0);
    EXPECT_EQ(app->no_ads_until, watched + 300);
    seconds(0.35);
    // Opened again in place of the offer: the time left.
    EXPECT_EQ(m->state, CSceneMenu::kStateNoAds);
    ASSERT_NE(popMenu(CSceneMenu::kTagPopNoAds), nullptr);
    EXPECT_EQ(popMenu(CSceneMenu::kTagPopNoAds)->kind, CLayerPopMenu::kNoAdsActive);
    // The reopened dialog must hang on the menu itself and not on the popup it replaces.
    EXPECT_EQ(menu()->getChildByTag<CHbLayer>(CSceneMenu::kTagPopNoAds)->getParent(), m);
    EXPECT_TRUE(badge->isVisible());
    auto* time = badge->getChildByTag<eng::Label>(CSceneMenu::kTagAdTime);
    // The label is refreshed every half second, so it may lag the clock by one second.
    const auto shows = [&](int64_t left) {
        const std::string t = time->getString();
        return t == HbUtil::SetDigitNumTime(int(left), 1, true) || t == HbUtil::SetDigitNumTime(int(left + 1), 1, true);
    };
    EXPECT_TRUE(shows(app->no_ads_until - Clock::Now())) << time->getString();
    EXPECT_EQ(HbUtil::SetDigitNumTime(300, 1, true), "05:00");
    const std::vector<std::string> shown = toasts();
    // Searched for in the list, since other toasts may be there as well.
    EXPECT_NE(std::find(shown.begin(), shown.end(), "광고 제거 성공!"), shown.end());

    seconds(0.25);
    back();  // the time dialog goes, the badge keeps counting
    EXPECT_EQ(m->state, CHbLayer::kStateNormal);
    while (Clock::Now() < app->no_ads_until - 100) frames(1);
    // One frame more than half a second, so the label has been refreshed at least once since the
    // clock reached the mark.
    frames(31);
    EXPECT_TRUE(shows(100)) << time->getString();
    while (Clock::Now() < app->no_ads_until - 1) frames(1);
    frames(31);
    // The badge stays to the last second and goes only when the clock reaches no_ads_until.
    EXPECT_TRUE(badge->isVisible());
    EXPECT_TRUE(shows(1)) << time->getString();
    while (Clock::Now() < app->no_ads_until) frames(1);
    frames(31);
    EXPECT_FALSE(badge->isVisible());
    // Counted once the badge is hidden. Other actions may come to an end in the following second,
    // hence "not more" and not "equal".
    const size_t actions = m->getNumberOfRunningActions();
    seconds(1.0);
    EXPECT_LE(m->getNumberOfRunningActions(), actions) << "the badge timer has stopped";
}

TEST_F(MenuTest, AdvertRemovalVideoFailures)
{
    struct Case {
        int code;
        const char* toast;  // null: none
    };
    const Case cases[] = {
        {1, "동영상 시청을 취소했습니다."},
        {10, "동영상을 불러오지 못했습니다."},
        {100, "네트워크 연결을 확인하세요."},
        {-1, nullptr},
        {7, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CSceneMenu* m = visitReadyAfresh(1000000);
        tap(kNoAds.x, kNoAds.y);
        seconds(0.25);
        tap(kPopSecond.x, kPopSecond.y);
        CLayerPopMenu* pop = popMenu(CSceneMenu::kTagPopNoAds);
        ASSERT_NE(pop, nullptr);
        ASSERT_EQ(pop->state, CLayerPopMenu::kStateWaitingVideo);
        CHbLayer::getMainLayer()->onSendIntValue(c.code);
        seconds(0.4);
        EXPECT_EQ(app->no_ads_until, 0);
        EXPECT_EQ(m->state, CSceneMenu::kStateNoAds);
        EXPECT_EQ(pop->state, CHbLayer::kStateNormal) << "the offer stands";
        EXPECT_EQ(toasts(), c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        EXPECT_FALSE(m->getChildByTag(CSceneMenu::kTagButton + 3)->getChildByTag(CSceneMenu::kTagAdBadge)->isVisible());
    }
}

TEST_F(MenuTest, FreeChargePaidOnce)
{
    // 50,000 and one reward of 100,000 make 150,000; a second payment would show as 250,000.
    quietPlayer(50000);
    CSceneMenu* m = visitReady();
    tap(kFreeCharge.x, kFreeCharge.y);
    seconds(0.25);
    tap(kPopSecond.x, kPopSecond.y);
    ASSERT_EQ(bridge.count("ShowVideoAD"), 1);
    EXPECT_EQ(bridge.calls.back().numbers, std::vector<int64_t>{0});
    // The first answer pays and ends the waiting.
    CHbLayer::getMainLayer()->onSendIntValue(0);
    CHbLayer::getMainLayer()->onSendIntValue(0);  // a repeated answer pays nothing
    EXPECT_EQ(app->money, 150000u);
    seconds(0.3);
    EXPECT_EQ(toasts(), std::vector<std::string>{"무료 충전 성공! 10만냥 지급 완료!"});
    tap(kPopFirst.x, kPopFirst.y);  // close
    seconds(0.35);
    EXPECT_EQ(m->state, CHbLayer::kStateNormal);
    // The menu is still the main layer and receives the answer, but no popup is waiting for it.
    CHbLayer::getMainLayer()->onSendIntValue(0);  // and one after the popup has gone
    EXPECT_EQ(app->money, 150000u);
    auto* label = m->getChildByTag(CSceneMenu::kTagTopBar)->getChildByTag<eng::Label>(CSceneMenu::kTagMoney);
    EXPECT_EQ(label->getString(), "15만냥");
    // Wiped in memory so that the 150,000 after Load() can only come from the file: the reward was
    // saved without any further step.
    app->money = 0;
    ASSERT_TRUE(app->Load());
    EXPECT_EQ(app->money, 150000u);
}

// Money near the top of its range stays at the top when the reward is paid, instead of
// wrapping round to almost nothing; the file keeps the same.
TEST_F(MenuTest, FreeChargeNearTheTopOfMoneyStaysThere)
{
    const uint64_t kTop = UINT64_MAX;
    struct Case {
        uint64_t money, after;
    };
    const Case cases[] = {{kTop - 100000, kTop}, {kTop - 99999, kTop}, {kTop - 5, kTop}, {kTop, kTop}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.money));
        visitReadyAfresh(c.money);
        tap(kFreeCharge.x, kFreeCharge.y);
        seconds(0.25);
        tap(kPopSecond.x, kPopSecond.y);
        ASSERT_EQ(bridge.count("ShowVideoAD"), 1);
        bridge.calls.clear();
        CHbLayer::getMainLayer()->onSendIntValue(0);
        EXPECT_EQ(app->money, c.after);
        app->money = 0;
        ASSERT_TRUE(app->Load());
        EXPECT_EQ(app->money, c.after);
    }
}

// ---------------------------------------------------------------- stray platform answers

// A platform answer may come at any moment (a late video result, a full-screen advert closed
// late); only the two video popups wait for one.
TEST_F(MenuTest, PlatformAnswersOutsideTheVideoPopupsAreIgnored)
{
    struct Case {
        const char* name;
        int expectState;
        std::function<void(AppManager*)> reach;
    };
    const Case cases[] = {
        {"chain_waiting_after_the_notice", CHbLayer::kStateOpening,
         [](AppManager* a) { a->notice_shown = false; }},
        {"under_the_attendance_board", CSceneMenu::kStateDaily,
         [](AppManager* a) {
             a->daily_count = 0;
             a->daily_time = day(-1);
         }},
        {"under_the_review_request", CSceneMenu::kStateReview,
         [](AppManager* a) {
             a->review_done = 0;
             a->review_pending = true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        apptest::resetApp();
        quietPlayer(1000000);
        c.reach(app);
        CSceneMenu* m = visit();
        ASSERT_EQ(m->state, c.expectState);
        for (int code : {0, 1, 10, 100}) m->onSendIntValue(code);
        EXPECT_EQ(m->state, c.expectState);
        // Input stays closed: the back key does not open the leave question.
        back();
        EXPECT_EQ(m->getChildByTag(CSceneMenu::kTagPopQuit), nullptr);
        // The chain still ends by itself.
        for (int i = 0; i < 240 && m->state != CHbLayer::kStateNormal; ++i) {
            for (int tag : {CSceneMenu::kTagPopDaily, CSceneMenu::kTagPopReview})
                if (auto* p = m->getChildByTag<CHbLayer>(tag); p && p->state == CHbLayer::kStateNormal) back();
            frames(1);
        }
        EXPECT_EQ(m->state, CHbLayer::kStateNormal);
    }

    // Under the options and the leave question as well.
    CSceneMenu* m = visitReadyAfresh(1000000);
    tap(kOptions.x, kOptions.y);
    ASSERT_EQ(m->state, CSceneMenu::kStateOption);
    m->onSendIntValue(0);
    EXPECT_EQ(m->state, CSceneMenu::kStateOption);
    seconds(0.35);
    back();
    ASSERT_EQ(m->state, CHbLayer::kStateNormal);
    back();
    ASSERT_EQ(m->state, CSceneMenu::kStateQuitPopup);
    m->onSendIntValue(1);
    EXPECT_EQ(m->state, CSceneMenu::kStateQuitPopup);
}

// ---------------------------------------------------------------- pictures

// The badges laid on the advert-removal and more-games buttons (the time left, HOT) leave the
// buttons' words readable: drawn with and without the badges, the pictures differ nowhere on
// the word, and the word is there to read.
TEST_F(MenuTest, TheBadgesLeaveTheButtonsWordsReadable)
{
    quietPlayer(1000000);
    app->no_ads_until = Clock::Now() + 200;
    CSceneMenu* m = visitReady();
    ASSERT_NE(m, nullptr);
    seconds(0.6);
    shot("menu_badges");
    eng::View* view = director()->getView();
    ASSERT_NE(view, nullptr);

    struct Badged {
        const char* cell;
        int button;  // 1..5
        eng::Node* badge;
    };
    eng::Node* noAds = m->getChildByTag(CSceneMenu::kTagButton + 3);
    eng::Node* more = m->getChildByTag(CSceneMenu::kTagButton + 4);
    ASSERT_NE(noAds, nullptr);
    ASSERT_NE(more, nullptr);
    eng::Node* hot = nullptr;
    for (eng::Sprite* s : sprites(more, "menu_object.png"))
        if (s != more) hot = s;
    const Badged badged[] = {{"ad_removal", 3, noAds->getChildByTag(CSceneMenu::kTagAdBadge)}, {"more_games", 4, hot}};
    for (const Badged& b : badged) {
        ASSERT_NE(b.badge, nullptr) << b.cell;
        ASSERT_TRUE(b.badge->isVisible()) << b.cell;
    }

    const auto frame = [&] {
        director()->drawScene();
        SDL_Surface* s = view->readFrame();
        EXPECT_NE(s, nullptr);
        std::vector<uint32_t> px;
        if (s == nullptr) return px;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                px.push_back(*reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4));
        SDL_FreeSurface(s);
        return px;
    };
    const std::vector<uint32_t> withBadges = frame();
    for (const Badged& b : badged) b.badge->setVisible(false);
    const std::vector<uint32_t> without = frame();
    ASSERT_EQ(withBadges.size(), size_t(540 * 960));
    ASSERT_EQ(without.size(), withBadges.size());
    int changed = 0;
    for (size_t i = 0; i < withBadges.size(); ++i) changed += withBadges[i] != without[i];
    EXPECT_GT(changed, 1000) << "the badges are drawn";

    for (const Badged& b : badged) {
        SCOPED_TRACE(b.cell);
        const assetgen::MenuButtonFace* face = nullptr;
        for (const auto& f : assetgen::kMenuButtonFaces)
            if (std::strcmp(f.cell, b.cell) == 0) face = &f;
        ASSERT_NE(face, nullptr);
        // The cell's top left on the frame (rows from the top): the button's centre less half the cell.
        const eng::Vec2 centre = m->getChildByTag(CSceneMenu::kTagButton + b.button)->getPosition();
        const int left = int(centre.x) - 56, top = 960 - (int(centre.y) + 38);
        const auto white = [&](size_t i) {
            const auto* c = reinterpret_cast<const uint8_t*>(&without[i]);
            return c[0] > 235 && c[1] > 235 && c[2] > 235;
        };
        // The word's box as the art lays it out: nothing of it changes, and it holds lettering.
        int covered = 0, lettered = 0;
        for (int y = face->word.y; y < face->word.y + face->word.h; ++y)
            for (int x = face->word.x; x < face->word.x + face->word.w && left + x < 540; ++x) {
                const size_t i = size_t(top + y) * 540 + size_t(left + x);
                covered += withBadges[i] != without[i];
                lettered += white(i);
            }
        EXPECT_EQ(covered, 0) << "pixels of the word's box that a badge changes";
        EXPECT_GT(lettered, 40) << "white lettering in the word's box";
        // And whatever the layout says: the badge hides no white lettering anywhere on the button.
        int hidden = 0;
        for (int y = 0; y < 76; ++y)
            for (int x = 0; x < 112 && left + x < 540; ++x) {
                const size_t i = size_t(top + y) * 540 + size_t(left + x);
                hidden += white(i) && withBadges[i] != without[i];
            }
        EXPECT_EQ(hidden, 0) << "white pixels of the button that a badge changes";
    }
}

TEST_F(MenuTest, EveryPictureIsACellOfTheManifestAndShots)
{
    ASSERT_TRUE(app->Load());
    // The mark and the badge are hidden by default; these two lines bring them into the scene so
    // that their pictures are checked too.
    app->new_best_state = 2;
    app->no_ads_until = Clock::Now() + 200;
    CSceneMenu* m = visit();
    seconds(1.0);
    // Compared with an empty list instead of testing for emptiness, so a failure prints the names
    // of the pictures concerned.
    EXPECT_EQ(cellsOffTheManifest(director()->getRunningScene()), std::vector<std::string>{});
    shot("menu_attendance_day1");
    back();
    seconds(0.35);
    // Half a second, more than the 18 frames the chain waits before input opens.
    frames(30);
    ASSERT_EQ(m->state, CHbLayer::kStateNormal);
    seconds(1.1);  // the meteor in flight
    EXPECT_EQ(cellsOffTheManifest(director()->getRunningScene()), std::vector<std::string>{});
    shot("menu");
    tap(kOptions.x, kOptions.y);
    seconds(0.4);
    EXPECT_EQ(cellsOffTheManifest(director()->getRunningScene()), std::vector<std::string>{});
    shot("menu_options");
}

}  // namespace
