#pragma once
#include "base/Log.h"

// The touch-button table every popup and the menu scene keep as their member `buttons`.
// It lives in app/ because AppManager::make_popup_button appends to it; the touch handling on it
// is CHbLayer's (screens/). Engine-free: the node is only named.
namespace eng {
class Node;
}

// One touchable area. The bounds are inclusive, in design coordinates, fixed when the item is
// registered: they do not follow the node if it moves.
struct S_SELECT_ITEM {
    eng::Node* node = nullptr;  // scaled while pressed; null for a pure touch area
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    int pressEffect = 0;        // the press scaling is applied when >= 0
    float scaleNormal = 1.0f;   // given back to node when the touch ends
    float scalePressed = 0.9f;  // node's scale while pressed

    bool contains(int x, int y) const { return left <= x && x <= right && bottom <= y && y <= top; }
};

struct S_SELECT_MENU {
    static constexpr int kMaxItems = 20;

    S_SELECT_ITEM item[kMaxItems];
    int count = 0;     // items in use, 0..kMaxItems
    int pressed = -1;  // item pressed at touch-began, -1 when none

    // Back to an empty table; the owner's init calls it before registering anything.
    void clear() { *this = S_SELECT_MENU(); }

    // Appends an item (press scaling on, normal scale 1) and returns it; null (and a log line)
    // when the table is full, so a popup with too many buttons loses the last ones' touch areas
    // instead of writing past the table.
    S_SELECT_ITEM* add(eng::Node* node, int left, int right, int bottom, int top, float scalePressed = 0.9f)
    {
        if (count < 0 || count >= kMaxItems) {
            NuriLog("S_SELECT_MENU: table full (%d items), touch area (%d, %d)-(%d, %d) dropped", count, left,
                    bottom, right, top);
            return nullptr;
        }
        S_SELECT_ITEM& it = item[count++];
        it = S_SELECT_ITEM();
        it.node = node;
        it.left = left;
        it.right = right;
        it.bottom = bottom;
        it.top = top;
        it.scalePressed = scalePressed;
        return &it;
    }

    // The first item registered that contains (x, y), -1 when none: overlapping areas go to the
    // older item.
    int find(int x, int y) const
    {
        const int n = count < kMaxItems ? count : kMaxItems;
        for (int i = 0; i < n; ++i)
            if (item[i].contains(x, y)) return i;
        return -1;
    }
};
