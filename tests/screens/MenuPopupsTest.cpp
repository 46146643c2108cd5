// The menu's own popups over a running menu: the attendance board by day (stamps, today's frame,
// the stamp's landing, the toast, closing) and the options (switches saved at once and honoured
// by the next launch, the privacy page, the licence chart over the options, closing).
#include <string>
#include <vector>

#include "tests/screens/MenuFixture.h"

namespace {

using menutest::MenuFixture;

const eng::Vec2 kDailyClose(500, 783);
const eng::Vec2 kOptions(506, 176);
const eng::Vec2 kMusic(186, 648), kEffects(354, 648), kPrivacy(270, 570), kLicense(270, 508), kClose(270, 424);

class DailyTest : public MenuFixture {
protected:
    // A visit on the day after the attendance day `today` - 1 was granted: the board of `today`.
    CLayerDaily* openOn(int today)
    {
        quietPlayer(1000000);
        app->daily_count = today - 1;
        app->daily_time = today == 0 ? 0 : day(-1);
        CSceneMenu* m = visit();
        EXPECT_EQ(app->daily_count, today);
        return m ? m->getChildByTag<CLayerDaily>(CSceneMenu::kTagPopDaily) : nullptr;
    }
    static eng::Sprite* board(CLayerDaily* d) { return d->getChildByTag<eng::Sprite>(CLayerDaily::kTagBoard); }
};

TEST_F(DailyTest, StampsFrameAndTodaysStampByDay)
{
    for (int today : {0, 1, 2, 5, 6}) {
        SCOPED_TRACE(today);
        apptest::resetApp();
        CLayerDaily* d = openOn(today);
        ASSERT_NE(d, nullptr);
        eng::Sprite* b = board(d);
        ASSERT_NE(b, nullptr);
        // The seven day cells in order; each stamp and frame sits in its day's cell.
        std::vector<eng::Sprite*> days;
        for (eng::Node* n : b->getChildren())
            if (auto* s = dynamic_cast<eng::Sprite*>(n); s && uses(s, "today.png") && s->getTextureRect().size.height == 164)
                days.push_back(s);
        ASSERT_EQ(days.size(), 7u);
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE("day " + std::to_string(i + 1));
            int stamps = 0, frames = 0;
            eng::Sprite* stamp = nullptr;
            for (eng::Node* n : days[i]->getChildren()) {
                auto* s = dynamic_cast<eng::Sprite*>(n);
                if (s == nullptr) continue;
                if (s->getTextureRect() == eng::Rect(388, 328, 120, 84)) {
                    ++stamps;
                    stamp = s;
                } else {
                    ++frames;
                    EXPECT_EQ(s->getTextureRect(), i == 6 ? eng::Rect(144, 328, 244, 164) : eng::Rect(0, 328, 144, 164));
                }
            }
            // Day 7 is stamped only on day 7 itself.
            const bool stamped = i == 6 ? today == 6 : i <= today;
            EXPECT_EQ(stamps, stamped ? 1 : 0);
            EXPECT_EQ(frames, i == today ? 1 : 0);
            if (stamp == nullptr) continue;
            if (i == today) {
                EXPECT_EQ(stamp->getLocalZOrder(), CLayerDaily::kStampZOrder) << "above the frame";
                EXPECT_FALSE(stamp->isVisible());
                EXPECT_FLOAT_EQ(stamp->getScale(), 2.5f);
            } else {
                EXPECT_TRUE(stamp->isVisible());
                EXPECT_FLOAT_EQ(stamp->getScale(), 1.0f);
            }
        }
        EXPECT_EQ(heardCount("eff_lucky.mp3"), CLayerDaily::isLuckyDay(today) ? 1 : 0);
        EXPECT_EQ(heardCount("eff_stamp.mp3"), 1);

        // The stamp lands between 0.5 and 0.8 s; the toast shows from 0.5 s for 2 s.
        EXPECT_TRUE(toasts().empty() || sprites(d, "toast.png").front()->getOpacity() == 0);
        seconds(0.85);
        for (eng::Sprite* s : sprites(b, "today.png"))
            if (s->getTextureRect() == eng::Rect(388, 328, 120, 84)) {
                EXPECT_TRUE(s->isVisible());
                EXPECT_FLOAT_EQ(s->getScale(), 1.0f);
                EXPECT_EQ(s->getOpacity(), 255);
            }
        EXPECT_EQ(toasts(), std::vector<std::string>{CLayerDaily::toastText(today, app->daily_bonus)});
    }
}

TEST_F(DailyTest, ClosingByMarkOrBackKeyTakesTheToastAlong)
{
    struct Case {
        const char* name;
        bool byBack;
    };
    for (const Case& c : {Case{"close_mark", false}, Case{"back_key", true}}) {
        SCOPED_TRACE(c.name);
        apptest::resetApp();
        CLayerDaily* d = openOn(1);
        ASSERT_NE(d, nullptr);
        CSceneMenu* m = menu();
        // Nothing is taken while the board opens.
        if (c.byBack) back(); else tap(kDailyClose.x, kDailyClose.y);
        EXPECT_EQ(d->state, CHbLayer::kStateOpening);
        seconds(0.7);
        ASSERT_EQ(toasts().size(), 1u);
        if (c.byBack) back(); else tap(kDailyClose.x, kDailyClose.y);
        EXPECT_EQ(d->state, CHbLayer::kStateClosing);
        EXPECT_NE(m->getChildByTag(CSceneMenu::kTagPopDaily), nullptr) << "closes 0.3 s later";
        seconds(0.3);
        EXPECT_EQ(m->getChildByTag(CSceneMenu::kTagPopDaily), nullptr);
        EXPECT_TRUE(toasts().empty()) << "the toast went with the board";
    }
}

TEST_F(DailyTest, BoardPicturesAndShot)
{
    CLayerDaily* d = openOn(2);
    ASSERT_NE(d, nullptr);
    seconds(1.0);
    EXPECT_EQ(cellsOffTheManifest(d), std::vector<std::string>{});
    shot("attendance_day3");
}

// ---------------------------------------------------------------- options

class OptionTest : public MenuFixture {
protected:
    CLayerOption* open()
    {
        CSceneMenu* m = visitReady();
        if (m == nullptr) return nullptr;
        tap(kOptions.x, kOptions.y);
        EXPECT_EQ(m->state, CSceneMenu::kStateOption);
        auto* o = m->getChildByTag<CLayerOption>(CSceneMenu::kTagPopOption);
        seconds(0.35);
        return o;
    }
    static eng::Rect switchCell(CLayerOption* o, int tag)
    {
        auto* body = o->getChildByTag(CLayerOption::kTagBody);
        return body->getChildByTag<eng::Sprite>(tag)->getTextureRect();
    }
    // The two options as the save file holds them.
    std::pair<int, int> saved()
    {
        const uint8_t bgm = app->bgm_on, eff = app->eff_on;
        app->bgm_on = app->eff_on = 9;
        EXPECT_TRUE(app->Load());
        const std::pair<int, int> out(app->bgm_on, app->eff_on);
        app->bgm_on = bgm;
        app->eff_on = eff;
        return out;
    }
};

TEST_F(OptionTest, SwitchesAreSavedAtOnceAndHonouredNextLaunch)
{
    quietPlayer(1000000);
    CLayerOption* o = open();
    ASSERT_NE(o, nullptr);
    const std::string music = AppManager::getSoundFile(0);
    EXPECT_EQ(switchCell(o, CLayerOption::kTagMusic), eng::Rect(0, 0, 168, 68));
    EXPECT_EQ(switchCell(o, CLayerOption::kTagEffects), eng::Rect(0, 68, 168, 68));
    ASSERT_GE(app->bgm_id, 0);

    tap(kMusic.x, kMusic.y);
    EXPECT_EQ(app->bgm_on, 0);
    EXPECT_EQ(app->bgm_id, -1) << "the music stops at once";
    EXPECT_EQ(switchCell(o, CLayerOption::kTagMusic), eng::Rect(168, 0, 168, 68));
    EXPECT_EQ(saved(), std::make_pair(0, 1));

    tap(kEffects.x, kEffects.y);
    EXPECT_EQ(app->eff_on, 0);
    EXPECT_EQ(switchCell(o, CLayerOption::kTagEffects), eng::Rect(168, 68, 168, 68));
    EXPECT_EQ(saved(), std::make_pair(0, 0));

    // With effects off the press is silent; the sample sounds once they are back on.
    heard.clear();
    down(kEffects.x, kEffects.y);
    frames(1);
    EXPECT_TRUE(heard.empty());
    up(kEffects.x, kEffects.y);
    frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"eff_button.mp3"});
    EXPECT_EQ(app->eff_on, 1);
    tap(kEffects.x, kEffects.y);
    EXPECT_EQ(app->eff_on, 0);

    // Closing with the back key keeps what was switched.
    back();
    EXPECT_EQ(menu()->getChildByTag(CSceneMenu::kTagPopOption), nullptr) << "the back key closes at once";
    EXPECT_EQ(menu()->state, CHbLayer::kStateNormal);

    // The next launch reads the record and starts silent.
    apptest::resetApp();
    ASSERT_TRUE(app->Load());
    EXPECT_EQ(app->bgm_on, 0);
    EXPECT_EQ(app->eff_on, 0);
    visitReady();
    EXPECT_EQ(heardCount(music), 0);
    EXPECT_TRUE(heard.empty());

    // Music back on starts the menu music.
    o = open();
    ASSERT_NE(o, nullptr);
    tap(kMusic.x, kMusic.y);
    EXPECT_EQ(app->bgm_on, 1);
    EXPECT_EQ(heardCount(music), 1);
    EXPECT_GE(app->bgm_id, 0);
    EXPECT_EQ(saved(), std::make_pair(1, 0));
}

TEST_F(OptionTest, PrivacyLicenceChartAndClose)
{
    quietPlayer(1000000);
    CLayerOption* o = open();
    ASSERT_NE(o, nullptr);
    tap(kPrivacy.x, kPrivacy.y);
    EXPECT_EQ(bridge.count("CallPrivacy"), 1);
    EXPECT_EQ(o->state, CHbLayer::kStateNormal);

    tap(kLicense.x, kLicense.y);
    EXPECT_EQ(o->state, CLayerOption::kStateLicense);
    auto* chart = o->getChildByTag<CLayerPopMenu>(CLayerOption::kTagLicense);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->kind, CLayerPopMenu::kLicense);
    seconds(0.25);
    EXPECT_EQ(cellsOffTheManifest(director()->getRunningScene()), std::vector<std::string>{});
    // Under the chart the switches take nothing; its back key closes only the chart.
    tap(kMusic.x, kMusic.y);
    EXPECT_EQ(app->bgm_on, 1);
    back();
    EXPECT_EQ(o->getChildByTag(CLayerOption::kTagLicense), nullptr);
    EXPECT_EQ(o->state, CHbLayer::kStateNormal);
    EXPECT_EQ(menu()->state, CSceneMenu::kStateOption);

    tap(kClose.x, kClose.y);
    EXPECT_EQ(o->state, CHbLayer::kStateClosing);
    seconds(0.3);
    EXPECT_EQ(menu()->getChildByTag(CSceneMenu::kTagPopOption), nullptr);
    EXPECT_EQ(menu()->state, CHbLayer::kStateNormal);
}

}  // namespace
