/*
 * Builds the title screen, with its music, pictures, animated character and a line of application
 * text, then hands over to the menu. A touch in the accepted area or the end of a timed sequence
 * leads to func_move_next. The state field moves from opening to normal to leaving, so touches
 * count in the middle stage and the scene is replaced once.
 */
#include "platform/CSceneTitle.h"

#include "app/AppManager.h"
#include "app/CDraw.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "screens/CSceneMenu.h"

namespace {

constexpr const char* kMenuDir = "pzImage/menu/";
constexpr const char* kFont = "font/font.ttf";
constexpr int kTouchLeft = 0, kTouchRight = 540, kTouchBottom = 150, kTouchTop = 960;
// The character: four 256 x 92 frames in one column, 0.2 s each, for ever.
constexpr int kCharacterFrames = 4, kCharacterWidth = 256, kCharacterHeight = 92;
// One pass through the four frames takes 4 x 0.2 = 0.8 s.
constexpr float kCharacterFrameDelay = 0.2f;
constexpr int kMusicTrack = 0;

}  // namespace

std::unique_ptr<eng::Scene> CSceneTitle::createScene() { return createSceneWith(std::make_unique<CSceneTitle>()); }

bool CSceneTitle::init()
{
    if (!eng::Layer::init()) return false;
    addInputListeners(true);
    buttons.clear();
    state = kStateOpening;

    app->playBGM(kMusicTrack);
    draw->createSpriteWithTexture(this, draw->GetTexture(kMenuDir, "main_bg.jpg"), eng::Rect(0, 0, 540, 960),
                                  eng::Vec2(270, 480), ALIGN_CENTER, true, 1.0f);
    draw->createSpriteWithTexture(this, draw->GetTexture(kMenuDir, "title_logo.png"), eng::Rect(0, 0, 208, 148),
                                  eng::Vec2(270, 594), ALIGN_CENTER, true, 1.0f);
    // Centred on y 54 with a height of 170, this strip reaches from y -31 to y 139, so its upper
    // edge stays below the touch area, which starts at 150.
    draw->createSpriteWithTexture(this, draw->GetTexture(kMenuDir, "bg_bottom.png"), eng::Rect(0, 0, 540, 170),
                                  eng::Vec2(270, 54), ALIGN_CENTER, true, 1.0f);

    if (eng::Sprite* character = draw->makeDefaultSprite(this, 270, 94, true, kTagCharacter, -1)) {
        // With the anchor in the middle, a frame 92 high placed at y 94 covers y 48 to 140.
        character->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // Without the sheet the holder stays empty: the title goes on without its character.
        if (eng::Texture2D* sheet = draw->GetTexture(kMenuDir, "cha_0.png"))
            character->runAction(draw->eff_make_animate(sheet, kCharacterFrames, kCharacterWidth, kCharacterHeight,
                                                        1, 0, kCharacterFrameDelay));
    }

    buttons.add(nullptr, kTouchLeft, kTouchRight, kTouchBottom, kTouchTop);
    // The answer to the launch's request may not have come yet; then the line stays empty
    // until the title is built again.
    CDraw::DrawText(this, app->app_info_text[kVersionText].c_str(), 270, 20, kFont, 14, eng::Color4B(255, 255, 255, 255),
                    ALIGN_CENTER);

    // The delays add up: the stay is counted from the moment input opens, not from init. Changing
    // kInputDelay therefore also shifts the automatic move to the menu.
    runAction(eng::Sequence::create(eng::DelayTime::create(kInputDelay),
                                    eng::CallFunc::create([this] { state = kStateNormal; }),
                                    eng::DelayTime::create(kStayDelay),
                                    eng::CallFunc::create([this] { func_move_next(); })));
    return true;
}

bool CSceneTitle::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/)
{
    if (state != kStateNormal || touch == nullptr) return false;
    const eng::Vec2 p = touch->getLocation();
    // A negative index means the point hit no entry. The coordinates lose their fraction first, so
    // a touch at y 150.8 is looked up as 150.
    if (buttons.find(static_cast<int>(p.x), static_cast<int>(p.y)) < 0) return false;
    return buttonsTouchBegan(buttons, touch);
}

void CSceneTitle::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/)
{
    // A release that comes after the sequence has already started the move ends at the state guard
    // in func_move_next.
    if (buttonsTouchEnded(buttons) >= 0) func_move_next();
}

void CSceneTitle::onTouchCancelled(eng::Touch* /*touch*/, eng::Event* /*event*/) { buttonsTouchCancelled(buttons); }

// The first call wins; a later one would otherwise build another menu and start a second fade.
// Stopping the actions drops whatever is left of the sequence when a touch came first.
void CSceneTitle::func_move_next()
{
    if (state == kStateLeaving) return;
    stopAllActions();
    state = kStateLeaving;
    eng::Director::getInstance()->replaceScene(CSceneMenu::createScene(), kLeaveFade);
}
