/*
 * Looks textures up by key and, in addImage, decodes the file on a first request and keeps the
 * result. The map holds a shared_ptr while callers get a raw pointer, which stays valid only while
 * the map or another owner still holds the texture.
 */
#include "engine/TextureCache.h"

#include <SDL_image.h>

#include "base/Log.h"
#include "engine/FileUtils.h"
#include "engine/Texture2D.h"

namespace eng {

Texture2D* TextureCache::addImage(const std::string& path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second.get();
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    SDL_Surface* s = full.empty() ? nullptr : IMG_Load(full.c_str());
    // A failed read is not stored, so the next request for this path tries the file again.
    if (!s) {
        NuriLog("image %s cannot be read: %s", path.c_str(), IMG_GetError());
        return nullptr;
    }
    auto t = Texture2D::createWithSurface(s, full);
    Texture2D* raw = t.get();
    textures_[path] = std::move(t);
    return raw;
}

Texture2D* TextureCache::addTexture(const std::string& key, std::shared_ptr<Texture2D> texture) {
    if (!texture) return nullptr;
    Texture2D* raw = texture.get();
    textures_[key] = std::move(texture);
    return raw;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& key) { textures_.erase(key); }
void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace eng
