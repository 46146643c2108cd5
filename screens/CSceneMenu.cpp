#include "screens/CSceneMenu.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/AppManager.h"
#include "app/CDraw.h"
#include "app/HbUtil.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Repeat.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "platform/HPlatformAddon.h"
#include "rules/AiPlayer.h"
#include "rules/CGameManager.h"
#include "screens/CLayerDaily.h"
#include "screens/CLayerOption.h"
#include "screens/CLayerPopMenu.h"
#include "screens/SceneRoutes.h"

namespace {

constexpr const char* kMenuDir = "pzImage/menu/";
constexpr const char* kFont = "font/font.ttf";
const eng::Color4B kWhite(255, 255, 255, 255);
const eng::Color4B kGrey(170, 170, 170, 255);
const eng::Color4B kBlack(0, 0, 0, 255);

// The channels by number: name, cell of "channel.png", money per point, money needed to enter.
struct Channel {
    const char* name;
    int picture;
    uint64_t stake;
    uint64_t minimum;
};
// The row index is the channel number used for card tags, taps and setGamePlay, so reordering rows
// changes what each number means. Minimums must rise through row 11, because getInitialListOffset
// keeps the last row the money reaches. Rows 1 to 10 ask for 100 times the stake, row 11 for 200
// times, rows 0 and 12 for 7 times. If kChannelCount grew without a new row, the extra entry would
// be zero-filled, with a null name and a minimum of 0.
constexpr Channel kChannels[CSceneMenu::kChannelCount] = {
    {"일반", 0, 1000, 7000},
    {"일반", 0, 3000, 300000},
    {"일반", 0, 5000, 500000},
    {"매니아", 1, 10000, 1000000},
    {"매니아", 1, 20000, 2000000},
    {"프로", 2, 50000, 5000000},
    {"프로", 2, 100000, 10000000},
    {"마스터", 3, 200000, 20000000},
    {"마스터", 3, 500000, 50000000},
    {"달인", 4, 1000000, 100000000},
    {"달인", 4, 3000000, 300000000},
    {"신", 5, 5000000, 1000000000},
    {"자유", 6, 5000, 35000},
};
// The free channel sits at the bottom of the list but does not count for where it opens.
constexpr int kRankedChannels = 12;

// The list: a 540 x 700 window at y 60 onto a 540 x 2446 column of 254 x 174 cards, one every
// 182 points from the bottom (channel 12) to the top (channel 0).
constexpr float kListY = 60;
constexpr float kListViewHeight = 700;
constexpr float kListContentHeight = 2446;
constexpr float kCardWidth = 254, kCardHeight = 174;
constexpr float kCardX = 270, kCardFirstY = 117, kCardStep = 182;
constexpr int kCardZOrder = 100;
constexpr eng::Rect kLockedCell(254, 522, 254, 174);
constexpr float kCardTextX = 126, kStakeY = 100, kNameY = 148;
constexpr float kStakeSize = 36, kNameSize = 24;
// The computer's level, at an open card's lower right beside the stars.
constexpr float kLevelX = 208, kLevelY = 40, kLevelSize = 20;
constexpr float kCardPressedScale = 0.95f;
// Offsets that show the top of the list, and the step that brings channel m into view.
constexpr float kListTopOffset = -1746;
constexpr float kListOffsetStep = 182, kListOffsetBase = -1928;
// The bottom bar's plank begins 56 rows below the top of its 170-row picture centred at y 54:
// the list is hidden beneath it from y 83 down, although the scroll view reaches y 60.
constexpr float kBottomBarPlankTop = 83;

// The list's touch area (item 5): no node.
constexpr int kListLeft = 120, kListRight = 420, kListBottom = 60, kListTop = 700;

// The five menu buttons: 112 x 76 cells of "menu_object.png", hit 112 x 80 around the centre.
constexpr int kMenuButtons = 5;
constexpr float kButtonCellW = 112, kButtonCellH = 76;
constexpr int kButtonHitHalfW = 56, kButtonHitHalfH = 40;
constexpr eng::Rect kNewBestCell(176, 152, 48, 28);
constexpr eng::Rect kAdBadgeCell(112, 152, 64, 28);
constexpr eng::Rect kMoreBadgeCell(176, 180, 48, 28);

// The sparkles of the leaderboard button: position on the button and the delay of each.
struct Shine {
    float x, y, delay;
};
// The delays are staggered by 0.2 so that the four sparkles do not light up together.
constexpr Shine kShines[] = {{48, 72, 0.0f}, {98, 24, 0.2f}, {102, 74, 0.4f}, {46, 30, 0.6f}};

// The meteor crosses the sky every four seconds.
constexpr float kMeteorX = 630, kMeteorY = 724;
constexpr float kMeteorEndX = -92, kMeteorEndY = 320;
constexpr float kMeteorFlight = 1.0f, kMeteorRest = 3.0f;

constexpr float kAdTimerStep = 0.5f;
// The tag of the badge timer's pending step among the menu layer's actions.
constexpr int kAdTimerAction = 1;
constexpr float kChainStep = 0.3f;

constexpr float kLackToastShown = 1.6f;
constexpr float kPendingToastShown = 2.0f;
constexpr const char* kConsolationText =
    "위로금 10만냥이 지급되었습니다!\n무료충전 메뉴에서 추가로 충전이 가능합니다.";
constexpr const char* kWelcomeText = "누리패에 오신 것을 환영합니다!\n정착금 100만냥이 지급되었습니다!";

constexpr int kMenuMusic = 0;
constexpr int kVideoToLoad = 1;
constexpr int kLeaderBoard = 0;

// The card of an affordable channel: its grade's cell of "channel.png".
eng::Rect OpenCell(const Channel& ch)
{
    return eng::Rect(static_cast<float>(ch.picture % 2) * kCardWidth, static_cast<float>(ch.picture / 2) * kCardHeight,
                     kCardWidth, kCardHeight);
}

std::string MoneyText(uint64_t value)
{
    return HbUtil::SetDigitNumText(static_cast<int64_t>(value), 1, 2, true, 1);
}

std::string LackText(uint64_t minimum)
{
    return "소지금 부족! 소지금이 " + MoneyText(minimum) + " 이상인 경우 입장 가능합니다.";
}

}  // namespace

std::unique_ptr<eng::Scene> CSceneMenu::createScene() { return createSceneWith(std::make_unique<CSceneMenu>()); }

// An unknown channel answers 0, which reads as no requirement at all. Code that decides about
// entry should use isEnterableChannel, which refuses such a number.
uint64_t CSceneMenu::getChannelMinimum(int channel)
{
    return channel >= 0 && channel < kChannelCount ? kChannels[channel].minimum : 0;
}

const char* CSceneMenu::getChannelName(int channel)
{
    return channel >= 0 && channel < kChannelCount ? kChannels[channel].name : "";
}

int CSceneMenu::getChannelPicture(int channel)
{
    return channel >= 0 && channel < kChannelCount ? kChannels[channel].picture : 0;
}

// Finds the highest ranked channel the money reaches and returns the offset that shows its card.
// With 1500000 that is channel 3: 182 * 3 - 1928 = -1382, which puts its card centre (1755 in the
// column) at 373 in the 700-high window. Channel 0 would give -1928, beyond the top, so channels 0
// and 1 both use the top offset. Channel 11 would give 74, beyond the bottom, and is capped at 0.
float CSceneMenu::getInitialListOffset(uint64_t money)
{
    int highest = 0;
    // Channel 12 is left out because its minimum is only 35000: counted here, it would send nearly
    // every player to the bottom of the list.
    for (int c = 0; c < kRankedChannels; ++c)
        if (money >= kChannels[c].minimum) highest = c;
    if (highest < 2) return kListTopOffset;
    return std::min(0.0f, kListOffsetStep * static_cast<float>(highest) + kListOffsetBase);
}

// ---------------------------------------------------------------- building

void CSceneMenu::Init_Var()
{
    buttons.clear();
    listContainer = nullptr;
    selectedChannel = -1;
    touchStartY = 0;
    state = kStateOpening;
}

// The listeners come after the sprites because the touch listener is bound to listContainer, which
// make_list_view creates. The start-up chain has already begun by then, as the last step of
// Init_sprite_menu.
bool CSceneMenu::init()
{
    if (!eng::Layer::init()) return false;
    Init_Var();
    Init_sprite_menu();
    registerListeners();
    HPlatformAddon::LoadVideoAD(kVideoToLoad);
    app->playBGM(kMenuMusic);
    return true;
}

void CSceneMenu::registerListeners()
{
    eng::EventDispatcher* d = eng::Director::getInstance()->getEventDispatcher();
    if (d == nullptr) return;
    // Bound to the list's container and not swallowing, so that the scroll view beneath hears
    // the same touches and scrolls while a card is pressed.
    auto touch = eng::TouchListener::create();
    touch->setSwallowTouches(false);
    touch->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    touch->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    touch->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    touch->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onTouchCancelled(t, e); };
    touchListener = d->addEventListenerWithSceneGraphPriority(std::move(touch),
                                                              listContainer != nullptr ? listContainer : this);
    auto key = eng::KeyboardListener::create();
    key->onKeyReleased = [this](eng::KeyCode k, eng::Event* e) { onKeyReleased(k, e); };
    keyListener = d->addEventListenerWithSceneGraphPriority(std::move(key), this);
}

void CSceneMenu::Init_sprite_menu()
{
    draw->createSpriteWithTexture(this, draw->GetTexture(kMenuDir, "main_bg.jpg"), eng::Rect(0, 0, 540, 960),
                                  eng::Vec2(270, 480), ALIGN_CENTER, true, 1.0f);

    if (eng::Sprite* meteor = draw->createSpriteWithTexture(this, draw->GetTexture(kMenuDir, "meteor.png"),
                                                            eng::Rect(0, 0, 184, 114), eng::Vec2(kMeteorX, kMeteorY),
                                                            ALIGN_CENTER, true, 1.0f))
        meteor->setTag(kTagMeteor);
    make_ani_meteo();

    make_list_view();

    if (eng::Sprite* top = draw->createSpriteWithTexture(this, draw->GetTexture(kMenuDir, "bg_top.png"),
                                                         eng::Rect(0, 0, 540, 256), eng::Vec2(270, 832),
                                                         ALIGN_CENTER, true, 1.0f)) {
        top->setTag(kTagTopBar);
        if (eng::Label* money = CDraw::DrawText(top, "", 270, 60, kFont, 30, kWhite, ALIGN_CENTER))
            money->setTag(kTagMoney);
    }
    update_top_money();

    eng::Texture2D* objects = draw->GetTexture(kMenuDir, "menu_object.png");
    for (int i = 1; i <= kMenuButtons; ++i) {
        const eng::Rect cell(static_cast<float>((i - 1) % 2) * kButtonCellW,
                             static_cast<float>((i - 1) / 2) * kButtonCellH, kButtonCellW, kButtonCellH);
        const int x = (i / 3) * 472 + 34;
        const int y = 344 - (i % 3) * 84;
        eng::Sprite* button = draw->createSpriteWithTexture(this, objects, cell,
                                                            eng::Vec2(static_cast<float>(x), static_cast<float>(y)),
                                                            ALIGN_CENTER, true, 1.0f);
        if (button != nullptr) button->setTag(kTagButton + i);
        buttons.add(button, x - kButtonHitHalfW, x + kButtonHitHalfW, y - kButtonHitHalfH, y + kButtonHitHalfH);
        if (button == nullptr) continue;
        if (i == 1) {
            if (eng::Sprite* mark = draw->createSpriteWithTexture(button, objects, kNewBestCell, eng::Vec2(94, 72),
                                                                  ALIGN_CENTER, false, 1.0f)) {
                mark->setTag(kTagNewBest);
                mark->setVisible(app->new_best_state > 0);
            }
        } else if (i == 3) {
            if (eng::Sprite* badge = draw->createSpriteWithTexture(button, objects, kAdBadgeCell, eng::Vec2(36, 4),
                                                                   ALIGN_CENTER, true, 1.0f)) {
                badge->setTag(kTagAdBadge);
                if (eng::Label* time = CDraw::DrawText(badge, "00:00", 32, 14, kFont, 18, kWhite, ALIGN_CENTER))
                    time->setTag(kTagAdTime);
            }
        } else if (i == 4) {
            draw->createSpriteWithTexture(button, objects, kMoreBadgeCell, eng::Vec2(36, 8), ALIGN_CENTER, true, 1.0f);
        }
    }

    make_leader_btn();
    tmr_ad_off_button();

    draw->createSpriteWithTexture(this, draw->GetTexture(kMenuDir, "bg_bottom.png"), eng::Rect(0, 0, 540, 170),
                                  eng::Vec2(270, 54), ALIGN_CENTER, true, 1.0f);

    if (eng::Sprite* character = draw->makeDefaultSprite(this, 270, 94, true, -1, -1)) {
        character->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        if (eng::Texture2D* sheet = draw->GetTexture(kMenuDir, "cha_1.png"))
            character->runAction(eng::RepeatForever::create(draw->eff_make_animate(sheet, 2, 256, 92, 1, 1, 0.2f)))
                ->setAmbient(true);
    }

    buttons.add(nullptr, kListLeft, kListRight, kListBottom, kListTop);

    proc_daily();
}

void CSceneMenu::make_list_view()
{
    auto container = eng::Layer::create();
    container->setPosition(0, 0);
    listContainer = container.get();
    auto view = eng::ScrollView::create(eng::Size(540, kListViewHeight), std::move(container));
    view->setDirection(eng::ScrollView::Direction::Vertical);
    view->setContentSize(eng::Size(540, kListContentHeight));
    view->setPosition(0, kListY);
    view->setBounceable(false);
    eng::ScrollView* scroll = addChild(std::move(view), 0, kTagScroll);

    eng::Texture2D* sheet = draw->GetTexture(kMenuDir, "channel.png");
    for (int c = kChannelCount - 1; c >= 0; --c) {
        const int slot = kChannelCount - 1 - c;
        const Channel& ch = kChannels[c];
        const bool open = isEnterableChannel(c) == 0;
        const eng::Rect cell = open ? OpenCell(ch) : kLockedCell;
        eng::Sprite* card = draw->createSpriteWithTexture(listContainer, sheet, cell, ALIGN_CENTER, kTagChannel + c,
                                                          kCardZOrder, true, 1.0f);
        if (card == nullptr) continue;
        card->setPosition(kCardX, kCardFirstY + kCardStep * static_cast<float>(slot));
        if (eng::Label* stake = CDraw::DrawText(card, MoneyText(ch.stake).c_str(), kCardTextX, kStakeY, kFont,
                                                kStakeSize, open ? kWhite : kGrey, ALIGN_CENTER))
            stake->setTag(kTagCardStake);
        CDraw::DrawText(card, ch.name, kCardTextX, kNameY, kFont, kNameSize, kBlack, ALIGN_CENTER);
        // A locked card shows its lock where the level would be; money paid on the menu may
        // open it later (update_channel_cards).
        if (eng::Label* level = CDraw::DrawText(card, ai::levelName(CGameManager::GetInstance()->aiLevelAt(c)), kLevelX,
                                                kLevelY, kFont, kLevelSize, kWhite, ALIGN_CENTER)) {
            level->setTag(kTagCardLevel);
            level->setVisible(open);
        }
    }
    scroll->setContentOffset(eng::Vec2(0, getInitialListOffset(app->money)));
}

void CSceneMenu::update_channel_cards()
{
    for (int c = 0; c < kChannelCount; ++c) {
        auto* card = dynamic_cast<eng::Sprite*>(channelCard(c));
        if (card == nullptr) continue;
        const bool open = isEnterableChannel(c) == 0;
        card->setTextureRect(open ? OpenCell(kChannels[c]) : kLockedCell);
        if (auto* stake = card->getChildByTag<eng::Label>(kTagCardStake)) stake->setTextColor(open ? kWhite : kGrey);
        if (auto* level = card->getChildByTag<eng::Label>(kTagCardLevel)) level->setVisible(open);
    }
}

void CSceneMenu::make_leader_btn()
{
    auto* button = getChildByTag<eng::Sprite>(kTagButton + 1);
    if (button == nullptr) return;
    eng::Texture2D* sheet = draw->GetTexture(kMenuDir, "shine.png");
    for (const Shine& s : kShines) {
        eng::Sprite* shine =
            draw->createSpriteWithTexture(button, sheet, eng::Rect(0, 0, 64, 64), eng::Vec2(s.x, s.y), ALIGN_CENTER, true, 1.0f);
        if (shine == nullptr) continue;
        // Starts at scale 0 so that a sparkle stays invisible while its delay runs.
        shine->setScale(0);
        app->make_ani_shine(shine, s.delay);
    }
}

void CSceneMenu::make_ani_meteo()
{
    auto* meteor = getChildByTag<eng::Sprite>(kTagMeteor);
    if (meteor == nullptr) return;
    meteor->setPosition(kMeteorX, kMeteorY);
    meteor->setScale(1.0f);
    meteor->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::MoveTo::create(kMeteorFlight, eng::Vec2(kMeteorEndX, kMeteorEndY)),
                           eng::ScaleTo::create(kMeteorFlight, 2.0f)),
        eng::DelayTime::create(kMeteorRest), eng::CallFunc::create([this] { make_ani_meteo(); })))->setAmbient(true);
}

// Refreshes the advert-free time on the third button and books its own next call while time is
// left. When less than 1 remains it hides the badge and books nothing, so the ticking ends by
// itself. It has to be called again once new advert-free time is granted, as onClosePopupValue
// does.
void CSceneMenu::tmr_ad_off_button()
{
    auto* button = getChildByTag(kTagButton + 3);
    eng::Node* badge = button != nullptr ? button->getChildByTag(kTagAdBadge) : nullptr;
    const int64_t remaining = app->no_ads_until - Clock::Now();
    if (remaining < 1) {
        if (badge != nullptr) badge->setVisible(false);
        return;
    }
    if (badge != nullptr) {
        badge->setVisible(true);
        // The remaining time is 64-bit while the formatter is given an int, so it is capped at the
        // largest int rather than wrapping to a negative time.
        if (auto* time = badge->getChildByTag<eng::Label>(kTagAdTime))
            time->setString(HbUtil::SetDigitNumTime(static_cast<int>(std::min<int64_t>(remaining, 0x7fffffff)), 1, true));
    }
    // One timer at a time: a second start (after a new video) would otherwise tick twice.
    stopActionByTag(kAdTimerAction);
    if (eng::Action* tick = draw->delay_and_callfunc(this, kAdTimerStep, [this] { tmr_ad_off_button(); }))
        tick->setTag(kAdTimerAction);
}

void CSceneMenu::update_top_money()
{
    auto* top = getChildByTag(kTagTopBar);
    auto* money = top != nullptr ? top->getChildByTag<eng::Label>(kTagMoney) : nullptr;
    if (money != nullptr) money->setString(MoneyText(app->money));
    // Wherever the money is shown anew, the list follows it: a card that the money now affords
    // must not still read "입장 불가", nor one it no longer affords look open.
    update_channel_cards();
}

// Returns 0 when the player may enter and -1 for too little money or an unknown channel. Test it
// against 0 and not as a boolean, where the meanings would be reversed. Money equal to the minimum
// is enough.
int CSceneMenu::isEnterableChannel(int channel)
{
    if (channel < 0 || channel >= kChannelCount) return -1;
    return app->money >= kChannels[channel].minimum ? 0 : -1;
}

eng::Node* CSceneMenu::channelCard(int channel) const
{
    return listContainer != nullptr ? listContainer->getChildByTag(kTagChannel + channel) : nullptr;
}

eng::ScrollView* CSceneMenu::scrollView() const { return getChildByTag<eng::ScrollView>(kTagScroll); }

// ---------------------------------------------------------------- popups

void CSceneMenu::openPopUp(int kind, int /*unused*/)
{
    switch (kind) {
    case kPopFreeCharge:
        app->pop_menu_kind = CLayerPopMenu::kFreeMoney;
        openPopup(std::make_unique<CLayerPopMenu>(), kTagPopFreeCharge, kStateFreeCharge);
        break;
    case kPopNoAds:
        app->pop_menu_kind = CLayerPopMenu::kNoAds;
        app->pop_menu_option = 0;
        openPopup(std::make_unique<CLayerPopMenu>(), kTagPopNoAds, kStateNoAds);
        break;
    case kPopOption:
        openPopup(std::make_unique<CLayerOption>(), kTagPopOption, kStateOption);
        break;
    case kPopQuit:
        app->pop_menu_kind = CLayerPopMenu::kQuitApp;
        openPopup(std::make_unique<CLayerPopMenu>(), kTagPopQuit, kStateQuitPopup);
        break;
    case kPopDaily:
        openPopup(std::make_unique<CLayerDaily>(), kTagPopDaily, kStateDaily);
        break;
    case kPopReview:
        app->pop_menu_kind = CLayerPopMenu::kReview;
        openPopup(std::make_unique<CLayerPopMenu>(), kTagPopReview, kStateReview);
        break;
    default:
        NuriLog("CSceneMenu: no popup of kind %d", kind);
        break;
    }
}

// The state still names the popup that has just closed and selects what follows. Branches that
// open another popup or continue the chain must return, because falling through to the last line
// would set kStateNormal and open input beneath the new popup or in mid-chain.
void CSceneMenu::onClosePopupValue(int value)
{
    switch (state) {
    case kStateQuitPopup:
        if (value == CLayerPopMenu::kQuitConfirmed) {
            // Nothing is saved here: the record is written whenever it changes.
            state = kStateLeaving;
            eng::Director::getInstance()->end();
            return;
        }
        if (value == CLayerPopMenu::kReviewed) {
            // Back from the review page, the leave question is asked once more.
            openPopUp(kPopQuit);
            return;
        }
        break;
    case kStateNoAds:
        if (value == CLayerPopMenu::kNoAdsGranted) {
            tmr_ad_off_button();
            // Opened again, it now shows the advert-free time left.
            openPopUp(kPopNoAds);
            return;
        }
        break;
    case kStateFreeCharge:
        update_top_money();
        break;
    case kStateDaily:
        update_top_money();
        // The chain goes on; the state stays until it ends or opens another popup.
        proc_review();
        return;
    case kStateReview:
        proc_cross();
        return;
    default:
        break;
    }
    state = kStateNormal;
}

// Hands the platform's answer to the popup that asked for a video. The popup is looked up by tag
// each time instead of being kept as a pointer, so an answer that arrives after it has gone is
// merely logged.
void CSceneMenu::onSendIntValue(int value)
{
    const int tag = state == kStateNoAds ? kTagPopNoAds : state == kStateFreeCharge ? kTagPopFreeCharge : -1;
    if (tag < 0) {
        // Only the video popups wait for an answer. Taken as "back to normal", a stray one
        // would open input in the middle of the start-up chain or under another popup.
        NuriLog("CSceneMenu: platform value %d in state %d, which waits for none; ignored", value, state);
        return;
    }
    if (auto* popup = getChildByTag<CHbLayer>(tag)) {
        popup->onSendIntValue(value);
        return;
    }
    NuriLog("CSceneMenu: platform value %d for popup %d, which is not open", value, tag);
}

// ---------------------------------------------------------------- the start-up chain

void CSceneMenu::proc_daily()
{
    if (app->isDaily()) {
        // The list was built before the bonus was paid. Nobody has touched it yet (input opens
        // at the end of the chain), so it also opens where the new money would have put it.
        // The top bar takes the new amount when the board closes.
        update_channel_cards();
        if (eng::ScrollView* scroll = scrollView())
            scroll->setContentOffset(eng::Vec2(0, getInitialListOffset(app->money)));
        openPopUp(kPopDaily);
        // An attendance board that cannot be built must not stop the chain.
        if (state == kStateDaily) return;
    }
    proc_review();
}

void CSceneMenu::proc_review()
{
    if (app->chkReview()) {
        // Cleared before the popup opens, so that the request is used up whatever the player
        // answers.
        app->review_pending = false;
        openPopUp(kPopReview);
        if (state == kStateReview) return;
    }
    proc_cross();
}

// Calls the notice only while notice_shown is unset, then asks the platform for the next
// promotion, passing the saved cursor and storing the new one. A negative cursor means there is
// none to show. On a first visit the chain still waits 0.3 seconds before it ends; on later visits
// without a promotion it ends immediately. The state is left alone during the wait, so input stays
// closed.
void CSceneMenu::proc_cross()
{
    const bool firstVisit = !app->notice_shown;
    if (firstVisit) {
        app->notice_shown = true;
        HPlatformAddon::CallNotice();
    }
    const int cursor = HPlatformAddon::GetCrossCursor(app->get_cross_save_csr());
    app->set_cross_save_csr(cursor);
    if (cursor >= 0) {
        draw->delay_and_callfunc(this, kChainStep, [this] { onCrossView(); });
    } else if (firstVisit) {
        draw->delay_and_callfunc(this, kChainStep, [this] { proc_scene_start(); });
    } else {
        proc_scene_start();
    }
}

void CSceneMenu::onCrossView()
{
    HPlatformAddon::CallCrossPop();
    proc_scene_start();
}

// End of the chain and the point where input opens. Each pending flag is cleared before its toast,
// so coming back to the menu does not repeat the message. Both toasts can be shown in the same
// pass.
void CSceneMenu::proc_scene_start()
{
    if (app->consolation_pending) {
        app->consolation_pending = false;
        app->showImgToast(this, kConsolationText, kPendingToastShown, 0);
    }
    if (app->welcome_pending) {
        app->welcome_pending = false;
        app->showImgToast(this, kWelcomeText, kPendingToastShown, 0);
    }
    state = kStateNormal;
}

// ---------------------------------------------------------------- input

void CSceneMenu::releasePress()
{
    if (selectedChannel >= 0) {
        if (eng::Node* card = channelCard(selectedChannel)) card->setScale(1.0f);
        selectedChannel = -1;
    }
    buttonsTouchCancelled(buttons);
}

bool CSceneMenu::onTouchBegan(eng::Touch* touch, eng::Event* event)
{
    if (state != kStateNormal) return false;
    if (touch == nullptr) return true;
    // A second finger lets the first one's press go without its action.
    releasePress();
    const eng::Vec2 p = touch->getLocation();
    const int item = buttons.find(static_cast<int>(p.x), static_cast<int>(p.y));
    if (item < 0) return true;
    if (item != kItemList) {
        // The buttons lie over the list's window: a touch that starts on one is the button's
        // alone, and the scroll view behind must not follow the finger meanwhile.
        const bool claimed = buttonsTouchBegan(buttons, touch);
        if (claimed && event != nullptr) event->stopPropagation();
        return claimed;
    }
    pressChannelAt(p.x, p.y);
    return true;
}

void CSceneMenu::pressChannelAt(float x, float y)
{
    selectedChannel = -1;
    eng::ScrollView* scroll = scrollView();
    if (scroll == nullptr || listContainer == nullptr) return;
    // Only where the list can be seen: inside the scroll view's window and above the bottom
    // bar's plank, so that a tap on the bar never starts a card hidden beneath it.
    const eng::Vec2 origin = scroll->getPosition();
    const float bottom = std::max(origin.y, kBottomBarPlankTop);
    const float top = origin.y + scroll->getViewSize().height;
    if (y < bottom || y > top) return;

    const eng::Vec2 offset = scroll->getContentOffset();
    for (int c = 0; c < kChannelCount; ++c) {
        eng::Node* card = channelCard(c);
        if (card == nullptr) continue;
        eng::Rect box = card->getBoundingBox();
        // The box is in the column's coordinates, so the scroll offset and the window's origin are
        // added to compare it with the touch. With the list at its top, channel 0 lies at 2301 -
        // 1746 + 60 = 615 on the screen. Cards are 174 high at a step of 182, so a tap in the
        // 8-point gap presses nothing.
        box.origin.x += offset.x + origin.x;
        box.origin.y += offset.y + origin.y;
        if (!box.containsPoint(eng::Vec2(x, y))) continue;
        card->setScale(kCardPressedScale);
        // Set by hand because a card is not an item of buttons. This is what onTouchMoved checks
        // and what makes the lift count as kItemList.
        buttons.pressed = kItemList;
        selectedChannel = c;
        touchStartY = static_cast<int>(y);
        return;
    }
}

// Tells a tap from a scroll. Once the finger is more than kDragCancel above or below its starting
// point the card is released, while the scroll view goes on following the same touch. Sideways
// movement is not counted.
void CSceneMenu::onTouchMoved(eng::Touch* touch, eng::Event* /*event*/)
{
    if (state != kStateNormal || buttons.pressed != kItemList || selectedChannel < 0 || touch == nullptr) return;
    const int y = static_cast<int>(touch->getLocation().y);
    if (std::abs(y - touchStartY) <= kDragCancel) return;
    releasePress();
}

void CSceneMenu::onTouchCancelled(eng::Touch* /*touch*/, eng::Event* /*event*/)
{
    // Once a channel is picked the press is the choice the table is built from, and a finger
    // left down elsewhere (or the window going away) must not take it back.
    if (state != kStateNormal) return;
    // Nothing is carried out, but nothing may stay pressed either.
    releasePress();
}

void CSceneMenu::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/)
{
    switch (buttonsTouchEnded(buttons)) {
    case kItemLeaderboard:
        if (auto* button = getChildByTag(kTagButton + 1)) {
            if (eng::Node* mark = button->getChildByTag(kTagNewBest); mark != nullptr && mark->isVisible())
                mark->setVisible(false);
        }
        // Cleared along with hiding the mark, because the next menu built reads this value to
        // decide whether to show the mark again.
        app->new_best_state = 0;
        HPlatformAddon::CallLeaderBoard(kLeaderBoard);
        break;
    case kItemFreeCharge:
        openPopUp(kPopFreeCharge);
        break;
    case kItemNoAds:
        openPopUp(kPopNoAds);
        break;
    case kItemMoreGames:
        HPlatformAddon::CallMorePage();
        break;
    case kItemOption:
        openPopUp(kPopOption);
        break;
    case kItemList:
        onTouchEndedList();
        break;
    default:
        break;
    }
}

// Carries out a tap on a card. The money is compared again here, and a refusal shows the required
// amount and leaves the menu usable. On success selectedChannel must keep its value, since
// Move_Next reads it after the delay.
void CSceneMenu::onTouchEndedList()
{
    if (selectedChannel < 0 || selectedChannel >= kChannelCount) return;
    if (eng::Node* card = channelCard(selectedChannel)) card->setScale(1.0f);
    app->PlayDefaultButton();
    if (isEnterableChannel(selectedChannel) < 0) {
        app->showImgToast(this, LackText(kChannels[selectedChannel].minimum), kLackToastShown, 0);
        return;
    }
    // Set before the delay starts, so that no further touch or back key can begin another action
    // or change the chosen channel while the departure is pending.
    state = kStateLeaving;
    closeValue = kCloseStartGame;
    draw->delay_and_callfunc(this, kLeaveDelay, [this] { Move_Next(); });
}

void CSceneMenu::onKeyReleased(eng::KeyCode key, eng::Event* event)
{
    if (key != eng::KeyCode::Back || state != kStateNormal) return;
    // A card or button held meanwhile is let go: lifted after the question has been answered,
    // it would otherwise still carry out its action.
    releasePress();
    app->PlayDefaultButton();
    openPopUp(kPopQuit);
    if (event != nullptr) event->stopPropagation();
}

void CSceneMenu::Move_Next()
{
    // The advert badge's timer and every pending step go with the menu.
    stopAllActions();
    state = kStateLeaving;
    if (closeValue != kCloseStartGame) return;
    app->setGamePlay(selectedChannel);
    app->stopBGM();
    eng::Director::getInstance()->replaceScene(SceneRoutes::table(), kLeaveFade);
}
