#pragma once
#include <cstdint>
#include <string>

#include "app/S_SELECT_MENU.h"
#include "screens/CHbLayer.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

// The seven-day attendance board, shown after AppManager::isDaily has granted the day's bonus:
// the days up to today stamped, today's cell framed and its stamp coming down with a sound, and
// a toast with the amount. It grants nothing itself; it reads daily_count (today's day, 0..6)
// and daily_bonus. Closed by its close mark (after 0.3 s) or the back key, with value 0.
class CLayerDaily : public CHbLayer {
public:
    static constexpr int kTagBoard = 100;
    static constexpr int kDays = 7;
    static constexpr int kStampZOrder = 1000;
    // Days whose bonus is drawn by the lottery: the third, fifth and seventh.
    static bool isLuckyDay(int day) { return day == 2 || day == 4 || day == 6; }

    S_SELECT_MENU buttons;  // item 0 the close mark

    bool init() override;
    void Init_Var();
    void init_sprite_daily();
    // Today's stamp: hidden, large and clear, it lands after 0.5 s; the sounds and the toast.
    void make_ani_daily(eng::Sprite* stamp);
    void func_normal();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    void Move_Next() override;

    // The toast's text for a day (0..6) and its bonus.
    static std::string toastText(int day, int64_t bonus);
};
