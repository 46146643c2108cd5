/*
 * Builds the attendance board in one go from the application's daily_count and daily_bonus, then
 * only waits to be closed. init resets the state, draws the board and registers input; a delayed
 * func_normal opens the popup to touches and the back key 0.3 s later. Both ways of closing pass
 * through closePopup and end in Move_Next. Days are counted from 0 in the code and from 1 in the
 * texts.
 */
#include "screens/CLayerDaily.h"

#include <algorithm>

#include "app/AppManager.h"
#include "app/CDraw.h"
#include "app/HbUtil.h"
#include "base/Log.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Event.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

namespace {

constexpr const char* kMenuDir = "pzImage/menu/";

// Cells of "today.png".
constexpr float kDayW = 144, kDayH = 164;
// Follows the small cells of the sheet's second row: indexes 4 and 5 start at x 0 and 144, so this
// one starts at 288, and it is 244 wide instead of 144.
constexpr eng::Rect kDay7Cell(288, 164, 244, 164);
constexpr eng::Rect kStampCell(388, 328, 120, 84);
constexpr eng::Rect kFrameCell(0, 328, 144, 164);
constexpr eng::Rect kFrame7Cell(144, 328, 244, 164);
constexpr eng::Rect kCloseCell(388, 412, 56, 56);

// On the board: the close mark, the six small days (three to a row) and day 7 below them.
constexpr float kCloseX = 472, kCloseY = 616;
// The touch box is in screen coordinates, unlike the mark's position. The 486 x 624 board centred
// on (270, 480) has its lower left corner at (27, 168), which puts the mark at (499, 784), in the
// middle of this box. Moving the board or the mark means moving these limits too.
constexpr int kCloseLeft = 470, kCloseRight = 530, kCloseBottom = 753, kCloseTop = 813;
constexpr float kDayX0 = 92, kDayDX = 150, kDayY0 = 452, kDayDY = 170;
constexpr float kDay7X = 242, kDay7Y = 112;
// The stamp and the frame inside a cell.
constexpr float kMarkX = 72, kMarkY = 82, kMark7X = 122;

constexpr float kStampStartScale = 2.5f;
constexpr float kStampWait = 0.5f, kStampLand = 0.3f;
constexpr float kToastShown = 2.0f, kToastDelay = 0.5f;
constexpr float kOpening = 0.3f;

constexpr int kSoundPopup = 57;  // eff_popup.mp3
constexpr int kSoundLucky = 56;  // eff_lucky.mp3
constexpr int kSoundStamp = 67;  // eff_stamp.mp3

// The sheet holds four cells to a row while the board shows three. Index 5 gives column 1, row 1,
// so (144, 164). Meant for 0 to 5 only: index 6 would cut the wide last cell down to 144.
eng::Rect DayCell(int i)
{
    return eng::Rect(static_cast<float>(i % 4) * kDayW, static_cast<float>(i / 4) * kDayH, kDayW, kDayH);
}

}  // namespace

// Takes the index from 0: day 2 is written as 3 and, being a lucky day, gets the lottery wording.
std::string CLayerDaily::toastText(int day, int64_t bonus)
{
    const std::string amount = HbUtil::SetDigitNumText(bonus, 1, 2, true, 1);
    const std::string n = std::to_string(day + 1);
    return isLuckyDay(day) ? n + "일차 출석! 럭키복권 " + amount + " 당첨!" : n + "일차 출석! " + amount + " 지급 완료!";
}

void CLayerDaily::Init_Var()
{
    state = kStateOpening;
    buttons.clear();
}

bool CLayerDaily::init()
{
    if (!eng::Layer::init()) return false;
    Init_Var();
    app->PlayEff(kSoundPopup);
    init_sprite_daily();
    addInputListeners(true);
    return true;
}

void CLayerDaily::init_sprite_daily()
{
    // Added before the board so that it lies behind it.
    addBlind();
    eng::Sprite* board = draw->createSpriteWithTexture(this, draw->GetTexture(kMenuDir, "b_pop_back.png"),
                                                       eng::Rect(0, 0, 486, 624), eng::Vec2(270, 480), ALIGN_CENTER,
                                                       true, 1.0f);
    if (board == nullptr) return;
    board->setTag(kTagBoard);
    draw->createSpriteWithTexture(board, draw->GetTexture(kMenuDir, "pop_title.png"), eng::Rect(0, 0, 432, 56),
                                  eng::Vec2(242, 576), ALIGN_CENTER, true, 1.0f);

    eng::Texture2D* sheet = draw->GetTexture(kMenuDir, "today.png");
    eng::Sprite* close =
        draw->createSpriteWithTexture(board, sheet, kCloseCell, eng::Vec2(kCloseX, kCloseY), ALIGN_CENTER, true, 1.0f);
    // Has to be the first item added, since onTouchEnded closes on index 0.
    buttons.add(close, kCloseLeft, kCloseRight, kCloseBottom, kCloseTop);

    int today = app->daily_count;
    // A count outside 0 to 6 is logged and pulled to the nearest end: 7 is reported as day 8 and
    // shown as day 7, -1 is shown as day 1.
    if (today < 0 || today >= kDays) {
        NuriLog("CLayerDaily: attendance day %d outside 1..7, the board shows day %d", today + 1,
                std::clamp(today, 0, kDays - 1) + 1);
        today = std::clamp(today, 0, kDays - 1);
    }

    for (int i = 0; i < kDays - 1; ++i) {
        // Index 4 is column 1, row 1: x = 150 + 92 = 242 and y = 452 - 170 = 282.
        const eng::Vec2 at(static_cast<float>(i % 3) * kDayDX + kDayX0, kDayY0 - static_cast<float>(i / 3) * kDayDY);
        eng::Sprite* cell = draw->createSpriteWithTexture(board, sheet, DayCell(i), at, ALIGN_CENTER, true, 1.0f);
        // With today at 3, cells 0 to 3 are stamped, 4 and 5 stay bare, and only cell 3 goes on to
        // the animation and the frame.
        if (cell == nullptr || i > today) continue;
        eng::Sprite* stamp =
            draw->createSpriteWithTexture(cell, sheet, kStampCell, eng::Vec2(kMarkX, kMarkY), ALIGN_CENTER, true, 1.0f);
        if (i != today) continue;
        make_ani_daily(stamp);
        draw->createSpriteWithTexture(cell, sheet, kFrameCell, eng::Vec2(kMarkX, kMarkY), ALIGN_CENTER, true, 1.0f);
    }
    eng::Sprite* day7 =
        draw->createSpriteWithTexture(board, sheet, kDay7Cell, eng::Vec2(kDay7X, kDay7Y), ALIGN_CENTER, true, 1.0f);
    // On the last day the loop stamps all six small cells but animates none, as no index there
    // equals today; the animation is started here instead.
    if (day7 != nullptr && today == kDays - 1) {
        make_ani_daily(draw->createSpriteWithTexture(day7, sheet, kStampCell, eng::Vec2(kMark7X, kMarkY), ALIGN_CENTER,
                                                     true, 1.0f));
        draw->createSpriteWithTexture(day7, sheet, kFrame7Cell, eng::Vec2(kMark7X, kMarkY), ALIGN_CENTER, true, 1.0f);
    }

    // Input opens before the stamp has landed at 0.5 + 0.3 = 0.8 s, so the board can be closed
    // while it is still moving.
    draw->delay_and_callfunc(this, kOpening, [this] { func_normal(); });
}

void CLayerDaily::make_ani_daily(eng::Sprite* stamp)
{
    // Clamped again because this reads the application's count, not the corrected copy used for
    // the board; the toast must name the day that is framed.
    const int today = std::clamp(app->daily_count, 0, kDays - 1);
    if (stamp != nullptr) {
        // Above the today frame, which is added after it.
        stamp->setLocalZOrder(kStampZOrder);
        stamp->setVisible(false);
        stamp->setOpacity(0);
        stamp->setScale(kStampStartScale);
        // After the wait, showing, fading in and shrinking from 2.5 to 1 start together. Without
        // Show the fade would run on a node that is still hidden.
        stamp->runAction(eng::Sequence::create(
            eng::DelayTime::create(kStampWait),
            eng::Spawn::create(eng::Show::create(), eng::FadeIn::create(kStampLand),
                               eng::ScaleTo::create(kStampLand, 1.0f))));
    }
    // Outside the null test, so the sounds and the toast come even when the stamp could not be
    // made.
    if (isLuckyDay(today)) app->PlayEff(kSoundLucky);
    app->PlayEff(kSoundStamp);
    app->showImgToast(this, toastText(today, app->daily_bonus), kToastShown, kToastDelay);
}

void CLayerDaily::func_normal()
{
    // Leaves any other state alone, so a late call cannot reopen input on a popup that is closing.
    if (state == kStateOpening) state = kStateNormal;
}

bool CLayerDaily::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) { return buttonsTouchBegan(buttons, touch); }

void CLayerDaily::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/)
{
    // A touch off the mark gives -1 and leaves the board open.
    if (buttonsTouchEnded(buttons) == 0) closePopup(0, kCloseDelay);
}

void CLayerDaily::onTouchCancelled(eng::Touch* /*touch*/, eng::Event* /*event*/) { buttonsTouchCancelled(buttons); }

// Passes the delay explicitly, as closeOnBackKey would otherwise close at once.
void CLayerDaily::onKeyReleased(eng::KeyCode key, eng::Event* event) { closeOnBackKey(key, event, kCloseDelay); }

// The stamp's and the toast's actions are left running: they go with the popup.
void CLayerDaily::Move_Next() { finishPopup(false); }
