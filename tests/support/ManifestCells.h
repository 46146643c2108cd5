#pragma once
// Whether what the sprites of a scene show are whole cells of the asset manifest: a picture cut
// a pixel off, or from a sheet the manifest does not know, is a fault the eye may miss.
#include <span>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "tools/assetgen/manifest/Cell.h"

namespace testsupport {

// Every sprite below root showing a picture that is not a whole cell of one of `sheets`, as
// "file (x, y, w, h)". Sprites whose picture's path ends in `skip` (when given) are left out.
inline std::vector<std::string> CellsOffTheSheets(eng::Node* root, std::span<const ::Sheet* const> sheets,
                                                  const char* skip = nullptr)
{
    std::vector<eng::Node*> all;
    root->collectInDrawOrder(all);
    std::vector<std::string> off;
    for (eng::Node* n : all) {
        auto* s = dynamic_cast<eng::Sprite*>(n);
        if (s == nullptr || s->getTexture() == nullptr) continue;
        const std::string& path = s->getTexture()->getPath();
        if (skip != nullptr && path.ends_with(skip)) continue;
        const eng::Rect r = s->getTextureRect();
        bool found = false;
        for (const ::Sheet* sheet : sheets) {
            const std::string rel = std::string(sheet->folder) + sheet->file;
            if (path != rel && !path.ends_with("/" + rel)) continue;
            for (int i = 0; i < sheet->cellCount; ++i) {
                const CellRect c = sheet->cells[i].rect;
                found = found || r == eng::Rect(float(c.x), float(c.y), float(c.w), float(c.h));
            }
        }
        if (!found)
            off.push_back(path + " (" + std::to_string(int(r.origin.x)) + ", " + std::to_string(int(r.origin.y)) +
                          ", " + std::to_string(int(r.size.width)) + ", " + std::to_string(int(r.size.height)) + ")");
    }
    return off;
}

}  // namespace testsupport
