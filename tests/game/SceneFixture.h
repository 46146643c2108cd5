#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/AppGameWorld.h"
#include "app/AppManager.h"
#include "app/HbUtil.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/KeyboardListener.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/View.h"
#include "game/CSceneGame.h"
#include "platform/CSceneAD.h"
#include "platform/PlatformBridge.h"
#include "rules/CGameManager.h"
#include "screens/SceneRoutes.h"
#include "table/CLayerPopGame.h"
#include "table/CNodeCard.h"
#include "tests/support/HeadlessScene.h"
#include "tests/support/RecordingBridge.h"

// A stock order written as where each card goes in the deal: eight floor cards (slots 0..7),
// ten for each hand, then the stock from its top. What is left out is filled in after the
// stock's head, bonus cards among it, and the tail goes to the bottom of the stock.
struct RiggedDeal {
    std::vector<int> floor, user, com, stockHead, stockTail;

    // The 51 pics in draw order; the user leads, so the computer's hand is dealt first.
    std::vector<int> order() const {
        std::vector<int> out(CARD_COUNT, -1);
        auto put = [&](int from, const std::vector<int>& pics, int first, int count) {
            for (int i = 0; i < count && i + from < static_cast<int>(pics.size()); ++i) out[first + i] = pics[from + i];
        };
        put(0, floor, 0, 4);
        put(0, com, 4, 5);
        put(0, user, 9, 5);
        put(4, floor, 14, 4);
        put(5, com, 18, 5);
        put(5, user, 23, 5);
        std::vector<bool> used(CARD_COUNT, false);
        for (int pic : out)
            if (pic >= 0) used[pic] = true;
        for (int pic : stockHead) used[pic] = true;
        for (int pic : stockTail) used[pic] = true;
        std::vector<int> stock = stockHead;
        for (int pic = 0; pic < CARD_COUNT; ++pic)
            if (!used[pic]) stock.push_back(pic);
        stock.insert(stock.end(), stockTail.begin(), stockTail.end());
        // The stock must end on a month card: the last of them goes to the bottom.
        for (int i = static_cast<int>(stock.size()) - 1; i >= 0 && stockTail.empty(); --i) {
            if (isBonusPic(stock[i])) continue;
            const int pic = stock[i];
            stock.erase(stock.begin() + i);
            stock.push_back(pic);
            break;
        }
        for (int i = 0; i < static_cast<int>(stock.size()) && 28 + i < CARD_COUNT; ++i) out[28 + i] = stock[i];
        return out;
    }
    // The tag a pic gets from this order: its deck position, drawn from the top.
    int tagOf(int pic) const {
        const std::vector<int> o = order();
        for (int k = 0; k < CARD_COUNT; ++k)
            if (o[k] == pic) return CARD_COUNT - 1 - k;
        return -1;
    }
};

// A table where nothing happens by itself: the user leads, holds two cards of each of five
// months (January's bright matches the floor's January junk), the computer holds the singles
// of February to June, and the first flip (October junk) matches nothing.
inline RiggedDeal PlainDeal() {
    RiggedDeal d;
    d.floor = {2, 6, 10, 14, 18, 22, 26, 30};
    d.user = {0, 1, 33, 34, 37, 38, 41, 42, 45, 46};
    d.com = {3, 5, 7, 9, 11, 13, 15, 17, 19, 21};
    d.stockHead = {39};
    return d;
}

// A table where the user may stop at the first play: three brights and the godori birds lie at
// the bottom of the stock, for playToTheFirstOffer() to give to the user before the first play
// (eight points once a card is taken).
inline RiggedDeal StopDeal() {
    RiggedDeal d = PlainDeal();
    d.stockTail = {8, 28, 40, 4, 12, 29};
    return d;
}

// The table scene on the generated resources, headless, on the virtual clock, with a fresh
// save directory, the user's taps and keys going through the event dispatcher as a mouse's do.
class SceneFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = testsupport::kFrame;
    static constexpr int64_t kClockStart = 1767000000;
    static constexpr int kTouchId = 7;

    void SetUp() override {
        if (!std::filesystem::exists(std::filesystem::path(NURI_RESOURCE_DIR) / "pzImage" / "game"))
            GTEST_SKIP() << "no generated resources under " << NURI_RESOURCE_DIR;
        testsupport::StartHeadless();
        std::string pattern = (std::filesystem::temp_directory_path() / "nuripae-scene-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        saveDir = pattern;
        AppManager::setSaveDirectory(saveDir);
        eng::FileUtils::getInstance()->setWritablePath(saveDir);
        PlatformBridge::Install(&bridge);
        SceneRoutes::setAdvert(&CSceneAD::createScene);
        Clock::Start(kClockStart);
        director()->reset();
        app = AppManager::GetInstance();
        app->setNewPlayerRecord();
        app->game_speed = 0;
        app->eff_on = 0;
        app->vibrate_on = 0;
        // No advert is due: leaving and playing on stay on the table.
        app->no_ads_until = kClockStart + 100000;
        gm = CGameManager::GetInstance();
        AppGameWorld::installOnTable(true);
        CGameManager::clearRiggedDecks();
    }
    void TearDown() override {
        director()->setView(nullptr);
        director()->reset();
        CGameManager::clearRiggedDecks();
        PlatformBridge::Install(nullptr);
        std::error_code ec;
        if (!saveDir.empty()) std::filesystem::remove_all(saveDir, ec);
        NuriLogSetQuiet(false);
    }

    static eng::Director* director() { return eng::Director::getInstance(); }
    static eng::EventDispatcher* events() { return director()->getEventDispatcher(); }

    // The table of channel 0 with the given deal (none: the clock's shuffle).
    void start(const RiggedDeal* deal = nullptr, uint64_t comMoney = 0) {
        app->setGamePlay(0);
        if (comMoney > 0) app->com_money = comMoney;
        if (deal != nullptr) {
            const std::vector<int> order = deal->order();
            ASSERT_EQ(CGameManager::checkDeckOrder(order.data(), CARD_COUNT), nullptr);
            ASSERT_TRUE(CGameManager::rigDeck(order.data(), CARD_COUNT));
        }
        director()->runWithScene(CSceneGame::createScene());
        ASSERT_NE(table(), nullptr);
    }

    CSceneGame* table() const { return dynamic_cast<CSceneGame*>(CHbLayer::getMainLayer()); }
    int state() const { return table() ? table()->state : -1; }

    void tick(int n = 1) { testsupport::Frames(n); }
    void run(double seconds) { tick(static_cast<int>(std::lround(seconds / kFrame))); }
    // Ticks until pred() holds; false after `seconds` of virtual time.
    bool runUntil(const std::function<bool()>& pred, double seconds = 60) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame); i < n; ++i) {
            if (pred()) return true;
            tick();
        }
        return pred();
    }
    // Until the user may play: the table in its normal state with no popup over it, and the hand
    // back in its normal view (it takes no touch while it is still compact).
    bool untilUserTurn(double seconds = 60) {
        return runUntil(
            [this] {
                return state() == CHbLayer::kStateNormal && popupCount() == 0 && !table()->node_card->isOwnViewCompact();
            },
            seconds);
    }
    int popupCount() const {
        int n = 0;
        if (CSceneGame* t = table())
            for (eng::Node* child : t->getChildren())
                if (auto* l = dynamic_cast<CHbLayer*>(child); l && l->state != CHbLayer::kStateClosed) ++n;
        return n;
    }
    template <class T> T* popup() const {
        CSceneGame* t = table();
        if (t == nullptr) return nullptr;
        for (eng::Node* child : t->getChildren())
            if (auto* p = dynamic_cast<T*>(child); p && p->state != CHbLayer::kStateClosed) return p;
        return nullptr;
    }
    // Until a popup of that class is open and takes input.
    template <class T> T* untilPopup(double seconds = 30) {
        T* found = nullptr;
        runUntil([&] { return (found = popup<T>()) != nullptr && found->state == CHbLayer::kStateNormal; }, seconds);
        return found;
    }

    void tap(float x, float y) {
        events()->touchBegan(kTouchId, eng::Vec2(x, y));
        tick();
        events()->touchEnded(kTouchId, eng::Vec2(x, y));
        tick();
    }
    void back() {
        testsupport::PressBack();
        tick();
    }
    // The centre of a button of a popup's table.
    template <class T> void tapButton(T* pop, int item) {
        ASSERT_NE(pop, nullptr);
        ASSERT_LT(item, pop->buttons.count);
        const S_SELECT_ITEM& it = pop->buttons.item[item];
        tap(0.5f * static_cast<float>(it.left + it.right), 0.5f * static_cast<float>(it.bottom + it.top));
    }
    eng::Sprite* cardSprite(int tag) const { return table()->node_card->getSpriteCardMainByTag(tag); }
    // Taps the user's hand card with that tag where it lies on the screen.
    void tapCard(int tag) {
        eng::Sprite* card = cardSprite(tag);
        ASSERT_NE(card, nullptr) << "no sprite for tag " << tag;
        const eng::Vec2 at = card->getPosition();
        tap(at.x, at.y);
    }
    // Gives the user the cards of the deal's stock tail as taken, then plays the user's January
    // card: the offer to go or stop, once it takes input; null when none comes.
    CLayerPopGame* playToTheFirstOffer(const RiggedDeal& deal) {
        for (int pic : deal.stockTail) gm->playerGainSetTag(0, deal.tagOf(pic), pic, card_kind_table[pic].kind);
        tapCard(deal.tagOf(0));
        return untilPopup<CLayerPopGame>();
    }
    int handPlaceOf(int player, int tag) const {
        for (int p = 0; p < 10; ++p)
            if (gm->get_player(player)->own[p].tag == tag) return p;
        return -1;
    }
    bool captured(int player, int tag) const {
        const CGamePlayer* pl = gm->get_player(player);
        for (int kind = 0; kind < 4; ++kind)
            for (int i = 0; i < CGamePlayer::kGainSize[kind]; ++i)
                if (pl->getGainValue(kind, i, 0) == tag) return true;
        return false;
    }

    // The cards that do not stand where the model puts them: "tag (x, y) != (x', y')" each.
    // It lays the table from the model to find out, so call it where the table is at rest.
    std::vector<std::string> cardsOffTheModel() {
        std::vector<std::string> off;
        eng::Node* layer = table()->node_card->getCardLayer();
        std::vector<std::pair<eng::Node*, eng::Vec2>> before;
        for (eng::Node* n : layer->getChildren())
            if (n->getChildByTag(101) != nullptr) before.emplace_back(n, n->getPosition());
        table()->node_card->layoutFromModel();
        for (auto& [node, at] : before) {
            const eng::Vec2 now = node->getPosition();
            if (std::fabs(now.x - at.x) > 0.5f || std::fabs(now.y - at.y) > 0.5f)
                off.push_back(std::to_string(node->getTag()) + " (" + std::to_string(at.x) + ", " + std::to_string(at.y) +
                              ") != (" + std::to_string(now.x) + ", " + std::to_string(now.y) + ")");
        }
        return off;
    }

    // What of the user's captured piles the user's hand covers: for every pile that holds a
    // card, the card drawn on top of it and its count box, "bright card 100%" each where more than
    // a sliver (a tenth) lies under hand cards at rest drawn over it. Positions and draw order as
    // the card layer has them now.
    std::vector<std::string> pilesUnderTheHand() const {
        struct Box {
            float left, right, bottom, top;
            float area() const { return std::max(0.0f, right - left) * std::max(0.0f, top - bottom); }
        };
        auto boxOf = [](const eng::Node* n, float w, float h) {
            const eng::Vec2 at = n->getPosition();
            const float hw = w * n->getScale() / 2, hh = h * n->getScale() / 2;
            return Box{at.x - hw, at.x + hw, at.y - hh, at.y + hh};
        };
        CNodeCard* cards = table()->node_card;
        std::vector<eng::Node*> order;
        cards->getCardLayer()->collectInDrawOrder(order);
        auto drawn = [&](const eng::Node* n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
        const CGamePlayer* user = gm->get_player(0);
        // Share of `target` under the hand cards at rest drawn after the node at `index`.
        auto covered = [&](const Box& target, long index) {
            float area = 0;
            for (int p = 0; p < 10; ++p) {
                const int tag = user->own[p].tag;
                eng::Sprite* card = tag >= 0 && tag < TAG_PLAYED ? cards->getSpriteCardMainByTag(tag) : nullptr;
                const bool atRest = card != nullptr && card->getNumberOfRunningActions() == 0;
                if (!atRest || !card->isVisible() || drawn(card) < index) continue;
                const Box b = boxOf(card, 98, 144);
                area += Box{std::max(b.left, target.left), std::min(b.right, target.right),
                            std::max(b.bottom, target.bottom), std::min(b.top, target.top)}
                            .area();
            }
            return area / target.area();
        };
        static const char* const kKinds[] = {"bright", "animal", "ribbon", "junk"};
        std::vector<std::string> out;
        auto report = [&](const char* what, int kind, float share) {
            const int percent = static_cast<int>(std::min(share, 1.0f) * 100);
            if (share > 0.1f)
                out.push_back(std::string(kKinds[kind]) + " " + what + " " + std::to_string(percent) + "%");
        };
        for (int kind = 0; kind < 4; ++kind) {
            const eng::Node* top = nullptr;
            for (int i = 0; i < CGamePlayer::kGainSize[kind]; ++i) {
                const eng::Node* card = cards->getSpriteCardMainByTag(user->getGainValue(kind, i, 0));
                if (card != nullptr && (top == nullptr || drawn(card) > drawn(top))) top = card;
            }
            if (top == nullptr) continue;
            report("card", kind, covered(boxOf(top, 98, 144), drawn(top)));
            const eng::Node* box = cards->getCardLayer()->getChildByTag(CNodeCard::kTagCountBox + kind);
            if (box != nullptr && box->isVisible()) report("count box", kind, covered(boxOf(box, 20, 20), drawn(box)));
        }
        return out;
    }

    uint64_t savedMoney() const {
        unsigned char* data = nullptr;
        size_t size = 0;
        HbUtil::LoadFile(AppManager::kSaveFileName, &data, &size);
        uint64_t money = 0;
        if (data != nullptr && size == AppManager::kRecordSize) {
            HbUtil::SimpleEncrypt(data, static_cast<int>(size));
            std::memcpy(&money, data + 40, sizeof money);
        }
        std::free(data);
        return money;
    }

    std::string shot(const std::string& name) { return testsupport::SaveShot(NURI_SHOT_DIR, name); }

    std::string saveDir;
    testsupport::RecordingBridge bridge;
    AppManager* app = nullptr;
    CGameManager* gm = nullptr;
};
