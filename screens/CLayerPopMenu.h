#pragma once
#include "app/S_SELECT_MENU.h"
#include "screens/CHbLayer.h"

namespace eng {
class Sprite;
}

// One popup class for the small dialogs of the menu, the table and the result: leaving the
// application (with or without a review request), the review request, giving up a game, free
// money and advert removal by rewarded video (and the advert-free time left), the licence chart,
// and the two compact in-game questions (see the next card, double the winnings).
//
// Opening: app->pop_menu_kind = CLayerPopMenu::k...; app->pop_menu_option = 0 or 1 (advert
// removal: 0 from the menu, 1 from the table); parent->openPopup(std::make_unique<CLayerPopMenu>(),
// tag, <state>). init substitutes kNoAds by kNoAdsActive while adverts are suppressed and
// kQuitApp by kQuitAppReview while the review is not done.
// It reports onClosePopupValue with:
//   0 the close mark or the back key; 1 the first button (kinds 3..9) ; 2 the second button
//   (kinds 0, 3); kQuitConfirmed (kinds 0, 1, first button); kReviewed (the review button, after
//   the store page was opened); kNoAdsGranted (kNoAds after a watched video, kNoAdsActive when the
//   time has run out).
// The video kinds (kFreeMoney, kNoAds) start a rewarded video on their second button and wait in
// kStateWaitingVideo; the parent forwards the platform's result code to onSendIntValue.
class CLayerPopMenu : public CHbLayer {
public:
    enum Kind {
        kQuitApp = 0,
        kQuitAppReview = 1,
        kReview = 2,
        kGiveUp = 3,
        kFreeMoney = 4,
        kLicense = 5,
        kNoAds = 6,
        kNoAdsActive = 7,
        kNextCard = 8,
        kDoubleWin = 9,
        kKindCount = 10,
    };
    // Values reported beside the item numbers 0, 1, 2.
    static constexpr int kQuitConfirmed = 4;
    static constexpr int kReviewed = 5;
    static constexpr int kNoAdsGranted = 6;

    static constexpr int kStateWaitingVideo = 10;
    // The text label of the advert-removal dialogs, in the body.
    static constexpr int kTagText = 0;
    static constexpr float kReviewCloseDelay = 1.0f;
    static constexpr float kCountdownStep = 0.5f;

    eng::Sprite* body = nullptr;
    S_SELECT_MENU buttons;  // item 0 the close mark (or a placeholder), items 1 and 2 the row
    int kind = 0;
    int option = 0;

    bool init() override;
    void Init_Var();
    void openDone();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    // The back key in state 1 closes every kind with 0 at once.
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    // state 3, the popup's actions stopped (the countdown among them), then the parent is told.
    void Move_Next() override;
    // The rewarded-video result, only while kStateWaitingVideo.
    void onSendIntValue(int result) override;

    void selectAction(int item);
    void make_close_button(int flag);
    void init_sprite_pop();
    void init_sprite_pop_license();
    void init_sprite_pop_no_ads();
    void init_sprite_pop_noti();
    void make_pop_icon(int row);
    // The advert-free time left on the label; closes with kNoAdsGranted when it has run out.
    void proc_time_dsp_noads();
    void _go_to_review();
};
