// The menu's own popups over a running menu: the attendance board by day (stamps, today's frame,
// the stamp's landing, the toast, closing) and the options (switches saved at once and honoured
// by the next launch, the privacy page, the licence chart over the options, closing).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/CSceneGame.h"
#include "table/CNodeCard.h"
#include "tests/screens/MenuFixture.h"

namespace {

using menutest::MenuFixture;

const eng::Vec2 kDailyClose(500, 783);
const eng::Vec2 kOptions(506, 176);
const eng::Vec2 kMusic(186, 648), kEffects(354, 648), kPrivacy(270, 570), kLicense(270, 508), kClose(270, 424);
const eng::Vec2 kSpeed(186, 724), kVibrate(354, 724);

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
    static eng::Sprite* picture(CLayerOption* o, int tag)
    {
        return o->getChildByTag(CLayerOption::kTagBody)->getChildByTag<eng::Sprite>(tag);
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

// The card speed and the vibration: each switch is saved the moment it changes, the vibration
// buzzes once as a sample when it comes on, and the next table runs at the speed chosen.
TEST_F(OptionTest, CardSpeedAndVibrationAreSavedAtOnceAndTheNextTableRunsAtThatSpeed)
{
    quietPlayer(1000000);
    ASSERT_EQ(app->game_speed, 0);
    ASSERT_EQ(app->vibrate_on, 0);
    CLayerOption* o = open();
    ASSERT_NE(o, nullptr);
    const auto savedSpeedAndVibration = [this] {
        const int32_t speed = app->game_speed;
        const uint8_t vibrate = app->vibrate_on;
        app->game_speed = 7;
        app->vibrate_on = 9;
        EXPECT_TRUE(app->Load());
        const std::pair<int, int> out(app->game_speed, app->vibrate_on);
        app->game_speed = speed;
        app->vibrate_on = vibrate;
        return out;
    };
    EXPECT_EQ(switchCell(o, CLayerOption::kTagSpeed), eng::Rect(0, 248, 168, 68)) << "보통";
    EXPECT_EQ(switchCell(o, CLayerOption::kTagVibrate), eng::Rect(168, 316, 168, 68)) << "OFF";

    tap(kSpeed.x, kSpeed.y);
    EXPECT_EQ(app->game_speed, CLayerOption::kSpeedSlow);
    EXPECT_EQ(switchCell(o, CLayerOption::kTagSpeed), eng::Rect(168, 248, 168, 68)) << "느리게";
    EXPECT_EQ(savedSpeedAndVibration(), std::make_pair(1, 0));

    bridge.calls.clear();
    tap(kVibrate.x, kVibrate.y);
    EXPECT_EQ(app->vibrate_on, 1);
    EXPECT_EQ(switchCell(o, CLayerOption::kTagVibrate), eng::Rect(0, 316, 168, 68)) << "ON";
    ASSERT_EQ(bridge.count("Vibrate"), 1) << "one sample, and no buzz for the press made while it was off";
    EXPECT_EQ(bridge.calls.back().numbers, std::vector<int64_t>{10});
    EXPECT_EQ(savedSpeedAndVibration(), std::make_pair(1, 1));
    tap(kVibrate.x, kVibrate.y);
    EXPECT_EQ(app->vibrate_on, 0);
    tap(kVibrate.x, kVibrate.y);
    EXPECT_EQ(savedSpeedAndVibration(), std::make_pair(1, 1));
    // The music and the effects are where they were and untouched by the new row.
    EXPECT_EQ(app->bgm_on, 1);
    EXPECT_EQ(app->eff_on, 1);
    shot("menu_options_slow_vibrate");

    // The next table reads the record when it is built: slow cards, then normal ones again.
    for (const auto& [speed, factor] : {std::pair<int, float>{1, 3.0f}, {0, 4.5f}}) {
        SCOPED_TRACE(speed);
        CSceneMenu* m = menu();
        if (m->state == CSceneMenu::kStateOption) {
            back();
            ASSERT_EQ(m->state, CHbLayer::kStateNormal);
        }
        if (speed == 0) {
            o = open();
            ASSERT_NE(o, nullptr);
            tap(kSpeed.x, kSpeed.y);
            ASSERT_EQ(app->game_speed, 0);
            back();
            m = menu();
        }
        // Channel 0, entered through its card as a player would.
        const eng::Vec2 p = m->listContainer->getChildByTag(CSceneMenu::kTagChannel)->getPosition();
        m->getChildByTag<eng::ScrollView>(CSceneMenu::kTagScroll)->setContentOffset(eng::Vec2(0, 400 - p.y));
        tap(p.x, 400 + 60);
        seconds(0.3 + 0.3 + 0.1);
        auto* table = dynamic_cast<CSceneGame*>(CHbLayer::getMainLayer());
        ASSERT_NE(table, nullptr);
        EXPECT_FLOAT_EQ(table->node_card->getGameSpeed(), factor);
        visitReady();
    }
}

// The tall body holds the new row above the older ones: every row and button lies inside the
// body's field and none overlaps another or the title; the older ones are where they were.
TEST_F(OptionTest, TheRowsFitTheBodyWithoutCoveringEachOther)
{
    quietPlayer(1000000);
    CLayerOption* o = open();
    ASSERT_NE(o, nullptr);
    auto* body = o->getChildByTag<eng::Sprite>(CLayerOption::kTagBody);
    ASSERT_NE(body, nullptr);
    const eng::Rect bodyBox = body->getBoundingBox();
    EXPECT_EQ(bodyBox.origin, eng::Vec2(54, 352)) << "the bottom edge, and all on it, stay put";
    std::vector<std::pair<std::string, eng::Rect>> parts;
    for (eng::Node* n : body->getChildren()) {
        auto* s = dynamic_cast<eng::Sprite*>(n);
        if (s == nullptr) continue;
        eng::Rect box = s->getBoundingBox();
        box.origin = box.origin + bodyBox.origin;
        parts.emplace_back(s->getTexture() ? s->getTexture()->getPath() + " " + std::to_string(int(box.origin.y))
                                           : std::string("?"),
                           box);
    }
    ASSERT_EQ(parts.size(), 8u) << "title, four switches, two buttons and the close button";
    // Pictures that only touch along an edge (the two switches of a row) do not cover each other.
    const auto overlap = [](const eng::Rect& a, const eng::Rect& b) {
        return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
               b.getMinY() < a.getMaxY();
    };
    for (size_t i = 0; i < parts.size(); ++i) {
        const eng::Rect& a = parts[i].second;
        EXPECT_TRUE(a.getMinY() >= bodyBox.getMinY() && a.getMaxY() <= bodyBox.getMaxY()) << parts[i].first;
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(overlap(a, parts[j].second)) << parts[i].first << " / " << parts[j].first;
    }
    // The older pictures where they were, the new switches above them.
    const std::pair<int, eng::Vec2> at[] = {
        {CLayerOption::kTagMusic, kMusic}, {CLayerOption::kTagEffects, kEffects},
        {CLayerOption::kTagSpeed, kSpeed}, {CLayerOption::kTagVibrate, kVibrate}};
    for (const auto& [tag, centre] : at) {
        eng::Sprite* s = picture(o, tag);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getPosition() + bodyBox.origin, centre) << tag;
    }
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
