#pragma once
#include <memory>
#include <vector>

#include "engine/KeyboardListener.h"
#include "engine/Layer.h"

namespace eng {
class Event;
class Scene;
class Sprite;
class Texture2D;
class Touch;
class TouchListener;
}  // namespace eng

class CDraw;
class AppManager;

// A scene to look at and touch while the real start scene is not there: the table felt, a few
// cards dealt face down that fly out and turn over, the game's name. A touch on a card turns
// it with a card sound, a touch elsewhere clicks, the back key ends the program. Two small
// buttons reach the platform: "광고" starts a rewarded video, "순위" opens the leaderboard.
// Every resource may be missing: then the felt is a plain colour and the cards are empty
// holders.
class DemoScene : public eng::Layer {
public:
    // Where the cards come from and land, in design coordinates.
    static constexpr float kDeckX = 270, kDeckY = 700;
    static constexpr float kRowY = 420;
    static constexpr int kCardCount = 6;
    // The buttons' centres, in design coordinates.
    static constexpr float kVideoButtonX = 180, kBoardButtonX = 360, kButtonY = 90;

    static std::unique_ptr<eng::Scene> createScene();

    bool init() override;
    void onExit() override;

    // A result code from the platform bridge; the demo only notes it.
    void onSendIntValue(int value);

    int getTouchCount() const { return touchCount_; }
    // Index of the card at the design point, -1 when none.
    int cardAt(float x, float y) const;
    bool isFaceUp(int card) const;

private:
    struct Card {
        eng::Sprite* sprite;
        int pic;
        bool faceUp;
    };

    void addButtons();
    // True when the point is on a button, which then did its work.
    bool pressButton(float x, float y);
    void deal();
    void turn(int card, float delay);
    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onKeyReleased(eng::KeyCode key, eng::Event* event);

    CDraw* draw_ = nullptr;
    AppManager* app_ = nullptr;
    eng::Texture2D* cardTexture_ = nullptr;
    std::vector<Card> cards_;
    eng::TouchListener* touchListener_ = nullptr;
    eng::KeyboardListener* keyListener_ = nullptr;
    int touchCount_ = 0;
};
