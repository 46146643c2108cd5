/*
 * Builds a demo layer with its table, title, buttons and cards in init, then reacts to touches and
 * keys. A touch is tested against the buttons first and the cards second; a resting card that is
 * hit goes through turn, which deal also uses for the opening reveal. The index into cards_ is the
 * card number shared by deal, turn, cardAt and isFaceUp. The texture pointer must be set before
 * deal, since the sprites are made from it and turn reads it.
 */
#include "platform/desktop/DemoScene.h"

#include <utility>

#include "app/AppManager.h"
#include "app/CDraw.h"
#include "app/Log.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "platform/AppDelegate.h"
#include "platform/HPlatformAddon.h"

namespace {

constexpr const char* kFont = "font/font.ttf";
constexpr float kCardScale = 0.8f;
constexpr float kCardStep = 86;
// Cell of the card back in the card sheet.
constexpr eng::Rect kCardBack(784, 720, 98, 144);
// Felt green used when the table picture is missing.
constexpr eng::Color4F kFelt{0.08f, 0.32f, 0.18f, 1.0f};
constexpr int kSoundCardTurn = 2;
// Rows: the pictures dealt, left to right: the five brights and one November card.
constexpr int kDealtPics[DemoScene::kCardCount] = {0, 8, 28, 40, 44, 42};

enum class ButtonAction { Video, Board };

struct Button {
    const char* text;
    float x;
    ButtonAction action;
};

// Rows: the demo's buttons along the bottom, left to right.
constexpr Button kButtons[] = {
    {"광고", DemoScene::kVideoButtonX, ButtonAction::Video},
    {"순위", DemoScene::kBoardButtonX, ButtonAction::Board},
};
constexpr float kButtonW = 130, kButtonH = 56;
constexpr eng::Color4F kButtonFill{0.14f, 0.10f, 0.06f, 0.85f};
constexpr eng::Color4F kButtonEdge{0.93f, 0.76f, 0.36f, 1.0f};
// The free-money video: the kind does not change what the desktop shows.
constexpr int kDemoVideoKind = 0;
constexpr int kLeaderboard = 0;

// Used for both drawing and hit testing, so the visible frame and the touch area stay the same.
// The video button at x 180 spans 115 to 245 across and 62 to 118 up.
eng::Rect ButtonRect(const Button& b)
{
    return eng::Rect(b.x - kButtonW / 2, DemoScene::kButtonY - kButtonH / 2, kButtonW, kButtonH);
}

// The sheet holds pics 0 to 47 in rows of eight, and 48 upwards run down a ninth column at x 784.
// Pic 42 is column 2, row 5, so its cell starts at (196, 720); pic 50 starts at (784, 288). The
// card back sits in that ninth column too, at row 5.
eng::Rect FaceCell(int pic)
{
    if (pic >= 48) return eng::Rect(784, static_cast<float>((pic - 48) * 144), 98, 144);
    return eng::Rect(static_cast<float>(pic % 8 * 98), static_cast<float>(pic / 8 * 144), 98, 144);
}

}  // namespace

std::unique_ptr<eng::Scene> DemoScene::createScene()
{
    std::unique_ptr<eng::Scene> scene = eng::Scene::create();
    auto layer = std::make_unique<DemoScene>();
    // A failed init still gives the caller a scene, only without the demo layer in it.
    if (!layer->init()) return scene;
    layer->setName(AppDelegate::kMainLayerName);
    scene->addChild(std::move(layer));
    return scene;
}

bool DemoScene::init()
{
    if (!eng::Layer::init()) return false;
    draw_ = CDraw::GetInstance();
    app_ = AppManager::GetInstance();

    // Both branches cover the same 540 by 960 area: the picture is placed by its centre, the plain
    // colour by its corner.
    if (eng::Texture2D* felt = draw_->GetTexture("pzImage/game/", "game_bg_0.jpg"))
        draw_->createSpriteWithTexture(this, felt, eng::Rect(0, 0, 540, 960), eng::Vec2(270, 480), ALIGN_CENTER,
                                       true, 1.0f);
    else
        draw_->make_blind(this, 0, 0, 540, 960, kFelt);

    CDraw::DrawText(this, "누리패", 270, 840, kFont, 72, eng::Color4B{255, 236, 170, 255}, ALIGN_CENTER);
    CDraw::DrawText(this, "카드를 눌러 보세요", 270, 180, kFont, 26, eng::Color4B{255, 255, 255, 230},
                    ALIGN_CENTER);

    addButtons();
    cardTexture_ = draw_->GetTexture("pzImage/game/", "game_card.png");
    deal();

    auto touch = eng::TouchListener::create();
    touch->setSwallowTouches(true);
    touch->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    auto keys = eng::KeyboardListener::create();
    keys->onKeyReleased = [this](eng::KeyCode k, eng::Event* e) { onKeyReleased(k, e); };
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    touchListener_ = dispatcher->addEventListenerWithSceneGraphPriority(std::move(touch), this);
    keyListener_ = dispatcher->addEventListenerWithSceneGraphPriority(std::move(keys), this);
    return true;
}

// The listeners' callbacks capture this layer, so they are taken out of the dispatcher when it
// leaves. Clearing the pointers makes a second call harmless.
void DemoScene::onExit()
{
    eng::Layer::onExit();
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    if (touchListener_) dispatcher->removeEventListener(touchListener_);
    if (keyListener_) dispatcher->removeEventListener(keyListener_);
    touchListener_ = nullptr;
    keyListener_ = nullptr;
}

void DemoScene::addButtons()
{
    // One node draws the frames at order 50; the labels go to 51 so that the text stays above its
    // own button. A label that could not be made is skipped and its button still works.
    auto shapes = eng::DrawNode::create();
    for (const Button& b : kButtons) {
        const eng::Rect r = ButtonRect(b);
        shapes->drawRect(eng::Vec2(r.getMinX(), r.getMinY()), eng::Vec2(r.getMaxX(), r.getMaxY()), kButtonFill, 2,
                         kButtonEdge);
    }
    addChild(std::move(shapes), 50);
    for (const Button& b : kButtons)
        if (eng::Label* l = CDraw::DrawText(this, b.text, b.x, kButtonY, kFont, 26,
                                            eng::Color4B{255, 236, 170, 255}, ALIGN_CENTER))
            l->setLocalZOrder(51);
}

bool DemoScene::pressButton(float x, float y)
{
    for (const Button& b : kButtons) {
        if (!ButtonRect(b).containsPoint(eng::Vec2(x, y))) continue;
        NuriLog("DemoScene: button %s", b.text);
        app_->PlayDefaultButton();
        switch (b.action) {
        case ButtonAction::Video: HPlatformAddon::ShowVideoAD(kDemoVideoKind); break;
        case ButtonAction::Board: HPlatformAddon::CallLeaderBoard(kLeaderboard); break;
        }
        return true;
    }
    return false;
}

void DemoScene::deal()
{
    for (int i = 0; i < kCardCount; ++i) {
        eng::Sprite* sprite = draw_->createSpriteWithTexture(this, cardTexture_, kCardBack, ALIGN_CENTER, 100 + i,
                                                             10 + i, true, kCardScale);
        sprite->setPosition(kDeckX, kDeckY);
        // The card must be in the vector before turn is called below, which looks it up by index.
        cards_.push_back(Card{sprite, kDealtPics[i], false});

        // Centres the row on x 270: card 0 lands at 270 - 2.5 * 86 = 55 and card 5 at 485.
        float landX = 270 + (static_cast<float>(i) - (kCardCount - 1) / 2.0f) * kCardStep;
        float start = 0.1f + 0.12f * static_cast<float>(i);
        sprite->runAction(eng::Sequence::create(
            eng::DelayTime::create(start),
            eng::EaseOut::create(eng::MoveTo::create(0.35, eng::Vec2(landX, kRowY)), 2.0f)));
        // Runs alongside the flight, with its own delay. Card 0 flies from 0.1 to 0.45 s and
        // begins to turn at 0.5 s, just after landing; card 5 starts at 0.7 s and turns at 1.1 s.
        turn(i, start + 0.4f);
    }
}

// The camera-orbit turn: squash to edge-on, change the face, open out again.
void DemoScene::turn(int card, float delay)
{
    Card& c = cards_[static_cast<size_t>(card)];
    eng::Texture2D* sheet = cardTexture_;
    // The flag flips at once, before the delay and the animation, so isFaceUp tells the side the
    // card will end on, not the one on view.
    c.faceUp = !c.faceUp;
    eng::Rect cell = c.faceUp ? FaceCell(c.pic) : kCardBack;
    // The first orbit goes from 0 to 90 degrees, where the card is edge-on and the change of cell
    // cannot be seen. The second starts at 270 rather than 90, so it ends at 360 with the new face
    // unmirrored. The callback holds copies of the sheet and cell, not the Card reference, which a
    // later push_back in deal could leave dangling.
    c.sprite->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay), eng::OrbitCamera::create(0.15, 1, 0, 0, 90, 0, 0),
        eng::CallFuncN::create([sheet, cell](eng::Node* n) {
            if (sheet) static_cast<eng::Sprite*>(n)->setTextureRect(cell);
        }),
        eng::OrbitCamera::create(0.15, 1, 0, 270, 90, 0, 0)));
}

int DemoScene::cardAt(float x, float y) const
{
    // Front-most first: later cards are drawn over earlier ones.
    for (int i = static_cast<int>(cards_.size()) - 1; i >= 0; --i)
        if (cards_[static_cast<size_t>(i)].sprite->getBoundingBox().containsPoint(eng::Vec2(x, y))) return i;
    return -1;
}

bool DemoScene::isFaceUp(int card) const
{
    // The range check lets the -1 that cardAt gives for a miss be passed straight in.
    if (card < 0 || card >= static_cast<int>(cards_.size())) return false;
    return cards_[static_cast<size_t>(card)].faceUp;
}

bool DemoScene::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/)
{
    eng::Vec2 p = touch->getLocation();
    // Counted before any test, so touches on buttons, on empty felt and on moving cards are
    // included.
    ++touchCount_;
    if (pressButton(p.x, p.y)) return true;
    int card = cardAt(p.x, p.y);
    NuriLog("DemoScene: touch at (%.0f, %.0f), card %d", static_cast<double>(p.x), static_cast<double>(p.y), card);
    if (card < 0) {
        app_->PlayDefaultButton();
        return true;
    }
    // A card still flying or turning would jump; it keeps its motion and ignores the touch.
    if (cards_[static_cast<size_t>(card)].sprite->getNumberOfRunningActions() > 0) return true;
    app_->PlayEff(kSoundCardTurn);
    turn(card, 0);
    return true;
}

void DemoScene::onKeyReleased(eng::KeyCode key, eng::Event* event)
{
    if (key != eng::KeyCode::Back) return;
    // Reached for the back key alone; other keys stay available to other listeners.
    event->stopPropagation();
    NuriLog("DemoScene: back key, leaving");
    eng::Director::getInstance()->end();
}

void DemoScene::onSendIntValue(int value)
{
    NuriLog("DemoScene: platform answered %d", value);
}
