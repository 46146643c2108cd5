#include "platform/desktop/HostOverlay.h"

#include <cmath>
#include <cstdint>

#include "app/CDraw.h"
#include "app/HbUtil.h"
#include "base/Log.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "platform/desktop/DesktopBridge.h"

namespace {

constexpr const char* kFont = "font/font.ttf";
constexpr float kW = eng::Director::kDesignWidth, kH = eng::Director::kDesignHeight;
constexpr eng::Color4F kDim{0, 0, 0, 0.62f};
constexpr eng::Color4F kPanel{0.10f, 0.11f, 0.15f, 0.96f};
constexpr eng::Color4F kFrame{0.93f, 0.76f, 0.36f, 1};
constexpr eng::Color4B kTitleColour{255, 255, 255, 255};
constexpr eng::Color4B kFigureColour{255, 214, 110, 255};
constexpr eng::Color4B kHintColour{190, 190, 200, 255};
// The video panel sits in front of the leaderboard: a video asked while the board is open
// still shows.
constexpr int kZBoard = 1, kZVideo = 2;

struct PanelText {
    const char* text;
    float y;
    float size;
    eng::Color4B colour;
};

// Rows: the fixed texts of the video panel, top to bottom.
constexpr PanelText kVideoTexts[] = {
    {"광고 시청 중…", 545, 34, kTitleColour},
    {"Esc: 건너뛰기", 405, 20, kHintColour},
};
constexpr float kCountdownY = 475;

// Rows: the fixed texts of the leaderboard panel, top to bottom.
constexpr PanelText kBoardTexts[] = {
    {"순위", 555, 36, kTitleColour},
    {"최고 승리 금액", 505, 20, kHintColour},
    {"누르면 닫힙니다", 400, 18, kHintColour},
};
constexpr float kBestY = 455;

// Rows: the texts of the more-games page, top to bottom.
constexpr PanelText kMoreGamesTexts[] = {
    {"더보기", 555, 36, kTitleColour},
    {"아직 더 준비된 게임이 없습니다.", 480, 20, kFigureColour},
    {"누르면 닫힙니다", 400, 18, kHintColour},
};

// Rows: the texts of the privacy page, top to bottom. The game keeps its record in its save file
// on this computer and has no network of its own; the page says so.
constexpr PanelText kPrivacyTexts[] = {
    {"개인정보처리방침", 555, 32, kTitleColour},
    {"누리패는 게임 기록을 이 컴퓨터의", 508, 18, kFigureColour},
    {"저장 파일에만 보관하며,", 482, 18, kFigureColour},
    {"어떤 정보도 밖으로 보내지 않습니다.", 456, 18, kFigureColour},
    {"누르면 닫힙니다", 400, 18, kHintColour},
};

// A dimmed screen with a framed panel in the middle, hidden until shown.
eng::Node* MakePanel(eng::Node* parent, int z)
{
    eng::Node* panel = parent->addChild(eng::Node::create(), z);
    auto shade = eng::DrawNode::create();
    shade->drawSolidRect(eng::Vec2(0, 0), eng::Vec2(kW, kH), kDim);
    shade->drawRect(eng::Vec2(90, 370), eng::Vec2(450, 590), kPanel, 3, kFrame);
    panel->addChild(std::move(shade));
    panel->setVisible(false);
    return panel;
}

eng::Label* AddText(eng::Node* panel, const char* text, float y, float size, eng::Color4B colour)
{
    return CDraw::DrawText(panel, text, kW / 2, y, kFont, size, colour, ALIGN_CENTER);
}

}  // namespace

std::unique_ptr<HostOverlay> HostOverlay::create(DesktopBridge& bridge)
{
    auto overlay = std::make_unique<HostOverlay>(bridge);
    overlay->init();
    return overlay;
}

HostOverlay::HostOverlay(DesktopBridge& bridge) : bridge_(bridge) {}

bool HostOverlay::init()
{
    buildBoardPanel();
    buildPagePanels();
    buildVideoPanel();
    sync();
    return true;
}

void HostOverlay::buildVideoPanel()
{
    video_ = MakePanel(this, kZVideo);
    for (const PanelText& t : kVideoTexts) AddText(video_, t.text, t.y, t.size, t.colour);
    countdown_ = AddText(video_, "", kCountdownY, 48, kFigureColour);
}

void HostOverlay::buildBoardPanel()
{
    board_ = MakePanel(this, kZBoard);
    for (const PanelText& t : kBoardTexts) AddText(board_, t.text, t.y, t.size, t.colour);
    best_ = AddText(board_, "", kBestY, 40, kFigureColour);
}

void HostOverlay::buildPagePanels()
{
    morePage_ = MakePanel(this, kZBoard);
    for (const PanelText& t : kMoreGamesTexts) AddText(morePage_, t.text, t.y, t.size, t.colour);
    privacyPage_ = MakePanel(this, kZBoard);
    for (const PanelText& t : kPrivacyTexts) AddText(privacyPage_, t.text, t.y, t.size, t.colour);
}

void HostOverlay::onEnter()
{
    eng::Node::onEnter();
    auto touch = eng::TouchListener::create();
    touch->setSwallowTouches(true);
    touch->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    touch->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    touch->onTouchCancelled = [this](eng::Touch*, eng::Event*) { touchOnBoard_ = false; };
    auto keys = eng::KeyboardListener::create();
    keys->onKeyPressed = [this](eng::KeyCode k, eng::Event* e) { onKey(k, e, false); };
    keys->onKeyReleased = [this](eng::KeyCode k, eng::Event* e) { onKey(k, e, true); };
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    touchListener_ = dispatcher->addEventListenerWithSceneGraphPriority(std::move(touch), this);
    keyListener_ = dispatcher->addEventListenerWithSceneGraphPriority(std::move(keys), this);
}

void HostOverlay::onExit()
{
    eng::Node::onExit();
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    if (touchListener_) dispatcher->removeEventListener(touchListener_);
    if (keyListener_) dispatcher->removeEventListener(keyListener_);
    touchListener_ = nullptr;
    keyListener_ = nullptr;
    touchOnBoard_ = false;
}

void HostOverlay::sync()
{
    const bool video = bridge_.IsVideoShowing();
    video_->setVisible(video);
    if (video) {
        // Whole seconds still to wait, so "1" stays up through the last second.
        const int seconds = static_cast<int>(std::ceil(bridge_.VideoSecondsLeft() - 1e-9));
        if (seconds != secondsShown_) {
            secondsShown_ = seconds;
            if (countdown_) countdown_->setString(std::to_string(seconds) + "초");
        }
    } else {
        secondsShown_ = -1;
    }

    const bool board = bridge_.IsBoardShowing();
    // The figure is read once, when the board opens; a page over it only hides it.
    if (board && !boardOpen_) openBoard();
    boardOpen_ = board;
    // A page opened over the board (the phone's browser over its board) hides it meanwhile.
    const DesktopBridge::Page page = bridge_.ShownPage();
    morePage_->setVisible(page == DesktopBridge::Page::MoreGames);
    privacyPage_->setVisible(page == DesktopBridge::Page::Privacy);
    board_->setVisible(board && page == DesktopBridge::Page::None);
    if (!board && page == DesktopBridge::Page::None) touchOnBoard_ = false;
    setVisible(video || board || page != DesktopBridge::Page::None);
}

// The figure is read when the board opens, like the phone's screen loads it once.
void HostOverlay::openBoard()
{
    const uint64_t best = bridge_.BestScore(bridge_.ShownBoard());
    // The bridge keeps only values a Java long holds, so the signed cast is exact.
    const std::string text =
        best > 0 ? HbUtil::SetDigitNumText(static_cast<int64_t>(best), 1, 2, true, 1) : std::string("기록 없음");
    if (best_) best_->setString(text);
}

bool HostOverlay::isVideoShown() const { return isVisible() && video_->isVisible(); }

bool HostOverlay::isBoardShown() const { return isVisible() && board_->isVisible(); }

bool HostOverlay::isPageShown() const { return isVisible() && (morePage_->isVisible() || privacyPage_->isVisible()); }

std::string HostOverlay::countdownText() const { return countdown_ ? countdown_->getString() : std::string(); }

std::string HostOverlay::boardText() const { return best_ ? best_->getString() : std::string(); }

bool HostOverlay::onTouchBegan(eng::Touch*, eng::Event*)
{
    // Whatever shows covers the whole screen, so it takes the touch wherever it falls.
    if (isVideoShown()) {
        touchOnBoard_ = false;
        return true;
    }
    if (isBoardShown() || isPageShown()) {
        touchOnBoard_ = true;
        return true;
    }
    return false;
}

bool HostOverlay::closeScreen(const char* how)
{
    if (bridge_.ClosePage()) {
        NuriLog("desktop: page closed by %s", how);
    } else if (bridge_.CloseBoard()) {
        NuriLog("desktop: leaderboard closed by %s", how);
    } else {
        return false;
    }
    sync();
    return true;
}

void HostOverlay::onTouchEnded(eng::Touch*, eng::Event*)
{
    const bool close = touchOnBoard_ && (isBoardShown() || isPageShown()) && !isVideoShown();
    touchOnBoard_ = false;
    if (close) closeScreen("a tap");
}

void HostOverlay::onKey(eng::KeyCode key, eng::Event* event, bool released)
{
    if (!isVideoShown() && !isBoardShown() && !isPageShown()) return;
    // Modal: no key reaches the game, whatever it is.
    event->stopPropagation();
    if (key != eng::KeyCode::Back || !released) return;
    // The host hands the back key to the video before the engine sees it; this catches a
    // back key that still arrives here.
    if (isVideoShown()) {
        bridge_.CancelVideo();
        sync();
    } else {
        closeScreen("the back key");
    }
}
