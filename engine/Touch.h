#pragma once
#include "engine/Types.h"

// One finger (or the mouse) from down to up, in design coordinates.
namespace eng {

class Touch {
public:
    Touch(int id, Vec2 start) : id_(id), start_(start), prev_(start), now_(start) {}
    int getId() const { return id_; }
    Vec2 getLocation() const { return now_; }
    Vec2 getPreviousLocation() const { return prev_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return now_ - prev_; }
    void moveTo(Vec2 p) {
        prev_ = now_;
        now_ = p;
    }

private:
    int id_;
    Vec2 start_, prev_, now_;
};

}  // namespace eng
