#include "platform/desktop/AutoPlayer.h"

#include <cstdarg>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/AppManager.h"
#include "app/HbUtil.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/KeyboardListener.h"
#include "engine/Sprite.h"
#include "game/CSceneGame.h"
#include "platform/CSceneStart.h"
#include "platform/CSceneTitle.h"
#include "platform/desktop/DesktopBridge.h"
#include "platform/desktop/TopPopup.h"
#include "rules/CGameManager.h"
#include "screens/CLayerOption.h"
#include "screens/CLayerPopMenu.h"
#include "screens/CSceneMenu.h"
#include "table/CNodeCard.h"
#include "table/CNodeGUI.h"
#include "table/CardLayout.h"

namespace {

// Virtual seconds without anything for the user to do after which the table counts as stalled.
constexpr double kStallSeconds = 30.0;
// Looks (frames) after a tap to play by which the table must have left its normal state.
constexpr int kPlayAnswerLooks = 3;
// Where the record keeps the player's money.
constexpr size_t kMoneyOffset = 40;

// Codes a stand-in video may answer: watched, cancelled, not loaded, no network.
constexpr int kVideoResults[] = {0, 0, 0, 1, 10, 100};

using desktop::Centre;
using desktop::TopLayer;

// The button table of a popup the scripted player answers with one of its buttons. The option
// popup is not answered so: it is tapped in the middle, as a popup without buttons is.
const S_SELECT_MENU* ButtonsOf(CHbLayer* popup) {
    if (dynamic_cast<CLayerOption*>(popup) != nullptr) return nullptr;
    return desktop::ButtonsOf(popup);
}

}  // namespace

AutoPlayer::AutoPlayer(int games, uint64_t seed, DesktopBridge* bridge, std::FILE* out)
    : games_(games), dice_(seed), bridge_(bridge), out_(out) {}


void AutoPlayer::fail(double now, const char* what, ...) {
    if (failed_) return;
    char text[400];
    va_list args;
    va_start(args, what);
    std::vsnprintf(text, sizeof text, what, args);
    va_end(args);
    char line[512];
    std::snprintf(line, sizeof line, "game %d at %.2f s: %s", game_, now, text);
    failure_ = line;
    failed_ = true;
    std::fprintf(out_, "autoplay: FAILED %s\n", line);
    std::fflush(out_);
}

bool AutoPlayer::readSavedMoney(uint64_t& money) {
    std::ifstream in(HbUtil::getWritablePath() + AppManager::kSaveFileName, std::ios::binary);
    if (!in) return false;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() != AppManager::kRecordSize) return false;
    HbUtil::SimpleEncrypt(bytes.data(), static_cast<int>(bytes.size()));
    std::memcpy(&money, bytes.data() + kMoneyOffset, sizeof money);
    return true;
}

void AutoPlayer::tap(float x, float y) {
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    events->touchBegan(touchId_, eng::Vec2(x, y));
    upPending_ = true;
    upX_ = x;
    upY_ = y;
    summary_.taps += 1;
    topNormalLooks_ = 0;
}

void AutoPlayer::injectInput(double /*now*/) {
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    if (upPending_) {
        events->touchEnded(touchId_, eng::Vec2(upX_, upY_));
        upPending_ = false;
        return;
    }
    if (backPending_) {
        events->keyPressed(eng::KeyCode::Back);
        events->keyReleased(eng::KeyCode::Back);
        backPending_ = false;
        return;
    }
    if (failed_) return;
    CHbLayer* main = CHbLayer::getMainLayer();
    if (main != nullptr && dynamic_cast<CSceneGame*>(main) == nullptr) {
        actOffTable(main);
        return;
    }
    if (top_ == 0 || topNormalLooks_ < 2) return;
    auto* scene = dynamic_cast<CSceneGame*>(main);
    if (scene == nullptr) return;
    CHbLayer* top = TopLayer(scene);
    if (top->getSerial() != top_ || top->state != CHbLayer::kStateNormal) return;
    if (top == scene)
        actOnTable(scene);
    else
        actOnPopup(top);
}

// The way from launch to a table and back: the start and the title are waited out or tapped
// away, the menu's popups answered and an affordable channel chosen on the list; the advert
// scene is waited out.
void AutoPlayer::actOffTable(CHbLayer* main) {
    if (main->getSerial() != offTable_) {
        offTable_ = main->getSerial();
        offTableLooks_ = 0;
        offTableTaps_ = !chance(2);  // the start and the title: a tap, or their own time
    }
    CHbLayer* top = TopLayer(main);
    if (top->state != CHbLayer::kStateNormal || eng::Director::getInstance()->isInTransition()) {
        offTableLooks_ = 0;
        return;
    }
    // A layer is left alone for a moment after it opens, as a user would look first.
    if (++offTableLooks_ < 3) return;
    offTableLooks_ = 0;
    if (dynamic_cast<CSceneStart*>(main) != nullptr || dynamic_cast<CSceneTitle*>(main) != nullptr) {
        if (offTableTaps_) tap(270, 480);
        offTableTaps_ = false;
        return;
    }
    auto* menu = dynamic_cast<CSceneMenu*>(main);
    if (menu == nullptr) return;
    if (top != main) {
        actOnPopup(top);
        return;
    }
    // The channels the money affords whose card shows on the list.
    const S_SELECT_ITEM& list = menu->buttons.item[CSceneMenu::kItemList];
    eng::Vec2 at[CSceneMenu::kChannelCount];
    int count = 0;
    for (int c = 0; c < CSceneMenu::kChannelCount; ++c) {
        eng::Node* card = menu->listContainer != nullptr ? menu->listContainer->getChildByTag(CSceneMenu::kTagChannel + c) : nullptr;
        if (card == nullptr || menu->isEnterableChannel(c) != 0) continue;
        const eng::Vec2 p = menu->listContainer->convertToWorldSpace(card->getPosition());
        if (p.y < static_cast<float>(list.bottom) + 30 || p.y > static_cast<float>(list.top) - 30) continue;
        at[count++] = p;
    }
    if (count == 0) {
        // Too little money for any channel: the free charge is what a user has left.
        bool anyEnterable = false;
        for (int c = 0; c < CSceneMenu::kChannelCount; ++c) anyEnterable |= menu->isEnterableChannel(c) == 0;
        if (!anyEnterable) {
            const S_SELECT_ITEM& charge = menu->buttons.item[CSceneMenu::kItemFreeCharge];
            const eng::Vec2 middle = Centre(charge);
            tap(middle.x, middle.y);
        }
        return;  // otherwise nothing affordable in sight: the list stays as it is
    }
    const eng::Vec2 p = at[pick(count)];
    tap(p.x, p.y);
}

void AutoPlayer::actOnTable(CSceneGame* scene) {
    CGameManager* gm = scene->game_manager;
    // Now and then one of the other things a user does on a turn.
    if (chance(50)) {
        tap(495, chance(2) ? 335 : 798);  // a score detail button
        return;
    }
    if (chance(40) && !scene->node_card->isUseNextCard()) {
        const eng::Vec2 stock = cardlayout::deckPlace(scene->game_card->card_cursor);
        tap(stock.x, stock.y);  // the stock: see the next card
        return;
    }
    if (chance(80) && scene->node_gui->isVisibleAdOff()) {
        tap(269, 442);  // the advert-removal button
        return;
    }
    if (chance(150)) {
        backPending_ = true;  // give up? (mostly not)
        topNormalLooks_ = 0;
        return;
    }
    // The hand takes no touch until it is back in its normal view, as a user sees it settle.
    if (scene->node_card->isOwnViewCompact()) return;
    const int count = gm->playerOwnCountCard(0);
    if (count <= 0) return;
    const int place = pick(count);
    const int tag = gm->playerOwnGetTag(0, place);
    eng::Sprite* card = scene->node_card->getSpriteCardMainByTag(tag);
    if (card == nullptr) {
        fail(lastProgress_, "hand place %d (tag %d) has no card on the table", place, tag);
        return;
    }
    const eng::Vec2 at = card->getPosition();
    tap(at.x, at.y);
    playCheckLooks_ = kPlayAnswerLooks;
    playPlace_ = place;
}

void AutoPlayer::actOnPopup(CHbLayer* popup) {
    const S_SELECT_MENU* buttons = ButtonsOf(popup);
    if (buttons == nullptr || buttons->count <= 0) {
        tap(270, 480);
        return;
    }
    // Any button may be the next one; a video started by it ends as the dice say.
    if (bridge_ != nullptr) bridge_->SetVideoResult(kVideoResults[pick(static_cast<int>(std::size(kVideoResults)))]);
    const S_SELECT_ITEM& item = buttons->item[pick(buttons->count)];
    const auto* table = dynamic_cast<const CSceneGame*>(popup->getParent());
    if (dynamic_cast<CLayerPopMenu*>(popup) != nullptr && table != nullptr && table->state == CSceneGame::kStateQuit &&
        &item == &buttons->item[1]) {
        summary_.quits += 1;
    }
    const eng::Vec2 at = Centre(item);
    tap(at.x, at.y);
}

void AutoPlayer::checkGame(double now, CSceneGame* scene) {
    CGameManager* gm = scene->game_manager;
    const int state = scene->state;
    const bool newScene = scene->getSerial() != scene_;
    if (state == CSceneGame::kStateDealing && (newScene || sceneState_ != CSceneGame::kStateDealing)) {
        if (inGame_ && !newScene && gm->nagari == 1) {
            summary_.draws += 1;
            std::fprintf(out_, "game %d: draw, the next game doubles\n", game_);
        }
        game_ += 1;
        inGame_ = true;
        gameMoney_ = gm->money[0] + gm->money[1];
        uint64_t saved = 0;
        if (readSavedMoney(saved) && saved != gm->money[0])
            fail(now, "the save file holds %llu at the deal, the table %llu", static_cast<unsigned long long>(saved),
                 static_cast<unsigned long long>(gm->money[0]));
    }
    if (inGame_ && state != CSceneGame::kStateLeaving && gm->money[0] + gm->money[1] != gameMoney_)
        fail(now, "money not conserved: %llu + %llu != %llu", static_cast<unsigned long long>(gm->money[0]),
             static_cast<unsigned long long>(gm->money[1]), static_cast<unsigned long long>(gameMoney_));
    if (state == CSceneGame::kStateNormal && gm->turn == 1)
        fail(now, "input is open on the computer's turn");
    if (state == CSceneGame::kStateResult && sceneState_ != CSceneGame::kStateResult && inGame_) {
        inGame_ = false;
        summary_.settled += 1;
        summary_.userWins += gm->last_winner == 0;
        summary_.moneyMoved += gm->paid_money;
        uint64_t saved = 0;
        const bool haveSave = readSavedMoney(saved);
        std::fprintf(out_, "game %d: %s won %d points x%d, paid %llu; money %llu / %llu, saved %s%llu\n", game_,
                     gm->last_winner == 0 ? "user" : "computer", gm->win_score, gm->win_multi,
                     static_cast<unsigned long long>(gm->paid_money), static_cast<unsigned long long>(gm->money[0]),
                     static_cast<unsigned long long>(gm->money[1]), haveSave ? "" : "none ",
                     static_cast<unsigned long long>(saved));
        // A user left with nothing is given the consolation in the record at once; the table
        // still shows the game's end.
        const uint64_t expected = gm->money[0] == 0 ? AppManager::kConsolationMoney : gm->money[0];
        if (!haveSave)
            fail(now, "no save file after the settlement");
        else if (saved != expected)
            fail(now, "the save file holds %llu, the table %llu", static_cast<unsigned long long>(saved),
                 static_cast<unsigned long long>(gm->money[0]));
    }
    if (state == CSceneGame::kStateLeaving) inGame_ = false;
}

void AutoPlayer::observe(double now) {
    if (failed_) return;
    auto* scene = dynamic_cast<CSceneGame*>(CHbLayer::getMainLayer());
    if (scene == nullptr) {
        if (now - lastProgress_ > kStallSeconds) fail(now, "no table is running");
        top_ = 0;
        return;
    }
    checkGame(now, scene);

    if (playCheckLooks_ >= 0 && !upPending_) {
        if (playCheckLooks_-- == 0) {
            if (scene->state == CSceneGame::kStateNormal && TopLayer(scene) == scene)
                fail(now, "the tap on hand place %d was not answered", playPlace_);
            playCheckLooks_ = -1;
        }
    }

    CHbLayer* top = TopLayer(scene);
    if (top->getSerial() == top_ && top->state == CHbLayer::kStateNormal)
        topNormalLooks_ += 1;
    else
        topNormalLooks_ = top->state == CHbLayer::kStateNormal ? 1 : 0;
    top_ = top->getSerial();
    if (top->state == CHbLayer::kStateNormal || scene->state == CSceneGame::kStateResult) lastProgress_ = now;
    if (now - lastProgress_ > kStallSeconds)
        fail(now, "stalled: no input for %.0f s (table state %d, top layer state %d)", kStallSeconds, scene->state,
             top->state);
    scene_ = scene->getSerial();
    sceneState_ = scene->state;
}

void AutoPlayer::printSummary(double now) const {
    std::fprintf(out_,
                 "autoplay: %d games settled (%d won by the user), %d draws, %d given up, %d taps, %llu moved, "
                 "%.0f s of table time%s\n",
                 summary_.settled, summary_.userWins, summary_.draws, summary_.quits, summary_.taps,
                 static_cast<unsigned long long>(summary_.moneyMoved), now, failed_ ? ", FAILED" : "");
}
