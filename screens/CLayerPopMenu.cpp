#include "screens/CLayerPopMenu.h"

#include <cstdio>
#include <string>

#include "app/AppManager.h"
#include "app/CDraw.h"
#include "app/HbUtil.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "engine/Event.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "platform/HPlatformAddon.h"
#include "rules/Money.h"

namespace {

constexpr const char* kMenuDir = "pzImage/menu/";
constexpr const char* kFont = "font/font.ttf";
const eng::Color4B kWhite(255, 255, 255, 255);
const eng::Color4B kBlack(0, 0, 0, 255);

// One row per kind: what init builds.
struct KindLook {
    int title;         // strip of "pop_title.png", -1 none
    int back;          // body index of make_sprite_m_pop_default
    const char* text;  // null: none
    float textY;       // on the body, at x 216
    // first becomes touch item 1 and second item 2, since item 0 is taken by the close mark or its
    // placeholder.
    int first, second; // button-sheet pictures of the row, -1 none
    int icon;          // row of the icons of "mark_pop.png", -1 none
    bool close;        // item 0 is a close mark
    bool blind;        // the black blind behind the body
};
constexpr KindLook kLooks[CLayerPopMenu::kKindCount] = {
    {6, 0, "즐거운 시간 되셨나요?\n행복한 하루 되세요!", 172, 14, 16, 0, false, true},
    // Three lines: lower than the others' two, to clear the icon above them.
    {6, 0, "즐거운 시간 되셨나요?\n그렇다면\n구글 스토어에 리뷰를 부탁드려요!", 157, 14, 15, 0, true, true},
    {14, 0, "즐거운 게임이었나요?\n구글 스토어에 리뷰를 부탁드려요!", 172, 15, -1, 0, true, true},
    {6, 0, "정말 이 게임을 포기하시겠어요?", 180, 14, 17, 1, false, true},
    {1, 0, "동영상을 보고\n10만냥을\n무료로 충전하겠습니까?", 226, 18, 19, -1, false, true},
    {5, 0, nullptr, 0, 12, -1, -1, false, false},
    {2, 1, "동영상을 보고\n보상형 광고를 제외한\n모든 광고를 제거하겠습니까?\n(5분 지속)", 226, 18, 19, -1, false, true},
    {3, 1, "보상형 광고를 제외한\n모든 광고가 제거됐습니다.\n(남은 시간 %s)", 226, 12, -1, -1, false, true},
    {-1, 2, "다음패를\n미리 보겠습니까?", 144, 22, -1, -1, true, false},
    {-1, 3, "획득금액을\n2배로 받겠습니까?", 144, 23, -1, -1, true, false},
};
constexpr float kTextSize = 24;
constexpr float kCompactTextSize = 28;

constexpr const char* kGiveUpWarning = "※ 종료 시 게임이 저장되지 않습니다.";

// The close mark of the large bodies: on the body and its screen touch area.
constexpr eng::Rect kCloseCell(312, 258, 68, 68);
// The area is centred on the mark's place shifted by (54, 352), that is (470, 752), and at 148 by
// 80 is larger than the 68 by 68 picture.
constexpr float kCloseX = 416, kCloseY = 400;
constexpr int kCloseLeft = 396, kCloseRight = 544, kCloseBottom = 712, kCloseTop = 792;

// The compact bodies (kinds 8 and 9): close mark and single button on the body, and their
// screen touch areas, whose height depends on where the body sits. The close mark sits out on
// the body's corner, clear of the end of the question's longer second line.
constexpr float kCompactCloseX = 284, kCompactCloseY = 192;
constexpr float kCompactTextX = 148;
constexpr float kCompactButtonX = 148, kCompactButtonY = 64;
struct CompactHits {
    int closeBottom, closeTop, buttonBottom, buttonTop;
};
constexpr CompactHits kCompactNextCard = {622, 694, 490, 570};
constexpr CompactHits kCompactDoubleWin = {532, 604, 400, 480};
constexpr int kCompactCloseLeft = 370, kCompactCloseRight = 442;
constexpr int kCompactButtonLeft = 196, kCompactButtonRight = 344;

constexpr float kIconX = 216, kIconY = 270, kIconSize = 144;
constexpr float kIconCellX = 320;

constexpr eng::Rect kChartCell(0, 0, 340, 160);
constexpr float kChartX = 216, kChartY = 230;

// Rewarded-video kinds of the platform.
constexpr int kVideoFreeMoney = 0;
constexpr int kVideoNoAdsMenu = 1;
constexpr int kVideoNoAdsTable = 2;
// Toast kinds of AppManager::setToast.
constexpr int kToastNoAds = 2;
constexpr int kToastFreeMoney = 3;

constexpr int kSoundPopup = 57;  // eff_popup.mp3

// The body starts small and grows to full size while opening.
constexpr float kOpeningScale = 0.5f;

eng::Label* CentredText(eng::Node* parent, const std::string& text, float x, float y, float size, eng::Color4B color)
{
    eng::Label* label = CDraw::DrawText(parent, text.c_str(), x, y, kFont, size, color, ALIGN_CENTER);
    if (label != nullptr) label->setAlignment(eng::TextHAlignment::Center, eng::TextVAlignment::Center);
    return label;
}

// The advert-free dialog's text with the time left, "MM:SS".
std::string NoAdsText(int64_t remaining)
{
    const std::string left = HbUtil::SetDigitNumTime(static_cast<int>(remaining), 1, true);
    char text[160];
    std::snprintf(text, sizeof text, kLooks[CLayerPopMenu::kNoAdsActive].text, left.c_str());
    return text;
}

}  // namespace

void CLayerPopMenu::Init_Var()
{
    body = nullptr;
    kind = 0;
    option = 0;
    buttons.clear();
}

bool CLayerPopMenu::init()
{
    if (!eng::Layer::init()) return false;
    Init_Var();
    addInputListeners(true);
    kind = app->pop_menu_kind;
    option = app->pop_menu_option;
    // kind indexes kLooks from here on, so a value outside 0 to 9 must stop here.
    if (kind < 0 || kind >= kKindCount) {
        NuriLog("CLayerPopMenu: unknown kind %d, nothing opens", kind);
        return false;
    }
    buttons.clear();
    // Read before the swaps below; kinds 0 and 1 share the same blind setting, and so do 6 and 7.
    if (kLooks[kind].blind) addBlind();

    if (kind == kNoAds && app->isNoAdsTime()) kind = kNoAdsActive;
    // The countdown of a window that is already over would close before it was shown: offer
    // the video instead.
    if (kind == kNoAdsActive && !app->isNoAdsTime()) kind = kNoAds;
    if (kind == kQuitApp && !app->review_done) kind = kQuitAppReview;

    // Taken only after the swaps, so title, text and buttons belong to the kind really shown.
    const KindLook& look = kLooks[kind];
    body = app->make_sprite_m_pop_default(this, look.title, look.back, 0, 0);
    // The two compact kinds register their own close mark; the others need make_close_button
    // first, so that their row starts at item 1.
    if (kind == kNextCard || kind == kDoubleWin) {
        init_sprite_pop_noti();
    } else {
        make_close_button(look.close ? 1 : 0);
        if (kind == kLicense)
            init_sprite_pop_license();
        else if (kind == kNoAds || kind == kNoAdsActive)
            init_sprite_pop_no_ads();
        else
            init_sprite_pop();
    }

    state = kStateOpening;
    app->PlayEff(kSoundPopup);
    if (body != nullptr) body->setScale(kOpeningScale);
    app->make_open_ani_m_pop(body, [this] { openDone(); });
    return true;
}

void CLayerPopMenu::openDone()
{
    // The countdown may have closed the popup while it was opening.
    if (state == kStateOpening) state = kStateNormal;
}

void CLayerPopMenu::make_close_button(int flag)
{
    if (flag > 0 && body != nullptr) {
        eng::Sprite* mark = draw->createSpriteWithTexture(body, draw->GetTexture(kMenuDir, "game_object.png"),
                                                          kCloseCell, eng::Vec2(kCloseX, kCloseY), ALIGN_CENTER,
                                                          true, 1.0f);
        buttons.add(mark, kCloseLeft, kCloseRight, kCloseBottom, kCloseTop);
        return;
    }
    // Never hit, but it keeps the row buttons at items 1 and 2.
    buttons.add(nullptr, -1, -1, -1, -1);
}

// The icons are stacked in one column of the sheet: row 1 is the 144 by 144 cell at (320, 144).
// Row -1 draws nothing.
void CLayerPopMenu::make_pop_icon(int row)
{
    if (row < 0 || body == nullptr) return;
    draw->createSpriteWithTexture(body, draw->GetTexture(kMenuDir, "mark_pop.png"),
                                  eng::Rect(kIconCellX, kIconSize * static_cast<float>(row), kIconSize, kIconSize),
                                  eng::Vec2(kIconX, kIconY), ALIGN_CENTER, true, 1.0f);
}

// Serves kinds 0 to 4; what differs between them comes from kLooks, apart from the extra warning
// line of kGiveUp.
void CLayerPopMenu::init_sprite_pop()
{
    const KindLook& look = kLooks[kind];
    make_pop_icon(look.icon);
    if (body != nullptr && look.text != nullptr) CentredText(body, look.text, 216, look.textY, kTextSize, kWhite);
    if (body != nullptr && kind == kGiveUp) CentredText(body, kGiveUpWarning, 216, 142, 18, kBlack);
    app->make_popup_button(body, buttons, look.first, look.second, 0, 0);
}

void CLayerPopMenu::init_sprite_pop_license()
{
    if (body != nullptr)
        draw->createSpriteWithTexture(body, draw->GetTexture(kMenuDir, "chart.png"), kChartCell,
                                      eng::Vec2(kChartX, kChartY), ALIGN_CENTER, true, 1.0f);
    app->make_popup_button(body, buttons, kLooks[kind].first, -1, 0, 0);
}

void CLayerPopMenu::init_sprite_pop_no_ads()
{
    const KindLook& look = kLooks[kind];
    if (body != nullptr) {
        // The tag is how proc_time_dsp_noads finds the label again on each step.
        if (eng::Label* text = CentredText(body, look.text, 216, look.textY, kTextSize, kWhite)) text->setTag(kTagText);
    }
    // Called while building, because the label was made from the raw format and still holds its %s
    // until this replaces it.
    if (kind == kNoAdsActive) proc_time_dsp_noads();
    app->make_popup_button(body, buttons, look.first, look.second, 0, 0);
}

void CLayerPopMenu::init_sprite_pop_noti()
{
    const CompactHits& hits = kind == kNextCard ? kCompactNextCard : kCompactDoubleWin;
    eng::Sprite* mark = nullptr;
    if (body != nullptr)
        mark = draw->createSpriteWithTexture(body, draw->GetTexture(kMenuDir, "game_object.png"), kCloseCell,
                                             eng::Vec2(kCompactCloseX, kCompactCloseY), ALIGN_CENTER, true, 1.0f);
    // Item 0 is the mark and item 1 the single button; there is no item 2 here. Without a body
    // both are registered with no picture.
    buttons.add(mark, kCompactCloseLeft, kCompactCloseRight, hits.closeBottom, hits.closeTop);
    if (body != nullptr) CentredText(body, kLooks[kind].text, kCompactTextX, kLooks[kind].textY, kCompactTextSize, kWhite);
    eng::Sprite* button =
        body != nullptr ? app->make_default_button(body, kLooks[kind].first, kCompactButtonX, kCompactButtonY) : nullptr;
    buttons.add(button, kCompactButtonLeft, kCompactButtonRight, hits.buttonBottom, hits.buttonTop);
}

// Each step measures against the clock instead of counting down, so late steps do not add up to an
// error. The label is refreshed before the end is tested, and a negative rest is drawn as 0.
void CLayerPopMenu::proc_time_dsp_noads()
{
    const int64_t remaining = app->no_ads_until - Clock::Now();
    if (body != nullptr) {
        if (auto* text = body->getChildByTag<eng::Label>(kTagText)) text->setString(NoAdsText(remaining > 0 ? remaining : 0));
    }
    // Returning here ends the chain, because each step is scheduled by the one before.
    if (remaining < 1) {
        closePopup(kNoAdsGranted, 0);
        return;
    }
    draw->delay_and_callfunc(this, kCountdownStep, [this] { proc_time_dsp_noads(); });
}

bool CLayerPopMenu::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) { return buttonsTouchBegan(buttons, touch); }

void CLayerPopMenu::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/)
{
    const int item = buttonsTouchEnded(buttons);
    if (item >= 0 && item <= 2) selectAction(item);
}

void CLayerPopMenu::onTouchCancelled(eng::Touch* /*touch*/, eng::Event* /*event*/) { buttonsTouchCancelled(buttons); }

void CLayerPopMenu::onKeyReleased(eng::KeyCode key, eng::Event* event) { closeOnBackKey(key, event, 0); }

// The review button is item 2 in kQuitAppReview but item 1 in kReview, so both pairs are tested.
// What is neither review nor video closes with the item number, except that item 1 of the two quit
// kinds is reported as 4; item 1 of kGiveUp stays 1.
void CLayerPopMenu::selectAction(int item)
{
    if ((kind == kQuitAppReview && item == 2) || (kind == kReview && item == 1)) {
        _go_to_review();
        return;
    }
    if ((kind == kFreeMoney || kind == kNoAds) && item == 2) {
        // Set before the call, because onSendIntValue drops a result that arrives in another
        // state.
        state = kStateWaitingVideo;
        // Free money gives 0; advert removal gives 1 with option 0 and 2 with other options.
        const int video = kind == kFreeMoney ? kVideoFreeMoney : option == 0 ? kVideoNoAdsMenu : kVideoNoAdsTable;
        HPlatformAddon::ShowVideoAD(video);
        return;
    }
    const bool quits = (kind == kQuitApp || kind == kQuitAppReview) && item == 1;
    closePopup(quits ? kQuitConfirmed : item);
}

// The mark is written before the store page opens, so it does not depend on the player coming
// back. While it is set, init no longer turns kQuitApp into kQuitAppReview.
void CLayerPopMenu::_go_to_review()
{
    app->review_done = 1;
    app->Save();
    HPlatformAddon::CallMarketBrowser();
    closePopup(kReviewed, kReviewCloseDelay);
}

void CLayerPopMenu::onSendIntValue(int result)
{
    if (state != kStateWaitingVideo) return;
    if (result < 0) {
        state = kStateNormal;
        return;
    }
    if (kind == kFreeMoney) {
        // Back to the buttons first: the state is what makes a repeated result pay nothing.
        state = kStateNormal;
        if (result == 0) {
            app->money = AddMoney(app->money, AppManager::kFreeMoneyReward);
            app->Save();
        }
        app->setToast(result, kToastFreeMoney);
        return;
    }
    if (kind == kNoAds) {
        if (result != 0) {
            app->setToast(result, kToastNoAds);
            state = kStateNormal;
            return;
        }
        app->setNoAdsTime();
        closePopup(kNoAdsGranted);
        app->setToast(0, kToastNoAds);
        return;
    }
    app->setToast(result, -1);
    state = kStateNormal;
}

void CLayerPopMenu::Move_Next() { finishPopup(true); }
