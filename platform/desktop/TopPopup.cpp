/*
 * Finds the open popup on top of a layer, its button table and the point to tap on a button.
 */
#include "platform/desktop/TopPopup.h"

#include "app/S_SELECT_MENU.h"
#include "screens/CHbLayer.h"
#include "screens/CLayerDaily.h"
#include "screens/CLayerGameDetail.h"
#include "screens/CLayerOption.h"
#include "screens/CLayerPopMenu.h"
#include "screens/CLayerResult.h"
#include "table/CLayerPopGame.h"

namespace desktop {

CHbLayer* TopLayer(CHbLayer* layer)
{
    for (;;) {
        CHbLayer* next = nullptr;
        // The last open child wins, and the search then goes on inside it until a layer has no
        // open popup.
        for (eng::Node* child : layer->getChildren()) {
            auto* popup = dynamic_cast<CHbLayer*>(child);
            if (popup != nullptr && popup->state != CHbLayer::kStateClosed) next = popup;
        }
        if (next == nullptr) return layer;
        layer = next;
    }
}

// The table belongs to the popup, so the pointer is good only while that lives.
const S_SELECT_MENU* ButtonsOf(CHbLayer* popup)
{
    if (auto* p = dynamic_cast<CLayerPopGame*>(popup)) return &p->buttons;
    if (auto* p = dynamic_cast<CLayerResult*>(popup)) return &p->buttons;
    if (auto* p = dynamic_cast<CLayerPopMenu*>(popup)) return &p->buttons;
    if (auto* p = dynamic_cast<CLayerGameDetail*>(popup)) return &p->buttons;
    if (auto* p = dynamic_cast<CLayerDaily*>(popup)) return &p->buttons;
    if (auto* p = dynamic_cast<CLayerOption*>(popup)) return &p->buttons;
    return nullptr;
}

eng::Vec2 Centre(const S_SELECT_ITEM& item)
{
    // Halved as floats: edges 10 and 51 give 30.5.
    return eng::Vec2(0.5f * static_cast<float>(item.left + item.right), 0.5f * static_cast<float>(item.bottom + item.top));
}

}  // namespace desktop
