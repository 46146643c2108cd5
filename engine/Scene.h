#pragma once
#include <memory>

#include "engine/Node.h"

// The root of what the director shows; one scene runs at a time.
namespace eng {

class Scene : public Node {
public:
    Scene();
    static std::unique_ptr<Scene> create();
};

}  // namespace eng
