#pragma once
#include <memory>

#include "engine/Node.h"

// A full-screen node: content size is the design size, anchor and position at the origin.
// Screens and popups derive from it.
namespace eng {

class Layer : public Node {
public:
    Layer();
    static std::unique_ptr<Layer> create();
};

}  // namespace eng
