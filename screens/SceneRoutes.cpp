/*
 * Holds two maker pointers, both null until the setters run, and calls the matching one on every
 * request; while a pointer is still null, the request logs a line and returns an empty scene
 * pointer.
 */
#include "screens/SceneRoutes.h"

#include "base/Log.h"
#include "engine/Scene.h"

namespace {

SceneRoutes::Maker g_table = nullptr;
SceneRoutes::Maker g_advert = nullptr;

std::unique_ptr<eng::Scene> make(SceneRoutes::Maker maker, const char* what)
{
    if (maker != nullptr) return maker();
    NuriLog("SceneRoutes: no maker for the %s scene", what);
    return nullptr;
}

}  // namespace

namespace SceneRoutes {

void setTable(Maker maker) { g_table = maker; }
void setAdvert(Maker maker) { g_advert = maker; }

std::unique_ptr<eng::Scene> table() { return make(g_table, "table"); }
std::unique_ptr<eng::Scene> advert() { return make(g_advert, "advert"); }

}  // namespace SceneRoutes
