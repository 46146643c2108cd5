#pragma once
#include <cstdint>
#include <memory>

#include "app/S_SELECT_MENU.h"
#include "screens/CHbLayer.h"

namespace eng {
class Node;
class Scene;
class ScrollView;
}  // namespace eng

// The menu: the hub between games. The player's money, the thirteen stake channels in a
// scrolling list, five menu buttons (leaderboard, free charge, advert removal, more games,
// options), an animated background and, on every arrival, the start-up chain:
//
//   proc_daily    attendance granted -> CLayerDaily (15) ------------------+
//   proc_review   a review is due    -> CLayerPopMenu kReview (16) --------+--> chain goes on
//   proc_cross    notice (first visit of the process), cross-promotion cursor
//   onCrossView   the cross-promotion popup, when the cursor says there is one
//   proc_scene_start  pending toasts (consolation, welcome), then state 1: input opens
//
// A touched affordable channel leaves for the table; the back key asks whether to leave the
// application.
class CSceneMenu : public CHbLayer {
public:
    // States beyond the shared ones: the start-up chain runs in kStateOpening (0).
    static constexpr int kStateLeaving = 2;      // a channel was chosen, the table follows
    static constexpr int kStateQuitPopup = 11;   // leave-application popup (tag 0)
    static constexpr int kStateOption = 12;      // options popup (tag 1)
    static constexpr int kStateNoAds = 13;       // advert-removal popup (tag 2), waits for a video
    static constexpr int kStateFreeCharge = 14;  // free-charge popup (tag 3), waits for a video
    static constexpr int kStateDaily = 15;       // attendance board (tag 4)
    static constexpr int kStateReview = 16;      // review request (tag 6)

    // Kinds of openPopUp.
    static constexpr int kPopFreeCharge = 1;
    static constexpr int kPopNoAds = 2;
    static constexpr int kPopOption = 4;
    static constexpr int kPopQuit = 8;
    static constexpr int kPopDaily = 9;
    static constexpr int kPopReview = 10;

    // Popup tags on the menu layer.
    static constexpr int kTagPopQuit = 0;
    static constexpr int kTagPopOption = 1;
    static constexpr int kTagPopNoAds = 2;
    static constexpr int kTagPopFreeCharge = 3;
    static constexpr int kTagPopDaily = 4;
    static constexpr int kTagPopReview = 6;

    // Tags of the screen's parts.
    static constexpr int kTagScroll = 7;
    static constexpr int kTagChannel = 1000;    // + channel number, in listContainer
    static constexpr int kTagMeteor = 1001;
    static constexpr int kTagTopBar = 1002;
    static constexpr int kTagMoney = 1003;      // in the top bar
    static constexpr int kTagButton = 1003;     // + button number 1..5
    static constexpr int kTagNewBest = 1009;    // on the leaderboard button
    static constexpr int kTagAdBadge = 1010;    // on the advert-removal button
    static constexpr int kTagAdTime = 1011;     // on the badge
    static constexpr int kTagCardStake = 1;     // the stake's text on a channel card
    static constexpr int kTagCardLevel = 2;     // the computer's level on a channel card

    // Items of `buttons`, in registration order.
    static constexpr int kItemLeaderboard = 0;
    static constexpr int kItemFreeCharge = 1;
    static constexpr int kItemNoAds = 2;
    static constexpr int kItemMoreGames = 3;
    static constexpr int kItemOption = 4;
    static constexpr int kItemList = 5;

    // closeValue of Move_Next: start a game in selectedChannel.
    static constexpr int kCloseStartGame = 7;

    static constexpr int kChannelCount = 13;
    // A press on a channel card is let go when the finger has moved further than this.
    static constexpr int kDragCancel = 40;
    static constexpr float kLeaveDelay = 0.3f;
    static constexpr float kLeaveFade = 0.3f;

    static std::unique_ptr<eng::Scene> createScene();

    // The list's constant data, by channel number.
    static uint64_t getChannelMinimum(int channel);
    static const char* getChannelName(int channel);
    static int getChannelPicture(int channel);
    // The list's content offset (y) that shows the highest channel the money affords.
    static float getInitialListOffset(uint64_t money);

    S_SELECT_MENU buttons;
    eng::Node* listContainer = nullptr;
    int selectedChannel = -1;  // kept after a choice: Move_Next plays it
    int touchStartY = 0;

    bool init() override;
    void Init_Var();
    void Init_sprite_menu();
    void make_list_view();
    void make_leader_btn();
    void make_ani_meteo();
    void tmr_ad_off_button();

    // 0 when the money reaches the channel's minimum, else -1.
    int isEnterableChannel(int channel);
    void openPopUp(int kind, int unused = 0);
    // Shows the money in the top bar and, on the list, which channels it affords.
    void update_top_money();
    void update_channel_cards();

    void Move_Next() override;
    void onSendIntValue(int value) override;
    void onClosePopupValue(int value) override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    void onTouchEndedList();

    // The start-up chain, in its order.
    void proc_daily();
    void proc_review();
    void proc_cross();
    void onCrossView();
    void proc_scene_start();

private:
    void registerListeners();
    void pressChannelAt(float x, float y);
    // Lets a pressed button or card go without its action.
    void releasePress();
    eng::Node* channelCard(int channel) const;
    eng::ScrollView* scrollView() const;
};
