/*
 * Makes a scene as large as the design screen, positioned by its bottom-left corner but scaled
 * about its centre.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace eng {

Scene::Scene() {
    setContentSize(Size(Director::kDesignWidth, Director::kDesignHeight));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(true);
}

std::unique_ptr<Scene> Scene::create() { return std::make_unique<Scene>(); }

}  // namespace eng
