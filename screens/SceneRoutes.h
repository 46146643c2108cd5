#pragma once
#include <memory>

namespace eng {
class Scene;
}

// The scenes a screen leads to that are made by a layer above it: the menu starts the table
// (game/), and the table leaves through the advert scene (platform/). The application object
// names their makers before its first scene, so the libraries below it never link the ones
// above. A way whose maker was never named makes no scene, and the director then keeps the
// scene it has.
namespace SceneRoutes {

using Maker = std::unique_ptr<eng::Scene> (*)();

void setTable(Maker maker);
void setAdvert(Maker maker);

std::unique_ptr<eng::Scene> table();
std::unique_ptr<eng::Scene> advert();

}  // namespace SceneRoutes
