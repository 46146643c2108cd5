#pragma once
#include <memory>
#include <string>

#include "engine/KeyboardListener.h"
#include "engine/Node.h"

namespace eng {
class Event;
class Label;
class Touch;
class TouchListener;
}  // namespace eng

class DesktopBridge;

// What the desktop shows in place of the phone's full-screen platform screens, above whatever
// scene runs: the rewarded-video stand-in (dimmed screen, "광고 시청 중…", the whole seconds
// left, "Esc: 건너뛰기"), the leaderboard (the best of the board as money, or "기록 없음") and
// the two browser pages (the privacy policy, more games). All are modal like the screens they
// stand for: while one shows, every touch and key is taken here and nothing reaches the game.
// The leaderboard and the pages close on a tap or the back key; the video ends on its own or
// through the bridge's cancel.
//
// The host puts it in the director's overlay slot and calls sync() every frame after the
// bridge's Pump and before drawing, so a video that ends in a frame is gone from that frame's
// picture. The bridge must outlive the overlay.
class HostOverlay : public eng::Node {
public:
    static std::unique_ptr<HostOverlay> create(DesktopBridge& bridge);
    explicit HostOverlay(DesktopBridge& bridge);

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Shows and hides the panels by the bridge's state and updates the countdown.
    void sync();

    bool isVideoShown() const;
    bool isBoardShown() const;
    bool isPageShown() const;
    // What the panels say now; a label keeps its text even when the font is missing.
    std::string countdownText() const;
    std::string boardText() const;

private:
    void buildVideoPanel();
    void buildBoardPanel();
    void buildPagePanels();
    void openBoard();
    // Closes the page or the board, whichever shows; false when neither does.
    bool closeScreen(const char* how);
    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    void onKey(eng::KeyCode key, eng::Event* event, bool released);

    DesktopBridge& bridge_;
    eng::Node* video_ = nullptr;
    eng::Node* board_ = nullptr;
    eng::Node* morePage_ = nullptr;
    eng::Node* privacyPage_ = nullptr;
    eng::Label* countdown_ = nullptr;
    eng::Label* best_ = nullptr;
    int secondsShown_ = -1;
    // The touch in progress began on the open leaderboard or page, so its release closes it.
    bool touchOnBoard_ = false;
    bool boardOpen_ = false;  // the board was showing at the last frame
    eng::TouchListener* touchListener_ = nullptr;
    eng::KeyboardListener* keyListener_ = nullptr;
};
