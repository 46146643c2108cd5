/*
 * Sizes a layer to the design screen so that it scales and turns about its middle, while its
 * position still places its corner.
 */
#include "engine/Layer.h"

#include "engine/Director.h"

namespace eng {

Layer::Layer() {
    setContentSize(Size(Director::kDesignWidth, Director::kDesignHeight));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(true);
}

std::unique_ptr<Layer> Layer::create() { return std::make_unique<Layer>(); }

}  // namespace eng
